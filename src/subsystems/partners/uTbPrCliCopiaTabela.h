#pragma once
#include "uJanelaCopiaParceiro.h"

// "Copiar tabela" of the client list's current client (command Copiar, F4).
class TfrmTbPrCliCopiaTabela : public TJanelaCopiaParceiro {
  Q_OBJECT
 public:
  explicit TfrmTbPrCliCopiaTabela(QWidget* pai = nullptr);
};
