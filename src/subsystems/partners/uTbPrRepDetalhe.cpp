/*
 * Representative attachment detail: the generic partner detail window, named frmTbPrRepDetalhe.
 */
#include "uTbPrRepDetalhe.h"

TfrmTbPrRepDetalhe::TfrmTbPrRepDetalhe(QWidget* pai)
    : TJanelaDetalheParceiro(TTipoParceiro::Representante(), pai) {
  setObjectName(QStringLiteral("frmTbPrRepDetalhe"));
}
