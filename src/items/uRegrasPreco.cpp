/*
 * Price arithmetic on TMoeda amounts: raising an amount by a percentage, a price from a stored
 * price and a rate, the rate between two prices, and picking one of five percentages by a column
 * text.
 */
#include "uRegrasPreco.h"

#include "uRotinas.h"

TMoeda TRegrasPreco::Eleva(TMoeda valor, TMoeda porcentagem) {
  const long double acrescimo = valor.ParaLongDouble() * porcentagem.ParaLongDouble() / 100.0L;
  // Only the increase is rounded to cents before it is added. PrecoPelaTaxa instead rounds the
  // whole result once.
  return valor + ArredondaCentavos(acrescimo);
}

TMoeda TRegrasPreco::PrecoPelaTaxa(TMoeda precoGravado, TMoeda taxa) {
  const long double gravado = precoGravado.ParaLongDouble();
  return ArredondaCentavos(gravado * taxa.ParaLongDouble() / 100.0L + gravado);
}

TMoeda TRegrasPreco::TaxaPelosPrecos(TMoeda precoGravado, TMoeda preco) {
  // A zero stored price has no rate, so an empty TMoeda is returned instead of dividing by zero.
  if (precoGravado.Zero()) return TMoeda();
  // From the ten-thousandths themselves, so that no binary fraction creeps into the quotient.
  const long double diferenca = static_cast<long double>(preco.Bruto() - precoGravado.Bruto());
  const long double taxa = diferenca / static_cast<long double>(precoGravado.Bruto()) * 100.0L;
  // For example, stored 3.00 and price 4.00 give 33.333..., which TruncaValor cuts at two places
  // to 33.33.
  return TruncaValor(2, TMoeda::DeLongDouble(taxa));
}

std::optional<int> TRegrasPreco::ColunaIndice(const QString& colunaIndice) {
  bool ok = false;
  const int n = colunaIndice.trimmed().toInt(&ok);
  // The text is trimmed first, so " 3 " gives position 2. "0", "6" and non-numeric text give
  // nullopt.
  if (!ok || n < 1 || n > 5) return std::nullopt;
  return n - 1;
}

std::optional<TMoeda> TRegrasPreco::PorcentagemDaColuna(const QString& colunaIndice,
                                                        const std::array<TMoeda, 5>& porcs) {
  const std::optional<int> coluna = ColunaIndice(colunaIndice);
  if (!coluna) return std::nullopt;
  return porcs[static_cast<size_t>(*coluna)];
}
