/*
 * Turns a double or a string of digits into a TMoeda of four decimals and reports whether the
 * value came through exact, was rounded, or does not fit. DeDouble writes the magnitude as
 * fixed-point text in its shortest round-trip form and passes those digits to DeDigitos. DeDigitos
 * builds the count of ten-thousandths with an overflow check, then rounds on whatever digits lie
 * beyond the fourth decimal.
 */
#include "uQuantiaImportada.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using E = TQuantiaImportada::TEstado;

TQuantiaImportada NaoCabe() { return {TMoeda(), E::NaoCabe}; }

}  // namespace

TQuantiaImportada TQuantiaImportada::DeDouble(double valor) {
  if (!std::isfinite(valor)) return NaoCabe();
  // Room for a double's fixed form, which can run to hundreds of digits; when the text does not
  // fit, to_chars reports an error and the value counts as not fitting.
  std::array<char, 400> texto{};
  const auto fim =
      std::to_chars(texto.data(), texto.data() + texto.size(), std::fabs(valor), std::chars_format::fixed);
  if (fim.ec != std::errc()) return NaoCabe();
  QString digitos;
  int decimais = 0;
  bool fracao = false;
  for (const char* c = texto.data(); c != fim.ptr; ++c) {
    if (*c == '.') {
      fracao = true;
      continue;
    }
    digitos += QLatin1Char(*c);
    if (fracao) ++decimais;
  }
  // The sign travels separately from the digits, and a negative zero is passed as positive.
  return DeDigitos(std::signbit(valor) && valor != 0, digitos, decimais);
}

TQuantiaImportada TQuantiaImportada::DeDigitos(bool negativo, QStringView digitos, int decimais) {
  // More decimals than digits would leave a negative count of integer digits.
  if (decimais < 0 || decimais > digitos.size()) return NaoCabe();
  constexpr std::int64_t Maximo = std::numeric_limits<std::int64_t>::max();
  const qsizetype inteiros = digitos.size() - decimais;
  // the ten-thousandths: the integer digits and the first four decimals
  std::int64_t bruto = 0;
  // The loop pads with zeros up to the fourth decimal. For example, "12345" with 1 decimal gives
  // inteiros 4, so it reads 1234, then 5, then three zeros: bruto 12345000, which is 1234.5000.
  for (qsizetype i = 0; i < inteiros + 4; ++i) {
    const int digito = i < digitos.size() ? digitos[i].digitValue() : 0;
    if (digito < 0) return NaoCabe();
    // Checks that bruto * 10 + digito stays within int64 before the multiplication is done.
    if (bruto > (Maximo - digito) / 10) return NaoCabe();
    bruto = bruto * 10 + digito;
  }
  // what lies beyond the fourth decimal decides the rounding
  bool resto = false;
  int primeiroResto = 0;
  for (qsizetype i = inteiros + 4; i < digitos.size(); ++i) {
    const int digito = digitos[i].digitValue();
    if (digito < 0) return NaoCabe();
    if (i == inteiros + 4)
      primeiroResto = digito;
    else if (digito != 0)
      resto = true;
  }
  // The value counts as rounded even when rounding goes down, for example when the fifth decimal
  // is 3.
  const bool alterado = primeiroResto != 0 || resto;
  // A lone 5 rounds to even. For 0.00025, bruto is 2 and even, so it stays 0.0002; for 0.00035,
  // bruto is 3 and odd, so it becomes 0.0004.
  const bool sobe = primeiroResto > 5 || (primeiroResto == 5 && (resto || bruto % 2 != 0));
  if (sobe) {
    // Incrementing the maximum would overflow.
    if (bruto == Maximo) return NaoCabe();
    ++bruto;
  }
  // The sign is applied after rounding, so rounding is symmetric around zero.
  return {TMoeda::DeBruto(negativo ? -bruto : bruto), alterado ? E::Arredondada : E::Exata};
}
