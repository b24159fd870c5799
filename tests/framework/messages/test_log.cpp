/*
 * Tests TLog, which writes framed lines into a QTextEdit and keeps a mirror list of them in
 * LtLog(), and also tests the Windows-1252 encoder used when the log is saved. Each test builds
 * its own QTextEdit and TLog and writes through Texto() or the line helpers. It then checks the
 * plain text shown, the mirror, the colours read from the document's fragments, or the bytes of
 * the saved file. Exibidas and CorEm read the box back for the assertions.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "uAmbienteTeste.h"
#include "uCodigo1252.h"
#include "uLog.h"

namespace {

// Splits the box's plain text into display lines. The empty piece left by a final newline is
// dropped, so one written line counts as one entry.
QStringList Exibidas(const QTextEdit& e) {
  QStringList l = e.toPlainText().split('\n');
  if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
  return l;
}

// Colour of the character at `coluna` of display line `linha`.
QColor CorEm(const QTextEdit& e, int linha, int coluna) {
  // Walks the fragments of the block for display line `linha` and returns the foreground colour of
  // the fragment that covers `coluna`. A column past the end gets an invalid QColor.
  QTextBlock b = e.document()->findBlockByNumber(linha);
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    // Fragment positions count from the start of the document, so subtracting the block's position
    // turns them into column offsets within the line.
    const int ini = f.position() - b.position();
    if (coluna >= ini && coluna < ini + f.length()) return f.charFormat().foreground().color();
  }
  return QColor();
}

}  // namespace

TEST(Log, LinhaDeErroTemLarguraECores) {
  QTextEdit caixa;
  TLog log(&caixa);
  log.Texto().Erro("A");
  // "|Erro   : A" is 11 characters, plus 69 spaces and the closing bar, for 81 in all: the framed
  // width the other tests also expect.
  const QString esperada = "|Erro   : A" + QString(69, ' ') + "|";
  ASSERT_EQ(Exibidas(caixa), QStringList{esperada});
  EXPECT_EQ(log.LtLog(), QStringList{esperada});
  const QColor azul(0, 128, 192), vermelho(255, 0, 0);
  // The frame and the padding are blue, and the label and text are red. Column 11 is the first
  // space after "A" and is still red, column 12 starts the blue padding, and column 80 is the
  // closing bar.
  EXPECT_EQ(CorEm(caixa, 0, 0), azul);
  EXPECT_EQ(CorEm(caixa, 0, 1), vermelho);
  EXPECT_EQ(CorEm(caixa, 0, 11), vermelho);  // the space after the text
  EXPECT_EQ(CorEm(caixa, 0, 12), azul);
  EXPECT_EQ(CorEm(caixa, 0, 80), azul);
}

TEST(Log, FormatosDasLinhas) {
  QTextEdit caixa;
  TLog log(&caixa);
  const QString longo(90, 'x');
  // An empty `espelho` means the mirror holds the same text as the display. Linha is the one case
  // where they differ: it shows '+' corners but mirrors '|'.
  const struct {
    std::function<void()> escreve;
    QString exibida, espelho;
  } casos[] = {
      {[&] { log.Texto().Atencao("a"); }, QString::fromUtf8("|Atenção: a ") + QString(68, ' ') + "|", ""},
      {[&] { log.Texto().Ok("Gravado"); }, "|Ok     : Gravado com sucesso " + QString(50, ' ') + "|", ""},
      {[&] { log.Texto().Simples("abc"); }, "|abc" + QString(76, ' ') + "|", ""},
      {[&] { log.Texto().Simples(longo); }, "|" + longo + "|", ""},
      {[&] { log.Texto().Centralizado("ab"); }, "|" + QString(38, ' ') + "ab" + QString(39, ' ') + "|", ""},
      {[&] { log.Linha(); }, "+" + QString(79, '-') + "+", "|" + QString(79, '-') + "|"},
      {[&] { log.Espaco(); }, "|" + QString(79, ' ') + "|", ""},
      {[&] { log.NumeroRegistros(7); }, QString::fromUtf8("Número de registros: 7"), ""},
      {[&] { log.Branco(); }, "", ""},
  };
  // Clear runs before each case, so the case's writer produces the only line. The 90-character
  // Simples line is kept whole, with no padding and no cut.
  for (const auto& c : casos) {
    log.Clear();
    c.escreve();
    ASSERT_EQ(Exibidas(caixa).size(), 1);
    EXPECT_EQ(Exibidas(caixa)[0], c.exibida);
    EXPECT_EQ(log.LtLog()[0], c.espelho.isEmpty() ? c.exibida : c.espelho);
  }
}

TEST(Log, RodapeCabecalhoESublinhado) {
  QTextEdit caixa;
  TLog log(&caixa);
  // The record count is padded to four digits (12 becomes 0012) and the time is shown as hh:mm:ss.
  // A separator line and a blank line follow, for three lines in all.
  log.Rodape(12, QTime(0, 1, 5));
  const QStringList r = Exibidas(caixa);
  ASSERT_EQ(r.size(), 3);
  EXPECT_EQ(r[0],
            QString::fromUtf8("|Número de registros: 0012 - Tempo gasto: 00:01:05") + QString(30, ' ') + "|");
  EXPECT_EQ(r[0].size(), 81);
  EXPECT_TRUE(r[1].startsWith('+'));
  EXPECT_EQ(r[2], "");

  log.Clear();
  // With the second argument true, the header has five lines, and the fourth carries the wait
  // notice at the same 81-character width.
  log.Cabecalho("Copia", true);
  EXPECT_EQ(Exibidas(caixa).size(), 5);
  EXPECT_TRUE(log.LtLog()[3].contains(QString::fromUtf8("Aguarde essa operação pode levar alguns minutos")));
  EXPECT_EQ(log.LtLog()[3].size(), 81);

  log.Clear();
  // The second line has one dash for each character of the text (six for "Titulo") and is padded
  // like the first.
  log.Texto().Sublinhado("Titulo");
  EXPECT_EQ(Exibidas(caixa),
            QStringList({"|Titulo" + QString(73, ' ') + "|", "|------" + QString(73, ' ') + "|"}));
}

TEST(Log, LimiteDeLinhas) {
  QTextEdit caixa;
  TLog log(&caixa);
  // After 150 writes only the last 100 lines remain, so the first one kept is 51. The mirror is
  // trimmed the same way and starts at the same line.
  for (int i = 1; i <= 150; ++i) log.Texto().Erro(QString::number(i));
  const QStringList l = Exibidas(caixa);
  ASSERT_EQ(l.size(), 100);
  EXPECT_TRUE(l.first().startsWith("|Erro   : 51 "));
  EXPECT_TRUE(l.last().startsWith("|Erro   : 150 "));
  EXPECT_EQ(log.LtLog().size(), 100);
  EXPECT_EQ(log.LtLog().first(), l.first());
}

TEST(Log, SalvaEmWindows1252) {
  teste::TDiretorioTemporario dir;
  QTextEdit caixa;
  TLog log(&caixa, dir.Caminho());
  log.Texto().Erro(QString::fromUtf8("ação"));
  log.Linha();
  // Both Salvar and Inserir write into a Logs folder under the root given to the constructor,
  // using a 14-digit name with .txt. The accented letters are stored as single bytes, and each of
  // the two lines ends in CRLF.
  for (bool salvar : {true, false}) {
    const QString caminho = salvar ? log.Salvar() : log.Inserir();
    const QFileInfo info(caminho);
    EXPECT_EQ(info.absolutePath(), QDir(dir.Caminho()).filePath("Logs"));
    EXPECT_TRUE(QRegularExpression("^\\d{14}\\.txt$").match(info.fileName()).hasMatch())
        << info.fileName().toStdString();
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith(QByteArray("|Erro   : a\xE7\xE3o ")));
    EXPECT_TRUE(bytes.endsWith("|\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 2);
    EXPECT_TRUE(bytes.contains("|-----"));
  }
}

TEST(Log, FalhaAoSalvarPropaga) {
  teste::TDiretorioTemporario dir;
  // A plain file named Logs stands where the folder would be created, so both writers must throw
  // runtime_error instead of returning a path.
  QFile bloqueio(dir.Arquivo("Logs"));  // a file where the directory should be
  ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
  bloqueio.close();
  QTextEdit caixa;
  TLog log(&caixa, dir.Caminho());
  EXPECT_THROW(log.Salvar(), std::runtime_error);
  EXPECT_THROW(log.Inserir(), std::runtime_error);
}

TEST(Log, ReferenciaDoProcessoLimpaAoLiberar) {
  QTextEdit caixa;
  auto* log = new TLog(&caixa);
  // Deleting the log that the process-wide LogMensagens points to sets that pointer back to null.
  LogMensagens = log;
  delete log;
  EXPECT_EQ(LogMensagens, nullptr);
}

TEST(Codigo1252, Caracteres) {
  // Each character that Windows-1252 holds, including € and —, becomes one byte. Each character it
  // lacks becomes a single '?', even the emoji, which takes two UTF-16 units.
  EXPECT_EQ(CodificaWindows1252(QString::fromUtf8("ç€Ç—a")), QByteArray("\xE7\x80\xC7\x97"
                                                                        "a"));
  EXPECT_EQ(CodificaWindows1252(QString::fromUtf8("Ω😀")), QByteArray("??"));
}

TEST(Log, LinkNaoContaminaALinhaSeguinte) {
  QTextEdit caixa;
  TLog log(&caixa);
  log.Texto().Link("www.exemplo.com.br");
  log.Texto().Simples("depois");
  ASSERT_EQ(Exibidas(caixa)[0], "http://www.exemplo.com.br");
  EXPECT_EQ(log.LtLog()[0], "|www.exemplo.com.br" + QString(61, ' ') + "|");
  const QTextBlock link = caixa.document()->findBlockByNumber(0);
  EXPECT_EQ(link.begin().fragment().charFormat().anchorHref(), "http://www.exemplo.com.br");
  const QTextBlock depois = caixa.document()->findBlockByNumber(1);
  for (auto it = depois.begin(); !it.atEnd(); ++it) {
    EXPECT_FALSE(it.fragment().charFormat().isAnchor());
    EXPECT_FALSE(it.fragment().charFormat().fontUnderline());
  }
}
