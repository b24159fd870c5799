#pragma once
#include <QString>

#include "uCelula.h"

// A column of a worksheet: its heading, how its numbers are shown and its width in characters
// (0: wide enough for its longest value, within a limit).
struct TColunaPlanilha {
  QString Titulo;
  TFormatoCelula Formato = TFormatoCelula::Texto;
  double Largura = 0;
};
