/*
 * Exercises TItensTabela on the demo store through the BaseItensTabela fixture. It covers loading
 * a price table's rows joined with their stock items, the filter that hides rows without an active
 * stock item, reloading with another table, and deleting one row, including its confirmation text
 * and its failure path. Carrega only forwards to the fixture's CarregaItens.
 */
#include "uBaseItens.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uItensTabela.h"

namespace {

class ItensTabela : public BaseItensTabela {
 protected:
  void Carrega(const QString& tabela) { CarregaItens(tabela); }
};

TEST_F(ItensTabela, QuinzeColunasEmMemoriaNaOrdem) {
  // The last fifteen fields are the in-memory ones. They must match the CamposEstoque names
  // followed by Preco1 to Preco5, so CamposEstoque must give ten names.
  const int base = Itens().QuantidadeCampos() - 15;
  ASSERT_EQ(base, 10);  // the ten stored columns come first
  QStringList nomes;
  for (int i = base; i < Itens().QuantidadeCampos(); ++i) nomes << Itens().Campo(i).Nome();
  const QStringList esperados =
      TItensTabela::CamposEstoque() + QStringList{"Preco1", "Preco2", "Preco3", "Preco4", "Preco5"};
  EXPECT_EQ(nomes, esperados);
  EXPECT_EQ(Itens().CampoPorNome(Col::ITENS::Descricao_Complementar.Propriedade).Tamanho(), 120);
  EXPECT_EQ(Itens().CampoPorNome(Col::ITENS::Inativo.Propriedade).Tamanho(), 1);
  EXPECT_EQ(Itens().CampoPorNome("Preco3").Tipo(), TTipoCampo::Real);
}

TEST_F(ItensTabela, MostraSoItensDeEstoqueAtivos) {
  const QString ativo = ItemAtivo("00002");
  ASSERT_FALSE(ativo.isEmpty());
  // The first nine characters of an active code with X appended give a code expected to have no
  // stock item.
  const QString inativo = ItemAtivo("00002").left(9) + "X";  // not among the stock items
  Base().Executa(QStringLiteral("update ITENS set Inativo = 'S' where \"Codigo do Item\" = '%1'").arg(ativo),
                 "ESTOQUE");
  Base().Executa(
      QStringLiteral("insert into TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\") values ('00002', '%1')")
          .arg(inativo));
  // The stock items as the main window holds them: reload after the change.
  TItensTabela::RecarregaEstoque(*ControllerITENS->daoITENS);
  Carrega("00002");

  const int gravados =
      Base().Valor("select count(*) from TBPRITE where \"Codigo da Tabela\" = '00002'").toInt();
  // Unfiltered, every stored row of "00002" is present. Filtered, at least two fewer remain, since
  // both the now-inactive item and the unknown code must be hidden.
  Itens().DefineFiltrado(false);
  EXPECT_EQ(Itens().QuantidadeRegistros(), gravados);
  Itens().DefineFiltrado(true);
  EXPECT_LT(Itens().QuantidadeRegistros(), gravados - 1);
  EXPECT_FALSE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, ativo));
  EXPECT_FALSE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, inativo));
  // Every row shown carries its stock item's columns.
  for (Itens().Primeiro(); !Itens().Fim(); Itens().Proximo()) {
    EXPECT_EQ(Itens().CampoPorNome(Col::ITENS::Inativo.Propriedade).ComoTexto(), "N");
    EXPECT_FALSE(Itens().CampoPorNome(Col::ITENS::Descricao_da_Marca.Propriedade).ComoTexto().isEmpty());
    EXPECT_EQ(Itens().CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Propriedade).ComoTexto(), "00002");
  }
}

TEST_F(ItensTabela, ColunasDoEstoqueIguaisAoItemDeEstoque) {
  const QString codigo = ItemAtivo("00001");
  Carrega("00001");
  ASSERT_TRUE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, codigo));
  TDadosMemoria& estoque = *ControllerITENS->daoITENS->cdsTabela;
  ASSERT_TRUE(estoque.Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, codigo));
  for (const QString& campo : TItensTabela::CamposEstoque())
    EXPECT_EQ(Itens().CampoPorNome(campo).ComoTexto(), estoque.CampoPorNome(campo).ComoTexto())
        << campo.toStdString();
  // Index prices have no value right after loading; only a recalculation fills them.
  EXPECT_TRUE(Itens().CampoPorNome("Preco1").Nulo());
}

// Loading "00004" after "00001" replaces the rows rather than adding to them.
TEST_F(ItensTabela, RecargaTrocaOsItens) {
  Carrega("00001");
  const int primeira = Itens().QuantidadeRegistros();
  Carrega("00004");
  EXPECT_NE(Itens().QuantidadeRegistros(), primeira);
  Itens().DefineFiltrado(false);
  for (Itens().Primeiro(); !Itens().Fim(); Itens().Proximo())
    ASSERT_EQ(Itens().CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Propriedade).ComoTexto(), "00004");
}

TEST_F(ItensTabela, ExcluiExatamenteUmItem) {
  Carrega("00001");
  const QString codigo = ItemAtivo("00001");
  ASSERT_TRUE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, codigo));
  const int antes = Itens().QuantidadeRegistros();
  const QString contaTodos = "select count(*) from TBPRITE";
  const int gravadosAntes = Base().Valor(contaTodos).toInt();
  // The question names the table and the item code, separated by a space, after a CR LF.
  EXPECT_EQ(TItensTabela::PerguntaExclusao(Itens()), "Confirma excluir o registro ?\r\n00001 " + codigo);

  EXPECT_TRUE(TItensTabela::ExcluiItemAtual(Dao()));
  EXPECT_EQ(Itens().QuantidadeRegistros(), antes - 1);
  EXPECT_FALSE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, codigo));
  // The store loses exactly one row in all, so only this table's row of the item was removed.
  EXPECT_EQ(Base().Valor(contaTodos).toInt(), gravadosAntes - 1);
  EXPECT_EQ(
      Base().Valor(QStringLiteral("select count(*) from TBPRITE where \"Codigo da Tabela\" = '00001' and "
                                  "\"Codigo do Item\" = '%1'")
                       .arg(codigo)),
      "0");
}

TEST_F(ItensTabela, FalhaAoExcluirMantemALinha) {
  Carrega("00001");
  const int antes = Itens().QuantidadeRegistros();
  // Another program holds the store locked for writing: every attempt fails.
  Base().Executa("create trigger trava before delete on TBPRITE begin select raise(fail, 'travado'); end");
  EXPECT_FALSE(TItensTabela::ExcluiItemAtual(Dao()));
  EXPECT_EQ(Itens().QuantidadeRegistros(), antes);
  // The refused delete is expected to record exactly five pauses and at least one message, while
  // the row stays in memory.
  EXPECT_EQ(Base().Pausas.size(), 5);
  EXPECT_FALSE(Base().Mensagens.isEmpty());
}

}  // namespace
