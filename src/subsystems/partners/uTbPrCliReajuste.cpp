/*
 * Client adjustment dialog: the generic partner adjustment dialog for the client kind.
 */
#include "uTbPrCliReajuste.h"

#include "uTipoParceiro.h"

TfrmTbPrCliReajuste::TfrmTbPrCliReajuste(QWidget* pai)
    : TJanelaReajusteParceiro(TTipoParceiro::Cliente(), pai) {}
