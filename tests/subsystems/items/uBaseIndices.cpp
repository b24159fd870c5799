/*
 * Builds and tears down the demo database shared by the item tests, and offers direct SQLite
 * access to its module files. SetUp creates the demo base in FDir, opens a session with an alias
 * per module, and sends persistence errors and dialogs into FLog instead of showing them. Sql and
 * Valor open the module file directly, outside the session; CriaItem, CriaIndice, Retrato and
 * Preco build on them. TearDown frees the controllers, restores the persistence interface and only
 * then resets the session.
 */
#include "uBaseIndices.h"

#include "uColunas.h"
#include "uControllers.h"
#include "uCriaBase.h"
#include "uInterfacePersistencia.h"

namespace {

sqlite3* AbreArquivo(const QString& arquivo) {
  sqlite3* banco = nullptr;
  // Read-write without SQLITE_OPEN_CREATE, so a wrong module path fails here instead of creating
  // an empty file.
  EXPECT_EQ(sqlite3_open_v2(arquivo.toUtf8().constData(), &banco, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  return banco;
}

}  // namespace

void BaseIndices::SetUp() {
  TOpcoesCriaBase opcoes;
  opcoes.Demo = true;
  CriaBase(FDir.Caminho(), opcoes);
  FSessao = std::make_unique<TSessao>();
  for (const char* modulo : {"CADASTRO", "ESTOQUE", "VENDAS"})
    FSessao->AdicionaAlias(QStringLiteral("N_") + modulo, FDir.Caminho() + "/Sistemas/" + modulo);
  FSessao->Abre();
  TInterfacePersistencia& i = InterfacePersistencia();
  i.Sessao = FSessao.get();
  // Errors and dialog texts go into FLog, and Espera returns at once, so nothing blocks a test.
  i.EscreveErro = [this](const QString& linha) { FLog << linha; };
  i.MostraErro = [this](const QString& m) { FLog << "Dialogo: " + m; };
  i.Espera = [](int) {};
}

void BaseIndices::TearDown() {
  LiberaController(ControllerTBINDPR);
  LiberaController(ControllerTBPRITE);
  LiberaController(ControllerTBPRCAB);
  LiberaController(ControllerITENS);
  LiberaController(ControllerMARCAS);
  LiberaController(ControllerFAMILIA);
  RestauraInterfacePersistencia();
  FSessao.reset();
}

// Each call opens and closes its own connection; the message sqlite3_exec fills is reported, then
// freed.
void BaseIndices::Sql(const QString& sql, const char* modulo) {
  sqlite3* banco = AbreArquivo(TCriaBase::ArquivoModulo(FDir.Caminho(), QString::fromLatin1(modulo)));
  char* erro = nullptr;
  EXPECT_EQ(sqlite3_exec(banco, sql.toUtf8().constData(), nullptr, nullptr, &erro), SQLITE_OK)
      << (erro ? erro : "") << " in " << sql.toStdString();
  sqlite3_free(erro);
  sqlite3_close(banco);
}

// Returns the first column of the first row as text; no row or a NULL gives an empty string.
QString BaseIndices::Valor(const QString& sql, const char* modulo) {
  sqlite3* banco = AbreArquivo(TCriaBase::ArquivoModulo(FDir.Caminho(), QString::fromLatin1(modulo)));
  sqlite3_stmt* c = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(banco, sql.toUtf8().constData(), -1, &c, nullptr), SQLITE_OK)
      << sqlite3_errmsg(banco);
  QString valor;
  if (sqlite3_step(c) == SQLITE_ROW && sqlite3_column_type(c, 0) != SQLITE_NULL)
    valor = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(c, 0)));
  sqlite3_finalize(c);
  sqlite3_close(banco);
  return valor;
}

void BaseIndices::Carrega(const QString& tabela) {
  CriaController(ControllerTBPRCAB)->daoTBPRCAB->BuscaValores({QString()}, {QVariant()}, true);
  // ASSERT returns from Carrega on failure, leaving items, brands and families unloaded.
  ASSERT_TRUE(ControllerTBPRCAB->daoTBPRCAB->cdsTabela->Localiza(Col::TBPRCAB::Codigo_da_Tabela.Campo(), tabela));
  CriaController(ControllerITENS)->daoITENS->BuscaValores({QString()}, {QVariant()}, true);
  CriaController(ControllerMARCAS)->daoMARCAS->BuscaValores({QString()}, {QVariant()}, true);
  CriaController(ControllerFAMILIA)->daoFAMILIA->BuscaValores({QString()}, {QVariant()}, true);
}

// The brand and family are both '099', matching CriaIndice's row. base and preco are spliced into
// the SQL as written, so they must be numeric literals such as "10.5".
void BaseIndices::CriaItem(const QString& codigo, const QString& base, const QString& preco) {
  Sql(QStringLiteral("insert into ITENS (\"Codigo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", "
                     "\"Tipo do Item\", \"Codigo da Marca\", \"Codigo da Familia\", Inativo) "
                     "values ('%1', 'ITEM DE TESTE', 'UN', 'P', '099', '099', 'N')")
          .arg(codigo),
      "ESTOQUE");
  Sql(QStringLiteral(
          "insert into TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", \"Tipo do Item\", "
          "\"Descricao do Item\", \"Unidade Fiscal\", \"Preco Unitario\", \"Taxa Ultimo Reajuste\", "
          "\"Em Promocao\", Valor_Base, \"Data Ultimo Reajuste\") "
          "values ('00001', '%1', 'P', 'ITEM DE TESTE', 'UN', %3, 4.5, 'N', %2, '2026-03-02 08:15:00')")
          .arg(codigo, base, preco));
}

void BaseIndices::CriaIndice(const QString& p1, const QString& p2, const QString& p3, const QString& p4,
                             const QString& p5) {
  // The values are taken in the table's column order: brand, family, then the five percentages.
  Sql(QStringLiteral("insert into TBINDPR values ('099', '099', %1, %2, %3, %4, %5)")
          .arg(p1, p2, p3, p4, p5));
}

// The result reads "count:table/item=price;…", sorted by table and item, with "-" for a NULL
// price. tabelas is a quoted SQL list such as "'00001','00002'".
QString BaseIndices::Retrato(const QString& tabelas) {
  return Valor(QStringLiteral(
                   "select count(*) || ':' || group_concat(\"Codigo da Tabela\" || '/' || \"Codigo do Item\" "
                   "|| '=' || ifnull(\"Preco Unitario\", '-'), ';') from (select * from TBPRITE "
                   "where \"Codigo da Tabela\" in (%1) order by 1, 2)")
                   .arg(tabelas));
}

QString BaseIndices::Preco(const QString& tabela, const QString& item) {
  // Two decimals, so a stored 12.3 reads "12.30"; a missing row gives an empty string.
  return Valor(QStringLiteral(
                   "select printf('%.2f', \"Preco Unitario\") from TBPRITE where \"Codigo da Tabela\" = '%1' "
                   "and \"Codigo do Item\" = '%2'")
                   .arg(tabela, item));
}
