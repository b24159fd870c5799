/*
 * Declares the representative lookup, a partner lookup built for representatives.
 */
#pragma once
#include "uJanelaConsultaParceiro.h"
#include "uTipoParceiro.h"

class TfrmConsultaRepresentante : public TJanelaConsultaParceiro {
  Q_OBJECT
 public:
  explicit TfrmConsultaRepresentante(QWidget* pai = nullptr);
};
