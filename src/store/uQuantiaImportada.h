#pragma once
#include <QStringView>

#include "uMoeda.h"

// An amount of the suite's Paradox tables (a number or money field, a double; a BCD field, exact
// digits) as the store's amount of four decimals, and whether it arrived unchanged.
struct TQuantiaImportada {
  enum class TEstado {
    Exata,        // the same value
    Arredondada,  // more than four decimals: rounded to the nearest ten-thousandth, halves to even
    NaoCabe,      // beyond the store's range, or not a number: no value is stored
  };
  TMoeda Valor;
  TEstado Estado = TEstado::Exata;

  // A double is the decimal it was typed as: its shortest text that reads back to the same double.
  static TQuantiaImportada DeDouble(double valor);
  // `digitos` only '0'..'9', of which the last `decimais` are the fraction.
  static TQuantiaImportada DeDigitos(bool negativo, QStringView digitos, int decimais);
};
