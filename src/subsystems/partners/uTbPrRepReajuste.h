#pragma once
#include "uJanelaReajusteParceiro.h"

// "Reajuste Itens/Tabela" of the representative list's current representative (command Reajuste, F6).
class TfrmTbPrRepReajuste : public TJanelaReajusteParceiro {
  Q_OBJECT
 public:
  explicit TfrmTbPrRepReajuste(QWidget* pai = nullptr);
};
