#pragma once
#include <QString>
#include <vector>

#include "uTradutorSql.h"

// The physical layout of the 21 tables this program reads and writes, as the suite keeps them in the
// embedded store: one SQLite file per module directory (Sistemas/VENDAS/VENDAS.sqlite3), one table per
// base name, the real column names (blanks included) in record order, declared types that carry the
// column kinds, and the row identities the windows rely on as primary keys.
// The tables themselves are declared in cmake/Tabelas.cmake, which writes uTabelasEsquema.* (and the
// model classes of src/persistence) from the same lines.

// Column kinds as the framework sees them through the declared type.
enum class TTipoColunaBase {
  Texto,     // VARCHAR(n)
  Inteiro,   // INTEGER
  Pequeno,   // SMALLINT
  Valor,     // NUMERIC(15,4): prices, rates, percentages, quantities
  DataHora,  // DATE, stored as ISO text "YYYY-MM-DD HH:MM:SS"
};

struct TColunaBase {
  const char* Nome;  // the real column name, with its blanks
  TTipoColunaBase Tipo;
  int Tamanho;  // characters of a text column; 0 for the other kinds
};

struct TTabelaBase {
  const char* Modulo;    // module directory and store file name: "VENDAS"
  const char* Prefixo;   // table prefix of the module: "VEN_"
  const char* NomeBase;  // physical table name: "TBPRCAB"
  std::vector<TColunaBase> Colunas;
  std::vector<const char*> Chave;  // primary key columns; empty for the one-row tables
  // Whether SQLite checks the size of each text (off for tables that only keep copies of rows
  // already checked, where the check would cost every copy and guard nothing).
  bool ConfereTamanho = true;

  QString NomeCompleto() const;                          // prefix + base name: "VEN_TBPRCAB"
  const TColunaBase* Coluna(const QString& nome) const;  // nullptr when the table has no such column
};

class TEsquemaBase {
 public:
  // The 21 tables, grouped by module (CADASTRO, ESTOQUE, VENDAS) and by base name within a module.
  static const std::vector<TTabelaBase>& Tabelas();
  // The table by its full name ("VEN_TBPRITE"); nullptr when unknown.
  static const TTabelaBase* Tabela(const QString& nomeCompleto);
  // The module directories that hold any of the tables, each once, in table order.
  static QStringList Modulos();

  // "VARCHAR(10)", "SMALLINT", "INTEGER", "NUMERIC(15,4)", "DATE" (on a server "TIMESTAMP": a date and
  // time, as the column holds).
  static QString TipoDeclarado(const TColunaBase& coluna, TDialetoSql dialeto = TDialetoSql::Sqlite);
  // The CREATE TABLE statement of a table: in a module's own SQLite file named by its base name, on a
  // server in the module's schema.
  static QString ComandoCriacao(const TTabelaBase& tabela, TDialetoSql dialeto = TDialetoSql::Sqlite);
  // The alias whose schema holds a module's tables: "N_VENDAS".
  static QString AliasModulo(const QString& modulo) { return QStringLiteral("N_") + modulo; }
  // The table as a statement of the dialect names it across modules: "N_VENDAS"."TBPRCAB".
  static QString NomeQualificado(const TTabelaBase& tabela, TDialetoSql dialeto);
  // Every column of the table, in record order: an INSERT with one "?" per column, and a SELECT by the
  // primary key (by all the columns for a table without one, so that either store gives the same order).
  static QString ComandoInsercao(const TTabelaBase& tabela, TDialetoSql dialeto);
  static QString ComandoLeitura(const TTabelaBase& tabela, TDialetoSql dialeto);
};
