#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>
#include <variant>

// A BCD value as its exact digits: Digitos "1234567" with Decimais 2 is 12345.67. The digits carry
// no leading zeros ("0" for zero) and always the field's number of decimals.
struct TDecimalParadox {
  bool Negativo = false;
  QString Digitos;
  int Decimais = 0;

  bool operator==(const TDecimalParadox&) const = default;
};

// One value of a row; a NULL is std::monostate.
//   QString      alfa, memo, formatted memo
//   int64_t      short, long, autoincrement
//   double       number, money
//   QByteArray   bytes, binary memo, OLE, graphic
using TValorParadox = std::variant<std::monostate, QString, std::int64_t, double, TDecimalParadox, QDate,
                                   QTime, QDateTime, bool, QByteArray>;
