/*
 * Tests the CSV writer and reader that exchange price lists with spreadsheet programs. The writer
 * turns a row of TCelula values into ';'-separated UTF-8 with a BOM, CRLF line ends, Brazilian
 * number and date formats, and a leading quote on text that could start a formula. The file is
 * replaced only when Conclui() runs. The reader picks the encoding and the separator, splits
 * quoted fields, returns every line as a QStringList, and parses amounts exactly through LeValor.
 * Each test works in a QTemporaryDir that lives as long as the fixture.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "uEPlanilha.h"
#include "uEscritorCsv.h"
#include "uLeitorCsv.h"
#include "uPlanilhaTeste.h"

using namespace PlanilhaTeste;

namespace {

// Builds the expected TMoeda from dot-decimal text and dereferences the result of DeTexto.
TMoeda Valor(const char* texto) { return *TMoeda::DeTexto(QString::fromLatin1(texto)); }

TDataHora Dia(int ano, int mes, int dia) { return TDataHora::DeQDate(QDate(ano, mes, dia)); }

// Each test gets a fresh temporary folder, removed with the fixture, and Caminho names a file
// inside it.
class CsvPlanilha : public ::testing::Test {
 protected:
  QString Caminho(const QString& nome = QStringLiteral("lista.csv")) const { return FDir.filePath(nome); }
  QTemporaryDir FDir;
};

}  // namespace

// Every kind of field as a Brazilian spreadsheet program reads it, byte for byte.
TEST_F(CsvPlanilha, GravaComoUmaPlanilhaBrasileiraAbre) {
  TEscritorCsv escritor(Caminho());
  escritor.EscreveLinha({TCelula(QStringLiteral("Código")), TCelula(QStringLiteral("Preço"))});
  escritor.EscreveLinha({TCelula(QStringLiteral("Caneta; azul")), TCelula(Valor("1234.5")),
                         TCelula(Valor("0.0001")), TCelula(Valor("-12.345")), TCelula(std::int64_t{-42}),
                         TCelula(Dia(2026, 12, 3)), TCelula(), TCelula(Valor("-5"))});
  escritor.EscreveLinha({TCelula(QStringLiteral("=SOMA(A1)")), TCelula(QStringLiteral("diz \"oi\"\nlinha")),
                         TCelula(QStringLiteral("-5")), TCelula(QStringLiteral("@x;y")),
                         TCelula(QStringLiteral("'+1")), TCelula(QStringLiteral("'texto")),
                         TCelula(QStringLiteral("1,5 kg"))});
  escritor.Conclui();
  // The expected bytes show the rules: a BOM, ';' between fields, CRLF after rows, quotes around
  // fields that hold ';', newlines, quotes or a comma, inner quotes doubled, amounts with a
  // decimal comma and at least two decimals (1234,50 but 0,0001), dates as dd/MM/yyyy and an empty
  // field for an empty cell. Texts starting with '=', '-', '@' or a quote followed by '+' gain a
  // leading quote, while "'texto" is left alone.
  EXPECT_EQ(LeArquivo(Caminho()),
            QByteArray("\xEF\xBB\xBF"
                       "C\xC3\xB3\x64igo;Pre\xC3\xA7o\r\n"
                       "\"Caneta; azul\";1234,50;0,0001;-12,345;-42;03/12/2026;;-5,00\r\n"
                       "'=SOMA(A1);\"diz \"\"oi\"\"\nlinha\";'-5;\"'@x;y\";''+1;'texto;\"1,5 kg\"\r\n"));
}

// What goes out as a text comes back as the same text, the guard against formulas included.
TEST_F(CsvPlanilha, TextosVoltamComoForam) {
  // Covers separators, quotes, both kinds of line break, every formula-like start, a tab, a null
  // string and characters outside Latin-1; each must come back exactly, guard quote removed.
  const QStringList textos = {QStringLiteral("ação, pão e maçã"),
                              QStringLiteral("a;b;c"),
                              QStringLiteral("\""),
                              QStringLiteral("duas\r\nlinhas"),
                              QStringLiteral("só\nLF"),
                              QStringLiteral("=1+1"),
                              QStringLiteral("+55 11 5555-0000"),
                              QStringLiteral("-"),
                              QStringLiteral("@conta"),
                              QStringLiteral("\tTAB"),
                              QStringLiteral("'=já guardado"),
                              QStringLiteral("'solto"),
                              QStringLiteral(" espaços "),
                              QString(),
                              QStringLiteral("€ ™ “aspas”")};
  TEscritorCsv escritor(Caminho());
  for (const QString& texto : textos) escritor.EscreveLinha({TCelula(texto), TCelula(std::int64_t{1})});
  escritor.Conclui();
  // The writer's own output reads back as UTF-8 with ';', since it starts with the BOM.
  const TLeitorCsv leitor = TLeitorCsv::DoArquivo(Caminho());
  EXPECT_FALSE(leitor.Windows1252());
  EXPECT_EQ(leitor.Separador(), u';');
  ASSERT_EQ(leitor.Linhas().size(), std::size_t(textos.size()));
  for (qsizetype i = 0; i < textos.size(); ++i)
    EXPECT_EQ(leitor.Linhas()[i], QStringList({textos[i], QStringLiteral("1")})) << i;
}

TEST_F(CsvPlanilha, Windows1252QuandoNaoEUtf8) {
  // These bytes are not valid UTF-8, so the reader falls back to Windows-1252; a valid UTF-8 file
  // without a BOM stays UTF-8.
  const TLeitorCsv excel(QByteArray("C\xF3\x64igo;Pre\xE7o\r\n001;\x80 1.234,56\r\n"));
  EXPECT_TRUE(excel.Windows1252());
  EXPECT_EQ(excel.Linhas(),
            std::vector<QStringList>({{QStringLiteral("Código"), QStringLiteral("Preço")},
                                      {QStringLiteral("001"), QStringLiteral("€ 1.234,56")}}));
  const TLeitorCsv utf8(QStringLiteral("Código;Preço\n").toUtf8());
  EXPECT_FALSE(utf8.Windows1252());
  EXPECT_EQ(utf8.Linhas(), std::vector<QStringList>({{QStringLiteral("Código"), QStringLiteral("Preço")}}));
  // one BOM marks the encoding; a second one belongs to the text
  EXPECT_EQ(TLeitorCsv(QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx")).Linhas(),
            std::vector<QStringList>({{QStringLiteral("\uFEFFx")}}));
}

// The separator comes from the first line, outside quotes: ";" before TAB before ","; a single column is ";".
TEST_F(CsvPlanilha, SeparadorDaPrimeiraLinha) {
  struct Caso {
    const char* conteudo;
    char16_t separador;
    std::size_t camposNaSegunda;
  };
  // Traced: "a,b\tc" picks TAB over ','; in "\"x;y;z\",b,c" the ';' inside quotes is ignored, so
  // ',' wins; "só uma" has no separator and falls back to ';'; after a BOM, "a,b" still picks ','.
  // The separator is fixed once, so "1;2,3" under ';' gives two fields.
  const Caso casos[] = {{"a;b;c\n1,5;2,5;3", u';', 3},
                        {"a,b,c\n1.5,2.5,3", u',', 3},
                        {"a\tb\n1,5\t2", u'\t', 2},
                        {"a,b\tc\nx,y\tz", u'\t', 2},
                        {"\"x;y;z\",b,c\nd;e,f", u',', 2},
                        {"só uma\n1,5;2", u';', 2},
                        {"1,50;2,50\n1;2,3", u';', 2},
                        {"\xEF\xBB\xBF"
                         "a,b\n1,2",
                         u',', 2}};
  for (const auto& c : casos) {
    const TLeitorCsv leitor{QByteArray(c.conteudo)};
    EXPECT_EQ(leitor.Separador(), QChar(c.separador)) << c.conteudo;
    ASSERT_EQ(leitor.Linhas().size(), 2u) << c.conteudo;
    EXPECT_EQ(std::size_t(leitor.Linhas()[1].size()), c.camposNaSegunda) << c.conteudo;
  }
}

// Quoted fields as RFC 4180 has them; blank lines stay as empty rows, so rows keep their places.
TEST_F(CsvPlanilha, AspasEQuebrasDeLinha) {
  // Traced: "a""b" gives a"b; a quoted field keeps its CRLF; the blank line becomes an empty row;
  // "" gives an empty field; an unquoted x"y keeps its quote; a lone CR ends a row before "fim".
  const TLeitorCsv leitor(QByteArray("\"a\"\"b\";\"c\r\nd\";e\r\n\r\n\"\";x\"y\rfim"));
  EXPECT_EQ(leitor.Linhas(),
            std::vector<QStringList>({{QStringLiteral("a\"b"), QStringLiteral("c\r\nd"), QStringLiteral("e")},
                                      {},
                                      {QString(), QStringLiteral("x\"y")},
                                      {QStringLiteral("fim")}}));
}

// Brazilian or dot-decimal amounts, exactly; a single dot is a thousands separator only where it can
// be nothing else ("1.234"), a comma is always the decimal one.
TEST_F(CsvPlanilha, LeValorExato) {
  struct Caso {
    const char16_t* texto;
    const char* esperado;  // nullptr: refused
  };
  // The largest accepted amount, 922337203685477.5807, is 9223372036854775807, the largest signed
  // 64-bit integer, read with four decimals, so 922.337.203.685.478 is refused. More than four
  // decimals is refused unless the extra digits are zeros ("1,50000" gives 1.5), and a dot before
  // a comma, mixed groups, exponents, doubled signs and non-ASCII digits are all refused.
  const Caso casos[] = {{u"1.234,56", "1234.56"},
                        {u"1234,56", "1234.56"},
                        {u"R$ 1.234,56", "1234.56"},
                        {u"R$\u00A01.234,56", "1234.56"},
                        {u"-R$ 1,00", "-1"},
                        {u"R$ -1,00", "-1"},
                        {u"12,5", "12.5"},
                        {u"1234.56", "1234.56"},
                        {u"1.234", "1234"},
                        {u"1.5", "1.5"},
                        {u"0.125", "0.125"},
                        {u"1234.567", "1234.567"},
                        {u"1.234.567,8", "1234567.8"},
                        {u"1.234.567", "1234567"},
                        {u" 0,0001 ", "0.0001"},
                        {u"1,50000", "1.5"},
                        {u",5", "0.5"},
                        {u"+7", "7"},
                        {u"922.337.203.685.477,5807", "922337203685477.5807"},
                        {u"", nullptr},
                        {u"R$", nullptr},
                        {u"abc", nullptr},
                        {u"0,00001", nullptr},
                        {u"1,234.56", nullptr},
                        {u"12.34,5", nullptr},
                        {u"1.2.3", nullptr},
                        {u"1,2,3", nullptr},
                        {u"1e5", nullptr},
                        {u"+-5", nullptr},
                        {u"--5", nullptr},
                        {u"922.337.203.685.478", nullptr},
                        {u"١٢", nullptr}};
  for (const auto& c : casos) {
    const QString texto = QString::fromUtf16(c.texto);
    // An empty optional means the text was refused; the test never reads a refused value.
    const auto valor = TLeitorCsv::LeValor(texto);
    if (!c.esperado) {
      EXPECT_FALSE(valor) << texto.toStdString();
      continue;
    }
    ASSERT_TRUE(valor) << texto.toStdString();
    EXPECT_EQ(*valor, Valor(c.esperado)) << texto.toStdString();
  }
}

TEST_F(CsvPlanilha, FalhaNaoDeixaMeioArquivo) {
  // The folder does not exist, so the writer's constructor must throw; the expected message shows
  // the path with native separators.
  const QString semPasta = FDir.filePath(QStringLiteral("nao-existe/lista.csv"));
  try {
    TEscritorCsv escritor(semPasta);
    FAIL() << "gravou numa pasta que não existe";
  } catch (const EPlanilha& erro) {
    EXPECT_EQ(erro.Mensagem(),
              QStringLiteral("Não foi possível gravar o arquivo %1: a pasta não existe ou não "
                             "permite o acesso.")
                  .arg(QDir::toNativeSeparators(semPasta)));
  }
  // a writer dropped before Conclui() leaves the old file as it was
  GravaArquivo(Caminho(), "antigo");
  {
    // The writer is destroyed at the closing brace without Conclui(), so the old content must stay
    // and no other file may be left in the folder.
    TEscritorCsv escritor(Caminho());
    escritor.EscreveLinha({TCelula(QStringLiteral("novo"))});
  }
  EXPECT_EQ(LeArquivo(Caminho()), QByteArray("antigo"));
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList({QStringLiteral("lista.csv")}));
}

TEST_F(CsvPlanilha, ArquivoQueNaoExiste) {
  const QString caminho = Caminho(QStringLiteral("sumiu.csv"));
  try {
    // A missing file must end in EPlanilha with the path, not in an empty list of rows.
    TLeitorCsv::DoArquivo(caminho);
    FAIL() << "leu um arquivo que não existe";
  } catch (const EPlanilha& erro) {
    EXPECT_EQ(erro.Mensagem(), QStringLiteral("Não foi possível ler o arquivo %1: o arquivo não existe.")
                                   .arg(QDir::toNativeSeparators(caminho)));
  }
}
