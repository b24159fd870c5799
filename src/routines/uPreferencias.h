#pragma once
#include <QString>

#include "uArredondamento.h"

// What each user of the machine chose last and finds again next time (the rounding policy of the
// adjustments), in an INI file of the program's own in the user's configuration directory
// (~/.config/tabprecos/preferencias.ini; %LOCALAPPDATA% on Windows), apart from the site's
// tabprecos.ini, which every user shares.
class TPreferencias {
 public:
  static QString Arquivo();
  // Another file (tests); an empty name returns to the user's.
  static void DefineArquivo(const QString& arquivo);

  // Centavos when nothing was chosen yet or the file cannot be read.
  static TArredondamento Arredondamento();
  // False when the file could not be written (the choice then lasts until the program closes).
  static bool GravaArredondamento(const TArredondamento& politica);
};
