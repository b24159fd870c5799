/*
 * Turns a cell's number text into a TMoeda using decimal digits only. Decompoe splits out the
 * sign, the significant digits and the place of the point, applying any exponent. Valor rounds to
 * DigitosSignificativos digits only when the exact digits exceed four places or fifteen whole
 * digits. TextoPlano then writes the digits back as plain decimal text for TMoeda::DeTexto, and
 * the sign is kept aside and applied to the parsed amount at the end.
 */
#include "uNumeroXlsx.h"

#include <QString>

namespace {

// The exponent is capped while it is read, so expoente * 10 and Ponto cannot overflow int; 1E99999
// is read as 1E10000, which still fails the range test.
constexpr int ExpoenteMaximo = 10000;  // far beyond any amount; keeps the arithmetic small
constexpr int CasasMaximas = 4;
constexpr int InteirosMaximos = 15;  // TMoeda holds up to 922337203685477 units

// A decimal as significant digits (no leading or trailing zeros) and the place of the point
// counted from the first digit: 12.5 is {"125", 2}, 0.0125 is {"125", -1}.
struct TDecimal {
  QString Digitos;
  int Ponto = 0;
  bool Negativo = false;
};

qsizetype LeDigitos(QStringView texto, qsizetype i, QString& destino) {
  for (; i < texto.size() && texto[i] >= u'0' && texto[i] <= u'9'; ++i) destino += texto[i];
  return i;
}

std::optional<int> LeExpoente(QStringView texto) {
  // No exponent part means exponent zero; any other trailing text, or an "e" with no digits after
  // it, makes the whole number unreadable.
  if (texto.isEmpty()) return 0;
  if (texto[0] != u'e' && texto[0] != u'E') return std::nullopt;
  qsizetype i = 1;
  const bool negativo = i < texto.size() && texto[i] == u'-';
  if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+')) ++i;
  if (i == texto.size()) return std::nullopt;
  int expoente = 0;
  for (; i < texto.size(); ++i) {
    if (texto[i] < u'0' || texto[i] > u'9') return std::nullopt;
    expoente = std::min(expoente * 10 + (texto[i].unicode() - u'0'), ExpoenteMaximo);
  }
  return negativo ? -expoente : expoente;
}

std::optional<TDecimal> Decompoe(QStringView texto) {
  TDecimal decimal;
  qsizetype i = 0;
  if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+')) decimal.Negativo = texto[i++] == u'-';
  i = LeDigitos(texto, i, decimal.Digitos);
  decimal.Ponto = int(decimal.Digitos.size());
  if (i < texto.size() && texto[i] == u'.') i = LeDigitos(texto, i + 1, decimal.Digitos);
  const auto expoente = LeExpoente(texto.mid(i));
  // This is checked before zeros are stripped, so "0" or "0.00" pass here and leave empty digits,
  // which Valor reads as zero, while "." or "-" alone fail.
  if (decimal.Digitos.isEmpty() || !expoente) return std::nullopt;
  decimal.Ponto += *expoente;
  // Each leading zero dropped moves the point one place left: "007.5" gives "0075" with Ponto 4,
  // then "75" with Ponto 2.
  while (decimal.Digitos.startsWith(u'0')) {
    decimal.Digitos.remove(0, 1);
    --decimal.Ponto;
  }
  while (decimal.Digitos.endsWith(u'0')) decimal.Digitos.chop(1);
  return decimal;
}

// To `digitos` significant digits, halves away from zero as a spreadsheet shows them.
void Arredonda(TDecimal& decimal, int digitos) {
  if (decimal.Digitos.size() <= digitos) return;
  // Only the first dropped digit decides, and the carry runs left through nines:
  // "9.1999999999999993" keeps "919999999999999", the carry turns the '1' into '2', and trailing
  // zeros go, leaving "92" with Ponto 1, that is 9.2.
  const bool sobe = decimal.Digitos[digitos] >= u'5';
  decimal.Digitos.truncate(digitos);
  for (qsizetype i = digitos - 1; sobe && i >= 0; --i) {
    if (decimal.Digitos[i] != u'9') {
      decimal.Digitos[i] = QChar(decimal.Digitos[i].unicode() + 1);
      break;
    }
    decimal.Digitos[i] = u'0';
    if (i == 0) {  // 999.. became 1000..
      decimal.Digitos.prepend(u'1');
      ++decimal.Ponto;
    }
  }
  while (decimal.Digitos.endsWith(u'0')) decimal.Digitos.chop(1);
}

bool CabeEmQuatroCasas(const TDecimal& decimal) {
  // The places after the point are the digit count minus Ponto: {"125", -1} has 4 and fits, while
  // {"12345", 0} has 5 and does not.
  return decimal.Digitos.size() - decimal.Ponto <= CasasMaximas && decimal.Ponto <= InteirosMaximos;
}

QString TextoPlano(const TDecimal& decimal) {
  const QString& d = decimal.Digitos;
  // {"125", -1} gives "0.0125", {"12", 4} gives "1200", and {"125", 2} gives "12.5".
  if (decimal.Ponto <= 0) return QStringLiteral("0.") + QString(-decimal.Ponto, u'0') + d;
  if (decimal.Ponto >= d.size()) return d + QString(decimal.Ponto - d.size(), u'0');
  return d.left(decimal.Ponto) + u'.' + d.mid(decimal.Ponto);
}

}  // namespace

std::optional<TMoeda> TNumeroXlsx::Valor(QStringView texto) {
  auto decimal = Decompoe(texto.trimmed());
  if (!decimal) return std::nullopt;
  // When every digit was zero, the result is a zero amount with no sign, whatever the exponent.
  if (decimal->Digitos.isEmpty()) return TMoeda();
  // Rounding is tried only when the exact digits do not fit, so a value with up to four places is
  // never altered; the test runs again because 15 digits may still need more places or whole
  // digits.
  if (!CabeEmQuatroCasas(*decimal)) Arredonda(*decimal, DigitosSignificativos);
  if (!CabeEmQuatroCasas(*decimal)) return std::nullopt;
  const auto valor = TMoeda::DeTexto(TextoPlano(*decimal));
  // DeTexto may still refuse the plain text, and that refusal is passed on as nothing.
  if (!valor) return std::nullopt;
  return decimal->Negativo ? -*valor : *valor;
}
