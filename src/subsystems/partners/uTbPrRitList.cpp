/*
 * Representative item list: the generic partner item list for the representative kind.
 */
#include "uTbPrRitList.h"

#include "uTipoParceiro.h"

TfrmTbPrRitList::TfrmTbPrRitList(QWidget* pai) : TJanelaItensParceiro(TTipoParceiro::Representante(), pai) {
  setObjectName(QStringLiteral("frmTbPrRitList"));
}
