/*
 * Formats a caller-owned QTextEdit as a boxed message log. Acrescenta writes the shown text to the
 * edit and a mirror text to FLtLog. The mirror differs only for box rules ('+' corners on screen,
 * '|' in the file). TTexto gets the address of the same mirror, so its lines land in the saved
 * file too. Grava writes the mirror to a timestamped file under "Logs" in Windows-1252 with CRLF
 * endings.
 */
#include "uLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTextEdit>
#include <stdexcept>

#include "uCodigo1252.h"
#include "uLocais.h"

// The destructor resets this pointer only when it still points at the log being destroyed.
TLog* LogMensagens = nullptr;

TLog::TLog(QTextEdit* RichEdit, const QString& diretorioPrograma)
    : FRichEdit(RichEdit),
      FDiretorioPrograma(diretorioPrograma.isEmpty() ? TLocais::Atual().DiretorioEstado()
                                                     : diretorioPrograma) {
  QFont fonte("Courier New");
  fonte.setStyleHint(QFont::TypeWriter);
  fonte.setBold(true);
  fonte.setPointSize(FFontSize);
  FRichEdit->setFont(fonte);
  FRichEdit->setCurrentFont(fonte);
  FRichEdit->setTextColor(FCorPadrao);
  FRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FRichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FRichEdit->setLineWrapMode(QTextEdit::NoWrap);
  FRichEdit->setReadOnly(true);
  // Read-only, yet links can be followed and text selected.
  FRichEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                     Qt::LinksAccessibleByMouse);
  // Created last, after the edit is configured. It holds &FLtLog, which stays valid because TLog
  // cannot be copied.
  FTexto = std::make_unique<TTexto>(FRichEdit, FMaxAltura, FMaxLargura, &FLtLog, FCorPadrao);
}

// Destroying any other TLog leaves the active global log in place.
TLog::~TLog() {
  if (LogMensagens == this) LogMensagens = nullptr;
}

// Affects only text appended from now on. Clear reapplies it after emptying the edit.
void TLog::DefineCorPadrao(QColor cor) {
  FCorPadrao = cor;
  FRichEdit->setTextColor(cor);
}

void TLog::DefineFontSize(int pontos) {
  FFontSize = pontos;
  QFont f = FRichEdit->font();
  f.setPointSize(pontos);
  FRichEdit->setFont(f);
  FRichEdit->setFontPointSize(pontos);
}

void TLog::Acrescenta(const QString& exibida, const QString& espelho) {
  TTexto::AcrescentaExibida(FRichEdit, exibida);
  FLtLog.append(espelho);
}

void TLog::Branco() { Acrescenta(QString(), QString()); }

// With a width of 80, this gives 79 dashes between two borders, 81 characters in all. Rodape pads
// its line to the same width.
void TLog::Linha() {
  const QString tracos(FMaxLargura - 1, '-');
  Acrescenta('+' + tracos + '+', '|' + tracos + '|');
}

void TLog::Espaco() {
  const QString l = '|' + QString(FMaxLargura - 1, ' ') + '|';
  Acrescenta(l, l);
}

void TLog::Cabecalho(const QString& Texto, bool MsgAguarde) {
  Branco();
  Linha();
  auto centrada = [&](const QString& t) {
    const QString l = '|' + TTexto::Centra(t, FMaxLargura - 1) + '|';
    Acrescenta(l, l);
  };
  centrada(Texto);
  if (MsgAguarde) centrada(QString::fromUtf8("Aguarde essa operação pode levar alguns minutos"));
  Linha();
}

void TLog::NumeroRegistros(int N) {
  const QString l = QString::fromUtf8("Número de registros: ") + QString::number(N);
  Acrescenta(l, l);
}

// The count is zero-padded to four digits: 37 becomes "0037", while 12345 keeps all five. Example:
// 37 records and 00:01:05 make a 50-character text, which gets 30 spaces and a closing '|' for 81
// characters. A longer text gets no padding.
void TLog::Rodape(int NumeroRegistros, const QTime& Tempo) {
  const QString texto = QString::fromUtf8("|Número de registros: ") +
                        QString("%1").arg(NumeroRegistros, 4, 10, QChar('0')) +
                        " - Tempo gasto: " + Tempo.toString("hh:mm:ss");
  const QString l = texto + QString(std::max(FMaxLargura - int(texto.size()), 0), ' ') + '|';
  Acrescenta(l, l);
  Linha();
  Branco();
}

QString TLog::Grava(bool todosOsNiveis) {
  QDir programa(FDiretorioPrograma);
  const QString pasta = programa.filePath("Logs");
  const bool criada = todosOsNiveis ? QDir().mkpath(pasta) : (QDir(pasta).exists() || programa.mkdir("Logs"));
  if (!criada) throw std::runtime_error(("Não foi possível criar o diretório " + pasta).toStdString());
  // The name has one-second resolution, so two saves in the same second write to the same file,
  // and Truncate keeps only the second.
  const QString nome = QDateTime::currentDateTime().toString("ddMMyyyyhhmmss") + ".txt";
  const QString caminho = QDir(pasta).filePath(nome);
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error(
        ("Não foi possível gravar " + caminho + ": " + arquivo.errorString()).toStdString());
  QByteArray conteudo;
  // Every line, the last included, ends in CRLF. Characters outside the code page become '?'.
  for (const QString& l : FLtLog) conteudo += CodificaWindows1252(l) + "\r\n";
  // A short write or a failing flush is reported like a failed open.
  if (arquivo.write(conteudo) != conteudo.size() || !arquivo.flush())
    throw std::runtime_error(
        ("Não foi possível gravar " + caminho + ": " + arquivo.errorString()).toStdString());
  return QDir::toNativeSeparators(caminho);
}

QString TLog::Salvar() { return Grava(true); }

QString TLog::Inserir() { return Grava(false); }

// Empties the edit and the mirror together, so the next saved file starts with lines added after
// this call.
void TLog::Clear() {
  FRichEdit->clear();
  FRichEdit->setTextColor(FCorPadrao);
  FLtLog.clear();
}
