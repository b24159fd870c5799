#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

class QTextEdit;

// Writes the single lines of the message log: coloured messages at the caret, framed plain,
// centred and underlined lines, links. It keeps its own copies of the log's settings, taken
// when it is created.
class TTexto {
 public:
  TTexto(QTextEdit* RichEdit, int MaxAltura, int MaxLargura, QStringList* LtLog, QColor CorPadrao);

  // Each of these appends one line (the "write-only properties" of the log's writer).
  void Erro(const QString& V);
  void Atencao(const QString& V);
  void Ok(const QString& V);
  void Colorido(const QStringList& Textos, const QVector<QColor>& Cores);
  void Simples(const QString& V);
  void Centralizado(const QString& V);
  void Sublinhado(const QString& V);
  void Link(const QString& V);

  // Text centred in a width: the left run rounded half to even, the rest on the right.
  static QString Centra(const QString& texto, int largura);
  // Appends one line at the end of the display in its current colour, leaving the caret behind it.
  static void AcrescentaExibida(QTextEdit* RichEdit, const QString& linha);
  // Lines held by the display (the empty block after the last line break does not count).
  static int LinhasExibidas(const QTextEdit* RichEdit);

 private:
  void LimitaLinhas();
  void AcrescentaLinha(const QString& linha);
  QString Moldura(const QString& conteudo) const;

  QTextEdit* FRichEdit;
  int FMaxAltura;
  int FMaxLargura;
  QStringList* FLtLog;
  QColor FCorPadrao;
};
