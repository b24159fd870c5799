#pragma once
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringView>
#include <vector>

#include "uCelula.h"
#include "uPlanilha.h"

// Writes rows to a CSV file the way a spreadsheet program in Brazil opens it by a double click:
// UTF-8 with a BOM, ";" between fields, "," before decimals and no thousands separator, amounts
// with two places (up to four when the amount has them), dates dd/MM/yyyy, lines ended by CRLF.
// The file appears whole at Conclui(): until then, or when anything fails, the file on disk
// stays as it was.
class TEscritorCsv {
 public:
  // EPlanilha when the file cannot be created.
  explicit TEscritorCsv(const QString& caminho);

  void EscreveLinha(const std::vector<TCelula>& celulas);
  void Conclui();  // EPlanilha when the file cannot be written

  // The heading (the columns' titles) and the rows of `planilha`; its title lines stay out, so the
  // file reads back as a table.
  static void Grava(const QString& caminho, const TPlanilha& planilha);

  // One field as it is written, quoted when it holds a separator, a quote or a line break.
  static QString Campo(const TCelula& celula);
  // Whether a spreadsheet program would take the text for a formula, or it starts with the
  // apostrophe that guards one. The writer then puts an apostrophe before it (and the reader takes
  // exactly one away), so a file from outside cannot run a formula on a salesperson's machine.
  static bool PrecisaGuarda(QStringView texto);

 private:
  void Descarrega();

  QString FCaminho;
  QSaveFile FArquivo;
  QByteArray FPendente;
};
