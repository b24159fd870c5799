// Input: a filter expression (UTF-8).
// Properties: parsing returns or raises EErroDados, nothing else (a deep expression must not
// exhaust the stack); an expression bound to a dataset also parses unbound; evaluating a row
// twice gives the same answer.
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "uDadosMemoria.h"
#include "uErroDados.h"
#include "uExpressaoFiltro.h"

namespace {

// A few rows with a field of every kind, NULLs included.
TDadosMemoria& Dados() {
  static TDadosMemoria* const dados = [] {
    auto* d = new TDadosMemoria;
    d->AdicionaCampoTexto("Codigo", 10);
    d->AdicionaCampoTexto("Nome Longo", 60);
    d->AdicionaCampoInteiro("Quantidade");
    d->AdicionaCampoReal("Preco");
    d->AdicionaCampoData("Data");
    d->AdicionaCampoLogico("Ativo");
    d->CriaDados();
    for (int i = 0; i < 4; ++i) {
      d->Acrescenta();
      d->CampoPorNome("Codigo").DefineTexto(QString::number(i));
      if (i != 2)
        d->CampoPorNome("Nome Longo").DefineTexto(i ? QStringLiteral("O'BRIEN") : QStringLiteral("é"));
      if (i != 1) d->CampoPorNome("Quantidade").DefineInteiro(i * 7 - 3);
      if (i != 3) d->CampoPorNome("Preco").DefineReal(i * 1.25);
      if (i != 0) d->CampoPorNome("Data").DefineDataHora(TDataHora(45000 + i));
      d->CampoPorNome("Ativo").DefineLogico(i % 2 == 0);
      d->Grava();
    }
    return d;
  }();
  return *dados;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t tamanho) {
  const QString texto =
      QString::fromUtf8(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(tamanho));
  TDadosMemoria& dados = Dados();
  std::unique_ptr<TExpressaoFiltro> ligada;
  try {
    ligada = std::make_unique<TExpressaoFiltro>(texto, &dados);
  } catch (const EErroDados&) {
  }
  bool soltaAceita = true;
  try {
    TExpressaoFiltro solta(texto, nullptr);
  } catch (const EErroDados&) {
    soltaAceita = false;
  }
  if (ligada && !soltaAceita) std::abort();
  if (ligada)
    for (int linha = 0; linha < 4; ++linha)
      if (ligada->Avalia(linha) != ligada->Avalia(linha)) std::abort();
  return 0;
}
