/*
 * Representative lookup: the partner lookup window fixed to the representative kind.
 */
#include "uConsultaRepresentante.h"

TfrmConsultaRepresentante::TfrmConsultaRepresentante(QWidget* pai)
    : TJanelaConsultaParceiro(TTipoParceiro::Representante(), pai) {
  setObjectName(QStringLiteral("frmConsultaRepresentante"));
}
