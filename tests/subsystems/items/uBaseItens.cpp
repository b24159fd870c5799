/*
 * Implements the item-test fixtures' helpers. Setup loads the main window's controllers with table
 * 00001 current. The other helpers write to or read from the store through Base(), and read values
 * back as text. BaseItensTabela adds in-memory columns to the table-item controller's DAO right
 * after the base setup, so that CarregaItens can fill them from a table and then complete them
 * with the stock controller's columns.
 */
#include "uBaseItens.h"

#include "uItensTabela.h"

void BaseItens::SetUp() {
  TesteComDemo::SetUp();
  // Runs straight after the demo setup, so every test starts with the controllers loaded and 00001
  // current; a test that changes the store afterwards must call Carrega again to see it.
  Carrega(QStringLiteral("00001"));
}

QString BaseItens::ItemAtivo(const QString& tabela) {
  // Joins the table's items to the stock register in N_ESTOQUE and keeps the active ones; ordering
  // by code and taking one row makes the pick the same on each run.
  return Base().Consulta()->Valor(
      QStringLiteral("select t.\"Codigo do Item\" from TBPRITE t join N_ESTOQUE.ITENS i on "
                     "i.\"Codigo do Item\" = t.\"Codigo do Item\" where t.\"Codigo da Tabela\" = "
                     "'%1' and i.Inativo = 'N' order by 1 limit 1")
          .arg(tabela));
}

// The not-exists keeps only active stock items that have no row in the given table, again the
// lowest code first.
QString BaseItens::ItemForaDaTabela(const QString& tabela) {
  return Base().Consulta()->Valor(
      QStringLiteral("select i.\"Codigo do Item\" from N_ESTOQUE.ITENS i where i.Inativo = 'N' and not "
                     "exists (select 1 from TBPRITE t where t.\"Codigo da Tabela\" = '%1' and "
                     "t.\"Codigo do Item\" = i.\"Codigo do Item\") order by 1 limit 1")
          .arg(tabela));
}

void BaseItens::CriaItem(const QString& codigo, const QString& base, const QString& preco) {
  // The stock row goes to the ESTOQUE module's store, while the price row below goes to the
  // default store.
  Base().Executa(
      QStringLiteral("insert into ITENS (\"Codigo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", "
                     "\"Tipo do Item\", \"Codigo da Marca\", \"Codigo da Familia\", Inativo) "
                     "values ('%1', 'ITEM DE TESTE', 'UN', 'P', '099', '099', 'N')")
          .arg(codigo),
      QStringLiteral("ESTOQUE"));
  // arg(codigo, base, preco) fills %1, %2 and %3 in that order, so %2 (base) lands in Valor_Base
  // and %3 (preco) in "Preco Unitario"; both are spliced unquoted and must be SQL numbers.
  Base().Executa(
      QStringLiteral(
          "insert into TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", \"Tipo do Item\", "
          "\"Descricao do Item\", \"Unidade Fiscal\", \"Preco Unitario\", \"Taxa Ultimo Reajuste\", "
          "\"Em Promocao\", Valor_Base, \"Data Ultimo Reajuste\") "
          "values ('00001', '%1', 'P', 'ITEM DE TESTE', 'UN', %3, 4.5, 'N', %2, '2026-03-02 08:15:00')")
          .arg(codigo, base, preco));
}

void BaseItens::CriaIndice(const QString& p1, const QString& p2, const QString& p3, const QString& p4,
                           const QString& p5) {
  // Positional insert: brand 099, family 099, then the five percentages unquoted, so each must be
  // an SQL number.
  Base().Executa(QStringLiteral("insert into TBINDPR values ('099', '099', %1, %2, %3, %4, %5)")
                     .arg(p1, p2, p3, p4, p5));
}

QString BaseItens::Retrato(const QString& tabelas) {
  // Gives the count, then each row as table/item=price joined by ';' in the order of TBPRITE's
  // first two columns, with '-' for a null price; for example "2:00002/X=10.5;00003/X=-".
  return Base().Valor(
      QStringLiteral(
          "select count(*) || ':' || group_concat(\"Codigo da Tabela\" || '/' || \"Codigo do Item\" "
          "|| '=' || ifnull(\"Preco Unitario\", '-'), ';') from (select * from TBPRITE "
          "where \"Codigo da Tabela\" in (%1) order by 1, 2)")
          .arg(tabelas));
}

QString BaseItens::Preco(const QString& tabela, const QString& item) {
  // '%.2f' is no %N placeholder, so arg leaves it for SQLite's printf, which shows 12.5 as
  // "12.50".
  return Base().Valor(
      QStringLiteral(
          "select printf('%.2f', \"Preco Unitario\") from TBPRITE where \"Codigo da Tabela\" = '%1' "
          "and \"Codigo do Item\" = '%2'")
          .arg(tabela, item));
}

void BaseItensTabela::SetUp() {
  BaseItens::SetUp();
  // The in-memory columns go onto the TBPRITE DAO created here, before any CarregaItens fills it.
  TItensTabela::AdicionaCamposMemoria(*CriaController(ControllerTBPRITE)->daoTBPRITE);
}

void BaseItensTabela::CarregaItens(const QString& tabela) {
  TItensTabela::BuscaItens(Dao(), tabela);
  // Completion reads the stock controller's data, which Carrega has already loaded during
  // BaseItens::SetUp.
  TItensTabela::ComplementaItens(Dao(), *ControllerITENS->daoITENS->cdsTabela);
}
