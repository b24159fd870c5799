/*
 * Tests TPaginacaoLista, which splits a price list into pages of entries: brand and family
 * headings, item rows and totals. Linhas flattens all pages into tagged lines and drops the
 * headings repeated as continuations, so a single expected list checks grouping, order and totals
 * wherever the page breaks fall. Total finds a non-continuation total by its label. The tests
 * cover grouped order and code order, Brazilian price text under an English default locale, the
 * rule that a heading never ends a page, and headings repeated at the top of a page a group runs
 * on to.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "uListasExemplo.h"
#include "uPaginacaoLista.h"

namespace {

// Every body line of every page, in reading order: "M:" brand, "F:" family, "I:" item code, "T:" a total
// with its figures; headings repeated on a page a group runs on to are left out.
QStringList Linhas(const TPaginacaoLista& paginacao) {
  QStringList linhas;
  for (int p = 0; p < paginacao.QuantidadePaginas(); ++p)
    for (const TEntradaPagina& e : paginacao.Entradas(p)) {
      // Skipping continuation copies makes the result the same however many pages the list takes.
      if (e.Continuacao) continue;
      switch (e.Tipo) {
        case TTipoEntrada::Item:
          linhas << QStringLiteral("I:") + paginacao.Lista().Linhas[e.Linha].Codigo;
          break;
        case TTipoEntrada::Marca:
          linhas << QStringLiteral("M:") + e.Texto;
          break;
        case TTipoEntrada::Familia:
          linhas << QStringLiteral("F:") + e.Texto;
          break;
        default:
          // Every other entry kind is taken as a total and printed as label|figures.
          linhas << QStringLiteral("T:") + e.Texto + u'|' + e.Valores;
      }
    }
  return linhas;
}

const TEntradaPagina* Total(const TPaginacaoLista& paginacao, const QString& rotulo) {
  for (int p = 0; p < paginacao.QuantidadePaginas(); ++p)
    for (const TEntradaPagina& e : paginacao.Entradas(p))
      if (e.Texto == rotulo && e.Tipo != TTipoEntrada::Item && !e.Continuacao) return &e;
  return nullptr;
}

}  // namespace

TEST(PaginacaoLista, MarcasEFamiliasComCabecalhosETotaisNaOrdem) {
  const TPaginacaoLista paginacao(TListasExemplo::DuasMarcas());
  const QStringList esperado = {
      "M:Marca 01 - MARCA 01",
      "F:Família 01 - FAMILIA 01",
      "I:000001",
      "I:000002",
      "T:Total da família 01 - FAMILIA 01|Itens: 2   Soma dos preços: R$ 1.244,5001",
      "F:Família 02 - FAMILIA 02",
      "I:000003",
      "T:Total da família 02 - FAMILIA 02|Itens: 1   Soma dos preços: R$ 0,10",
      "T:Total da marca 01 - MARCA 01|Itens: 3   Soma dos preços: R$ 1.244,6001",
      "M:Marca 02 - MARCA 02",
      "F:Família 01 - FAMILIA 01",
      "I:000006",
      "T:Total da família 01 - FAMILIA 01|Itens: 1   Soma dos preços: R$ 99.999,99",
      "F:Família 02 - FAMILIA 02",
      "I:000004",
      "T:Total da família 02 - FAMILIA 02|Itens: 1   Soma dos preços: R$ 0,01",
      "T:Total da marca 02 - MARCA 02|Itens: 2   Soma dos preços: R$ 100.000,00",
      "M:Sem marca",
      "F:Sem família",
      "I:000007",
      "T:Total sem família|Itens: 1   Soma dos preços: R$ 3,3333",
      "T:Total sem marca|Itens: 1   Soma dos preços: R$ 3,3333",
      "T:Total geral|Itens: 6   Soma dos preços: R$ 101.247,9334",
  };
  EXPECT_EQ(Linhas(paginacao), esperado);
  using L = TListasExemplo;
  const TEntradaPagina* geral = Total(paginacao, QStringLiteral("Total geral"));
  ASSERT_NE(geral, nullptr);
  // The raw sum is checked as well as the text: 3.3333 + 0.01 + 10.0001 + 99999.99 + 1234.50 +
  // 0.10 = 101247.9334.
  EXPECT_EQ(geral->Soma, L::Reais("3.3333") + L::Reais("0.01") + L::Reais("10.0001") + L::Reais("99999.99") +
                             L::Reais("1234.50") + L::Reais("0.10"));
  EXPECT_EQ(geral->Quantidade, 6);
  EXPECT_EQ(paginacao.QuantidadePaginas(), 1);
}

TEST(PaginacaoLista, OrdemDeCodigoSemCabecalhosSoOTotalGeral) {
  TListaPrecos lista = TListasExemplo::DuasMarcas();
  // In code order there are no headings and no group totals; items follow by code, and only the
  // grand total closes the list.
  lista.Ordem = TOrdemLista::Codigo;
  const TPaginacaoLista paginacao(lista);
  const QStringList esperado = {"I:000001",
                                "I:000002",
                                "I:000003",
                                "I:000004",
                                "I:000006",
                                "I:000007",
                                "T:Total geral|Itens: 6   Soma dos preços: R$ 101.247,9334"};
  EXPECT_EQ(Linhas(paginacao), esperado);
}

TEST(PaginacaoLista, PrecoBrasileiroComMilharQualquerQueSejaOLocal) {
  // The old default is kept so it can be restored; only EXPECTs come before the restore, so it
  // always runs.
  const QLocale anterior;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const std::vector<std::pair<const char*, QString>> casos = {
      {"1234.5", "1.234,50"}, {"0", "0,00"}, {"1234567.891", "1.234.567,891"}, {"-12.3456", "-12,3456"}};
  for (const auto& [valor, texto] : casos)
    EXPECT_EQ(TPaginacaoLista::FormataPreco(TListasExemplo::Reais(valor)), texto);
  QLocale::setDefault(anterior);
}

// Whatever the length of the first group, a heading never closes a page: it goes to the next page
// with the first row under it. Over a range of lengths, the brand heading of the second group falls
// at the foot of the first page at least once, so the rule is seen at work.
TEST(PaginacaoLista, CabecalhoNuncaSozinhoNoFimDaPagina) {
  bool marcaAbriuPagina = false;
  int paginasAntes = 0;
  for (int primeiros = 30; primeiros <= 70; ++primeiros) {
    const TPaginacaoLista paginacao(TListasExemplo::GrupoApos(primeiros));
    // Adding rows to the first group must never reduce the page count.
    ASSERT_GE(paginacao.QuantidadePaginas(), paginasAntes) << primeiros;
    paginasAntes = paginacao.QuantidadePaginas();
    for (int p = 0; p < paginacao.QuantidadePaginas(); ++p) {
      const auto& entradas = paginacao.Entradas(p);
      ASSERT_FALSE(entradas.empty());
      for (size_t i = 0; i < entradas.size(); ++i) {
        if (entradas[i].Tipo != TTipoEntrada::Marca && entradas[i].Tipo != TTipoEntrada::Familia) continue;
        // Steps past the family headings that follow a brand heading; the first entry after them
        // must be on the same page and must be an item.
        size_t j = i + 1;
        while (j < entradas.size() && entradas[j].Tipo == TTipoEntrada::Familia) ++j;
        ASSERT_LT(j, entradas.size())
            << "heading alone at the foot of page " << p + 1 << " with " << primeiros;
        EXPECT_EQ(entradas[j].Tipo, TTipoEntrada::Item);
      }
      // Brand 02 opening a later page as a real heading, not as a continuation, shows that the
      // heading was pushed down to the next page.
      if (p > 0 && entradas.front().Tipo == TTipoEntrada::Marca && !entradas.front().Continuacao &&
          entradas.front().Texto == QStringLiteral("Marca 02 - MARCA 02"))
        marcaAbriuPagina = true;
    }
    // laid out twice, the same pages
    EXPECT_EQ(TPaginacaoLista(TListasExemplo::GrupoApos(primeiros)).QuantidadePaginas(),
              paginacao.QuantidadePaginas());
  }
  EXPECT_TRUE(marcaAbriuPagina);
  EXPECT_GE(paginasAntes, 2);
}

TEST(PaginacaoLista, GrupoQueContinuaRepeteCabecalhosNaPaginaSeguinte) {
  // 120 rows in the first group force it to carry on to page 2, where both headings repeat before
  // its next item.
  const TPaginacaoLista paginacao(TListasExemplo::GrupoApos(120));
  ASSERT_GE(paginacao.QuantidadePaginas(), 2);
  const auto& segunda = paginacao.Entradas(1);
  ASSERT_GE(segunda.size(), 3u);
  EXPECT_TRUE(segunda[0].Continuacao);
  EXPECT_EQ(segunda[0].Texto, QStringLiteral("Marca 01 - MARCA 01"));
  EXPECT_EQ(segunda[1].Texto, QStringLiteral("Família 01 - FAMILIA 01"));
  EXPECT_EQ(segunda[2].Tipo, TTipoEntrada::Item);
}
