#pragma once
#include "uJanelaItemParceiro.h"

// "Itens detalhe" of a representative's price list.
class TfrmTbPrRitDetalhe : public TJanelaItemParceiro {
  Q_OBJECT
 public:
  explicit TfrmTbPrRitDetalhe(QWidget* pai = nullptr);
};
