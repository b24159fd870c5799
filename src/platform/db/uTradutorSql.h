#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The store's form of SQL: SQLite keeps names as written and compares them ignoring case; PostgreSQL
// folds names written bare to lower case, so its schemas and tables are named in lower case.
enum class TDialetoSql { Sqlite, Postgresql };

struct TTabelaReferida {
  QString Alias;  // "N_VENDAS"
  QString Base;   // "TBPRCAB", always upper case
};

struct TTraducaoSql {
  QString Texto;                         // the statement in the back-end's dialect
  QStringList Parametros;                // parameter names without ':', first appearance order
  std::vector<TTabelaReferida> Tabelas;  // every table the statement reaches
  bool Selecao = false;                  // a SELECT (returns rows)
  // Set by the session (TSessao::Traduz) for a statement without result that holds literals: the
  // text to prepare, each literal a '?', and per literal its parameter number and its value. Such
  // statements written out row after row with other values then share one prepared statement.
  QString TextoPreparado;
  std::vector<int> NumerosLiterais;
  QStringList Literais;
};

// Translates the suite's local SQL into standard SQL over one schema per alias:
//   ":N_VENDAS:TbPrCab"  ->  "N_VENDAS"."TBPRCAB" AS TBPRCAB   (FROM, JOIN, UPDATE, DELETE FROM)
//   ->  "N_VENDAS"."TBPRCAB"                                 (INSERT INTO, or with a correlation name)
// (on PostgreSQL "n_vendas"."tbprcab": see TDialetoSql)
// and drops the base-name qualifier of INSERT column lists and UPDATE SET targets, which
// neither SQLite nor PostgreSQL accept. Strings, quoted identifiers and parameters pass
// unchanged. A statement outside this dialect raises EBancoDados; nothing is guessed.
class TTradutorSql {
 public:
  // `aliasPadrao` is the statement's database: a table written bare ("FROM TBPRCAB")
  // belongs to it, as in the suite's engine. Without it a bare table is refused.
  static TTraducaoSql Traduz(const QString& sqlLocal, const QString& aliasPadrao = {},
                             TDialetoSql dialeto = TDialetoSql::Sqlite);
  // A table of a module's schema as the dialect names it: "N_VENDAS"."TBPRCAB" or "n_vendas"."tbprcab".
  static QString NomeTabela(const QString& alias, const QString& base, TDialetoSql dialeto);
  // The schema of an alias as the dialect names it, unquoted: "N_VENDAS" or "n_vendas".
  static QString NomeEsquema(const QString& alias, TDialetoSql dialeto);
  // A name as a quoted identifier ("N_VENDAS"); a quote inside is doubled, so that any name
  // stays one identifier for the store and for every scanner of the translated text.
  static QString Identificador(const QString& nome);
};
