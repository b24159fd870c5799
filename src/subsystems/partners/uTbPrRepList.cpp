/*
 * Representative list per table: the generic partner list for the representative kind.
 */
#include "uTbPrRepList.h"

TfrmTbPrRepList::TfrmTbPrRepList(QWidget* pai) : TJanelaListaParceiros(TTipoParceiro::Representante(), pai) {}
