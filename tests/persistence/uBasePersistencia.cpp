/*
 * Test helpers for the persistence tests. TConexaoAlheia opens the store's SQLite file through a
 * second, separate connection, so a test can write or read behind the session's back.
 * BasePersistencia::SetUp builds a fresh data tree, opens a session on the CADASTRO, ESTOQUE and
 * VENDAS aliases, and routes the persistence interface's log, error, warning and wait hooks into
 * the fixture. TearDown restores the interface before it drops the session.
 */
#include "uBasePersistencia.h"

#include "uCriaBase.h"
#include "uInterfacePersistencia.h"

TConexaoAlheia::TConexaoAlheia(const QString& arquivo) {
  // Opens read-write without the create flag, so the file must already exist. A failed open is
  // reported as a test failure, but the object is still built.
  EXPECT_EQ(sqlite3_open_v2(arquivo.toUtf8().constData(), &FBanco, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
}

TConexaoAlheia::~TConexaoAlheia() { sqlite3_close(FBanco); }

void TConexaoAlheia::Executa(const QString& sql) {
  char* erro = nullptr;
  const int rc = sqlite3_exec(FBanco, sql.toUtf8().constData(), nullptr, nullptr, &erro);
  // The failure message carries SQLite's error text and the statement. sqlite3_free accepts a null
  // pointer, so the next line runs whether or not there was an error.
  EXPECT_EQ(rc, SQLITE_OK) << (erro ? erro : "") << " in " << sql.toStdString();
  sqlite3_free(erro);
}

QString TConexaoAlheia::Valor(const QString& sql) {
  sqlite3_stmt* c = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(FBanco, sql.toUtf8().constData(), -1, &c, nullptr), SQLITE_OK) << sqlite3_errmsg(FBanco);
  QString valor;
  if (sqlite3_step(c) == SQLITE_ROW)
    valor = sqlite3_column_type(c, 0) == SQLITE_NULL
                ? QStringLiteral("<NULL>")
                : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(c, 0)));
  sqlite3_finalize(c);
  return valor;
}

int TConexaoAlheia::Tipo(const QString& sql) {
  sqlite3_stmt* c = nullptr;
  sqlite3_prepare_v2(FBanco, sql.toUtf8().constData(), -1, &c, nullptr);
  int tipo = -1;
  // Gives the SQLite type code of the first column of the first row, or -1 when there is no row.
  if (sqlite3_step(c) == SQLITE_ROW) tipo = sqlite3_column_type(c, 0);
  sqlite3_finalize(c);
  return tipo;
}

void BasePersistencia::SetUp() {
  CriaBase(FDir.Caminho(), TOpcoesCriaBase{});
  // AntesDeAbrir runs after the tree exists but before the session opens, so a derived test can
  // change the files first.
  AntesDeAbrir();
  FSessao = std::make_unique<TSessao>();
  for (const char* modulo : {"CADASTRO", "ESTOQUE", "VENDAS"})
    FSessao->AdicionaAlias(QStringLiteral("N_") + modulo, FDir.Caminho() + "/Sistemas/" + modulo);
  FSessao->Abre();
  TInterfacePersistencia& i = InterfacePersistencia();
  i.Sessao = FSessao.get();
  i.EscreveErro = [this](const QString& linha) { FLog << linha; };
  i.MostraErro = [this](const QString& m) { FErros << m; };
  i.MostraAtencao = [this](const QString& m) { FAvisos << m; };
  // The hook never sleeps. Every pause must ask for 1000 ms; it is counted, and FAoPausar receives
  // the running count so a test can change state between retries.
  i.Espera = [this](int ms) {
    EXPECT_EQ(ms, 1000);
    ++FPausas;
    if (FAoPausar) FAoPausar(FPausas);
  };
}

void BasePersistencia::TearDown() {
  // The interface is restored first so that no global hook is left pointing at this fixture's
  // lambdas or at the destroyed session.
  RestauraInterfacePersistencia();
  FSessao.reset();
}

QString BasePersistencia::ArquivoModulo(const char* modulo) const {
  return TCriaBase::ArquivoModulo(FDir.Caminho(), QString::fromLatin1(modulo));
}
