#pragma once
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <memory>

// A connection of another program of the suite to one store file of a data tree, or to one module's
// schema on a server, outside the program's session: tests and benchmarks prepare and inspect the store
// through it. On a server a table written bare is the module's, and "N_CADASTRO.DESTINAT" reaches
// another module, as on attached files. A statement that fails throws std::runtime_error naming the
// statement and what the store said, so a test that meets one fails with that text.
class TConexaoAlheia {
 public:
  explicit TConexaoAlheia(const QString& arquivo, bool somenteLeitura = false);
  // On a server (libpq connection string), with `esquema` ("n_vendas") searched first.
  TConexaoAlheia(const QString& conexao, const QString& esquema);
  ~TConexaoAlheia();
  TConexaoAlheia(const TConexaoAlheia&) = delete;
  TConexaoAlheia& operator=(const TConexaoAlheia&) = delete;

  // Makes another module's store readable as `alias` in the same statements.
  void Anexa(const QString& arquivo, const QString& alias);

  void Executa(const QString& sql);
  QString Valor(const QString& sql);       // first column of the first row; "<NULL>" for NULL, "" for no row
  long long Numero(const QString& sql);    // first column of the first row as a number; -1 for no row
  QStringList Coluna(const QString& sql);  // first column of every row, as text
  // SQLite type of the first column of the first row; -1 for no row. On a server the type SQLite would
  // have stored (a NUMERIC without decimals is an INTEGER there).
  int Tipo(const QString& sql);
  sqlite3* Banco() const { return FBanco; }

 private:
  sqlite3_stmt* Prepara(const QString& sql);
  [[noreturn]] void Falha(const QString& sql) const;
  using TResultadoPg = std::unique_ptr<PGresult, decltype(&PQclear)>;
  TResultadoPg ExecutaPg(const QString& sql);

  sqlite3* FBanco = nullptr;
  PGconn* FPg = nullptr;
  QStringList FTabelas;  // the module's tables on a server, locked by BEGIN IMMEDIATE
};
