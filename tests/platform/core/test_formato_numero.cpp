#include <gtest/gtest.h>

#include <limits>

#include "uFormatoNumero.h"

TEST(TFormatoNumero, PadroesDasJanelasEmFormaBrasileira) {
  struct Caso {
    const char* padrao;
    const char* valor;  // exact, "." as the decimal point
    const char* esperado;
  };
  const Caso casos[] = {
      // grid price: a blank before positives, "- " before negatives, thousands, 3 places
      {" ,0.000;- ,0.000", "94.3", " 94,300"},
      {" ,0.000;- ,0.000", "1234567.891", " 1.234.567,891"},
      {" ,0.000;- ,0.000", "-1234.5", "- 1.234,500"},
      {" ,0.000;- ,0.000", "0", " 0,000"},
      {" ,0.000;- ,0.000", "0.0004", " 0,000"},  // rounds to zero: no sign either way
      {" ,0.000;- ,0.000", "-0.0004", " 0,000"},
      {" ,0.000;- ,0.000", "2.0005", " 2,000"},  // the fourth place half goes to the even
      {" ,0.000;- ,0.000", "2.0015", " 2,002"},
      {" ,0.000;- ,0.000", "-2.0015", "- 2,002"},
      {" ,0.00;- ,0.00", "4.5", " 4,50"},
      {",0.00;-,0.00", "27.8", "27,80"},
      {",0.00;-,0.00", "-1000", "-1.000,00"},
      {",0.00;-,0.00", "999.995", "1.000,00"},
      {",0.00;-,0.00", "100", "100,00"},
      {",0.00;-,0.00", "123456", "123.456,00"},
      {",0.00000;(,0.00000)", "1.5", "1,50000"},
      {",0.00000;(,0.00000)", "-1234.0625", "(1.234,06250)"},
      {"0.00", "-3.25", "-3,25"},  // no negative section: "-" and the positive one
      {"0", "17", "17"},
      {"0", "2.5", "2"},
      {"#,##0.##", "1234.5", "1.234,5"},
      {"#,##0.##", "7", "7"},
      {"#.00", "0.5", ",50"},
      {",0.00;-,0.00;\"zero\"", "0", "zero"},
      {"\"R$ \",0.00", "12.5", "R$ 12,50"},
      {"", "12.5", "12,5"},  // no pattern: the shortest plain form
      {"", "10", "10"},
      {"", "-0.0001", "-0,0001"},
  };
  for (const auto& c : casos) {
    const auto valor = TMoeda::DeTexto(QString::fromLatin1(c.valor));
    ASSERT_TRUE(valor) << c.valor;
    EXPECT_EQ(TFormatoNumero(QString::fromLatin1(c.padrao)).Formata(*valor), QString::fromLatin1(c.esperado))
        << '"' << c.padrao << "\" " << c.valor;
  }
  // The ends of the range are written whole.
  EXPECT_EQ(TFormatoNumero(u",0.0000").Formata(TMoeda::DeBruto(std::numeric_limits<std::int64_t>::min())),
            "-922.337.203.685.477,5808");
  EXPECT_EQ(TFormatoNumero(u",0.00;-,0.00").Decimais(), 2);
  EXPECT_EQ(TFormatoNumero().Decimais(), 4);
}
