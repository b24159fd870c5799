/*
 * Checks the XLSX writer and reader end to end. A sheet written by TEscritorXlsx is read back by
 * TLeitorXlsx, and the written package's XML is searched for styles, frozen panes and column
 * widths. Hand-built packages show how the reader handles shared strings, styles, skipped cells
 * and sheets found by name. TNumeroXlsx and TDataExcel are checked on their conversions alone, and
 * damaged files, missing sheets and failed writes are checked for the EPlanilha message each one
 * gives. ListaDeExemplo is the common sample, and every file lives in the fixture's temporary
 * directory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "uDataExcel.h"
#include "uEPlanilha.h"
#include "uEscritorXlsx.h"
#include "uLeitorXlsx.h"
#include "uNumeroXlsx.h"
#include "uPlanilhaTeste.h"

using namespace PlanilhaTeste;

namespace {

// Dereferences the optional from TMoeda::DeTexto without checking it, so only literals that parse
// as amounts are passed in.
TMoeda Valor(const char* texto) { return *TMoeda::DeTexto(QString::fromLatin1(texto)); }

// Builds the text from a UTF-16 literal, so accented and typographic characters reach the cell
// without any 8-bit conversion.
TCelula Texto(const char16_t* texto) { return TCelula(QString::fromUtf16(texto)); }

TDataHora Dia(int ano, int mes, int dia) { return TDataHora::DeQDate(QDate(ano, mes, dia)); }

// Packs the hard cases into one sheet: a name with ':' and '/', accented titles, and texts with
// leading zeros, a leading '=', a line break and XML's special characters. It also has amounts at
// four places and at 15 digits, a row one cell short, empty cells, and amounts typed into the
// Inteiro and Data columns.
TPlanilha ListaDeExemplo() {
  TPlanilha planilha;
  planilha.Nome = QStringLiteral("Tabela 001: Atacado/Varejo");
  planilha.Titulos = {QStringLiteral("Comércio Ação Ltda"), QStringLiteral("Tabela 001 - Atacado")};
  // Only the first column is given a width, and the heading test finds it written as 10.7109375.
  planilha.Colunas = {{QStringLiteral("Código"), TFormatoCelula::Texto, 10},
                      {QStringLiteral("Descrição"), TFormatoCelula::Texto, 0},
                      {QStringLiteral("Preço"), TFormatoCelula::Valor, 0},
                      {QStringLiteral("Caixa"), TFormatoCelula::Inteiro, 0},
                      {QStringLiteral("Validade"), TFormatoCelula::Data, 0}};
  planilha.Linhas = {
      {Texto(u"0001"), Texto(u"Pão de açúcar ção"), TCelula(Valor("9.2")), TCelula(std::int64_t{12}),
       TCelula(Dia(2026, 12, 31))},
      {Texto(u"0002"), TCelula(), TCelula(Valor("0.0001")), TCelula(), TCelula(Dia(1999, 1, 31))},
      {Texto(u"=1+1"), Texto(u"duas\nlinhas"), TCelula(Valor("99999999999.9999")), TCelula(std::int64_t{-7})},
      {Texto(u"0004"), Texto(u"€ “aspas” <&>"), TCelula(Valor("-1234567.89")), TCelula(std::int64_t{0}),
       TCelula(Dia(2026, 2, 28))},
      {TCelula(), TCelula(), TCelula(Valor("10")), TCelula(Valor("0.1")), TCelula(Valor("0.3"))},
  };
  return planilha;
}

// Rows with a value in a spreadsheet's last column only: the columns before it count as empty cells.
QByteArray LinhasNaUltimaColuna(int linhas) {
  QByteArray xml;
  // XFD is the last column, number 16,384. With 130 rows the sheet spans 130 × 16,384 = 2,129,920
  // cells, which the CelulasDemais case expects the reader to refuse.
  for (int l = 1; l <= linhas; ++l)
    xml += QStringLiteral("<row><c r=\"XFD%1\"><v>1</v></c></row>").arg(l).toUtf8();
  return xml;
}

// Each test gets its own QTemporaryDir, which is removed with the fixture, so files from one test
// never meet another. Caminho names a file inside it, lista.xlsx unless told otherwise.
class XlsxPlanilha : public ::testing::Test {
 protected:
  QString Caminho(const QString& nome = QStringLiteral("lista.xlsx")) const { return FDir.filePath(nome); }
  QTemporaryDir FDir;
};

}  // namespace

// What the writer puts in a file the reader gives back in its kinds: titles, heading, then the rows.
TEST_F(XlsxPlanilha, VoltaComoFoiGravada) {
  const TPlanilha planilha = ListaDeExemplo();
  TEscritorXlsx::Grava(Caminho(), planilha);
  const TLeitorXlsx leitor(Caminho());
  // Each ':' and '/' in the sheet name becomes a space. So "Tabela 001: Atacado/Varejo" comes back
  // as "Tabela 001  Atacado Varejo", with two spaces where ": " was.
  EXPECT_EQ(leitor.Abas(), QStringList({QStringLiteral("Tabela 001  Atacado Varejo")}));
  // The file opens with one row per title, each a single cell, then the heading row. The empty
  // third vector is filled with the column titles on the next line.
  std::vector<std::vector<TCelula>> esperadas = {
      {TCelula(planilha.Titulos[0])}, {TCelula(planilha.Titulos[1])}, {}};
  for (const auto& coluna : planilha.Colunas) esperadas.back().emplace_back(coluna.Titulo);
  // The reader gives rows back without their trailing empty cells, so the written rows are
  // compared in that form.
  for (const auto& linha : planilha.Linhas) esperadas.push_back(SemVaziasNoFim(linha));
  // ASSERT rather than EXPECT, so the loop never indexes past the rows the reader returned.
  ASSERT_EQ(leitor.Linhas().size(), esperadas.size());
  for (std::size_t l = 0; l < esperadas.size(); ++l)
    EXPECT_EQ(leitor.Linhas()[l], esperadas[l]) << "linha " << l;
}

// Titles and heading in bold, the panes frozen below the heading, each column's format for what
// is typed into it later.
TEST_F(XlsxPlanilha, CabecalhoEmNegritoEPainelCongelado) {
  TEscritorXlsx::Grava(Caminho(), ListaDeExemplo());
  // Reads the first worksheet's XML straight out of the zip, to see exactly what the writer
  // stored.
  const QString aba = QString::fromUtf8(Parte(Caminho(), QStringLiteral("xl/worksheets/sheet1.xml")));
  // Three rows stay fixed above the split (the two titles and the heading), so scrolling starts at
  // A4, the first data row.
  EXPECT_TRUE(aba.contains(QStringLiteral("ySplit=\"3\" topLeftCell=\"A4\"")));
  EXPECT_TRUE(aba.contains(QStringLiteral("state=\"frozen\"")));
  // Takes the style index from a cell's s attribute. It gives an empty string when the cell is
  // present without one, and "?" when the cell is not found at all.
  const auto estilo = [&](const QString& celula) {
    const auto achado =
        QRegularExpression(QStringLiteral("<c r=\"%1\"( s=\"(\\d+)\")?").arg(celula)).match(aba);
    return achado.hasMatch() ? achado.captured(2) : QStringLiteral("?");
  };
  // A1 holds the first title and E3 the last heading cell, so one shared index ties titles and
  // heading to the same bold style.
  EXPECT_EQ(estilo(QStringLiteral("A1")), estilo(QStringLiteral("E3")));
  // A4 is plain text in a Texto column and must carry no s attribute at all.
  EXPECT_EQ(estilo(QStringLiteral("A4")), QString());
  const QString estilos = QString::fromUtf8(Parte(Caminho(), QStringLiteral("xl/styles.xml")));
  EXPECT_TRUE(estilos.contains(QStringLiteral("<b/>")));
  // The currency format sits inside an XML attribute, so its quotes are written as &quot;.
  EXPECT_TRUE(estilos.contains(QStringLiteral("formatCode=\"&quot;R$ &quot;#,##0.00\"")));
  EXPECT_TRUE(estilos.contains(QStringLiteral("formatCode=\"dd/mm/yyyy\"")));
  EXPECT_TRUE(aba.contains(QStringLiteral("<col min=\"1\" max=\"1\" width=\"10.7109375\"")));
}

TEST_F(XlsxPlanilha, LarguraPeloMaiorValor) {
  TPlanilha planilha;
  planilha.Colunas = {{QStringLiteral("Descrição")}, {QStringLiteral("Preço"), TFormatoCelula::Valor}, {}};
  // Column 0's 100 letters go past LarguraMaxima, so that is its width. In column 1 the widest
  // shown value is the negative amount in currency form. Column 2 has no title and holds only "7",
  // so it stays at LarguraMinima.
  planilha.Linhas = {{TCelula(QString(100, u'x')), TCelula(Valor("-1234567.89")), TCelula(std::int64_t{7})},
                     {TCelula(QStringLiteral("curta\nsegunda linha")), TCelula(Valor("1"))}};
  EXPECT_EQ(TEscritorXlsx::LarguraCalculada(planilha, 0), TEscritorXlsx::LarguraMaxima);
  EXPECT_EQ(TEscritorXlsx::LarguraCalculada(planilha, 1), 18.0);  // "-R$ 1.234.567,89" and 2
  EXPECT_EQ(TEscritorXlsx::LarguraCalculada(planilha, 2), TEscritorXlsx::LarguraMinima);
}

// A file as a spreadsheet program writes it: shared strings with rich runs and phonetic guides, inline
// strings, logical and error cells, columns and rows skipped, dates by built-in and own formats,
// numbers with 17 significant digits or an exponent, the worksheet found by name through an absolute
// relationship.
TEST_F(XlsxPlanilha, LeComoUmaPlanilhaEscreve) {
  // The workbook binds the relationships namespace to the prefix "rel" and lists Capa before
  // Preços.
  const QByteArray livro =
      "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:rel=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><workbookPr/"
      "><sheets>"
      "<sheet name=\"Capa\" sheetId=\"1\" rel:id=\"rId1\"/><sheet name=\"Preços\" sheetId=\"2\" "
      "rel:id=\"rId2\"/>"
      "</sheets></workbook>";
  // The relationships come in reverse order and point at the sheets two ways: rId2 by a path
  // absolute from the package root, rId1 by one relative to xl/. Both must resolve into
  // xl/worksheets.
  const QByteArray relacoes =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId2\" Type=\"worksheet\" Target=\"/xl/worksheets/precos.xml\"/>"
      "<Relationship Id=\"rId1\" Type=\"worksheet\" Target=\"worksheets/capa.xml\"/></Relationships>";
  // Shared strings by index: 0 is plain. 1 is two rich runs, "Pre" and "ço " with its trailing
  // space kept by xml:space, plus a phonetic guide that must not join the text. 2 holds the escape
  // _x000D_ for a carriage return. 3 is empty.
  const QByteArray textos =
      "<sst><si><t>Código</t></si><si><r><rPr><b/></rPr><t>Pre</t></r><r><t xml:space=\"preserve\">ço "
      "</t></r>"
      "<rPh><t>ignorado</t></rPh></si><si><t>a_x000D_b</t></si><si><t></t></si></sst>";
  // Cells index cellXfs, not cellStyleXfs. Index 1 is built-in format 14, a date; 2 is a custom
  // date with a locale prefix; 3 is a custom currency; 4 is built-in format 1, whole numbers.
  const QByteArray estilos =
      "<styleSheet><numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"[$-416]d/m/yyyy\"/>"
      "<numFmt numFmtId=\"165\" formatCode=\"&quot;R$ &quot;#,##0.00\"/></numFmts>"
      "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
      "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
      "<xf numFmtId=\"1\"/></cellXfs></styleSheet>";
  // Row 2 is absent and the last row has no r attribute. In row 3 only B3 carries a reference, and
  // the cells after it take the next columns in turn. D1 is styled but empty, so it is dropped as
  // a trailing empty cell.
  const QByteArray precos =
      "<worksheet><sheetData>"
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>1</v></c><c r=\"D1\" "
      "s=\"3\"/></row>"
      "<row r=\"3\"><c r=\"B3\" t=\"inlineStr\"><is><t>inline</t></is></c><c t=\"b\"><v>1</v></c>"
      "<c t=\"e\"><v>#N/D</v></c><c s=\"3\"><v>12</v></c><c><v>12</v></c><c s=\"4\"><v>7</v></c></row>"
      "<row><c r=\"A4\" s=\"1\"><v>46387</v></c><c r=\"B4\" s=\"2\"><v>46387.5</v></c>"
      "<c r=\"C4\"><v>9.1999999999999993</v></c><c r=\"D4\" s=\"3\"><v>1.5E-2</v></c>"
      "<c r=\"E4\"><v>1.2345E-2</v></c><c r=\"F4\" t=\"s\"><v>2</v></c><c r=\"G4\" t=\"s\"><v>3</v></c>"
      "<c r=\"H4\" t=\"str\"><f>A1</f><v>Código</v></c></row>"
      "</sheetData></worksheet>";
  // The package has no content-types part, so reading needs only the workbook, its relationships
  // and the parts they name.
  GravaZip(Caminho(), {{QStringLiteral("xl/workbook.xml"), livro},
                       {QStringLiteral("xl/_rels/workbook.xml.rels"), relacoes},
                       {QStringLiteral("xl/sharedStrings.xml"), textos},
                       {QStringLiteral("xl/styles.xml"), estilos},
                       {QStringLiteral("xl/worksheets/capa.xml"), "<worksheet><sheetData/></worksheet>"},
                       {QStringLiteral("xl/worksheets/precos.xml"), precos}});
  // Capa's sheetData is empty, so an empty result shows that Capa was the sheet read.
  EXPECT_TRUE(TLeitorXlsx(Caminho()).Linhas().empty());  // the first worksheet unless told
  // The name is given in lower case ("preços" against "Preços") and still finds the sheet.
  const TLeitorXlsx leitor(Caminho(), QStringLiteral("preços"));
  EXPECT_EQ(leitor.Abas(), QStringList({QStringLiteral("Capa"), QStringLiteral("Preços")}));
  // In row 3 the logical 1 becomes the integer 1, the error keeps its text, 12 under the currency
  // style is an amount, and both the unstyled 12 and the 7 under format 1 become integers. In row
  // 4, 46387 under a date format is 31 December 2026, and 46387.5 keeps its half day. The unstyled
  // 9.1999999999999993 becomes the amount 9.2, while 1.2345E-2 would need six places and stays
  // text. Shared string 3 gives an empty cell, and H4's formula gives its cached value.
  const std::vector<std::vector<TCelula>> esperadas = {
      {Texto(u"Código"), TCelula(), Texto(u"Preço ")},
      {},
      {TCelula(), Texto(u"inline"), TCelula(std::int64_t{1}), Texto(u"#N/D"), TCelula(Valor("12")),
       TCelula(std::int64_t{12}), TCelula(std::int64_t{7})},
      {TCelula(Dia(2026, 12, 31)), TCelula(TDataHora(46387.5)), TCelula(Valor("9.2")),
       TCelula(Valor("0.015")), Texto(u"1.2345E-2"), Texto(u"a\rb"), TCelula(), Texto(u"Código")}};
  ASSERT_EQ(leitor.Linhas().size(), esperadas.size());
  for (std::size_t l = 0; l < esperadas.size(); ++l)
    EXPECT_EQ(leitor.Linhas()[l], esperadas[l]) << "linha " << l;
}

// The number as the XML writes it, exactly; at 15 significant digits when it has more (a double's
// noise); nothing when four places cannot hold it.
TEST_F(XlsxPlanilha, NumeroExatoDoXml) {
  struct Caso {
    const char* texto;
    const char* esperado;  // nullptr: not an amount
  };
  // "9.1999999999999993" has 17 significant digits; rounded to 15 it is 9.20000000000000, so 9.2,
  // and "0.99999999999999999" rounds to 1 the same way. "12.34567" has only seven digits, so it is
  // not rounded and its five places are refused. "1.2345E-2" is 0.012345, which needs six places.
  // 922337203685477 is the largest whole amount accepted here, and one more is refused.
  const Caso casos[] = {{"12.5", "12.5"},
                        {"-3", "-3"},
                        {"1.2345E-2", nullptr},
                        {"1.2345E+1", "12.345"},
                        {"1.5e+3", "1500"},
                        {"0.0001", "0.0001"},
                        {"1E-4", "0.0001"},
                        {"9.1999999999999993", "9.2"},
                        {"9.199999999999999", "9.2"},
                        {"0.30000000000000004", "0.3"},
                        {"0.99999999999999999", "1"},
                        {"-1234567.8899999999", "-1234567.89"},
                        {"99999999999.9999", "99999999999.9999"},
                        {"922337203685477", "922337203685477"},
                        {"0.00000", "0"},
                        {"12.34567", nullptr},
                        {"922337203685478", nullptr},
                        {"1E+400", nullptr},
                        {"1E-400", nullptr},
                        {"", nullptr},
                        {"-", nullptr},
                        {"1e", nullptr},
                        {"1.2.3", nullptr},
                        {"abc", nullptr},
                        {"0x10", nullptr}};
  for (const auto& c : casos) {
    const auto valor = TNumeroXlsx::Valor(QString::fromLatin1(c.texto));
    if (!c.esperado) {
      EXPECT_FALSE(valor) << c.texto;
      continue;
    }
    // ASSERT before dereferencing, so a missing value ends the case instead of reading an empty
    // optional.
    ASSERT_TRUE(valor) << c.texto;
    EXPECT_EQ(*valor, Valor(c.esperado)) << c.texto;
  }
}

// Excel's serial days: ours from 1 March 1900, one day apart before it (Excel counts a 29 February
// 1900), from 1 January 1904 in a workbook of the 1904 system.
TEST_F(XlsxPlanilha, DiasDoExcel) {
  struct Caso {
    double serial;
    bool sistema1904;
    QDate dia;
  };
  // Serial 1 is 1 January 1900 and 59 is 28 February. 61 is 1 March, because serial 60 is Excel's
  // 29 February. For the same date the two systems are 46387 − 44925 = 1462 days apart.
  const Caso casos[] = {{1, false, QDate(1900, 1, 1)},  {59, false, QDate(1900, 2, 28)},
                        {61, false, QDate(1900, 3, 1)}, {46387, false, QDate(2026, 12, 31)},
                        {0, true, QDate(1904, 1, 1)},   {44925, true, QDate(2026, 12, 31)}};
  for (const auto& c : casos) {
    EXPECT_EQ(TDataExcel::DeSerial(c.serial, c.sistema1904).ParaQDate(), c.dia) << c.serial;
    // Serial takes no system flag, so the conversion back is checked for the 1900 system only.
    if (!c.sistema1904) EXPECT_EQ(TDataExcel::Serial(TDataHora::DeQDate(c.dia)), c.serial) << c.serial;
  }
}

// Whatever is wrong with the file, one message for a person, at once.
TEST_F(XlsxPlanilha, ArquivoDanificado) {
  // A good file is written first; its bytes are what the Truncado and AbaEstragada cases damage.
  TEscritorXlsx::Grava(Caminho(QStringLiteral("boa.xlsx")), ListaDeExemplo());
  const QByteArray boa = LeArquivo(Caminho(QStringLiteral("boa.xlsx")));
  const QByteArray aba = "<worksheet><sheetData>%1</sheetData></worksheet>";
  // Builds the smallest package the reader walks: the workbook, its relationships and one sheet
  // whose sheetData takes the given cells, with no shared strings or styles part.
  const auto comAba = [&](const QByteArray& celulas) {
    return TPartes{{QStringLiteral("xl/workbook.xml"),
                    "<workbook><sheets><sheet name=\"A\" r:id=\"r1\"/></sheets></workbook>"},
                   {QStringLiteral("xl/_rels/workbook.xml.rels"),
                    "<Relationships><Relationship Id=\"r1\" Target=\"worksheets/a.xml\"/></Relationships>"},
                   {QStringLiteral("xl/worksheets/a.xml"), QByteArray(aba).replace("%1", celulas)}};
  };
  struct Caso {
    const char* nome;
    std::function<void(const QString&)> faz;
  };
  // Truncado keeps only the first half of the file. TextoCompartilhadoInexistente asks for string
  // 3 when there is no shared strings part. XFE is column 16,385, one past XFD. ColunaForaDoLimite
  // puts a cell with no reference right after XFD1, so it would fall in column 16,385. Row 1048577
  // is one past the format's 1,048,576 rows.
  const Caso casos[] = {
      {"BytesQuaisquer", [](const QString& c) { GravaArquivo(c, QByteArray(5000, '\x5A')); }},
      {"Vazio", [](const QString& c) { GravaArquivo(c, QByteArray()); }},
      {"Truncado", [&](const QString& c) { GravaArquivo(c, boa.left(boa.size() / 2)); }},
      {"AbaEstragada",
       [&](const QString& c) {
         // Overwrites 40 bytes starting 60 bytes after the first place the sheet's part name
         // appears in the file. The damage therefore lands just after that entry's name, not at
         // either end of the file.
         GravaArquivo(c, QByteArray(boa).replace(boa.indexOf("xl/worksheets/sheet1.xml") + 60, 40,
                                                 QByteArray(40, 'x')));
       }},
      {"ZipSemLivro",
       [](const QString& c) {
         // A readable zip whose only part is not a workbook.
         GravaZip(c, {{QStringLiteral("leia.txt"), "oi"}});
       }},
      {"LivroSemAbas",
       [](const QString& c) {
         // The workbook part exists but names no sheet.
         GravaZip(c, {{QStringLiteral("xl/workbook.xml"), "<workbook/>"}});
       }},
      {"XmlQuebrado", [&](const QString& c) { GravaZip(c, comAba("<row><c r=\"A1\"><v>1</v></row>")); }},
      {"TextoCompartilhadoInexistente",
       [&](const QString& c) { GravaZip(c, comAba("<row><c t=\"s\"><v>3</v></c></row>")); }},
      {"ReferenciaForaDoLimite",
       [&](const QString& c) { GravaZip(c, comAba("<row><c r=\"XFE1\"><v>1</v></c></row>")); }},
      {"ColunaForaDoLimite",
       [&](const QString& c) { GravaZip(c, comAba("<row><c r=\"XFD1\"/><c><v>1</v></c></row>")); }},
      {"LinhaForaDoLimite", [&](const QString& c) { GravaZip(c, comAba("<row r=\"1048577\"/>")); }},
      {"CelulasDemais", [&](const QString& c) { GravaZip(c, comAba(LinhasNaUltimaColuna(130))); }},
  };
  // Each case gets a file named after it, so the expected message can carry that name.
  for (const auto& caso : casos) {
    const QString caminho = Caminho(QStringLiteral("%1.xlsx").arg(QLatin1String(caso.nome)));
    caso.faz(caminho);
    try {
      TLeitorXlsx leitor(caminho);
      // The constructor returning at all is a failure; the row count is reported to show what it
      // read.
      ADD_FAILURE() << caso.nome << ": leu " << leitor.Linhas().size() << " linhas";
    } catch (const EPlanilha& erro) {
      // The message names only the file, as %1.xlsx, and the technical cause goes to Detalhe,
      // which must not be empty.
      EXPECT_EQ(
          erro.Mensagem(),
          QStringLiteral("O arquivo %1.xlsx não é uma planilha XLSX legível.").arg(QLatin1String(caso.nome)))
          << caso.nome;
      EXPECT_FALSE(erro.Detalhe().isEmpty()) << caso.nome;
    }
  }
}

TEST_F(XlsxPlanilha, AbaOuArquivoQueNaoExiste) {
  TEscritorXlsx::Grava(Caminho(), ListaDeExemplo());
  // Returns the message of the EPlanilha thrown, or an empty string when the reader opens without
  // error.
  const auto mensagem = [](const QString& caminho, const QString& aba) {
    try {
      TLeitorXlsx leitor(caminho, aba);
    } catch (const EPlanilha& erro) {
      return erro.Mensagem();
    }
    return QString();
  };
  // Unlike the damaged-file message, these messages carry the full path in the platform's
  // separators.
  EXPECT_EQ(mensagem(Caminho(), QStringLiteral("Outra")),
            QStringLiteral("O arquivo %1 não tem a aba \"Outra\".").arg(QDir::toNativeSeparators(Caminho())));
  const QString sumiu = Caminho(QStringLiteral("sumiu.xlsx"));
  EXPECT_EQ(mensagem(sumiu, {}), QStringLiteral("Não foi possível ler o arquivo %1: o arquivo não existe.")
                                     .arg(QDir::toNativeSeparators(sumiu)));
}

// A failed write leaves the file that was there as it was, and nothing beside it.
TEST_F(XlsxPlanilha, FalhaNaoDeixaMeioArquivo) {
  GravaArquivo(Caminho(), "antigo");
  TPlanilha planilha = ListaDeExemplo();
  // 40,000 letters is more than the 32,767 a cell can hold, so this write must fail.
  planilha.Linhas.push_back({TCelula(QString(40000, u'x'))});
  try {
    TEscritorXlsx::Grava(Caminho(), planilha);
    FAIL() << "gravou um texto maior do que uma célula comporta";
  } catch (const EPlanilha& erro) {
    EXPECT_EQ(erro.Mensagem(),
              QStringLiteral("Não foi possível gravar o arquivo %1: um texto passa do tamanho "
                             "que uma célula comporta (32.767 letras).")
                  .arg(QDir::toNativeSeparators(Caminho())));
  }
  // The earlier content, "antigo", is still there after the failed write.
  EXPECT_EQ(LeArquivo(Caminho()), QByteArray("antigo"));
  const QString semPasta = FDir.filePath(QStringLiteral("nao-existe/lista.xlsx"));
  // Writing into a folder that does not exist fails as well.
  EXPECT_THROW(TEscritorXlsx::Grava(semPasta, ListaDeExemplo()), EPlanilha);
  // Only lista.xlsx is left in the directory, so neither failed write left a temporary or partial
  // file beside it.
  EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList({QStringLiteral("lista.xlsx")}));
}
