#pragma once
#include "uJanelaReajusteParceiro.h"

// "Reajuste Itens/Tabela" of the client list's current client (command Reajuste, F6).
class TfrmTbPrCliReajuste : public TJanelaReajusteParceiro {
  Q_OBJECT
 public:
  explicit TfrmTbPrCliReajuste(QWidget* pai = nullptr);
};
