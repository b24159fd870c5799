/*
 * Client attachment detail: the generic partner detail window, named frmTbPrCliDetalhe.
 */
#include "uTbPrCliDetalhe.h"

TfrmTbPrCliDetalhe::TfrmTbPrCliDetalhe(QWidget* pai) : TJanelaDetalheParceiro(TTipoParceiro::Cliente(), pai) {
  setObjectName(QStringLiteral("frmTbPrCliDetalhe"));
}
