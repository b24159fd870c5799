#pragma once
#include "uJanelaListaParceiros.h"

// "Lista de Clientes por Tabela" (F8 in the main window).
class TfrmTbPrCliList : public TJanelaListaParceiros {
  Q_OBJECT
 public:
  explicit TfrmTbPrCliList(QWidget* pai = nullptr);
};
