#pragma once
#include <QString>
#include <optional>

#include "uCampoParadox.h"
#include "uEsquemaBase.h"
#include "uValorParadox.h"

// One value of a suite's Paradox table as the store's column keeps it, in the store's own text form
// (the form the import binds and the verification compares): a text as it is, an integer in
// decimal, an amount as its shortest exact decimal ("12.5"), a date as "YYYY-MM-DD HH:MM:SS".
// The store's rules apply: an empty text, a zero integer and an empty date are NULL.
struct TValorConvertido {
  std::optional<QString> Valor;  // nullopt: NULL
  QString Alteracao;             // how the value changed on the way, for the report; empty when it did not
  QString Original;              // the source's value written out, when it changed
  QString Recusa;                // why the value cannot be stored at all; the table is then refused
};

class TConversorParadox {
 public:
  static TValorConvertido Converte(const TValorParadox& valor, const TCampoParadox& origem,
                                   const TColunaBase& destino);
};
