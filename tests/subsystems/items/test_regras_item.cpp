/*
 * Tests TRegrasItem, the rules for a price table's item row: defaults of a new row, completing and
 * checking the code when leaving its field, recomputing price or rate from the stored price, a
 * price derived from a base value and an index percentage, and the checks and writing on save. The
 * fixture builds a TRegrasItem over Dao(), the stock items dataset of ControllerITENS and the
 * table header dataset of ControllerTBPRCAB, optionally with the index dataset. Each test puts
 * Itens() into insert or edit state, sets fields through C and calls one rule. ValorBase first
 * changes TBPRCAB and TBINDPR with SQL and reloads those controllers so their datasets see the
 * change. Cases cancel their edit so the next one starts from navigation.
 */
#include "uBaseItens.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uItensTabela.h"
#include "uRegrasItem.h"

namespace {

// Parses a literal such as "12.34" and takes the value DeTexto returns.
TMoeda M(const char* texto) { return *TMoeda::DeTexto(QString::fromLatin1(texto)); }

class RegrasItem : public BaseItensTabela {
 protected:
  TCampo& C(const char* nome) { return Itens().CampoPorNome(nome); }
  // The table is selected before its items are loaded.
  void Carrega(const QString& tabela) {
    SelecionaTabela(tabela);
    CarregaItens(tabela);
  }
  // With no index dataset the rules run as when opened from the items list, where no index
  // applies.
  TRegrasItem Regras(TDadosMemoria* indices = nullptr) {
    return TRegrasItem(Dao(), *ControllerITENS->daoITENS->cdsTabela,
                       *ControllerTBPRCAB->daoTBPRCAB->cdsTabela, indices);
  }
  // A stored item of table 00001 at the given price and rate 0, current and in edit state.
  QString EditaItemGravado(const char* preco) {
    const QString codigo = ItemAtivo("00001");
    // Rate 0 and a known price give each case the same stored starting point.
    Base().Executa(
        QStringLiteral("update TBPRITE set \"Preco Unitario\" = %1, \"Taxa Ultimo Reajuste\" = 0 where "
                       "\"Codigo da Tabela\" = '00001' and \"Codigo do Item\" = '%2'")
            .arg(preco, codigo));
    // Reloaded so the dataset holds the values just written.
    Carrega("00001");
    EXPECT_TRUE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, codigo));
    Itens().Edita();
    // The date is cleared so a test can see whether a rule stamped today's date.
    C(Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade).DefineDataHora(TDataHora());
    return codigo;
  }
};

// Only the table is selected; Novo fills the table code, no promotion, zero price and rate, and
// today's date.
TEST_F(RegrasItem, NovoComOsPadroes) {
  SelecionaTabela("00003");
  Regras().Novo();
  EXPECT_EQ(Itens().Estado(), TEstadoDados::Insercao);
  EXPECT_EQ(C(Col::TBPRITE::Codigo_da_Tabela.Propriedade).ComoTexto(), "00003");
  EXPECT_EQ(C(Col::TBPRITE::Em_Promocao.Propriedade).ComoTexto(), "N");
  EXPECT_EQ(C(Col::TBPRITE::Preco_Unitario.Propriedade).ComoMoeda(), TMoeda());
  EXPECT_EQ(C(Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade).ComoMoeda(), TMoeda());
  EXPECT_EQ(C(Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade).ComoDataHora().ParaQDateTime().date(),
            QDate::currentDate());
}

