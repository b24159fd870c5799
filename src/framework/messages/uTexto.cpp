/*
 * Writes log lines into a QTextEdit and mirrors each one, as plain text, in the FLtLog list. A
 * framed line is '|', then the content padded with spaces to FMaxLargura - 1 characters, then '|'.
 * Simples, Colorido and Link first trim the display and the list to FMaxAltura - 1 lines;
 * Centralizado and Sublinhado append without trimming. Colorido writes at the caret, and the other
 * writers write at the end of the document.
 */
#include "uTexto.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

#include "uRotinas.h"

namespace {

void InsereColorido(QTextCursor& c, const QString& texto, QColor cor) {
  // A fresh format, so nothing of the previous piece (a link's underline) carries over.
  QTextCharFormat f;
  f.setForeground(cor);
  c.insertText(texto, f);
}

void RemovePrimeiraLinha(QTextEdit* e) {
  QTextCursor c(e->document()->firstBlock());
  c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
  c.removeSelectedText();
}

}  // namespace

TTexto::TTexto(QTextEdit* RichEdit, int MaxAltura, int MaxLargura, QStringList* LtLog, QColor CorPadrao)
    : FRichEdit(RichEdit),
      FMaxAltura(MaxAltura),
      FMaxLargura(MaxLargura),
      FLtLog(LtLog),
      FCorPadrao(CorPadrao) {}

QString TTexto::Centra(const QString& texto, int largura) { return FormataTexto(texto, largura, 'C'); }

int TTexto::LinhasExibidas(const QTextEdit* RichEdit) {
  const QTextDocument* d = RichEdit->document();
  const int blocos = d->blockCount();
  // After "a\n" the document holds two blocks, the second one empty, so this gives 1.
  return d->lastBlock().text().isEmpty() ? blocos - 1 : blocos;
}

void TTexto::AcrescentaExibida(QTextEdit* RichEdit, const QString& linha) {
  QTextCursor c(RichEdit->document());
  c.movePosition(QTextCursor::End);
  // The line takes the editor's current text colour, which Colorido sets back to FCorPadrao.
  InsereColorido(c, linha + '\n', RichEdit->textColor());
  RichEdit->setTextCursor(c);
}

QString TTexto::Moldura(const QString& conteudo) const {
  // With FMaxLargura 10 and "abc", falta is 6 and the result "|abc      |" has 11 characters;
  // content longer than FMaxLargura - 1 gets no padding and pushes the closing bar out.
  const int falta = FMaxLargura - 1 - int(conteudo.size());
  return '|' + conteudo + QString(std::max(falta, 0), ' ') + '|';
}

void TTexto::AcrescentaLinha(const QString& linha) {
  AcrescentaExibida(FRichEdit, linha);
  FLtLog->append(linha);
}

void TTexto::LimitaLinhas() {
  // Room for the line about to be written, so the display and the mirror keep the last FMaxAltura.
  const int limite = std::max(FMaxAltura - 1, 0);
  while (LinhasExibidas(FRichEdit) > limite) RemovePrimeiraLinha(FRichEdit);
  while (FLtLog->size() > limite) FLtLog->removeFirst();
  // Lets pending events, such as the editor's repaint, run before the next line is written.
  QApplication::processEvents();
}

void TTexto::Colorido(const QStringList& Textos, const QVector<QColor>& Cores) {
  LimitaLinhas();
  QTextCursor c = FRichEdit->textCursor();
  InsereColorido(c, "|", FCorPadrao);
  QString conteudo;
  for (int i = 0; i < Textos.size(); ++i) {
    const QString peca = Textos[i] + ' ';
    InsereColorido(c, peca, i < Cores.size() ? Cores[i] : FCorPadrao);
    conteudo += peca;
  }
  const QString linha = Moldura(conteudo);
  // Everything after the coloured pieces, which is the padding and the closing bar, goes in the
  // default colour, so the display shows the same framed line the log keeps.
  InsereColorido(c, linha.mid(1 + conteudo.size()) + '\n', FCorPadrao);
  FRichEdit->setTextCursor(c);
  FRichEdit->setTextColor(FCorPadrao);
  FLtLog->append(linha);
}

// The labels "Erro   : ", "Atenção: " and "Ok     : " are all nine characters long, so the
// messages line up.
void TTexto::Erro(const QString& V) { Colorido({"Erro   : " + V}, {QColor(255, 0, 0)}); }

void TTexto::Atencao(const QString& V) {
  Colorido({QString::fromUtf8("Atenção: ") + V}, {QColor(255, 128, 64)});
}

void TTexto::Ok(const QString& V) { Colorido({"Ok     : " + V + " com sucesso"}, {QColor(0, 128, 0)}); }

void TTexto::Simples(const QString& V) {
  LimitaLinhas();
  AcrescentaLinha(Moldura(V));
}

void TTexto::Centralizado(const QString& V) { AcrescentaLinha('|' + Centra(V, FMaxLargura - 1) + '|'); }

void TTexto::Sublinhado(const QString& V) {
  AcrescentaLinha(Moldura(V));
  AcrescentaLinha(Moldura(QString(V.size(), '-')));
}

void TTexto::Link(const QString& V) {
  LimitaLinhas();
  // "http://" in white, invisible on the white box, so the address shows as a plain link.
  QTextCursor c(FRichEdit->document());
  c.movePosition(QTextCursor::End);
  QTextCharFormat ancora;
  ancora.setAnchor(true);
  ancora.setAnchorHref("http://" + V);
  ancora.setForeground(Qt::white);
  c.insertText("http://", ancora);
  ancora.setForeground(FCorPadrao);
  ancora.setFontUnderline(true);
  c.insertText(V, ancora);
  InsereColorido(c, "\n", FCorPadrao);
  FRichEdit->setTextCursor(c);
  FLtLog->append(Moldura(V));
}
