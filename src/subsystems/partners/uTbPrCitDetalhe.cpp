/*
 * Client item detail: the generic partner item window for the client kind.
 */
#include "uTbPrCitDetalhe.h"

#include "uTipoParceiro.h"

TfrmTbPrCitDetalhe::TfrmTbPrCitDetalhe(QWidget* pai) : TJanelaItemParceiro(TTipoParceiro::Cliente(), pai) {
  setObjectName(QStringLiteral("frmTbPrCitDetalhe"));
}
