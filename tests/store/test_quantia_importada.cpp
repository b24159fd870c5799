/*
 * Checks how TQuantiaImportada turns imported amounts into a raw integer value plus a state. The
 * state is Exata when nothing is lost, Arredondada when digits past the fourth decimal are rounded
 * half to even, and NaoCabe, with a zero value, when the input is not a finite number, is not all
 * digits or does not fit. Each table row is passed to DeDouble or DeDigitos, and both the raw
 * value and the state are compared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "uQuantiaImportada.h"

namespace {

using E = TQuantiaImportada::TEstado;

// Bruto counts ten-thousandths, so 12.34 gives 123400. 1.23456 is 12345.6 units and rounds to
// 12346, while 0.00005 and 0.00015 are exact halves that go to 0 and 2. 1e15 would be 1e19 units,
// which is beyond the int64 range.
TEST(QuantiaImportada, DoubleComoOValorDigitado) {
  const struct {
    double valor;
    std::int64_t bruto;
    E estado;
  } casos[] = {
      {12.34, 123400, E::Exata},  // not 12.339999...: the decimal the double was typed as
      {-0.1, -1000, E::Exata},
      {0.0, 0, E::Exata},
      {-0.0, 0, E::Exata},
      {1234567.8912, 12345678912, E::Exata},
      {1.23456, 12346, E::Arredondada},
      {0.00005, 0, E::Arredondada},  // halves to the even ten-thousandth
      {0.00015, 2, E::Arredondada},
      {-2.00004, -20000, E::Arredondada},
      {1e15, 0, E::NaoCabe},
      {std::nan(""), 0, E::NaoCabe},
      {HUGE_VAL, 0, E::NaoCabe},
  };
  for (const auto& c : casos) {
    const TQuantiaImportada q = TQuantiaImportada::DeDouble(c.valor);
    EXPECT_EQ(q.Valor.Bruto(), c.bruto) << c.valor;
    EXPECT_EQ(q.Estado, c.estado) << c.valor;
  }
}

// The digits are read as an integer with the given decimals: "123456" with 6 decimals is 0.123456,
// or 1234.56 units, which rounds to 1235. "922337203685477" times 10000 still fits int64, but one
// more in the last digit does not. A non-digit, or fewer digits than decimals, gives NaoCabe.
TEST(QuantiaImportada, DigitosExatos) {
  const struct {
    bool negativo;
    const char* digitos;
    int decimais;
    std::int64_t bruto;
    E estado;
  } casos[] = {
      {false, "1234567", 2, 123456700, E::Exata},
      {true, "0000012345", 4, -12345, E::Exata},
      {false, "123456", 6, 1235, E::Arredondada},
      {false, "12345000", 8, 1234, E::Arredondada},  // 0.12345: a half, to the even neighbour
      {false, "12355000", 8, 1236, E::Arredondada},
      {false, "12345001", 8, 1235, E::Arredondada},  // more than a half
      {false, "12345", 0, 123450000, E::Exata},
      {false, "922337203685477", 0, 9223372036854770000, E::Exata},
      {false, "922337203685478", 0, 0, E::NaoCabe},
      {false, "12a", 0, 0, E::NaoCabe},
      {false, "12", 3, 0, E::NaoCabe},
  };
  for (const auto& c : casos) {
    const TQuantiaImportada q =
        TQuantiaImportada::DeDigitos(c.negativo, QString::fromLatin1(c.digitos), c.decimais);
    EXPECT_EQ(q.Valor.Bruto(), c.bruto) << c.digitos;
    EXPECT_EQ(q.Estado, c.estado) << c.digitos;
  }
}

}  // namespace
