/*
 * Representative adjustment dialog: the generic partner adjustment dialog for the representative
 * kind.
 */
#include "uTbPrRepReajuste.h"

#include "uTipoParceiro.h"

TfrmTbPrRepReajuste::TfrmTbPrRepReajuste(QWidget* pai)
    : TJanelaReajusteParceiro(TTipoParceiro::Representante(), pai) {}
