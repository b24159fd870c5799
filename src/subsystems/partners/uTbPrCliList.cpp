/*
 * Client list per table: the generic partner list for the client kind.
 */
#include "uTbPrCliList.h"

TfrmTbPrCliList::TfrmTbPrCliList(QWidget* pai) : TJanelaListaParceiros(TTipoParceiro::Cliente(), pai) {}
