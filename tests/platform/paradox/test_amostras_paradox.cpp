/*
 * Checks the table reader against real sample files, with one parameterized test per entry of
 * Amostras. Each TCasoAmostra gives the header values the reader must report and the text of the
 * first and last row, in the form Linha produces. The test opens the table and compares the header
 * getters. It then calls Proximo until it returns false, collecting each row as text, and for
 * keyed tables it uses Antes to check that no row sorts before the row read just before it. Every
 * case is skipped when Pasta() finds no sample folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>

#include "uAmostrasParadox.h"
#include "uEParadox.h"
#include "uTabelaParadox.h"

using namespace AmostrasParadox;

namespace {

// One sample file and what the reader must report for it; arquivo is relative to Pasta() and also
// becomes the test's name.
struct TCasoAmostra {
  const char* arquivo;
  int versao;
  // Compared directly with tabela.Registros() and then with the number of rows Proximo yields, so
  // the header count and the chain walk must agree.
  std::int64_t registros;
  int campos;
  // Number of leading fields that form the key; 0 turns off the order check for that sample.
  int camposChave;
  int paginaCodigo;
  bool criptografada;
  const char16_t* primeira;  // the first row, in chain order
  const char16_t* ultima;
};

// What each sample gives, first and last row in the order of its chain (the key's order when keyed).
const TCasoAmostra Amostras[] = {
    {"dbdemos/customer.db", 50, 55, 13, 1, 437, false,
     u"1221 | 'Kauai Dive Shoppe' | '4-976 Sugarloaf Hwy' | 'Suite 103' | 'Kapaa Kauai' | 'HI' | "
     u"'94766-1234' | "
     u"'US' | '808-555-0269' | '808-555-0278' | 8.5 | 'Erica Norman' | 1995-02-02 01:05:03.000",
     u"9841 | 'Neptune's Trident Supply' | 'PO Box 129' | NULL | 'Negril' | 'Jamaica' | NULL | 'West Indies' "
     u"| "
     u"'778-897-3546' | '778-897-6643' | 0 | 'Louise Franks' | 1995-11-01 06:32:05.000"},
    {"dbdemos/orders.db", 50, 205, 21, 1, 437, false,
     u"1003 | 1351 | 1988-04-12 00:00:00.000 | 1988-05-03 12:00:00.000 | 114 | NULL | NULL | NULL | NULL | "
     u"NULL | "
     u"NULL | NULL | NULL | 'UPS' | NULL | 'FOB' | 'Credit' | 1250 | 4.5 | 0 | 0",
     u"1860 | 3615 | 1996-02-04 00:00:00.000 | NULL | 9 | NULL | NULL | NULL | NULL | NULL | NULL | NULL | "
     u"NULL | "
     u"'UPS' | NULL | 'net 30' | 'Check' | 65 | 0 | 0 | 0"},
    {"dbdemos/items.db", 50, 945, 5, 2, 437, false, u"1003 | 1 | 1313 | 5 | 0", u"1860 | 1 | 5349 | 1 | 0"},
    {"dbdemos/parts.db", 40, 59, 7, 1, 437, false, u"900 | 3820 | 'Dive kayak' | 24 | 16 | 1356.75 | 3999.95",
     u"13545 | 4682 | 'Air Compressor' | 5 | 2 | 986.85 | 2295"},
    {"dbdemos/country.db", 40, 18, 5, 1, 850, false,
     u"'Argentina' | 'Buenos Aires' | 'South America' | 2777815 | 32300003",
     u"'Venezuela' | 'Caracas' | 'South America' | 912047 | 19700000"},
    {"dbdemos/employee.db", 50, 42, 6, 1, 437, false,
     u"2 | 'Nelson' | 'Roberto' | '250' | 1988-12-28 00:00:00.000 | 40000",
     u"145 | 'Guckenheimer' | 'Mark' | '221' | 1994-05-02 00:00:00.000 | 32000"},
    {"dbdemos/vendors.db", 50, 23, 11, 1, 437, false,
     u"2014 | 'Cacor Corporation' | '161 Southfield Rd' | NULL | 'Southfield' | 'OH' | '60093' | 'U.S.A.' | "
     u"'708-555-9555' | '708-555-7547' | true",
     u"7685 | 'Fish Research Labs' | '29 Wilkins Rd Dept. SD' | NULL | 'Los Banos' | 'CA' | '93635' | "
     u"'U.S.A.' | "
     u"'209-555-3292' | '203-555-0416' | true"},
    {"paradoxdriver/encrypted.db", 50, 4, 2, 0, 850, true, u"1 | 'Value 1'", u"4 | 'Last one'"},
    {"paradoxdriver/encrypted35.db", 35, 2, 2, 0, 437, true, u"1 | 'Test 1'", u"2 | 'Test2'"},
    {"paradoxdriver/FILMS.DB", 30, 36, 9, 1, 437, false,
     u"'A1001' | 'It Happened One Night' | 15 | 'C.Gable,C.Colbert' | 'Classics' | 1934 | 'G' | 2 | 20",
     u"'C1211' | 'Taxi Driver' | 10 | 'R.DeNiro,C.Shepard' | 'Drama' | 1982 | 'PG' | 2.5 | 10"},
    {"paradoxdriver/KRENTAL.DB", 30, 198, 9, 3, 437, false,
     u"1989-01-01 | '1332' | 1 | 'B1406' | 'The Blob' | 1.5 | 'Sci-Fi' | 'San Bruno' | 1989-01-09",
     u"1989-01-14 | '1988' | 4 | 'A1004' | 'Star Wars' | 3 | 'Sci-Fi' | 'San Francisco' | NULL"},
    {"paradoxdriver/ZIPCODES.DB", 40, 43185, 3, 1, 437, false, u"'00401' | 'NY' | 'Pleasantville'",
     u"'99950' | 'AK' | 'Ketchikan'"},
    {"paradoxdriver/date7.db", 50, 5, 2, 0, 850, false, u"2018-01-01 | 10:00:00.000", u"2018-01-01 | NULL"},
    {"paradoxdriver/long.db", 50, 3, 2, 1, 850, false, u"1 | 1", u"3 | NULL"},
    {"paradoxdriver/bcd.db", 50, 3, 3, 0, 850, false,
     u"bcd(123/2) | bcd(1/0) | bcd(12299999999999999800000000000000/32)",
     u"bcd(0/2) | NULL | bcd(99990000000000001180000000000000/32)"},
    {"paradoxdriver/tblAC.DB", 70, 220, 4, 1, 437, false,
     u"'201' | 'NJ' | NULL | 'Hackensack, Jersey City, Newark, Morristown'",
     u"'978' | 'MA' | 1997-09-01 | 'Lowell, Lawrence, Billerica, Concord, Wilmington, Sudbury, Fitchburg, "
     u"P'"},
    {"rparadox/country_encrypted.db", 40, 18, 5, 1, 850, true,
     u"'Argentina' | 'Buenos Aires' | 'South America' | 2777815 | 32300003",
     u"'Venezuela' | 'Caracas' | 'South America' | 912047 | 19700000"},
    {"pxlib-testdata/TypSammlung.DB", 70, 5, 14, 2, 1252, false,
     u"'AAA Irgendein Text' | 40 | 40 | 40 | 40 | bcd(40000000/6) | 1970-01-01 | 00:00:00.000 | "
     u"1970-01-01 11:00:00.000 | NULL | NULL | 1 | NULL | NULL",
     u"'Zweite Zeile' | -40 | -40 | -40 | -40 | bcd(-40000000/6) | 1999-09-09 | 11:11:11.000 | "
     u"2003-06-10 11:11:11.000 | NULL | true | 2 | NULL | NULL"},
    {"rparadox/TypSammlung_encrypted.DB", 70, 5, 14, 2, 1252, true,
     u"'AAA Irgendein Text' | 40 | 40 | 40 | 40 | bcd(40000000/6) | 1970-01-01 | 00:00:00.000 | "
     u"1970-01-01 11:00:00.000 | NULL | NULL | 1 | NULL | NULL",
     u"'Zweite Zeile' | -40 | -40 | -40 | -40 | bcd(-40000000/6) | 1999-09-09 | 11:11:11.000 | "
     u"2003-06-10 11:11:11.000 | NULL | true | 2 | NULL | NULL"},
};

// Parameterized fixture whose only job is to skip every case when no sample folder exists;
// GTEST_SKIP inside SetUp stops the test before its body runs.
class AmostraParadox : public ::testing::TestWithParam<TCasoAmostra> {
 protected:
  void SetUp() override {
    if (Pasta().isEmpty()) {
      GTEST_SKIP() << "sem as tabelas de amostra em " << TABPRECOS_AMOSTRAS_PARADOX;
    }
  }
};

// The keys of the samples are numbers, texts and dates: enough to see the chain's order follow them.
template <typename T>
int Compara(const TValorParadox& a, const TValorParadox& b) {
  // std::get throws if a value holds another alternative, so callers call this only after checking
  // both values hold T. Only operator< is used: -1 when x<y, 1 when y<x, else 0.
  const T& x = std::get<T>(a);
  const T& y = std::get<T>(b);
  return x < y ? -1 : (y < x ? 1 : 0);
}

// Returns true when row a sorts strictly before row b on its first chave values, compared left to
// right. Example with chave 2: (1003, 1) against (1003, 2) ties on the first value, then 1<2 gives
// true. Values of a kind not listed below (decimal, time, bool, bytes) leave comparacao at 0 and
// count as equal, so the next key value decides. Rows equal on every key value return false, so
// repeated keys pass the order check.
bool Antes(const std::vector<TValorParadox>& a, const std::vector<TValorParadox>& b, int chave) {
  for (int i = 0; i < chave; ++i) {
    if (a[i].index() != b[i].index()) return a[i].index() < b[i].index();  // NULL first
    int comparacao = 0;
    if (std::holds_alternative<double>(a[i])) comparacao = Compara<double>(a[i], b[i]);
    if (std::holds_alternative<std::int64_t>(a[i])) comparacao = Compara<std::int64_t>(a[i], b[i]);
    if (std::holds_alternative<QString>(a[i])) comparacao = Compara<QString>(a[i], b[i]);
    if (std::holds_alternative<QDate>(a[i])) comparacao = Compara<QDate>(a[i], b[i]);
    if (comparacao != 0) return comparacao < 0;
  }
  return false;
}

}  // namespace

// The timer covers opening the file and reading every row, so the limit at the end bounds the
// whole case, including the 43185 rows of ZIPCODES.DB.
TEST_P(AmostraParadox, CabecalhoLinhasEOrdemDaChave) {
  const TCasoAmostra& caso = GetParam();
  QElapsedTimer relogio;
  relogio.start();
  TTabelaParadox tabela(QDir(Pasta()).filePath(QString::fromLatin1(caso.arquivo)));
  EXPECT_EQ(tabela.Versao(), caso.versao);
  EXPECT_EQ(tabela.Registros(), caso.registros);
  EXPECT_EQ(static_cast<int>(tabela.Campos().size()), caso.campos);
  EXPECT_EQ(tabela.CamposChave(), caso.camposChave);
  EXPECT_EQ(tabela.PaginaCodigo(), caso.paginaCodigo);
  EXPECT_EQ(tabela.Criptografada(), caso.criptografada);

  std::vector<TValorParadox> linha, anterior;
  QStringList linhas;
  // Proximo overwrites linha with the next row and returns false once the rows run out.
  while (tabela.Proximo(linha)) {
    // ASSERT rather than EXPECT: Antes and Linha index the row by field, so a short row stops the
    // case here.
    ASSERT_EQ(linha.size(), tabela.Campos().size());
    // the rows of a keyed table come in its key's order, whatever the blocks' places in the file
    if (!anterior.empty() && caso.camposChave > 0) {
      // A row is wrong only if it sorts strictly before the previous one; the message gives its
      // position and its text.
      EXPECT_FALSE(Antes(linha, anterior, caso.camposChave))
          << linhas.size() << ": " << Linha(linha).toStdString();
    }
    linhas << Linha(linha);
    anterior = linha;
  }
  // ASSERT before front() and back(), which must not be called on an empty list; it also ties the
  // rows read to the header's count.
  ASSERT_EQ(linhas.size(), caso.registros);
  EXPECT_EQ(linhas.front(), QString::fromUtf16(caso.primeira));
  EXPECT_EQ(linhas.back(), QString::fromUtf16(caso.ultima));
  // Once the end is reached, a further call must still return false rather than start over or
  // throw.
  EXPECT_FALSE(tabela.Proximo(linha));
  EXPECT_LT(relogio.elapsed(), 20000);
}

// Test names may hold only letters, digits and underscores, so every other character of the path
// becomes '_': "dbdemos/customer.db" becomes "dbdemos_customer_db".
INSTANTIATE_TEST_SUITE_P(Amostras, AmostraParadox, ::testing::ValuesIn(Amostras),
                         [](const ::testing::TestParamInfo<TCasoAmostra>& info) {
                           std::string nome = info.param.arquivo;
                           for (char& c : nome)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return nome;
                         });
