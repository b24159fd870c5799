/*
 * Checks three core types. TMoeda is an exact decimal held as a 64-bit count of ten-thousandths
 * (12,5 is raw 125000); it rounds to cents with halves to even, applies percentage rules and
 * saturates at the int64 ends. TDataHora counts days as a double from 30 December 1899 and gives
 * ISO and Brazilian text unaffected by the machine's time zone. TArquivoIni reads the same INI
 * from several byte encodings, with sections and keys matched without case and with defaults for
 * what is missing.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <ctime>
#include <limits>

#include "uAmbienteTeste.h"
#include "uArquivoIni.h"
#include "uDataHora.h"
#include "uMoeda.h"

TEST(TMoeda, ArredondaCentavosComMetadesParaOPar) {
  struct Caso {
    const char* entrada;
    const char* esperado;
  };
  // Halves go to the even cent: 1.125 becomes 1.12 and 1.135 becomes 1.14, negatives mirror this,
  // and 0.005 becomes 0.00. A non-half such as 2.6666 rounds normally to 2.67.
  const Caso casos[] = {{"1.125", "1.12"},   {"1.135", "1.14"}, {"-1.125", "-1.12"}, {"-1.135", "-1.14"},
                        {"13.574", "13.57"}, {"0.005", "0.00"}, {"0.015", "0.02"},   {"2.6666", "2.67"}};
  for (const auto& c : casos) {
    const auto m = TMoeda::DeTexto(QString::fromLatin1(c.entrada));
    ASSERT_TRUE(m) << c.entrada;
    EXPECT_EQ(m->ArredondaCentavos().ParaTexto(2), QString::fromLatin1(c.esperado)) << c.entrada;
  }
}

// The price rules in exact decimal: halves go to the even cent by the value itself, never by the
// noise of a binary fraction. Cases found at the keyboard and the rules' own examples.
TEST(TMoeda, RegrasDePorcentagemExatas) {
  enum TConta { Acrescida, Incremento, Variacao };
  struct Caso {
    TConta conta;
    const char* a;
    const char* b;
    const char* esperado;
  };
  // Acrescida adds b percent and rounds to cents: 66.45 × 1.10 = 73.095, an exact half, goes to
  // the even 73.10. Incremento is the percentage alone: 34.50 × 111% = 38.295, which becomes
  // 38.30. Variacao is the percent change from a to b with four places: (2.60 − 2.50) / 2.50 × 100
  // = 4.0000. A base of 0 gives 0 rather than a division by zero.
  const Caso casos[] = {
      {Acrescida, "66.45", "10", "73.10"},  // 73.095 exactly
      {Acrescida, "37.15", "10", "40.86"},  // 40.865 exactly
      {Acrescida, "12.34", "10", "13.57"},  // 13.574
      {Acrescida, "0.75", "50", "1.12"},    // 1.125
      {Acrescida, "0.25", "50", "0.38"},    // 0.375
      {Acrescida, "2.50", "10", "2.75"},
      {Acrescida, "-0.25", "50", "-0.38"},
      {Acrescida, "1.2345", "0.0001", "1.23"},
      {Incremento, "34.50", "111", "38.30"},  // 38.295: 34.50 + 38.30 = 72.80
      {Incremento, "29.50", "59", "17.40"},   // 17.405: 29.50 + 17.40 = 46.90
      {Incremento, "1.25", "10", "0.12"},
      {Incremento, "100", "-5", "-5.00"},
      {Variacao, "2.50", "2.60", "4.0000"},
      {Variacao, "2.50", "2.6666", "6.6640"},
      {Variacao, "100", "103.456", "3.4560"},
      {Variacao, "3", "4", "33.3333"},
      {Variacao, "3", "5", "66.6667"},
      {Variacao, "0", "5", "0"},
  };
  for (const Caso& c : casos) {
    // Every text in the table parses, so dereferencing the optional without a check holds here.
    const TMoeda a = *TMoeda::DeTexto(QString::fromLatin1(c.a));
    const TMoeda b = *TMoeda::DeTexto(QString::fromLatin1(c.b));
    const TMoeda r = c.conta == Acrescida    ? a.AcrescidaEmCentavos(b)
                     : c.conta == Incremento ? a.PorcentagemEmCentavos(b)
                                             : TMoeda::Variacao(a, b);
    EXPECT_EQ(r, *TMoeda::DeTexto(QString::fromLatin1(c.esperado)))
        << c.a << " " << c.b << " -> " << r.ParaTexto(4).toStdString();
  }
  // The extremes saturate instead of wrapping.
  const TMoeda maximo = TMoeda::DeBruto(std::numeric_limits<std::int64_t>::max());
  // Raising the maximum by 100% cannot be represented, so the result saturates: it stays positive,
  // and the negated case stays negative, instead of wrapping around.
  EXPECT_GT(maximo.AcrescidaEmCentavos(TMoeda::DeInteiro(100)), TMoeda());
  EXPECT_LT((-maximo).AcrescidaEmCentavos(TMoeda::DeInteiro(100)), TMoeda());
}

TEST(TMoeda, TextoEExtremosSemEstouro) {
  // The second argument sets ',' as the decimal separator.
  EXPECT_EQ(TMoeda::DeTexto(u"12,5", u',')->Bruto(), 125000);
  EXPECT_FALSE(TMoeda::DeTexto(u""));
  EXPECT_FALSE(TMoeda::DeTexto(u"1.2.3"));
  EXPECT_FALSE(TMoeda::DeTexto(u"abc"));
  // Text beyond four places is rounded half to even: 0.00005 gives raw 0, and 0.00015 gives raw 2.
  EXPECT_EQ(TMoeda::DeTexto(u"0.00005")->Bruto(), 0);  // half to even
  EXPECT_EQ(TMoeda::DeTexto(u"0.00015")->Bruto(), 2);
  const TMoeda maximo = TMoeda::DeBruto(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ((maximo + TMoeda::DeInteiro(1)).Bruto(), std::numeric_limits<std::int64_t>::max());
  // Negating int64 min has no representation, so the result saturates to max.
  EXPECT_EQ((-TMoeda::DeBruto(std::numeric_limits<std::int64_t>::min())).Bruto(),
            std::numeric_limits<std::int64_t>::max());
  // NaN gives zero, and a double beyond the range gives the maximum.
  EXPECT_EQ(TMoeda::DeDouble(std::numeric_limits<double>::quiet_NaN()).Bruto(), 0);
  EXPECT_EQ(TMoeda::DeDouble(1e300).Bruto(), std::numeric_limits<std::int64_t>::max());
  maximo.ArredondaCentavos();  // no overflow
  EXPECT_EQ(TMoeda::DeTexto(u"12.5")->ParaTextoCurto(), "12.5");
  EXPECT_EQ(TMoeda::DeTexto(u"-0.0001")->ParaTextoCurto(), "-0.0001");
  EXPECT_EQ(TMoeda::DeTexto(u"100")->ParaTextoCurto(), "100");
}

TEST(TDataHora, ContaDiasDesde30DeDezembroDe1899) {
  // Day 0 is 30/12/1899, so 1/1/1900 is day 2. Before day 0, 29/12/1899 06:00 is −1.25: the sign
  // covers both the whole day −1 and the quarter day, and the value converts back to the same
  // moment.
  EXPECT_EQ(TDataHora::DeQDate(QDate(1899, 12, 30)).Dias(), 0.0);
  EXPECT_EQ(TDataHora::DeQDate(QDate(1900, 1, 1)).Dias(), 2.0);
  const TDataHora manha = TDataHora::DeQDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
  EXPECT_DOUBLE_EQ(manha.Dias(), -1.25);
  EXPECT_EQ(manha.ParaQDateTime(), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
  const auto lido = TDataHora::DeTextoIso(u"2024-01-31 10:00:00");
  ASSERT_TRUE(lido);
  EXPECT_EQ(lido->ParaTextoIso(), "2024-01-31 10:00:00");
  EXPECT_EQ(lido->SoData().ParaTextoIso(), "2024-01-31 00:00:00");
  // A default TDataHora prints as empty text.
  EXPECT_TRUE(TDataHora().ParaTextoIso().isEmpty());
  EXPECT_FALSE(TDataHora::DeTextoIso(u"31/01/2024"));
  // A day count far outside any date gives an invalid QDateTime.
  EXPECT_FALSE(TDataHora(1e300).ParaQDateTime().isValid());
}

// A date is the suite's wall-clock date: the same text in any time zone of the machine, also a
// midnight that a daylight-saving change skipped there (São Paulo, 4 November 2018).
TEST(TDataHora, TextoIgualEmQualquerFusoHorario) {
  const QByteArray antes = qgetenv("TZ");
  // tzset makes the C library pick up the new TZ. In that zone the midnight being parsed does not
  // exist.
  qputenv("TZ", "America/Sao_Paulo");
  tzset();
  const auto lido = TDataHora::DeTextoIso(u"2018-11-04 00:00:00");
  // If parsing failed, the empty string makes the comparison below fail.
  const QString iso = lido ? lido->ParaTextoIso() : QString();
  const QString br = TDataHora::DeQDate(QDate(2018, 11, 4)).ParaTextoBr();
  const QString tarde = TDataHora::DeDataEHora(QDate(2018, 11, 4), QTime(15, 30, 5)).ParaTextoIso();
  // TZ is restored, or removed if it was absent, before any check runs. The zone is back to normal
  // whatever the checks find.
  if (antes.isNull())
    qunsetenv("TZ");
  else
    qputenv("TZ", antes);
  tzset();
  EXPECT_EQ(iso, "2018-11-04 00:00:00");
  EXPECT_EQ(br, "04/11/2018 00:00:00");
  EXPECT_EQ(tarde, "2018-11-04 15:30:05");
}

// The same INI saved by Windows tools in each of their encodings reads alike.
TEST(TArquivoIni, LidoEmCadaCodificacaoDoBlocoDeNotas) {
  const QString conteudo = QStringLiteral("[UNIDADES]\r\nX=/dados/São Paulo\r\n[SENHAS]\r\nSENHA1=Ação\r\n");
  // Encodes the content as UTF-16 in the given byte order, with a byte-order mark when marca is
  // true.
  auto utf16 = [&](QStringConverter::Encoding codificacao, bool marca) {
    QStringEncoder codificador(codificacao,
                               marca ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return QByteArray(codificador(conteudo));
  };
  struct TCaso {
    const char* Nome;
    QByteArray Bytes;
  };
  const TCaso casos[] = {
      {"UTF-8", conteudo.toUtf8()},
      {"UTF-8 com marca", QByteArray("\xEF\xBB\xBF") + conteudo.toUtf8()},
      {"Windows-1252", conteudo.toLatin1()},
      {"UTF-16LE com marca", utf16(QStringConverter::Utf16LE, true)},
      {"UTF-16BE com marca", utf16(QStringConverter::Utf16BE, true)},
      {"UTF-16LE sem marca", utf16(QStringConverter::Utf16LE, false)},
  };
  for (const TCaso& caso : casos) {
    // Labels any failure in this pass with the encoding being tried.
    SCOPED_TRACE(caso.Nome);
    teste::TDiretorioTemporario dir;
    QFile f(dir.Arquivo("tabprecos.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(caso.Bytes);
    f.close();
    const TArquivoIni ini(dir.Arquivo("tabprecos.ini"));
    EXPECT_TRUE(ini.TemSecao("UNIDADES"));
    EXPECT_EQ(ini.Valor("UNIDADES", "X"), QStringLiteral("/dados/São Paulo"));
    EXPECT_EQ(ini.Valor("SENHAS", "SENHA1"), QStringLiteral("Ação"));
  }
}

TEST(TArquivoIni, SecoesEChavesSemCaixaEPadroes) {
  teste::TDiretorioTemporario dir;
  QFile f(dir.Arquivo("p.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The content mixes a comment line, CRLF and LF line ends, blanks around '=' and a trailing
  // blank. The value comes back trimmed, with its backslashes kept.
  f.write("; comentario\n[Mapeamento]\r\nComando = net use X: \\\\srv\\d \r\n[UNIDADES]\nX=/srv\n");
  f.close();
  const TArquivoIni ini(dir.Arquivo("p.ini"));
  EXPECT_EQ(ini.Valor("MAPEAMENTO", "COMANDO"), "net use X: \\\\srv\\d");
  EXPECT_EQ(ini.Valor("unidades", "x"), "/srv");
  // The third argument is the default for a missing section or key. A file that does not exist
  // reads as empty.
  EXPECT_EQ(ini.Valor("NADA", "X", "p"), "p");
  const TArquivoIni ausente(dir.Arquivo("nao.ini"));
  EXPECT_FALSE(ausente.Existe());
  EXPECT_EQ(ausente.Valor("A", "B", "d"), "d");
}
