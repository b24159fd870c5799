#pragma once
#include <sqlite3.h>

#include <QString>
#include <QStringList>

// Reads a data tree made by the tests: the VENDAS store with CADASTRO and ESTOQUE attached under their
// aliases, so that one statement can look across modules.
class TBaseTeste {
 public:
  explicit TBaseTeste(const QString& raiz);
  ~TBaseTeste();
  TBaseTeste(const TBaseTeste&) = delete;
  TBaseTeste& operator=(const TBaseTeste&) = delete;

  long long Numero(const QString& comando) const;    // the first column of the first row
  QStringList Coluna(const QString& comando) const;  // the first column of every row, as text
  sqlite3* Handle() const { return FBanco; }

 private:
  sqlite3* FBanco = nullptr;
};
