/*
 * Tests the percentage adjustment of price table "90000": how one value is rounded, which items a
 * run changes and what it writes to price, base value, rate and date, how a refused row or another
 * program's write lock leaves the table as it was, how stock-item filters choose the items, and
 * how a preview run reports what the real run then writes without keeping it. The ReajusteTabela
 * fixture builds on the six known items of BasePrecos. Simples gives a plain option set.
 * ComFiltros adds the filters and the stock items they are matched against. Alterados finds the
 * written rows by comparing each item's date with the date the items were created with.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "uBasePrecos.h"
#include "uControllers.h"
#include "uPreviaExecucao.h"
#include "uReajusteTabela.h"

namespace {

// Takes DeTexto's result without checking it, so every text passed here must parse as a currency
// value.
TMoeda M(const char* texto) { return *TMoeda::DeTexto(QString::fromLatin1(texto)); }

struct TCasoReajuste {
  const char* valor;
  const char* percentual;
  const char* esperado;
};

class ReajusteTabela : public BasePrecos {
 protected:
  // The date carries a time of day, and the tests find that time written back in "Data Ultimo
  // Reajuste".
  TOpcoesReajuste Simples(const char* percentual) {
    TOpcoesReajuste o;
    o.Percentual = M(percentual);
    o.Data = TDataHora::DeQDateTime(QDateTime(QDate(2026, 3, 1), QTime(10, 11, 12)));
    return o;
  }
  TOpcoesReajuste ComFiltros(const char* percentual, TFiltrosReajuste filtros) {
    TOpcoesReajuste o = Simples(percentual);
    // Replaces the date with a bare day, so the items read back 00:00:00.
    o.Data = TDataHora::DeQDate(QDate(2026, 3, 1));
    // With AjustaValorBase off, Valor_Base keeps 10.0000 where the plain run writes 11.0000. With
    // AjustaNegativos on, the -10 price moves to -11.
    o.AjustaValorBase = false;
    o.AjustaNegativos = true;
    o.Filtros = filtros;
    // The filters are matched against the stock items held in the ITENS controller's dataset.
    o.ItensEstoque = ControllerITENS->daoITENS->cdsTabela.get();
    return o;
  }
  // Codes of the items of table 90000 whose date changed.
  QStringList Alterados() {
    QStringList codigos;
    for (int i = 1; i <= 6; ++i) {
      const QString codigo = QStringLiteral("T00000000%1").arg(i);
      // Every item is created dated 2020-05-06 07:08:09, so any other ending means the run wrote
      // the row. Only the code's last digit is kept, for short expected lists.
      if (!Item("90000", codigo).endsWith("2020-05-06 07:08:09")) codigos << codigo.right(1);
    }
    return codigos;
  }
};

}  // namespace

TEST(ReajusteArredondamento, ArredondaAoCentavoComMetadesParaOPar) {
  // Each case is a value, a percentage and the expected result. A product exactly on half a cent
  // goes to the even cent: 0.75 at 50% is 1.125 and gives 1.12, and 0.35 gives 0.525 and then
  // 0.52. By contrast, 0.25 gives 0.375 and then 0.38, and 66.45 at 10% gives 73.095 and then
  // 73.10.
  const TCasoReajuste casos[] = {
      {"12.34", "10", "13.57"}, {"10", "10", "11"},         {"12.34", "-10", "11.11"},
      {"10", "-10", "9"},       {"0.25", "50", "0.38"},     {"0.75", "50", "1.12"},
      {"0.25", "-50", "0.12"},  {"0.35", "50", "0.52"},     {"-10", "10", "-11"},
      {"0", "10", "0"},         {"99.99", "0.5", "100.49"}, {"-0.25", "50", "-0.38"},
      {"66.45", "10", "73.1"},  {"37.15", "10", "40.86"},
  };
  for (const TCasoReajuste& c : casos)
    EXPECT_EQ(TReajusteTabela::Reajusta(M(c.valor), M(c.percentual)), M(c.esperado))
        << c.valor << " at " << c.percentual << "%";
}

// Six items are read. Only the four priced above zero (1, 4, 5, 6) are adjusted. Item 1 goes from
// 12.34 to 13.574, which rounds to 13.57, and its base goes from 10 to 11. The rate becomes the
// 10% applied in place of the 2.5 the items were made with.
TEST_F(ReajusteTabela, DezPorCentoSobePrecoEValorBaseDosItensComPreco) {
  TReajusteTabela reajuste("90000", Simples("10"));
  ASSERT_TRUE(reajuste.Executa());
  EXPECT_EQ(reajuste.Lidos(), 6);
  EXPECT_EQ(reajuste.Reajustados(), 4);
  EXPECT_EQ(Item("90000", "T000000001"), "13.5700|11.0000|10.0000|2026-03-01 10:11:12");
  EXPECT_EQ(Item("90000", "T000000004"),
            "22.0000|0.0000|10.0000|2026-03-01 10:11:12");  // base value 0 stays 0 (stored as NULL)
  EXPECT_EQ(Alterados(), QStringList({"1", "4", "5", "6"}));
  EXPECT_EQ(ControllerTBPRITE, nullptr);
  // An empty log means no retry or error line was written.
  EXPECT_TRUE(Base().Mensagens.isEmpty()) << Base().Mensagens.join('\n').toStdString();
}

TEST_F(ReajusteTabela, MenosDezPorCentoBaixa) {
  ASSERT_TRUE(TReajusteTabela("90000", Simples("-10")).Executa());
  // 12.34 at -10% is 11.106, which rounds to 11.11. The base drops from 10 to 9 and the rate reads
  // -10.
  EXPECT_EQ(Item("90000", "T000000001"), "11.1100|9.0000|-10.0000|2026-03-01 10:11:12");
}

TEST_F(ReajusteTabela, PrecoZeroOuNegativoFicaComoEstava) {
  const QString zero = Item("90000", "T000000002"), negativo = Item("90000", "T000000003");
  ASSERT_TRUE(TReajusteTabela("90000", Simples("10")).Executa());
  // Even the date and rate of the zero and negative items stay, since the whole row is compared.
  EXPECT_EQ(Item("90000", "T000000002"), zero);
  EXPECT_EQ(Item("90000", "T000000003"), negativo);
  EXPECT_TRUE(negativo.startsWith("-10.0000|3.0000|2.5000|")) << negativo.toStdString();
}

TEST_F(ReajusteTabela, TabelaSemItensTerminaSemErro) {
  // Table 77777 has no items: the run reads none and still reports success.
  TReajusteTabela reajuste("77777", Simples("10"));
  EXPECT_TRUE(reajuste.Executa());
  EXPECT_EQ(reajuste.Lidos(), 0);
}

// A trigger of the store refuses the fourth item: the retries are spent, the run is undone.
TEST_F(ReajusteTabela, FalhaNoMeioDeixaATabelaComoEstava) {
  // The trigger is created through a second connection, so the run's own updates meet it. It
  // aborts the update of item 4 only.
  Base().Alheia()->Executa(
      "CREATE TRIGGER recusa BEFORE UPDATE ON TBPRITE WHEN old.\"Codigo do Item\"='T000000004' "
      "BEGIN SELECT RAISE(ABORT, 'item bloqueado'); END");
  const QString antes = Conteudo("90000");
  TReajusteTabela reajuste("90000", Simples("10"));
  EXPECT_FALSE(reajuste.Executa());
  EXPECT_EQ(Conteudo("90000"), antes);
  // Each refused attempt counts one pause in place of a real wait.
  EXPECT_EQ(Base().Pausas.size(), PausasDeUmaLinhaRecusada());
  ASSERT_EQ(Base().Mensagens.size(), std::max(PausasDeUmaLinhaRecusada(), 1) + 1);  // each attempt, the run
  // The first line is attempt 0, and the last line names the refused item.
  EXPECT_TRUE(Base().Mensagens[0].startsWith("Executar comando: Tentativa 0"))
      << Base().Mensagens[0].toStdString();
  EXPECT_TRUE(Base().Mensagens.last().contains("T000000004")) << Base().Mensagens.last().toStdString();
  EXPECT_EQ(ControllerTBPRITE, nullptr);
}

// Another program holds the write lock for the whole run: nothing is written.
TEST_F(ReajusteTabela, BloqueioDeOutroProgramaDesfazTudo) {
  auto outro = Base().Alheia();
  // BEGIN IMMEDIATE holds the write lock on the other connection until the ROLLBACK below, for the
  // whole run.
  outro->Executa("BEGIN IMMEDIATE");
  const QString antes = Conteudo("90000");
  EXPECT_FALSE(TReajusteTabela("90000", Simples("10")).Executa());
  outro->Executa("ROLLBACK");
  EXPECT_EQ(Conteudo("90000"), antes);
  // The run pauses five times on the lock before giving up.
  EXPECT_EQ(Base().Pausas.size(), 5);
  // the last line names the lock, not the item that happened to be first
  ASSERT_FALSE(Base().Mensagens.isEmpty());
  EXPECT_TRUE(Base().Mensagens.last().contains(QString::fromUtf8(TextoDoBloqueio())))
      << Base().Mensagens.last().toStdString();
  EXPECT_FALSE(Base().Mensagens.last().contains("o item")) << Base().Mensagens.last().toStdString();
}

TEST_F(ReajusteTabela, FiltrosEscolhemOsItensPeloItemDeEstoque) {
  struct TCaso {
    const char* nome;
    TFiltrosReajuste filtros;
    QStringList alterados;
  };
  // Each case is a name, the filters and the expected changed items. Zero-priced item 2 never
  // changes. With F1, items 1, 2 and 3 match, and without item 2 that leaves 1 and 3. M1 with C1
  // matches 1, 2 and 5, which leaves 1 and 5.
  const TCaso casos[] = {
      // all open: every non-zero price, negative ones and items without stock item included
      {"todos", {}, {"1", "3", "4", "5", "6"}},
      {"familia F1", {.Familia = "F1"}, {"1", "3"}},
      {"marca M1 e cor C1", {.Marca = "M1", .Cor = "C1"}, {"1", "5"}},
      {"grupo G2 e tipo P", {.TipoItem = "P", .Grupo = "G2"}, {"4", "5"}},
      {"tipo inexistente", {.TipoItem = "X"}, {}},
  };
  for (const TCaso& c : casos) {
    // The previous case rewrote dates, so the items are recreated before each case or Alterados
    // would count earlier changes.
    RestauraItens();
    ASSERT_TRUE(TReajusteTabela("90000", ComFiltros("10", c.filtros)).Executa())
        << c.nome << Base().Mensagens.join('\n').toStdString();
    EXPECT_EQ(Alterados(), c.alterados) << c.nome;
  }
}

TEST_F(ReajusteTabela, ComFiltroSoOPrecoSobeNaDataEscolhidaEONegativoTambem) {
  ASSERT_TRUE(TReajusteTabela("90000", ComFiltros("10", {.Familia = "F1"})).Executa());
  EXPECT_EQ(Item("90000", "T000000001"), "13.5700|10.0000|10.0000|2026-03-01 00:00:00");
  // -10 at 10% is -11. The base stays 3 because AjustaValorBase is off.
  EXPECT_EQ(Item("90000", "T000000003"), "-11.0000|3.0000|10.0000|2026-03-01 00:00:00");
}

namespace {

// A run done for its effect alone says what the same run then writes, and keeps nothing.
TEST_F(ReajusteTabela, PreviaDizOQueAExecucaoGravaENaoGuardaNada) {
  const QString antes = Conteudo("90000");
  // Calcula runs the given call and returns its summary. The table must read the same afterwards.
  const TResumoPrevia resumo = TPreviaExecucao(ttbVEN_TBPRITE, "90000").Calcula([this] {
    return TReajusteTabela("90000", Simples("10")).Executa();
  });
  EXPECT_EQ(Conteudo("90000"), antes);

  ASSERT_TRUE(TReajusteTabela("90000", Simples("10")).Executa());
  // A price that reads empty counts as a default TMoeda.
  const auto gravado = [this](const QString& item) {
    const QString preco = Item("90000", item).section('|', 0, 0);
    return preco.isEmpty() ? TMoeda() : *TMoeda::DeTexto(preco);
  };
  // the items with a price above zero change; those at zero or below stay
  EXPECT_EQ(resumo.Alteradas, 4);
  EXPECT_EQ(resumo.Inalteradas, 2);
  EXPECT_EQ(resumo.Incluidas + resumo.Excluidas, 0);
  ASSERT_EQ(resumo.Primeiras.size(), 4u);
  TMoeda soma;
  for (int i = 1; i <= 6; ++i) soma += gravado(QStringLiteral("T00000000%1").arg(i));
  // The written prices are 13.57, 0, -10, 22, 8.80 and 6.60, which sum to 40.97.
  EXPECT_EQ(resumo.SomaDepois, soma);
  for (const TLinhaPrevia& linha : resumo.Primeiras)
    EXPECT_EQ(linha.Depois, gravado(linha.Item)) << linha.Item.toStdString();
  ASSERT_EQ(resumo.MaioresAltas.size(), 4u);
  EXPECT_EQ(resumo.MaioresAltas.front().Item, "T000000004");  // 20.00 -> 22.00, the largest rise
  // No price falls at 10%, so the list of largest falls is empty.
  EXPECT_TRUE(resumo.MaioresBaixas.empty());
}

}  // namespace
