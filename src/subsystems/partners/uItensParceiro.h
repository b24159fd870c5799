#pragma once
#include <QString>

#include "uTabelaItens.h"

class TDaoBDE;
class TDadosMemoria;
struct TTipoParceiro;

// The data work of a partner's items list, kept apart from the windows: which rows are the list's,
// their load, the partner row they belong to, and the removal of one.
class TItensParceiro {
 public:
  // The kind's items table as the item rules see it: keyed by table, partner and item; a new row
  // starts with price and rate empty.
  static TTabelaItens Tabela(const TTipoParceiro& tipo);

  // The partner list's rows (the kind's attachment: VEN_TBPRCLI / VEN_TBPRREP), held by that list;
  // nullptr while no list holds them. Its current row is the partner whose items are worked on;
  // the texts below are empty without one.
  static TDadosMemoria* Vinculos(const TTipoParceiro& tipo);
  static QString TabelaAtual(const TTipoParceiro& tipo);
  static QString ParceiroAtual(const TTipoParceiro& tipo);
  static QString NomeAtual(const TTipoParceiro& tipo);

  // The items of one partner of one table into the items data set, creating its fields.
  static void Busca(TDaoBDE& daoItens, const TTipoParceiro& tipo, const QString& tabela,
                    const QString& parceiro);
  // Deletes the current item from the store and then from memory. When the statement fails
  // (after its retries, each in the message log) the row stays: the list never shows a removal
  // that did not happen. True when the row was deleted.
  static bool ExcluiAtual(TDaoBDE& daoItens, const TTipoParceiro& tipo);
};
