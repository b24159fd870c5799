/*
 * Representative copy dialog: the generic partner copy dialog for the representative kind.
 */
#include "uTbPrRepCopiaTabela.h"

#include "uTipoParceiro.h"

TfrmTbPrRepCopiaTabela::TfrmTbPrRepCopiaTabela(QWidget* pai)
    : TJanelaCopiaParceiro(TTipoParceiro::Representante(), pai) {}
