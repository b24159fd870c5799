/*
 * Fixture helpers for the parameterised tests of a partner's item list. SetUp loads the main
 * window's controllers, sorts the kind's attachment rows by table code and then partner code, and
 * stores the first row's table and partner in FTabela and FParceiro. It then positions the store
 * on that table. Most SQL helpers scope their query with DoParceiro(), which builds a condition
 * from those two fields, and they target the items table of the current case, so SetUp must run
 * before any of them. CarregaItens fills the kind's items DAO, which Dao and Itens then read back.
 */
#include "uBaseItensParceiro.h"

#include <QApplication>
#include <QElapsedTimer>

#include "uColunas.h"
#include "uControllers.h"
#include "uItensParceiro.h"
#include "uItensTabela.h"
#include "uJanelaBase.h"

::testing::internal::ParamGenerator<TCasoItensParceiro> CasosItensParceiro() {
  // Two cases, client first, then representative. Each pairs a kind with its items table, with
  // whether the list header shows the partner, and with its supplier column width.
  static const TCasoItensParceiro casos[] = {
      {"Cliente", &TTipoParceiro::Cliente, "TBPRCIT", true, 15},
      {"Representante", &TTipoParceiro::Representante, "TBPRRIT", false, 20}};
  return ::testing::ValuesIn(casos);
}

// gtest builds test names from Nome, so each Nome must be unique and use only letters, digits and
// underscores.
std::string NomeCasoItens(const ::testing::TestParamInfo<TCasoItensParceiro>& info) {
  return info.param.Nome;
}

void BaseItensParceiro::SetUp() {
  TesteComDemo::SetUp();
  Base().CarregaPrincipal(QStringLiteral("00001"));
  TDaoBDE& vinculos = Tipo().Vinculos.Cria();
  vinculos.BuscaValores({QString()}, {QVariant()}, true);
  TDadosMemoria& dados = *vinculos.cdsTabela;
  // Sorting by table code and then partner code puts Primeiro() on the lowest partner of the
  // lowest table; that row is the one read just below.
  dados.DefineOrdem(Col::TBPRCLI::Codigo_da_Tabela.Campo() + u';' + Tipo().CampoCodigo);
  dados.Primeiro();
  FTabela = TItensParceiro::TabelaAtual(Tipo());
  FParceiro = TItensParceiro::ParceiroAtual(Tipo());
  // A fatal failure in SetUp skips the test body, so no helper runs with an empty partner code,
  // whose condition would match nothing.
  ASSERT_FALSE(FParceiro.isEmpty());
  Base().Posiciona(FTabela);
}

void BaseItensParceiro::CarregaItens() {
  TItensParceiro::Busca(Tipo().Itens.Cria(), Tipo(), FTabela, FParceiro);
}

TDaoBDE& BaseItensParceiro::Dao() const { return *Tipo().Itens.Dao(); }
TDadosMemoria& BaseItensParceiro::Itens() const { return *Dao().cdsTabela; }
TDadosMemoria& BaseItensParceiro::Estoque() const { return *ControllerITENS->daoITENS->cdsTabela; }
void BaseItensParceiro::RecarregaEstoque() const {
  TItensTabela::RecarregaEstoque(*ControllerITENS->daoITENS);
}

QString BaseItensParceiro::DoParceiro() const {
  // With table 00001, column Codigo and partner 0003 this gives "Codigo da Tabela" = '00001' and
  // "Codigo" = '0003'.
  return QStringLiteral("\"Codigo da Tabela\" = '%1' and \"%2\" = '%3'")
      .arg(FTabela, Tipo().ColunaCodigo, FParceiro);
}

QString BaseItensParceiro::ItemDoParceiro() const {
  return Base().Valor(QStringLiteral("select min(\"Codigo do Item\") from %1 where %2")
                          .arg(QString::fromLatin1(GetParam().TabelaItens), DoParceiro()));
}

QString BaseItensParceiro::ItemForaDoParceiro() const {
  // Returns the lowest active stock item code that has no row for this partner, so repeated calls
  // give the same item until the list changes.
  return Base().Consulta()->Valor(
      QStringLiteral("select i.\"Codigo do Item\" from N_ESTOQUE.ITENS i where i.Inativo = 'N' and not "
                     "exists (select 1 from %1 t where %2 and t.\"Codigo do Item\" = i.\"Codigo do Item\") "
                     "order by 1 limit 1")
          .arg(QString::fromLatin1(GetParam().TabelaItens), DoParceiro()));
}

QString BaseItensParceiro::ContaItens(const QString& item) const {
  return Base().Valor(QStringLiteral("select count(*) from %1 where %2 and \"Codigo do Item\" = '%3'")
                          .arg(QString::fromLatin1(GetParam().TabelaItens), DoParceiro(), item));
}

void BaseItensParceiro::ExecutaNosItens(const QString& sql) const {
  // The replacements work on a copy, so `sql` is left as it was; the caller fills its own %1..
  // placeholders before passing the text here.
  Base().Executa(QString(sql)
                     .replace(QStringLiteral("%T"), QString::fromLatin1(GetParam().TabelaItens))
                     .replace(QStringLiteral("%P"), DoParceiro()));
}

void BaseItensParceiro::CopiaParaOutroParceiro(const QString& item) const {
  // The partner column name goes in through %1 before %T and %P are expanded. The copy therefore
  // keeps the table, item and price, and differs only in having the partner 'ZZZZ'.
  ExecutaNosItens(
      QStringLiteral("insert into %T (\"Codigo da Tabela\", \"%1\", \"Codigo do Item\", \"Preco "
                     "Unitario\") select \"Codigo da Tabela\", 'ZZZZ', \"Codigo do Item\", \"Preco "
                     "Unitario\" from %T where %P and \"Codigo do Item\" = '%2'")
          .arg(Tipo().ColunaCodigo, item));
}

QString BaseItensParceiro::PrecoDoOutroParceiro(const QString& item) const {
  // printf fixes two decimals, so a price of 7 reads '7.00'. QString::arg leaves '%.2f' alone
  // because it only replaces % followed by a digit.
  return Base().Valor(
      QStringLiteral("select printf('%.2f', \"Preco Unitario\") from %1 where \"Codigo da Tabela\" "
                     "= '%2' and \"%3\" = 'ZZZZ' and \"Codigo do Item\" = '%4'")
          .arg(QString::fromLatin1(GetParam().TabelaItens), FTabela, Tipo().ColunaCodigo, item));
}