// The cases cover each outcome. Digits are padded with zeros to ten characters ("9999" to
// "0000009999"). A code already in the table gives MsgJaInformado, and one missing from stock
// gives MsgNaoCadastrado. Letters are not padded, and an empty code stays empty with no message.
TEST_F(RegrasItem, CodigoCompletadoEConferido) {
  Carrega("00001");
  const QString novo = ItemForaDaTabela("00001");
  const QString jaNaTabela = ItemAtivo("00001");
  ASSERT_FALSE(novo.isEmpty());
  const struct {
    QString Digitado, Codigo, Marca;
  } casos[] = {
      {QString::number(novo.toInt()), novo, QString()},
      {QString::number(jaNaTabela.toInt()), jaNaTabela, TRegrasItem::MsgJaInformado},
      {"9999", "0000009999", TRegrasItem::MsgNaoCadastrado},
      {"ABCDEFGHIJ", "ABCDEFGHIJ", TRegrasItem::MsgNaoCadastrado},
      {"", "", QString()},
  };
  for (const auto& c : casos) {
    // Each case gets a fresh rule and a fresh new row, cancelled at its end.
    TRegrasItem r = Regras();
    r.Novo();
    C(Col::TBPRITE::Codigo_do_Item.Propriedade).DefineTexto(c.Digitado);
    EXPECT_EQ(r.SaiCodigo(), c.Marca) << c.Digitado.toStdString();
    EXPECT_EQ(C(Col::TBPRITE::Codigo_do_Item.Propriedade).ComoTexto(), c.Codigo);
    Itens().Cancela();
  }
  // The stock item's description, unit and kind come with a known code.
  TRegrasItem r = Regras();
  r.Novo();
  C(Col::TBPRITE::Codigo_do_Item.Propriedade).DefineTexto(novo);
  r.SaiCodigo();
  TDadosMemoria& estoque = *ControllerITENS->daoITENS->cdsTabela;
  // The same item is located in the stock dataset so its fields can be compared.
  ASSERT_TRUE(estoque.Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, novo));
  for (const char* campo : {Col::TBPRITE::Descricao_do_Item.Propriedade,
                            Col::TBPRITE::Unidade_Fiscal.Propriedade, Col::TBPRITE::Tipo_do_Item.Propriedade})
    EXPECT_EQ(C(campo).ComoTexto(), estoque.CampoPorNome(campo).ComoTexto()) << campo;
  Itens().Cancela();
}

// In edit state SaiCodigo returns no message and leaves "77" as typed, without padding.
TEST_F(RegrasItem, CodigoNaoMexeForaDaInsercao) {
  Carrega("00001");
  Itens().Edita();
  C(Col::TBPRITE::Codigo_do_Item.Propriedade).DefineTexto("77");
  EXPECT_EQ(Regras().SaiCodigo(), QString());
  EXPECT_EQ(C(Col::TBPRITE::Codigo_do_Item.Propriedade).ComoTexto(), "77");
  Itens().Cancela();
}

// Everything is worked from the stored 2.50. Rate 10 gives 2.50 × 1.10 = 2.75. Price 2.60 gives
// 0.10 / 2.50 = 4%, and 2.6666 gives 6.664%, cut to 6.66.
TEST_F(RegrasItem, PrecoETaxaAPartirDoPrecoGravado) {
  const struct {
    TRegrasItem::TRamo Ramo;
    const char* Campo;
    const char* Digitado;
    const char* OutroCampo;
    const char* Esperado;
  } casos[] = {
      {TRegrasItem::TRamo::Taxa, Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade, "10",
       Col::TBPRITE::Preco_Unitario.Propriedade, "2.75"},
      {TRegrasItem::TRamo::Preco, Col::TBPRITE::Preco_Unitario.Propriedade, "2.60",
       Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade, "4"},
      {TRegrasItem::TRamo::Preco, Col::TBPRITE::Preco_Unitario.Propriedade, "2.6666",
       Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade, "6.66"},
  };
  for (const auto& c : casos) {
    EditaItemGravado("2.50");
    C(Col::TBPRITE::Preco_Unitario.Propriedade)
        .DefineMoeda(M("9.99"));  // what the field showed does not count
    C(c.Campo).DefineMoeda(M(c.Digitado));
    // The rule reports that it recomputed, and it also stamps today's date.
    EXPECT_TRUE(Regras().AjustaPrecoTaxa(c.Ramo)) << c.Digitado;
    EXPECT_EQ(C(c.OutroCampo).ComoMoeda(), M(c.Esperado)) << c.Digitado;
    EXPECT_EQ(C(Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade).ComoDataHora().ParaQDateTime().date(),
              QDate::currentDate());
    Itens().Cancela();
  }
}

// With a stored price of 0 no rate can be applied, so the rule returns false and the date stays
// empty.
TEST_F(RegrasItem, PrecoGravadoZeroNuncaRecalcula) {
  EditaItemGravado("0");
  C(Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade).DefineMoeda(M("10"));
  EXPECT_FALSE(Regras().AjustaPrecoTaxa(TRegrasItem::TRamo::Taxa));
  EXPECT_EQ(C(Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade).ComoDataHora(), TDataHora());
  Itens().Cancela();
}

