#pragma once
#include "uJanelaBaseLista.h"

// The main window's frame: a list window that is maximised at start, with status panels of
// 100 and 200 pixels. The log dock and the commands are the window's own.
class TJanelaBasePrincipal : public TJanelaBaseLista {
  Q_OBJECT
 public:
  explicit TJanelaBasePrincipal(QWidget* pai = nullptr);
};
