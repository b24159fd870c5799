/*
 * Client copy dialog: the generic partner copy dialog for the client kind.
 */
#include "uTbPrCliCopiaTabela.h"

#include "uTipoParceiro.h"

TfrmTbPrCliCopiaTabela::TfrmTbPrCliCopiaTabela(QWidget* pai)
    : TJanelaCopiaParceiro(TTipoParceiro::Cliente(), pai) {}
