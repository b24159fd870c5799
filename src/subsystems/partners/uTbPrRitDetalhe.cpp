/*
 * Representative item detail: the generic partner item window for the representative kind.
 */
#include "uTbPrRitDetalhe.h"

#include "uTipoParceiro.h"

TfrmTbPrRitDetalhe::TfrmTbPrRitDetalhe(QWidget* pai)
    : TJanelaItemParceiro(TTipoParceiro::Representante(), pai) {
  setObjectName(QStringLiteral("frmTbPrRitDetalhe"));
}
