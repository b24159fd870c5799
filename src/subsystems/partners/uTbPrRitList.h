#pragma once
#include "uJanelaItensParceiro.h"

// "Lista de Itens por Representante": the items of the representative current in the
// representative list, under the price table's strip.
class TfrmTbPrRitList : public TJanelaItensParceiro {
  Q_OBJECT
 public:
  explicit TfrmTbPrRitList(QWidget* pai = nullptr);
};
