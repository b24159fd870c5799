#pragma once
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

// An amount with four decimal places held exactly as 64-bit ten-thousandths,
// the way the suite stores prices, rates, percentages and base values.
// Arithmetic saturates at the ends of the range instead of overflowing.
class TMoeda {
 public:
  static constexpr std::int64_t Escala = 10000;

  constexpr TMoeda() = default;
  static constexpr TMoeda DeBruto(std::int64_t dezMilesimos) { return TMoeda(dezMilesimos); }
  static TMoeda DeInteiro(std::int64_t unidades);
  // Nearest ten-thousandth, halves to even; NaN gives 0, infinities saturate.
  static TMoeda DeDouble(double valor);
  // Reads "1234.5", "-0,25", " 12 " with the given decimal separator; no thousands separators.
  static std::optional<TMoeda> DeTexto(QStringView texto, QChar separador = u'.');

  constexpr std::int64_t Bruto() const { return FValor; }
  double ParaDouble() const;
  long double ParaLongDouble() const;
  // Plain decimal text with the given separator and exactly `decimais` places (0..4).
  QString ParaTexto(int decimais = 2, QChar separador = u'.') const;
  // Shortest plain decimal text: no exponent, no trailing zeros ("10", "12.5", "-0.0001").
  QString ParaTextoCurto(QChar separador = u'.') const;

  // Rounded to whole cents, halves to the even cent.
  TMoeda ArredondaCentavos() const;

  // Percentage rules in exact decimal: the products and quotients are taken on the
  // ten-thousandths in 128 bits and rounded once, halves to the even neighbour.
  // This amount times `porcentagem` / 100, rounded to cents.
  TMoeda PorcentagemEmCentavos(TMoeda porcentagem) const;
  // This amount plus this amount times `porcentagem` / 100, the whole sum rounded to cents.
  TMoeda AcrescidaEmCentavos(TMoeda porcentagem) const;
  // (novo - base) / base * 100 to the ten-thousandth; 0 when base is 0.
  static TMoeda Variacao(TMoeda base, TMoeda novo);
  // numerador / denominador ten-thousandths rounded to a multiple of `passo` ten-thousandths.
  static TMoeda DeRazao(__int128 numerador, __int128 denominador, std::int64_t passo = 1);
  bool Zero() const { return FValor == 0; }

  TMoeda operator-() const;
  TMoeda operator+(TMoeda outro) const;
  TMoeda operator-(TMoeda outro) const;
  TMoeda& operator+=(TMoeda outro) { return *this = *this + outro; }
  TMoeda& operator-=(TMoeda outro) { return *this = *this - outro; }
  constexpr auto operator<=>(const TMoeda&) const = default;

 private:
  constexpr explicit TMoeda(std::int64_t bruto) : FValor(bruto) {}
  std::int64_t FValor = 0;
};
