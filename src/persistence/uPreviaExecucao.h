#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "uMoeda.h"
#include "uTabelas.h"

// One item of a list as a run would leave it: its price before and after (nothing: no row).
struct TLinhaPrevia {
  QString Item;
  std::optional<TMoeda> Antes;
  std::optional<TMoeda> Depois;
  TMoeda Variacao() const { return Depois.value_or(TMoeda()) - Antes.value_or(TMoeda()); }
};

// What a whole-table run would do to one price list: rows whose price changes, rows it inserts and
// deletes, rows left as they were, the sums of the prices before and after, the largest rises and
// falls and the first rows in item order.
struct TResumoPrevia {
  int Alteradas = 0;
  int Incluidas = 0;
  int Excluidas = 0;
  int Inalteradas = 0;
  TMoeda SomaAntes;
  TMoeda SomaDepois;
  std::vector<TLinhaPrevia> MaioresAltas;   // largest rise first
  std::vector<TLinhaPrevia> MaioresBaixas;  // largest fall first
  std::vector<TLinhaPrevia> Primeiras;      // changed, inserted or deleted rows, in item order
};

// A run done for its effect alone: inside a transaction that is undone whatever the run does, the
// price list it works on is read before and after it, so the summary is what that same code would
// write, and nothing of it is kept. The list is the rows of an items table (a price table's, a
// client's or a representative's) of one price table, and of one partner when `colunaParceiro` is
// given.
class TPreviaExecucao {
 public:
  static constexpr int Destaques = 10;  // rises, falls and first rows kept in a summary

  TPreviaExecucao(TTabelas tabelaItens, QString codigoTabela, QString colunaParceiro = {},
                  QString parceiro = {});

  // Runs `execucao` (a whole run that opens and confirms its own transaction) and undoes it. A run
  // that reports failure (false) or raises leaves nothing either; its error propagates.
  TResumoPrevia Calcula(const std::function<bool()>& execucao) const;

 private:
  std::vector<std::pair<QString, TMoeda>> Le() const;  // item code -> price, in item order

  TTabelas FTabelaItens;
  QString FCodigoTabela;
  QString FColunaParceiro;
  QString FParceiro;
};
