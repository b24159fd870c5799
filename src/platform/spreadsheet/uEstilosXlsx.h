#pragma once
#include <QByteArray>
#include <QStringView>
#include <vector>

// What the cell styles of a workbook (xl/styles.xml) make of a cell's number: a spreadsheet keeps
// dates as numbers and tells them apart only by the number format of the cell's style.
class TEstilosXlsx {
 public:
  enum class TNumero { Geral, Inteiro, Data, Outro };

  TEstilosXlsx() = default;  // a workbook without styles: every number is general
  // std::runtime_error when the XML is malformed.
  explicit TEstilosXlsx(const QByteArray& xml);

  // The kind of number format of style `estilo` (a cell's "s"); general for an unknown style.
  TNumero Numero(int estilo) const;

  // Whether a format code shows a date or time: it has d, m, y, h or s outside quoted text, escaped
  // characters and [brackets] ("dd/mm/yyyy", "[$-416]d-mmm", but not "\"R$ \"#,##0.00").
  static bool PadraoDeData(QStringView padrao);

 private:
  static TNumero Embutido(int numFmtId);
  static TNumero DoPadrao(QStringView padrao);

  std::vector<TNumero> FEstilos;
};
