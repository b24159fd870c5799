#pragma once
#include <QStringList>

#include "uTabelas.h"

// An items table the item rules work on: a price table's own items (VEN_TBPRITE) or a partner's
// (VEN_TBPRCIT, VEN_TBPRRIT). They hold the same item columns and differ only in their key: the
// table code, for a partner's items the partner's code, then the item code, always the last.
struct TTabelaItens {
  // Store columns of the key ("Codigo da Tabela", ..., "Codigo do Item").
  QStringList ColunasChave;
  // A new row starts with price and rate 0 (a price table's items); a partner's stay empty.
  bool ZeraValores = true;
  TTabelas Tabela = ttbVEN_TBPRITE;  // the store table, for the journal of changes

  // The data set fields of the key, in the same order (the store names with '_' for the blanks).
  QStringList CamposChave() const;

  static const TTabelaItens& DaTabela();  // VEN_TBPRITE
};