TEST_F(RegrasItem, SemMudancaOuForaDaEdicaoNadaMuda) {
  EditaItemGravado("2.50");
  C(Col::TBPRITE::Preco_Unitario.Propriedade).DefineMoeda(M("2.5"));
  // 2.5 equals the stored 2.50, so there is nothing to recompute.
  EXPECT_FALSE(Regras().AjustaPrecoTaxa(TRegrasItem::TRamo::Preco));  // same price as stored
  Itens().Cancela();
  Regras().Novo();
  C(Col::TBPRITE::Preco_Unitario.Propriedade).DefineMoeda(M("3"));
  EXPECT_FALSE(Regras().AjustaPrecoTaxa(TRegrasItem::TRamo::Preco));  // a new row has no stored price
  Itens().Cancela();
}

class ValorBase : public RegrasItem {
 protected:
  void SetUp() override {
    RegrasItem::SetUp();
    // The index controller is loaded here so its dataset exists before any Regras(indices) call.
    CriaController(ControllerTBINDPR)->daoTBINDPR->BuscaValores({QString()}, {QVariant()});
  }
  // Table 00001 with this index column and reference; the current item's index with Porc<n> = p.
  void Prepara(const char* coluna, const char* referencia, int n, const char* p) {
    Base().Executa(QStringLiteral("update TBPRCAB set Coluna_Indice = '%1', Campo_Vr_Referencia = '%2' where "
                                  "\"Codigo da Tabela\" = '00001'")
                       .arg(coluna, referencia));
    // The header is reloaded so the dataset sees the new index column and reference.
    ControllerTBPRCAB->daoTBPRCAB->BuscaValores({QString()}, {QVariant()});
    Carrega("00001");
    ASSERT_TRUE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, ItemAtivo("00001")));
    // insert or replace, so a later Prepara in the same test overwrites the index row of the same
    // brand and family.
    Base().Executa(
        QStringLiteral("insert or replace into TBINDPR (\"Codigo da Marca\", \"Codigo da Familia\", Porc%1) "
                       "values ('%2', '%3', %4)")
            .arg(n)
            .arg(C(Col::ITENS::Codigo_da_Marca.Propriedade).ComoTexto(),
                 C(Col::ITENS::Codigo_da_Familia.Propriedade).ComoTexto(), p));
    ControllerTBINDPR->daoTBINDPR->BuscaValores({QString()}, {QVariant()});
    // The price before any change is kept for the cases that expect none.
    FPrecoAntes = C(Col::TBPRITE::Preco_Unitario.Propriedade).ComoMoeda();
  }
  TMoeda FPrecoAntes;
};

// With base 100 and Porc3 = 12.5, column "3" gives 100 × 1.125 = 112.50. The price stays when the
// percentage is 0 or negative, when the column's percentage is unset, when the column is empty or
// "7", and when there are no indices.
TEST_F(ValorBase, PrecoDoIndiceDaColunaDaTabela) {
  const struct {
    const char* Coluna;
    const char* Referencia;
    int N;
    const char* P;
    bool ComIndices;
    const char* Esperado;  // nullptr: price unchanged
  } casos[] = {
      {"3", "B", 3, "12.5", true, "112.50"},
      {"2", "U", 2, "12.5", true, "112.50"},  // the reference column plays no part here
      {"2", "B", 2, "10", true, "110"},
      {"2", "B", 2, "0", true, nullptr},
      {"2", "B", 2, "-5", true, nullptr},
      {"2", "B", 3, "10", true, nullptr},  // the index has no percentage in column 2
      {"", "B", 2, "10", true, nullptr},   // table without index column
      {"7", "B", 2, "10", true, nullptr},
      {"2", "B", 2, "10", false, nullptr},  // opened from the items list: no indices
  };
  for (const auto& c : casos) {
    Prepara(c.Coluna, c.Referencia, c.N, c.P);
    TRegrasItem r = Regras(c.ComIndices ? ControllerTBINDPR->daoTBINDPR->cdsTabela.get() : nullptr);
    // Linked, the rule reacts when Valor_Base changes; unlinking at the end leaves no rule
    // reacting in the next case.
    r.LigaValorBase(true);
    Itens().Edita();
    C(Col::TBPRITE::Valor_Base.Propriedade).DefineMoeda(M("100"));
    EXPECT_EQ(C(Col::TBPRITE::Preco_Unitario.Propriedade).ComoMoeda(),
              c.Esperado ? M(c.Esperado) : FPrecoAntes)
        << c.Coluna << c.Referencia << c.N << c.P;
    Itens().Cancela();
    r.LigaValorBase(false);
  }
}

