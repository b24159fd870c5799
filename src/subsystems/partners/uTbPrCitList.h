#pragma once
#include "uJanelaItensParceiro.h"

// "Lista de Itens por Cliente": the items of the client current in the client list.
class TfrmTbPrCitList : public TJanelaItensParceiro {
  Q_OBJECT
 public:
  explicit TfrmTbPrCitList(QWidget* pai = nullptr);
};
