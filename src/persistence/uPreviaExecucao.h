#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "uMoeda.h"
#include "uTabelas.h"

// One item of a list as a run would leave it: its price before and after (nothing: no row). `Lista`
// is the price table of the list it belongs to, for a run that works on more than one.
struct TLinhaPrevia {
  QString Item;
  std::optional<TMoeda> Antes;
  std::optional<TMoeda> Depois;
  QString Lista{};
  TMoeda Variacao() const { return Depois.value_or(TMoeda()) - Antes.value_or(TMoeda()); }
};

// What a whole-table run would do to its price lists: rows whose price changes, rows it inserts and
// deletes, rows left as they were, the sums of the prices before and after, the largest rises and
// falls and the first rows in list and item order.
struct TResumoPrevia {
  int Alteradas = 0;
  int Incluidas = 0;
  int Excluidas = 0;
  int Inalteradas = 0;
  TMoeda SomaAntes;
  TMoeda SomaDepois;
  std::vector<TLinhaPrevia> MaioresAltas;   // largest rise first
  std::vector<TLinhaPrevia> MaioresBaixas;  // largest fall first
  std::vector<TLinhaPrevia> Primeiras;      // changed, inserted or deleted rows, in list and item order
  int Listas = 1;                           // price lists read: more than one names each row's list
  bool MudaAlgo() const { return Alteradas + Incluidas + Excluidas > 0; }
};

// One price list: the rows of an items table (a price table's, a client's or a representative's) of
// one price table; of one partner when `Parceiro` is given, of every partner (each row named
// "partner / item") when only `ColunaParceiro` is; only the items that the price table
// `ItensDaTabela` holds as well when it is given (a run that carries one table's items into others
// touches nothing else there, and their other rows need not be read twice). `Nome` names the list
// beside its rows when a run works on more than one (the table's code when empty).
struct TListaPrevia {
  TTabelas TabelaItens;
  QString CodigoTabela;
  QString ColunaParceiro{};
  QString Parceiro{};
  QString ItensDaTabela{};
  QString Nome{};
};

// A run done for its effect alone: inside a transaction that is undone whatever the run does, the
// price lists it works on are read before and after it, so the summary is what that same code would
// write, and nothing of it is kept.
class TPreviaExecucao {
 public:
  static constexpr int Destaques = 10;  // rises, falls and first rows kept in a summary

  TPreviaExecucao(TTabelas tabelaItens, QString codigoTabela, QString colunaParceiro = {},
                  QString parceiro = {});
  explicit TPreviaExecucao(std::vector<TListaPrevia> listas);

  // Runs `execucao` (a whole run that opens and confirms its own transaction) and undoes it. A run
  // that reports failure (false) or raises leaves nothing either; its error propagates.
  TResumoPrevia Calcula(const std::function<bool()>& execucao) const;

  const std::vector<TListaPrevia>& Listas() const { return FListas; }

 private:
  // item code (UTF-8: a whole table is read twice, and only the changed rows become texts) -> price
  using TPrecos = std::vector<std::pair<std::string, TMoeda>>;
  static TPrecos Le(const TListaPrevia& lista);  // in item order

  std::vector<TListaPrevia> FListas;
};
