#pragma once
#include <QStringView>
#include <optional>

#include "uMoeda.h"

// The number of a spreadsheet cell as its XML writes it ("12.5", "-3", "1.2345E-2"), read as an exact
// amount without passing through a double. A spreadsheet keeps a double and writes it with up to 17
// significant digits, so a typed 9.2 may come as "9.1999999999999993": a text of more than 15
// significant digits is taken at 15, which is also what the spreadsheet itself shows. Nothing when
// the value needs more than four decimal places or lies beyond TMoeda's range; the caller keeps
// the text then.
class TNumeroXlsx {
 public:
  static constexpr int DigitosSignificativos = 15;
  static std::optional<TMoeda> Valor(QStringView texto);
};
