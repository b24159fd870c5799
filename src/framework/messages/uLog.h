#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTime>
#include <memory>

#include "uTexto.h"

class QTextEdit;

// The coloured, box-drawn message log of the main window, on a rich-text box that it does not own.
// Every line also goes to a plain-text mirror, which is what a saved log file holds.
class TLog {
 public:
  // `diretorioPrograma` is where "Logs" lies; empty means the program's (TLocais::DiretorioEstado: beside
  // the program file in a portable tree, the user's state directory when installed).
  explicit TLog(QTextEdit* RichEdit, const QString& diretorioPrograma = QString());
  ~TLog();
  TLog(const TLog&) = delete;
  TLog& operator=(const TLog&) = delete;

  void Branco();
  void Linha();
  void Espaco();
  void Cabecalho(const QString& Texto, bool MsgAguarde);
  void NumeroRegistros(int N);
  void Rodape(int NumeroRegistros, const QTime& Tempo);
  QString Salvar();   // creates every missing level of the directory
  QString Inserir();  // creates only the last level ("Logs")
  void Clear();

  int MaxLargura() const { return FMaxLargura; }
  void DefineMaxLargura(int v) { FMaxLargura = v; }
  int MaxAltura() const { return FMaxAltura; }
  void DefineMaxAltura(int v) { FMaxAltura = v; }
  QColor CorPadrao() const { return FCorPadrao; }
  void DefineCorPadrao(QColor cor);
  int FontSize() const { return FFontSize; }
  void DefineFontSize(int pontos);
  TTexto& Texto() { return *FTexto; }
  const QStringList& LtLog() const { return FLtLog; }

 private:
  void Acrescenta(const QString& exibida, const QString& espelho);
  QString Grava(bool todosOsNiveis);

  QTextEdit* FRichEdit;
  QString FDiretorioPrograma;
  QStringList FLtLog;
  int FMaxAltura = 100;
  int FMaxLargura = 80;
  QColor FCorPadrao = QColor(0, 128, 192);
  int FFontSize = 11;
  std::unique_ptr<TTexto> FTexto;
};

// The one log of the process: set by the main window while it exists, empty otherwise.
extern TLog* LogMensagens;
