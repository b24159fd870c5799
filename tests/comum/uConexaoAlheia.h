#pragma once
#include <sqlite3.h>

#include <QString>
#include <QStringList>

// A connection of another program of the suite to one store file of a data tree, outside the
// program's session: tests and benchmarks prepare and inspect the store through it. A statement
// that fails throws std::runtime_error naming the statement and what SQLite said, so a test that
// meets one fails with that text.
class TConexaoAlheia {
 public:
  explicit TConexaoAlheia(const QString& arquivo, bool somenteLeitura = false);
  ~TConexaoAlheia();
  TConexaoAlheia(const TConexaoAlheia&) = delete;
  TConexaoAlheia& operator=(const TConexaoAlheia&) = delete;

  // Makes another module's store readable as `alias` in the same statements.
  void Anexa(const QString& arquivo, const QString& alias);

  void Executa(const QString& sql);
  QString Valor(const QString& sql);       // first column of the first row; "<NULL>" for NULL, "" for no row
  long long Numero(const QString& sql);    // first column of the first row as a number; -1 for no row
  QStringList Coluna(const QString& sql);  // first column of every row, as text
  int Tipo(const QString& sql);            // SQLite type of the first column of the first row; -1 for no row
  sqlite3* Banco() const { return FBanco; }

 private:
  sqlite3_stmt* Prepara(const QString& sql);
  [[noreturn]] void Falha(const QString& sql) const;

  sqlite3* FBanco = nullptr;
};
