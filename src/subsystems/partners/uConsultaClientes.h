/*
 * Declares the client lookup, a partner lookup built for clients.
 */
#pragma once
#include "uJanelaConsultaParceiro.h"
#include "uTipoParceiro.h"

class TfrmConsultaClientes : public TJanelaConsultaParceiro {
  Q_OBJECT
 public:
  explicit TfrmConsultaClientes(QWidget* pai = nullptr);
};
