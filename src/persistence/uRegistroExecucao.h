#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "uTabelas.h"

// The rows of a journaled table that a run may write: those whose leading key columns hold
// `Valores` (the table code; the table and a partner; a table and an item...); of an items table,
// only the items the price table `ItensDaTabela` holds too, when it is given (a run that carries
// one table's items into others writes nothing else there).
struct TAlcanceJornal {
  TTabelas Tabela;
  QStringList Valores;
  QString ItensDaTabela{};
};

// A run as the journal lists it.
struct TDescricaoExecucao {
  QString Tipo;        // "Reajuste", "Cópia", "Novos Itens", "Aplicar Todos", "Exclusão"...
  QString Descricao;   // for a person: "Reajuste de 10,0000% na tabela 00001"
  QString Tabela;      // the price table's code
  QString Parceiro;    // "Cliente 000123"; empty for a price table's own rows
  QString Parametros;  // the run's choices as its window showed them
};

// One run's entry in the journal, written in the run's own transaction: made before the run writes
// (it numbers the run and keeps the image of every row in reach), concluded after it (the rows left
// as they were are dropped, the rows that changed get their image after the run). Whatever undoes
// the run's transaction undoes the entry with it. The work is done by the store, a statement per
// table, so that a run of twenty thousand rows pays a few statements for its journal.
class TRegistroExecucao {
 public:
  // Inside the run's open transaction. Raises EBancoDados when the journal cannot be written.
  TRegistroExecucao(TDescricaoExecucao descricao, std::vector<TAlcanceJornal> alcance);

  // Before the run's transaction is confirmed: the run's rows in the journal; how many rows the
  // run changed, inserted or deleted. A run that changed none leaves no entry.
  int Conclui();
  int Numero() const { return FNumero; }  // 0 while the journal is off

  // The number the next run gets (runs of the journal are never renumbered).
  static int ProximoNumero();
  // The entry of a run without its images (an undo copies them itself).
  static void GravaExecucao(int numero, const TDescricaoExecucao& descricao);
  static void GravaLinhas(int numero, int linhas);

 private:
  int GuardaAntes(const TAlcanceJornal& alcance) const;   // images before written
  int GuardaDepois(const TAlcanceJornal& alcance) const;  // images after written
  int LinhasNoAlcance(const TAlcanceJornal& alcance) const;
  void DescartaIguais(TTabelas tabela) const;
  void DescartaTodasAntes(TTabelas tabela) const;
  int Conta(TTabelas tabela) const;
  void Descarta() const;  // the entry of a run that changed nothing (its images are none)

  TDescricaoExecucao FDescricao;
  std::vector<TAlcanceJornal> FAlcance;
  // Per table reached, the rows of its reach: imaged before the run, imaged after it (changed or
  // inserted), there after it.
  struct TContagem {
    int Antes = 0;
    int Depois = 0;
    int Agora = 0;
  };
  std::map<TTabelas, TContagem> FContagem;
  int FNumero = 0;
};
