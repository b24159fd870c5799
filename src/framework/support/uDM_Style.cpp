/*
 * Destroying a module clears DM_Style only when it is the stored one.
 */
#include "uDM_Style.h"

TDM_Style* DM_Style = nullptr;

TDM_Style::TDM_Style(QObject* dono) : QObject(dono) {}

TDM_Style::~TDM_Style() {
  if (DM_Style == this) DM_Style = nullptr;
}
