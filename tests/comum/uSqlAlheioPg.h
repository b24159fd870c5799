#pragma once
#include <QString>
#include <QStringList>

// The SQL that tests write as another program of the suite on a SQLite store, in PostgreSQL's form, so
// that the same test runs on a server: bare mixed-case column names quoted (Inativo -> "Inativo"),
// SQLite's functions as the server writes them (ifnull, group_concat, total, quote, printf), a
// subquery in FROM given a name, INSERT OR IGNORE / OR REPLACE as ON CONFLICT, BEGIN IMMEDIATE as a
// lock of the module's tables, and a refusing trigger (BEGIN SELECT RAISE(ABORT, '...'); END) as a
// trigger function. Anything else passes unchanged.
class TSqlAlheioPg {
 public:
  // `tabelas`: the bare table names of the module the connection works on ("TBPRITE").
  static QString Converte(const QString& sql, const QStringList& tabelas);
  // Functions the converted texts call, created once in each test database.
  static QString FuncoesAuxiliares();
};
