#pragma once
#include <QString>

#include "uETabPrecos.h"

struct sqlite3;
struct sqlite3_stmt;

// A failure while creating a data tree; the message is the one the user sees.
class EErroBase : public ETabPrecos {
 public:
  explicit EErroBase(const QString& mensagem) : ETabPrecos(mensagem) {}
};

// One SQLite store file, opened read-write (created when asked), closed with the object.
// Every failure raises EErroBase naming the file.
class TArquivoSqlite {
 public:
  TArquivoSqlite(const QString& arquivo, bool criar);
  ~TArquivoSqlite();
  TArquivoSqlite(const TArquivoSqlite&) = delete;
  TArquivoSqlite& operator=(const TArquivoSqlite&) = delete;

  void Executa(const QString& comando);
  sqlite3* Handle() const { return FBanco; }
  const QString& Arquivo() const { return FArquivo; }
  [[noreturn]] void Falha(const QString& acao) const;

 private:
  sqlite3* FBanco = nullptr;
  QString FArquivo;
};
