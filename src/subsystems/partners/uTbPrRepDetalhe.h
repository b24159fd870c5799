/*
 * Declares the representative attachment detail window over the generic partner detail.
 */
#pragma once
#include "uJanelaDetalheParceiro.h"
#include "uTipoParceiro.h"

class TfrmTbPrRepDetalhe : public TJanelaDetalheParceiro {
  Q_OBJECT
 public:
  explicit TfrmTbPrRepDetalhe(QWidget* pai = nullptr);
};
