/*
 * Implements the price arithmetic on TMoeda helpers: Eleva adds a cent-rounded percentage,
 * PrecoPelaTaxa and TaxaPelosPrecos convert between a stored price, a new price and a rate.
 * ColunaIndice maps a text from 1 to 5 to an index that PorcentagemDaColuna reads.
 */
#include "uRegrasPreco.h"

#include "uRotinas.h"

// Only the increment is rounded: the suite's raise rule.
TMoeda TRegrasPreco::Eleva(TMoeda valor, TMoeda porcentagem) {
  return valor + valor.PorcentagemEmCentavos(porcentagem);
}

TMoeda TRegrasPreco::PrecoPelaTaxa(TMoeda precoGravado, TMoeda taxa) {
  return precoGravado.AcrescidaEmCentavos(taxa);
}

TMoeda TRegrasPreco::TaxaPelosPrecos(TMoeda precoGravado, TMoeda preco) {
  return TruncaValor(2, TMoeda::Variacao(precoGravado, preco));
}

std::optional<int> TRegrasPreco::ColunaIndice(const QString& colunaIndice) {
  bool ok = false;
  const int n = colunaIndice.trimmed().toInt(&ok);
  // Blanks around the number are ignored, so " 3 " gives 2; "0", "6" or "x" give nothing.
  if (!ok || n < 1 || n > 5) return std::nullopt;
  return n - 1;
}

std::optional<TMoeda> TRegrasPreco::PorcentagemDaColuna(const QString& colunaIndice,
                                                        const std::array<TMoeda, 5>& porcs) {
  const std::optional<int> coluna = ColunaIndice(colunaIndice);
  if (!coluna) return std::nullopt;
  return porcs[static_cast<size_t>(*coluna)];
}
