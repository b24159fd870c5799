#pragma once
#include "uJanelaItemParceiro.h"

// "Itens detalhe" of a client's price list.
class TfrmTbPrCitDetalhe : public TJanelaItemParceiro {
  Q_OBJECT
 public:
  explicit TfrmTbPrCitDetalhe(QWidget* pai = nullptr);
};
