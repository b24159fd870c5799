/*
 * Client item list: the generic partner item list for the client kind.
 */
#include "uTbPrCitList.h"

#include "uTipoParceiro.h"

TfrmTbPrCitList::TfrmTbPrCitList(QWidget* pai) : TJanelaItensParceiro(TTipoParceiro::Cliente(), pai) {
  setObjectName(QStringLiteral("frmTbPrCitList"));
}
