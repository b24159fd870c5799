/*
 * Checks the printed output of price lists by writing real PDFs and reading them back with the
 * external pdftotext and pdfinfo programs, which must therefore be on the path. GravaPdf is
 * checked for its text, for a page count equal to TPaginacaoLista's, for its metadata, and for
 * failing paths, which must give an error text and leave no file. ImprimeLista is checked against
 * a QPrinter whose paper and page range set the layout and which pages come out.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>

#include "uAmbienteTeste.h"
#include "uImpressaoLista.h"
#include "uListasExemplo.h"
#include "uPaginacaoLista.h"

namespace {

QString Executa(const QString& programa, const QStringList& argumentos) {
  QProcess processo;
  processo.start(programa, argumentos);
  // A timeout after 30 s or a non-zero exit records a failure without stopping the test, and
  // returns empty so the text checks that follow fail too.
  if (!processo.waitForFinished(30000) || processo.exitCode() != 0) {
    ADD_FAILURE() << programa.toStdString() << " failed: " << processo.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(processo.readAllStandardOutput());
}

QString TextoDoPdf(const QString& arquivo) {
  // -layout keeps each row's columns on one line, and "-" sends the text to standard output, which
  // Executa returns.
  return Executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
}

}  // namespace

TEST(PdfLista, GravaAsPaginasComoSeImprimem) {
  teste::TDiretorioTemporario dir;
  const QString arquivo = dir.Arquivo(QStringLiteral("Tabela_00001.pdf"));
  const TListaPrecos lista = TListasExemplo::Demonstracao();
  // The expected page count comes from the same paginator that lays out the file.
  const int paginas = TPaginacaoLista(lista).QuantidadePaginas();
  ASSERT_GE(paginas, 2);
  QString erro;
  ASSERT_TRUE(GravaPdf(lista, arquivo, &erro)) << erro.toStdString();
  // Success must leave the error text empty.
  EXPECT_TRUE(erro.isEmpty());

  const QString texto = TextoDoPdf(arquivo);
  for (const QString& esperado :
       {QStringLiteral("COMERCIAL EXEMPLO LTDA"), QStringLiteral("Tabela de Preços 00001 - TABELA VAREJO"),
        QStringLiteral("CNPJ: 12.345.678/0001-95"), QStringLiteral("Data: 13/12/2026"),
        QStringLiteral("Cliente 000123 - LOJAS BOA VISTA LTDA"), QStringLiteral("1.234,50"),
        QStringLiteral("Marca 01 - PRIMAVERA"), QStringLiteral("Sem marca"), QStringLiteral("Preço (R$)"),
        QStringLiteral("Página 1 de %1").arg(paginas), QStringLiteral("Página %1 de %1").arg(paginas),
        QStringLiteral("Total geral")})
    EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString();
  // the description too long for its column is cut with an ellipsis, never printed whole
  EXPECT_TRUE(texto.contains(QStringLiteral("CONJUNTO MOLETOM FLANELADO")));
  // The cut-off end of the description must not appear anywhere.
  EXPECT_FALSE(texto.contains(QStringLiteral("ALGODAO ORGANICO")));
  EXPECT_TRUE(texto.contains(QStringLiteral("…")));
  // every row once, every page in the file
  EXPECT_EQ(texto.count(QStringLiteral("COMERCIAL EXEMPLO LTDA")), paginas);
  const QString info = Executa(QStringLiteral("pdfinfo"), {arquivo});
  // The trailing \n makes the page count match exactly, so for example "12" cannot pass for an
  // expected 2.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(paginas))))
      << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Tabela de Preços\\n"))));
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Tabela de Preços 00001"))));
  // Hidden entries are listed too, so a leftover hidden temporary file would make this fail.
  EXPECT_EQ(QDir(dir.Caminho()).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("Tabela_00001.pdf")});
}

TEST(PdfLista, CaminhoSemGravacaoDaMensagemENaoDeixaArquivo) {
  teste::TDiretorioTemporario dir;
  QDir(dir.Caminho()).mkdir(QStringLiteral("pasta"));
  // Two failing paths: a missing folder, and a name taken by a folder. The empty reason is
  // contained in any text, so the second case checks only the common prefix.
  const std::vector<std::pair<QString, QString>> casos = {
      {dir.Arquivo(QStringLiteral("nao_existe/lista.pdf")), QStringLiteral("a pasta não existe")},
      {dir.Arquivo(QStringLiteral("pasta")), QStringLiteral("")},  // the name is taken by a folder
  };
  for (const auto& [caminho, motivo] : casos) {
    QString erro;
    EXPECT_FALSE(GravaPdf(TListasExemplo::DuasMarcas(), caminho, &erro)) << caminho.toStdString();
    EXPECT_TRUE(erro.startsWith(
        QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\": ").arg(QFileInfo(caminho).fileName())))
        << erro.toStdString();
    EXPECT_TRUE(erro.contains(motivo)) << erro.toStdString();
    // No file may exist at the failed path.
    EXPECT_FALSE(QFileInfo(caminho).isFile());
  }
  // nothing left behind, not even a temporary file
  EXPECT_EQ(QDir(dir.Caminho()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("pasta")});
  EXPECT_TRUE(QDir(dir.Arquivo(QStringLiteral("pasta")))
                  .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// On a printer the list is laid out on the printer's paper (here Letter, at the printer's resolution)
// and only the range of pages asked for comes out.
TEST(PdfLista, ImpressoraRecebeAsPaginasPedidasNoSeuPapel) {
  teste::TDiretorioTemporario dir;
  const QString arquivo = dir.Arquivo(QStringLiteral("impressora.pdf"));
  // HighResolution lays out at the printer's resolution rather than the screen's.
  QPrinter impressora(QPrinter::HighResolution);
  impressora.setOutputFormat(QPrinter::PdfFormat);
  impressora.setOutputFileName(arquivo);
  impressora.setPageSize(QPageSize(QPageSize::Letter));
  impressora.setPrintRange(QPrinter::PageRange);
  // Only pages 2 to 3 should come out.
  impressora.setFromTo(2, 3);
  QString erro;
  ASSERT_TRUE(ImprimeLista(TListasExemplo::Demonstracao(), impressora, &erro)) << erro.toStdString();
  TFormatoPagina carta;
  // The expected pagination uses Letter in millimetres, with the other format fields at their
  // defaults.
  carta.TamanhoMm = QPageSize(QPageSize::Letter).size(QPageSize::Millimeter);
  const int paginas = TPaginacaoLista(TListasExemplo::Demonstracao(), carta).QuantidadePaginas();
  ASSERT_GE(paginas, 3);
  const QString texto = TextoDoPdf(arquivo);
  EXPECT_FALSE(texto.contains(QStringLiteral("Página 1 de")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Página 2 de %1").arg(paginas)));
  EXPECT_TRUE(texto.contains(QStringLiteral("Página 3 de %1").arg(paginas)));
  // Two pages printed means the header line appears twice.
  EXPECT_EQ(texto.count(QStringLiteral("COMERCIAL EXEMPLO LTDA")), 2);
  const QString info = Executa(QStringLiteral("pdfinfo"), {arquivo});
  // 612 x 792 points is Letter (8.5 x 11 inches) at 72 points per inch.
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts"))))
      << info.toStdString();
}
