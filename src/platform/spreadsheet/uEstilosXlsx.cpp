/*
 * Reads xl/styles.xml once and turns each cell style into the kind of number it shows, kept in a
 * vector indexed by style number. A single pass collects the workbook's own number formats by id
 * and records, in order, the format id of each xf inside cellXfs. After the pass each recorded id
 * is resolved, the workbook's own format first and the built-in table otherwise. Numero then
 * answers by a cell's "s" attribute.
 */
#include "uEstilosXlsx.h"

#include <QHash>
#include <QXmlStreamReader>
#include <stdexcept>

namespace {

// The attribute as an int; -1 when missing or not a number.
int Inteiro(const QXmlStreamAttributes& atributos, QLatin1String nome) {
  bool ok = false;
  const int valor = atributos.value(nome).toInt(&ok);
  // -1 matches no format of the workbook's own, and Embutido treats it as general.
  return ok ? valor : -1;
}

}  // namespace

TEstilosXlsx::TEstilosXlsx(const QByteArray& xml) {
  QXmlStreamReader leitor(xml);
  QHash<int, TNumero> proprios;  // the workbook's own number formats, by id
  std::vector<int> formatosDosEstilos;
  bool emCellXfs = false;
  while (!leitor.atEnd()) {
    const auto token = leitor.readNext();
    // The flag limits counting to xf elements inside cellXfs; styles.xml also has xf under
    // cellStyleXfs, which a cell's "s" never indexes.
    if (token == QXmlStreamReader::EndElement && leitor.name() == u"cellXfs") emCellXfs = false;
    if (token != QXmlStreamReader::StartElement) continue;
    const auto atributos = leitor.attributes();
    if (leitor.name() == u"numFmt")
      proprios.insert(Inteiro(atributos, QLatin1String("numFmtId")),
                      DoPadrao(atributos.value(QLatin1String("formatCode"))));
    else if (leitor.name() == u"cellXfs")
      emCellXfs = true;
    else if (emCellXfs && leitor.name() == u"xf")
      formatosDosEstilos.push_back(Inteiro(atributos, QLatin1String("numFmtId")));
  }
  if (leitor.hasError()) throw std::runtime_error("styles: " + leitor.errorString().toStdString());
  // Position in the vector is the style index; a workbook's own format overrides a built-in id, so
  // redefining 14 as "0.00" makes it a plain number.
  for (const int id : formatosDosEstilos) FEstilos.push_back(proprios.value(id, Embutido(id)));
}

TEstilosXlsx::TNumero TEstilosXlsx::Numero(int estilo) const {
  // Negative or unknown styles fall back to general rather than failing.
  if (estilo < 0 || estilo >= static_cast<int>(FEstilos.size())) return TNumero::Geral;
  return FEstilos[estilo];
}

// The formats every spreadsheet program knows by number: 0 general, 1 "0", 3 "#,##0", 14-22 dates,
// 45-47 times.
TEstilosXlsx::TNumero TEstilosXlsx::Embutido(int numFmtId) {
  if (numFmtId <= 0) return TNumero::Geral;
  if (numFmtId == 1 || numFmtId == 3) return TNumero::Inteiro;
  if ((numFmtId >= 14 && numFmtId <= 22) || (numFmtId >= 45 && numFmtId <= 47)) return TNumero::Data;
  return TNumero::Outro;
}

TEstilosXlsx::TNumero TEstilosXlsx::DoPadrao(QStringView padrao) {
  // Tested first, so any code that shows a date or time is a date whatever else it holds.
  if (PadraoDeData(padrao)) return TNumero::Data;
  if (padrao == u"0" || padrao == u"#,##0") return TNumero::Inteiro;
  if (padrao.compare(u"General", Qt::CaseInsensitive) == 0) return TNumero::Geral;
  return TNumero::Outro;
}

bool TEstilosXlsx::PadraoDeData(QStringView padrao) {
  if (padrao.compare(u"General", Qt::CaseInsensitive) == 0) return false;
  bool aspas = false, colchete = false;
  for (qsizetype i = 0; i < padrao.size(); ++i) {
    const QChar c = padrao[i];
    // Worked example: in "[h]:mm" the bracketed h is skipped, but the m after it makes the code a
    // date or time.
    if (c == u'"')
      aspas = !aspas;
    else if (aspas)
      continue;
    else if (c == u'\\' || c == u'_' || c == u'*')
      ++i;  // the next character stands for itself
    else if (c == u'[')
      colchete = true;
    else if (c == u']')
      colchete = false;
    else if (!colchete && QStringView(u"dmyhsDMYHS").contains(c))
      return true;
  }
  return false;
}
