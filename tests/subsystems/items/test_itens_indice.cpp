// The data work of the items-with-index window on a real demo store.
#include <QLocale>

#include "uBaseItens.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uItensComIndice.h"
#include "uItensTabela.h"

namespace {

// Builds the items-with-index engine on the demo store. FItens keeps the engine alive for the
// whole test, so later calls act on the same in-memory rows.
class ItensComIndice : public BaseItens {
 protected:
  // Opens the table as the window does: controllers, in-memory columns, reload with RecalculaItens.
  bool Abre(const QString& tabela) {
    // Index rows and item rows are both loaded before RecalculaItens, and Abre returns that call's
    // result. Ordena runs afterwards, so tests that locate rows see them sorted.
    Carrega(tabela);
    CriaController(ControllerTBPRITE);
    TItensTabela::AdicionaCamposMemoria(*ControllerTBPRITE->daoTBPRITE);
    TItensComIndice::AdicionaCamposIndices(*CriaController(ControllerTBINDPR));
    FItens = std::make_unique<TItensComIndice>(*ControllerTBPRITE, *ControllerTBINDPR,
                                               *ControllerTBPRCAB->daoTBPRCAB->cdsTabela,
                                               *ControllerITENS->daoITENS->cdsTabela);
    FItens->CarregaIndices();
    FItens->CarregaItens();
    const bool ok = FItens->RecalculaItens();
    FItens->Ordena();
    return ok;
  }
  TDadosMemoria& Dados() { return *ControllerTBPRITE->daoTBPRITE->cdsTabela; }
  // Locates the item by code, then formats the named column of that row as money with the given
  // decimals, giving text such as "110.00".
  QString Campo(const QString& item, const char* campo, int decimais = 2) {
    EXPECT_TRUE(Dados().Localiza(Col::TBPRITE::Codigo_do_Item.Campo(), item)) << item.toStdString();
    return Dados().CampoPorNome(campo).ComoMoeda().ParaTexto(decimais);
  }
  std::unique_ptr<TItensComIndice> FItens;
};

// The German default locale shows that the literal ignores the locale. 100 gives '100', raw
// 12345000 (1234.5000) gives '1234.5' and raw -5 gives '-0.0005': trailing zeros are dropped and a
// dot is the separator. Each quote in the item code is doubled, so the third code stays inside one
// literal.
TEST(ComandoPropagacao, LiteraisComAspasDobradasEPrecoCurtoComPonto) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  struct {
    TMoeda preco;
    const char* item;
    const char* esperado;
  } casos[] = {
      {TMoeda::DeInteiro(100), "0000000012",
       "Update \":N_VENDAS:TbPrIte\" set TbPrIte.\"Preco Unitario\" = '100' Where (TbPrIte.\"Codigo da "
       "Tabela\" = "
       "'00002') And (TbPrIte.\"Codigo do Item\" = '0000000012')"},
      {TMoeda::DeBruto(12345000), "A'B",
       "Update \":N_VENDAS:TbPrIte\" set TbPrIte.\"Preco Unitario\" = '1234.5' Where (TbPrIte.\"Codigo da "
       "Tabela\" = "
       "'00002') And (TbPrIte.\"Codigo do Item\" = 'A''B')"},
      {TMoeda::DeBruto(-5), "x') Or ('1'='1",
       "Update \":N_VENDAS:TbPrIte\" set TbPrIte.\"Preco Unitario\" = '-0.0005' Where (TbPrIte.\"Codigo da "
       "Tabela\" = "
       "'00002') And (TbPrIte.\"Codigo do Item\" = 'x'') Or (''1''=''1')"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(TItensComIndice::ComandoPropagacao(c.preco, "00002", c.item), QString::fromUtf8(c.esperado));
  // Restores the C default so later tests do not inherit the German form.
  QLocale::setDefault(QLocale::c());
}

// Table "00001" (reference "B", own column 1), base value 100.00, Porc1 = 10, Porc2 = -5, Porc4 = 20.
TEST_F(ItensComIndice, ExemploDaTabelaMestra) {
  // The base is 100. The item is then kept only in table "00001" and added at price 1 to "00002",
  // "00003" and "00005", so "00004" lacks it.
  CriaItem("T000000001", "100", "90");
  CriaIndice("10", "-5", "0", "20", "7.5");
  Base().Executa(
      "delete from TBPRITE where \"Codigo do Item\" = 'T000000001' and \"Codigo da Tabela\" <> '00001'");
  for (const char* t : {"00002", "00003", "00005"})
    Base().Executa(
        QStringLiteral("insert into TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", \"Preco Unitario\") "
                       "values ('%1', 'T000000001', 1)")
            .arg(t));
  ASSERT_TRUE(Abre("00001"));
  // Opening writes the own price and shows the index prices with the not-zero variant.
  EXPECT_EQ(Preco("00001", "T000000001"), "110.00");
  // Own column 1 with Porc1 = 10 gives 100 × 1.10 = 110.00, both stored and in memory. Preco2
  // shows 100 × 0.95 = 95.00, and Preco3, at 0%, shows the base.
  EXPECT_EQ(Campo("T000000001", Col::TBPRITE::Preco_Unitario.Propriedade), "110.00");
  EXPECT_EQ(Campo("T000000001", "Preco2"), "95.00");
  EXPECT_EQ(Campo("T000000001", "Preco3"), "100.00");
  EXPECT_EQ(Preco("00002", "T000000001"), "1.00");

  // AplicarTodos writes each index price to its own table: Porc3 = 0 gives 100.00 in "00003" and
  // Porc5 = 7.5 gives 107.50 in "00005". The in-memory Preco2 then follows the written 100.00.
  ASSERT_TRUE(FItens->AplicarTodos());
  EXPECT_EQ(Preco("00002", "T000000001"), "100.00");  // a negative percentage counts as 0
  EXPECT_EQ(Preco("00003", "T000000001"), "100.00");
  EXPECT_EQ(Preco("00005", "T000000001"), "107.50");
  EXPECT_EQ(Campo("T000000001", "Preco2"), "100.00");
  // The item missing from "00004" is inserted with the other columns of the "00001" row.
  EXPECT_EQ(Preco("00004", "T000000001"), "120.00");
  EXPECT_EQ(
      Base().Valor(
          "select \"Tipo do Item\" || '|' || \"Descricao do Item\" || '|' || \"Unidade Fiscal\" || '|' || "
          "\"Em Promocao\" || '|' || Valor_Base || '|' || \"Taxa Ultimo Reajuste\" || '|' || "
          "\"Data Ultimo Reajuste\" from TBPRITE where \"Codigo da Tabela\" = '00004' and "
          "\"Codigo do Item\" = 'T000000001'"),
      "P|ITEM DE TESTE|UN|N|100|4.5|2026-03-02 08:15:00");

  // The row is located before ReplicaPrecos. Unlike AplicarTodos, it carries the signed Porc2, so
  // "00002" gets 95.00, and the current row stays on the same item.
  ASSERT_TRUE(Dados().Localiza(Col::TBPRITE::Codigo_do_Item.Campo(), "T000000001"));
  ASSERT_TRUE(FItens->ReplicaPrecos());
  EXPECT_EQ(Preco("00002", "T000000001"), "95.00");
  EXPECT_EQ(Dados().CampoPorNome(Col::TBPRITE::Codigo_do_Item.Propriedade).ComoTexto(), "T000000001");
  // Mensagens holds what the run logged, so an empty list means no step of the test reported a
  // failure.
  EXPECT_TRUE(Base().Mensagens.isEmpty()) << Base().Mensagens.join('\n').toStdString();
}

// Opened on table "00002", a run of AplicarTodos writes nothing to any of the five tables.
TEST_F(ItensComIndice, AplicarTodosEmOutraTabelaNadaMuda) {
  ASSERT_TRUE(Abre("00002"));
  const QString todas = "'00001','00002','00003','00004','00005'";
  // Retrato gives the listed tables' rows as one string, so equal strings before and after mean
  // the run left them as they were.
  const QString aberto = Retrato(todas);
  ASSERT_TRUE(FItens->AplicarTodos());
  EXPECT_EQ(Retrato(todas), aberto);
}

// A write that fails half-way (a trigger refuses one item of table "00004") leaves every table as
// it was, puts the in-memory prices back and writes the failure to the log.
TEST_F(ItensComIndice, AplicarTodosAtomico) {
  // With all five percentages set, every table gets a price that differs from the stored one. The
  // rows of A000000001, written before Z000000001, show whether the failed run was undone.
  CriaIndice("10", "20", "30", "40", "50");
  CriaItem("A000000001", "100", "110");
  CriaItem("Z000000001", "100", "110");  // after the first in the brand/family order
  // The trigger aborts only the insert of Z000000001 into "00004", so the run fails part-way
  // through.
  Base().Executa(
      "create trigger falha before insert on TBPRITE when new.\"Codigo do Item\" = 'Z000000001' and "
      "new.\"Codigo da Tabela\" = '00004' begin select raise(abort, 'gravação recusada'); end");
  ASSERT_TRUE(Abre("00001"));
  ASSERT_TRUE(Dados().Localiza(Col::TBPRITE::Codigo_do_Item.Campo(), "Z000000001"));
  const QString todas = "'00001','00002','00003','00004','00005'";
  const QString antes = Retrato(todas);
  // Porc2 = 20 gives 100 × 1.20 = 120.00. After the percentages change below, the failed run must
  // leave this value, and the own price 110.00, in memory.
  EXPECT_EQ(Campo("A000000001", "Preco2"), "120.00");
  Base().Executa("update TBINDPR set Porc2 = 21, Porc1 = 11");  // every price of the run changes
  // Reloads the engine's indices so the run uses Porc1 = 11 and Porc2 = 21.
  FItens->CarregaIndices();
  EXPECT_FALSE(FItens->AplicarTodos());
  EXPECT_EQ(Retrato(todas), antes);
  EXPECT_EQ(Campo("A000000001", "Preco2"), "120.00");
  EXPECT_EQ(Campo("A000000001", Col::TBPRITE::Preco_Unitario.Propriedade), "110.00");
  ASSERT_FALSE(Base().Mensagens.isEmpty());
  EXPECT_TRUE(Base().Mensagens.last().contains("Aplicar Todos")) << Base().Mensagens.last().toStdString();
  EXPECT_TRUE(Base().Mensagens.last().contains("Z000000001")) << Base().Mensagens.last().toStdString();
  // Without the trigger the same run stores everything.
  Base().Executa("drop trigger falha");
  EXPECT_TRUE(FItens->AplicarTodos());
  // With the trigger gone, Porc2 = 21 gives 100 × 1.21 = 121.00 in "00002", and Porc4 = 40 gives
  // 140.00 in "00004".
  EXPECT_EQ(Preco("00002", "Z000000001"), "121.00");
  EXPECT_EQ(Preco("00004", "Z000000001"), "140.00");
}

TEST_F(ItensComIndice, RecalculaItensAtomico) {
  CriaIndice("10", "0", "0", "0", "0");
  CriaItem("A000000001", "100", "110");
  CriaItem("Z000000001", "100", "110");
  ASSERT_TRUE(Abre("00001"));
  Base().Executa(
      "create trigger falha before update on TBPRITE when new.\"Codigo do Item\" = 'Z000000001' begin "
      "select raise(abort, 'gravação recusada'); end");
  Base().Executa("update TBINDPR set Porc1 = Porc1 + 1");  // every own price of table "00001" changes
  // Taken after the index change but before the run, so only the run's own writes could alter it.
  const QString antes = Retrato("'00001'");
  FItens->CarregaIndices();
  ASSERT_TRUE(Dados().Localiza(Col::TBPRITE::Codigo_do_Item.Campo(), "A000000001"));
  EXPECT_FALSE(FItens->RecalculaItens());
  EXPECT_EQ(FItens->ItemComErro(), "Z000000001");
  EXPECT_EQ(Retrato("'00001'"), antes);
  EXPECT_EQ(Campo("A000000001", Col::TBPRITE::Preco_Unitario.Propriedade), "110.00");
  EXPECT_FALSE(Base().Mensagens.isEmpty());
  // ReplicaPrecos runs the same recalculation: it fails as a whole too.
  EXPECT_FALSE(FItens->ReplicaPrecos());
  EXPECT_EQ(Retrato("'00001'"), antes);
}

// An item code holding a quote reaches the propagation statement as a harmless literal.
TEST_F(ItensComIndice, AspaNoCodigoDoItem) {
  CriaIndice("10", "20", "0", "0", "0");
  // The code goes into the fixture's SQL as written, so the doubled quote stores the item 12'4.
  // The item "12" at 7.00 in "00002" would be updated if the quote ended the literal early.
  CriaItem("12''4", "100", "110");
  Base().Executa(
      "insert into TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", \"Preco Unitario\") values ('00002', "
      "'12''4', 1)");
  Base().Executa(
      "insert into TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", \"Preco Unitario\") values ('00002', "
      "'12', 7)");
  ASSERT_TRUE(Abre("00001"));
  ASSERT_TRUE(FItens->AplicarTodos());
  // Porc2 = 20 gives 120.00 for 12'4, while "12" keeps its 7.00.
  EXPECT_EQ(Preco("00002", "12''4"), "120.00");
  EXPECT_EQ(Preco("00002", "12"), "7.00");
  // Five rows of 12'4, one per table, plus the single "12" row make six.
  EXPECT_EQ(Base().Valor("select count(*) from TBPRITE where \"Codigo do Item\" like '12%'"),
            "6");  // "12'4" added to 00003..00005
  EXPECT_TRUE(Base().Mensagens.isEmpty()) << Base().Mensagens.join('\n').toStdString();
}

// Own price and index prices by the table's column and reference.
struct TCasoReferencia {
  // coluna is the TBPRCAB own-price column, with empty meaning null. The next three strings are
  // the item's base, its typed price and Porc1, and the last two are the expected stored own price
  // and Preco1.
  const char* coluna;
  const char* referencia;
  const char* base;
  const char* preco;
  const char* porc1;
  const char* precoGravado;
  const char* preco1;
};

class PrecoProprioEReferencia : public ItensComIndice,
                                public ::testing::WithParamInterface<TCasoReferencia> {};

// When the table's column is 3, Porc3 = 12.5 sets the own price: 100 × 1.125 = 112.50. A zero base
// keeps the typed 90.00, and without a column the typed price stays.
TEST_P(PrecoProprioEReferencia, GravaPrecoProprioEMostraPrecosIndice) {
  const TCasoReferencia& c = GetParam();
  CriaIndice(c.porc1, "0", "12.5", "0", "0");
  CriaItem("C000000001", c.base, c.preco);
  // An empty column is written as SQL null and any other as quoted text.
  Base().Executa(
      QStringLiteral(
          "update TBPRCAB set Coluna_Indice = %1, Campo_Vr_Referencia = '%2' where \"Codigo da Tabela\" = "
          "'00001'")
          .arg(*c.coluna ? QStringLiteral("'%1'").arg(c.coluna) : QStringLiteral("null"), c.referencia));
  ASSERT_TRUE(Abre("00001"));
  EXPECT_EQ(Preco("00001", "C000000001"), c.precoGravado);
  EXPECT_EQ(Campo("C000000001", Col::TBPRITE::Preco_Unitario.Propriedade), c.precoGravado);
  EXPECT_EQ(Campo("C000000001", "Preco1"), c.preco1);
}

// With reference "U", Preco1 starts from the stored own price: 112.50 × 1.10 = 123.75, or 50 ×
// 0.90 = 45.00 for Porc1 = -10. With "B" it starts from the base: 40 × 1.10 = 44.00, or 40.00 at
// 0%.
INSTANTIATE_TEST_SUITE_P(Casos, PrecoProprioEReferencia,
                         ::testing::Values(TCasoReferencia{"3", "U", "100", "90", "10", "112.50", "123.75"},
                                           TCasoReferencia{"3", "U", "0", "90", "10", "90.00", "99.00"},
                                           TCasoReferencia{"", "U", "40", "50", "10", "50.00", "55.00"},
                                           TCasoReferencia{"", "B", "40", "50", "10", "50.00", "44.00"},
                                           TCasoReferencia{"", "B", "40", "50", "0", "50.00", "40.00"},
                                           TCasoReferencia{"", "U", "40", "50", "-10", "50.00", "45.00"}));

// Another program edits rows of the loaded table; a run that would write those rows back from the
// window's memory keeps nothing, leaves that program's values and names the rows in the log.
struct TCasoAlheio {
  // Becomes the generated test name.
  const char* Nome;
  const char* Operacao;   // "Recalcula", "AplicarTodos", "ReplicaPrecos"
  const char* Alteracao;  // SET clause of the other program's update; empty: none
};

class EdicaoDeOutroPrograma : public ItensComIndice, public ::testing::WithParamInterface<TCasoAlheio> {};

TEST_P(EdicaoDeOutroPrograma, RodadaQueReescreveLinhasConfereOQueFoiCarregado) {
  const TCasoAlheio& c = GetParam();
  CriaIndice("10", "0", "0", "0", "0");
  CriaItem("E000000001", "100", "110");
  CriaItem("E000000002", "100", "110");
  ASSERT_TRUE(Abre("00001"));
  // Every row of "00001" is changed in the store after the engine has loaded it.
  const bool alterado = *c.Alteracao != '\0';
  if (alterado)
    Base().Executa(
        QStringLiteral("update TBPRITE set %1 where \"Codigo da Tabela\" = '00001'").arg(c.Alteracao));
  // the index changes in the window (as its detail saves it): every row gets a new own price
  Base().Executa("update TBINDPR set Porc1 = 20 where \"Codigo da Marca\" = '099'");
  // The same Porc1 = 20 goes into the in-memory index row, so the run would write 100 × 1.20 =
  // 120.00 over rows loaded at 110.00.
  TDadosMemoria& indices = *ControllerTBINDPR->daoTBINDPR->cdsTabela;
  // The two key columns are joined with ';' and each is matched against one value of the list.
  ASSERT_TRUE(indices.Localiza(QStringLiteral("Codigo_da_Marca;Codigo_da_Familia"), {"099", "099"}));
  indices.Edita();
  indices.CampoPorNome(Col::TBINDPR::Porc1.Propriedade).DefineReal(20);
  indices.Grava();
  const QString antes = Retrato("'00001','00002','00003','00004','00005'");
  // Cleared so the single message expected below can only come from this run.
  Base().Mensagens.clear();
  ASSERT_TRUE(Dados().Localiza(Col::TBPRITE::Codigo_do_Item.Campo(), QStringLiteral("E000000001")));
  const QString operacao = QString::fromLatin1(c.Operacao);
  const bool ok = operacao == "Recalcula"      ? FItens->RecalculaItens()
                  : operacao == "AplicarTodos" ? FItens->AplicarTodos()
                                               : FItens->ReplicaPrecos();
  // A run succeeds only when no loaded row changed in the store. A column set to NULL counts as a
  // change, as ReplicaPromocao shows.
  EXPECT_EQ(ok, !alterado);
  for (const char* item : {"E000000001", "E000000002"}) {
    SCOPED_TRACE(item);
    EXPECT_EQ(Preco("00001", item), alterado ? "110.00" : "120.00");
    EXPECT_EQ(Campo(item, Col::TBPRITE::Preco_Unitario.Propriedade), alterado ? "110.00" : "120.00");
  }
  if (alterado) {
    EXPECT_EQ(Retrato("'00001','00002','00003','00004','00005'"), antes);  // nothing written anywhere
    // One message names both rows together. ItemComErro stays empty because this refusal is
    // reported through the log alone.
    ASSERT_EQ(Base().Mensagens.size(), 1) << Base().Mensagens.join('\n').toStdString();
    EXPECT_TRUE(Base().Mensagens[0].contains("alterados por outro programa"))
        << Base().Mensagens[0].toStdString();
    EXPECT_TRUE(Base().Mensagens[0].contains("E000000001, E000000002")) << Base().Mensagens[0].toStdString();
    EXPECT_TRUE(Base().Mensagens[0].contains("Nenhuma alteração foi gravada"))
        << Base().Mensagens[0].toStdString();
    EXPECT_TRUE(FItens->ItemComErro().isEmpty());
  } else {
    EXPECT_TRUE(Base().Mensagens.isEmpty()) << Base().Mensagens.join('\n').toStdString();
  }
}

// Each instance is named after Nome, which keeps to the letters, digits and underscores gtest
// accepts in test names.
INSTANTIATE_TEST_SUITE_P(
    Casos, EdicaoDeOutroPrograma,
    ::testing::Values(TCasoAlheio{"RecalculoSemAlteracao", "Recalcula", ""},
                      TCasoAlheio{"RecalculoDescricao", "Recalcula",
                                  "\"Descricao do Item\" = 'NOVA DESCRICAO'"},
                      TCasoAlheio{"RecalculoPromocao", "Recalcula", "\"Em Promocao\" = 'S'"},
                      TCasoAlheio{"AplicarTodosSemAlteracao", "AplicarTodos", ""},
                      TCasoAlheio{"AplicarTodosDescricao", "AplicarTodos", "\"Descricao do Item\" = 'NOVA'"},
                      TCasoAlheio{"AplicarTodosPromocao", "AplicarTodos", "\"Em Promocao\" = 'S'"},
                      TCasoAlheio{"ReplicaPromocao", "ReplicaPrecos", "\"Em Promocao\" = NULL"}),
    [](const ::testing::TestParamInfo<TCasoAlheio>& info) { return std::string(info.param.Nome); });

}  // namespace
