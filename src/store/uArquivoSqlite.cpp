/*
 * Wraps one SQLite connection. The constructor opens the file or throws, Executa runs raw SQL, and
 * Falha turns the connection's last error message into an EErroBase naming the file and the failed
 * action.
 */
#include "uArquivoSqlite.h"

#include <sqlite3.h>

TArquivoSqlite::TArquivoSqlite(const QString& arquivo, bool criar) : FArquivo(arquivo) {
  const int modo = SQLITE_OPEN_READWRITE | (criar ? SQLITE_OPEN_CREATE : 0);
  // A failed sqlite3_open_v2 can still return a handle that holds the error text. It is read, then
  // closed and cleared so the destructor does not close it a second time. A null handle means the
  // allocation itself failed.
  if (sqlite3_open_v2(arquivo.toUtf8().constData(), &FBanco, modo, nullptr) != SQLITE_OK) {
    const QString erro = FBanco ? QString::fromUtf8(sqlite3_errmsg(FBanco)) : QStringLiteral("sem memória");
    sqlite3_close(FBanco);
    FBanco = nullptr;
    throw EErroBase(QStringLiteral("Não foi possível abrir %1: %2").arg(arquivo, erro));
  }
}

TArquivoSqlite::~TArquivoSqlite() { sqlite3_close(FBanco); }

void TArquivoSqlite::Executa(const QString& comando) {
  // Only the command's first line goes into the message, so a multi-line script is named by its
  // opening line.
  if (sqlite3_exec(FBanco, comando.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
    Falha(comando.section(u'\n', 0, 0));
}

void TArquivoSqlite::Falha(const QString& acao) const {
  throw EErroBase(
      QStringLiteral("Erro em %1 (%2): %3").arg(FArquivo, acao, QString::fromUtf8(sqlite3_errmsg(FBanco))));
}
