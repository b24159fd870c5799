#pragma once
#include "uJanelaCopiaParceiro.h"

// "Copiar tabela" of the representative list's current representative (command Copiar, F4).
class TfrmTbPrRepCopiaTabela : public TJanelaCopiaParceiro {
  Q_OBJECT
 public:
  explicit TfrmTbPrRepCopiaTabela(QWidget* pai = nullptr);
};
