/*
 * Client lookup: the partner lookup window fixed to the client kind.
 */
#include "uConsultaClientes.h"

TfrmConsultaClientes::TfrmConsultaClientes(QWidget* pai)
    : TJanelaConsultaParceiro(TTipoParceiro::Cliente(), pai) {
  setObjectName(QStringLiteral("frmConsultaClientes"));
}
