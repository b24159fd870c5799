#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "uTabelas.h"

// The journal of runs, kept in the program's own module beside the suite's (alias N_TABPRECOS):
// JOR_EXECUCOES lists the runs; JOR_<table> holds the images of the rows a run changed, inserted or
// deleted, with the suite table's own columns after "Execucao" (the run) and "Imagem" ('A' the row
// before the run, 'D' after it). A row inserted has only a 'D', a row deleted only an 'A'.
// These are the journal's names and the statement pieces its users share.
class TJornal {
 public:
  static QString Alias() { return QStringLiteral("N_TABPRECOS"); }
  // Whether runs are journaled (the INI's [JORNAL] Ativo; on unless turned off). Off, runs write
  // only their own rows: nothing to see in the history, nothing to undo.
  static bool Ativo();
  static void DefineAtivo(bool ativo);
  static constexpr char Antes = 'A';
  static constexpr char Depois = 'D';

  // The suite's tables whose rows runs write, in the order an undo restores them.
  static const std::vector<TTabelas>& Tabelas();
  // The key columns of a journaled table, in key order.
  static const QStringList& Chave(TTabelas tabela);
  // What the rows of a journaled table are, for a person: "Item da tabela", "Cliente da tabela"...
  static QString NomeDasLinhas(TTabelas tabela);
  // Every column of a journaled table, as its images hold them (read once from the journal).
  static const QStringList& Colunas(TTabelas tabela);

  static QString Imagem(char imagem);  // 'A' or 'D' as a statement writes it
  // Runs a statement of the journal whose parameters are whole numbers (":pExecucao" -> 12); rows
  // affected.
  static std::int64_t Executa(const QString& sql,
                              std::initializer_list<std::pair<const char*, int>> inteiros);

  static QString Execucoes();               // the table of runs, for a local statement
  static QString Imagens(TTabelas tabela);  // the images of a table, for a local statement
  // "a.c1 = b.c1 and ..." over the key; the same, NULL matching NULL, over every other column.
  static QString MesmaChave(TTabelas tabela, const QString& a, const QString& b);
  static QString MesmaLinha(TTabelas tabela, const QString& a, const QString& b);
  // The column list "c1, c2..." quoted, each prefixed with `correlacao.` when given; the same of the key.
  static QString ListaColunas(TTabelas tabela, const QString& correlacao = {});
  static QString ListaChave(TTabelas tabela, const QString& correlacao = {});
};
