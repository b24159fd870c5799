/*
 * Prepares each test's store. SetUp creates the module files in a temporary directory and opens a
 * session on the aliases N_CADASTRO, N_ESTOQUE and N_VENDAS. It then points the persistence
 * interface at that session, appending errors and warnings to FLog and counting each wait in
 * FPausas instead of sleeping. TearDown undoes this in reverse. Sql and Valor open a fresh SQLite
 * connection on a module's file for each call, acting as another program.
 */
#include "uBaseTabelas.h"

#include <sqlite3.h>

#include "uControllers.h"
#include "uCriaBase.h"
#include "uInterfacePersistencia.h"

void BaseTabelas::SetUp() {
  TOpcoesCriaBase opcoes;
  opcoes.Demo = FDemo;
  CriaBase(FDir.Caminho(), opcoes);
  FSessao = std::make_unique<TSessao>();
  for (const char* modulo : {"CADASTRO", "ESTOQUE", "VENDAS"})
    FSessao->AdicionaAlias(QStringLiteral("N_") + modulo, FDir.Caminho() + "/Sistemas/" + modulo);
  FSessao->Abre();
  TInterfacePersistencia& i = InterfacePersistencia();
  i.Sessao = FSessao.get();
  i.EscreveErro = [this](const QString& linha) { FLog << linha; };
  i.MostraErro = [this](const QString& m) { FLog << m; };
  i.MostraAtencao = [this](const QString& m) { FLog << m; };
  // The requested wait length is ignored; only the number of waits is kept.
  i.Espera = [this](int) { ++FPausas; };
}

void BaseTabelas::TearDown() {
  LiberaController(ControllerTBPRCAB);
  LiberaController(ControllerITENS);
  LiberaController(ControllerMARCAS);
  LiberaController(ControllerFAMILIA);
  // The interface is restored before the session is freed, so it never holds a pointer to a
  // destroyed session.
  RestauraInterfacePersistencia();
  FSessao.reset();
}

namespace {

struct TBanco {
  explicit TBanco(const QString& arquivo) {
    EXPECT_EQ(sqlite3_open_v2(arquivo.toUtf8().constData(), &banco, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // Waits up to two seconds for a lock held elsewhere before a statement fails as busy.
    sqlite3_busy_timeout(banco, 2000);
  }
  ~TBanco() { sqlite3_close(banco); }
  sqlite3* banco = nullptr;
};

}  // namespace

void BaseTabelas::Sql(const char* modulo, const QString& sql) {
  TBanco b(TCriaBase::ArquivoModulo(FDir.Caminho(), QString::fromLatin1(modulo)));
  char* erro = nullptr;
  // A failure is recorded as a test error with the message and statement, and execution goes on.
  EXPECT_EQ(sqlite3_exec(b.banco, sql.toUtf8().constData(), nullptr, nullptr, &erro), SQLITE_OK)
      << (erro ? erro : "") << " in " << sql.toStdString();
  sqlite3_free(erro);
}

QString BaseTabelas::Valor(const char* modulo, const QString& sql) {
  TBanco b(TCriaBase::ArquivoModulo(FDir.Caminho(), QString::fromLatin1(modulo)));
  sqlite3_stmt* c = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(b.banco, sql.toUtf8().constData(), -1, &c, nullptr), SQLITE_OK)
      << sqlite3_errmsg(b.banco);
  QString valor;
  // With no row or a NULL first column, the result is empty, and Conta then reads 0.
  if (sqlite3_step(c) == SQLITE_ROW && sqlite3_column_type(c, 0) != SQLITE_NULL)
    valor = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(c, 0)));
  sqlite3_finalize(c);
  return valor;
}

int BaseTabelas::LinhasDaTabela(const char* tabela, const QString& codigo) {
  return Conta("VENDAS", QStringLiteral("SELECT count(*) FROM %1 WHERE \"Codigo da Tabela\"='%2'")
                             .arg(QString::fromLatin1(tabela), codigo));
}