TEST_F(ValorBase, NovaLinhaSemMarcaNaoMuda) {
  Prepara("2", "B", 2, "10");
  TRegrasItem r = Regras(ControllerTBINDPR->daoTBINDPR->cdsTabela.get());
  r.LigaValorBase(true);
  // A new row has no brand or family, so no index row matches and the price stays zero.
  r.Novo();
  C(Col::TBPRITE::Valor_Base.Propriedade).DefineMoeda(M("100"));
  EXPECT_EQ(C(Col::TBPRITE::Preco_Unitario.Propriedade).ComoMoeda(), TMoeda());
  Itens().Cancela();
  r.LigaValorBase(false);
  ASSERT_TRUE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, ItemAtivo("00001")));
  Itens().Edita();
  C(Col::TBPRITE::Valor_Base.Propriedade).DefineMoeda(M("100"));  // detached: nothing follows
  EXPECT_EQ(C(Col::TBPRITE::Preco_Unitario.Propriedade).ComoMoeda(), FPrecoAntes);
  Itens().Cancela();
}

TEST_F(RegrasItem, RegrasDoSalvar) {
  Carrega("00001");
  TRegrasItem r = Regras();
  r.Novo();
  // The checks run in order: first the missing code, then a code already in the table.
  EXPECT_EQ(r.VerificaSalvar(), TRegrasItem::MsgInformeCodigo);
  C(Col::TBPRITE::Codigo_do_Item.Propriedade).DefineTexto(ItemAtivo("00001"));
  EXPECT_EQ(r.VerificaSalvar(), TRegrasItem::MsgJaInformado);

  const QString novo = ItemForaDaTabela("00001");
  C(Col::TBPRITE::Codigo_do_Item.Propriedade).DefineTexto(novo);
  r.SaiCodigo();
  C(Col::TBPRITE::Preco_Unitario.Propriedade).DefineMoeda(M("12.34"));
  // The date is set to 2001; the stored row is expected with today's date after Salva.
  C(Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade).DefineDataHora(TDataHora::DeQDate(QDate(2001, 1, 1)));
  EXPECT_EQ(r.VerificaSalvar(), QString());
  ASSERT_TRUE(r.Salva(QString()));
  EXPECT_EQ(Itens().Estado(), TEstadoDados::Navegacao);
  const QString onde =
      QStringLiteral(" from TBPRITE where \"Codigo da Tabela\" = '00001' and \"Codigo do Item\" = '%1'")
          .arg(novo);
  EXPECT_EQ(Base().Valor("select \"Preco Unitario\"" + onde), "12.34");
  EXPECT_TRUE(Base()
                  .Valor("select \"Data Ultimo Reajuste\"" + onde)
                  .startsWith(QDate::currentDate().toString(Qt::ISODate)));

  // A change rewrites exactly that table's row.
  const QString outras = QStringLiteral(
                             "select group_concat(\"Preco Unitario\") from TBPRITE where \"Codigo do Item\" "
                             "= '%1' and \"Codigo da Tabela\" <> '00001'")
                             .arg(ItemAtivo("00001"));
  // The item's prices in every other table are taken before the change, to show only table 00001's
  // row is rewritten.
  const QString outrasAntes = Base().Valor(outras);
  ASSERT_TRUE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, ItemAtivo("00001")));
  Itens().Edita();
  C(Col::TBPRITE::Preco_Unitario.Propriedade).DefineMoeda(M("7.5"));
  ASSERT_TRUE(r.Salva(ItemAtivo("00001")));
  EXPECT_EQ(Base().Valor(
                QStringLiteral("select \"Preco Unitario\" from TBPRITE where \"Codigo da Tabela\" = '00001' "
                               "and \"Codigo do Item\" = '%1'")
                    .arg(ItemAtivo("00001"))),
            "7.5");
  EXPECT_EQ(Base().Valor(outras), outrasAntes);
}

}  // namespace
