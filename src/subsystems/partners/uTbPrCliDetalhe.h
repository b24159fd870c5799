/*
 * Declares the client attachment detail window over the generic partner detail.
 */
#pragma once
#include "uJanelaDetalheParceiro.h"
#include "uTipoParceiro.h"

class TfrmTbPrCliDetalhe : public TJanelaDetalheParceiro {
  Q_OBJECT
 public:
  explicit TfrmTbPrCliDetalhe(QWidget* pai = nullptr);
};
