#pragma once
#include "uJanelaListaParceiros.h"

// "Lista de Representantes por Tabela" (F9 in the main window).
class TfrmTbPrRepList : public TJanelaListaParceiros {
  Q_OBJECT
 public:
  explicit TfrmTbPrRepList(QWidget* pai = nullptr);
};
