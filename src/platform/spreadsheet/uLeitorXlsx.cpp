/*
 * Reads one worksheet of an XLSX file into rows of TCelula, numbered from 1 as in the file. The
 * constructor first checks that the file opens, then Le finds the sheet's part and the 1904 date
 * setting, reads the shared strings, and reads the sheet with its styles. That order matters:
 * cells refer to shared strings by index and need FSistema1904 for dates. Parse failures raise
 * std::runtime_error through Defeito, and the constructor turns those and out-of-memory into
 * EPlanilha::Ilegivel. Rows, columns, total cells and the size of each part are capped.
 */
#include "uLeitorXlsx.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <cmath>
#include <new>
#include <stdexcept>

#include "uArquivoZip.h"
#include "uDataExcel.h"
#include "uEPlanilha.h"
#include "uEstilosXlsx.h"
#include "uNumeroXlsx.h"

namespace {

constexpr qint64 LinhasMaximas = 1'048'576;  // a spreadsheet's own limits
constexpr qint64 ColunasMaximas = 16'384;
constexpr double SerialMaximo = 2'958'465;  // 31 December 9999

// Throws runtime_error so the constructor can report it as an unreadable file.
[[noreturn]] void Defeito(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

void Confere(const QXmlStreamReader& leitor, const QString& parte) {
  if (leitor.hasError()) Defeito(parte + QStringLiteral(": ") + leitor.errorString());
}

// Spreadsheets write a control character in a text as _xHHHH_ (and a literal "_x" as _x005F_x).
QString SemEscapes(const QString& texto) {
  // Most texts have no escape, so they are returned untouched.
  if (!texto.contains(QStringLiteral("_x"))) return texto;
  QString limpo;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    bool ok = false;
    const QStringView escape = QStringView(texto).mid(i, 7);
    // Worked example: in "A_x000D_B", at i = 1 the window "_x000D_" reads hex 000D, a carriage
    // return is added and i skips the rest, giving "A\rB"; "_x005F_x" yields "_" and then a
    // literal "x".
    const ushort codigo = escape.size() == 7 && escape.startsWith(u"_x") && escape.endsWith(u'_')
                              ? escape.mid(2, 4).toUShort(&ok, 16)
                              : 0;
    if (ok) {
      limpo += QChar(codigo);
      i += 6;
    } else {
      limpo += texto[i];
    }
  }
  return limpo;
}

// The text of a shared or inline string (<si>, <is>): its <t>, or its runs' <t> joined; phonetic
// guides (<rPh>) are not part of the text. Ends on the element's end.
QString TextoDoItem(QXmlStreamReader& leitor) {
  QString texto;
  // A run's <t> is read by the nested call; any other child, such as <rPh>, is skipped whole so
  // its text stays out.
  while (leitor.readNextStartElement()) {
    if (leitor.name() == u"t")
      texto += SemEscapes(leitor.readElementText());
    else if (leitor.name() == u"r")
      texto += TextoDoItem(leitor);
    else
      leitor.skipCurrentElement();
  }
  return texto;
}

// "C12" into column 3, row 12; false when malformed or beyond a spreadsheet's limits.
bool LeReferencia(QStringView referencia, qint64& linha, qint64& coluna) {
  qsizetype i = 0;
  coluna = 0;
  // The loop stops once the column passes the limit, so a long run of letters cannot overflow;
  // "AB3" gives 1 * 26 + 2 = 28.
  for (; i < referencia.size() && referencia[i].isLetter() && coluna <= ColunasMaximas; ++i)
    coluna = coluna * 26 + (referencia[i].toUpper().unicode() - u'A' + 1);
  bool ok = false;
  // A reference with no digits fails here, since an empty string is not a number.
  linha = referencia.mid(i).toLongLong(&ok);
  return ok && coluna >= 1 && coluna <= ColunasMaximas && linha >= 1 && linha <= LinhasMaximas;
}

QString ResolveAlvo(const QString& alvo) {
  // Targets are relative to xl/ unless they start at the package root, e.g.
  // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", and cleanPath folds any "../".
  return QDir::cleanPath(alvo.startsWith(u'/') ? alvo.mid(1) : QStringLiteral("xl/") + alvo);
}

}  // namespace

struct TLeitorXlsx::TCelulaXml {
  // Coluna is likewise 0 when the cell has no reference; LeAba then counts from the previous cell.
  qint64 Linha = 0;  // 0: not given
  qint64 Coluna = 0;
  QString Tipo;
  int Estilo = 0;
  QString Valor;
};

TLeitorXlsx::TLeitorXlsx(const QString& caminho, const QString& aba) : FCaminho(caminho) {
  {
    // Opening it here first means a missing or locked file is reported as a read error with the
    // system's reason, not as an unreadable archive.
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) throw EPlanilha::Leitura(caminho, arquivo);
  }
  try {
    const TArquivoZip zip(caminho);
    Le(zip, aba);
  } catch (const std::runtime_error& erro) {
    throw EPlanilha::Ilegivel(caminho, QString::fromStdString(erro.what()));
  } catch (const std::bad_alloc&) {
    throw EPlanilha::Ilegivel(caminho, QStringLiteral("out of memory"));
  }
}

void TLeitorXlsx::Le(const TArquivoZip& zip, const QString& aba) {
  const QString arquivoAba = ArquivoDaAba(zip, aba);
  const QString textos = QStringLiteral("xl/sharedStrings.xml"), estilos = QStringLiteral("xl/styles.xml");
  // Shared strings are optional: a workbook may hold only numbers or inline texts.
  if (zip.Contem(textos)) LeTextos(zip.Le(textos, TamanhoMaximo));
  LeAba(zip.Le(arquivoAba, TamanhoMaximo),
        zip.Contem(estilos) ? TEstilosXlsx(zip.Le(estilos, TamanhoMaximo)) : TEstilosXlsx());
}

// The worksheets' names and the part that holds the one asked for, through the workbook's
// relationships.
QString TLeitorXlsx::ArquivoDaAba(const TArquivoZip& zip, const QString& aba) {
  QXmlStreamReader livro(zip.Le(QStringLiteral("xl/workbook.xml"), TamanhoMaximo));
  QStringList relacoes;
  // readNext returns Invalid on malformed XML, which ends the loop; Confere then reports the
  // error.
  while (livro.readNext() != QXmlStreamReader::Invalid && !livro.atEnd()) {
    if (!livro.isStartElement()) continue;
    const auto atributos = livro.attributes();
    if (livro.name() == u"workbookPr")
      FSistema1904 = atributos.value(QLatin1String("date1904")) == u"1" ||
                     atributos.value(QLatin1String("date1904")) == u"true";
    if (livro.name() != u"sheet") continue;
    FAbas.append(atributos.value(QLatin1String("name")).toString());
    relacoes.append(QString());
    // The relationship id is matched by its local name, so any namespace prefix works.
    for (const auto& atributo : atributos)  // r:id, whatever prefix the file gives its namespace
      if (atributo.name() == u"id") relacoes.last() = atributo.value().toString();
  }
  Confere(livro, QStringLiteral("workbook"));
  if (FAbas.isEmpty()) Defeito(QStringLiteral("workbook without worksheets"));
  qsizetype indice = 0;
  if (!aba.isEmpty()) {
    // An empty name selects the first sheet; otherwise the first sheet whose name matches
    // regardless of case.
    for (indice = 0; indice < FAbas.size() && FAbas[indice].compare(aba, Qt::CaseInsensitive) != 0;) ++indice;
    if (indice == FAbas.size())
      throw EPlanilha(
          QStringLiteral("O arquivo %1 não tem a aba \"%2\".").arg(QDir::toNativeSeparators(FCaminho), aba));
  }
  QXmlStreamReader rels(zip.Le(QStringLiteral("xl/_rels/workbook.xml.rels"), TamanhoMaximo));
  // The sheet's r:id is looked up among the relationships, and its Target names the part.
  while (rels.readNext() != QXmlStreamReader::Invalid && !rels.atEnd())
    if (rels.isStartElement() && rels.name() == u"Relationship" &&
        rels.attributes().value(QLatin1String("Id")) == relacoes[indice])
      return ResolveAlvo(rels.attributes().value(QLatin1String("Target")).toString());
  Confere(rels, QStringLiteral("workbook relationships"));
  // Defeito never returns, so the function cannot end without a part.
  Defeito(QStringLiteral("worksheet part not found"));
}

void TLeitorXlsx::LeTextos(const QByteArray& xml) {
  QXmlStreamReader leitor(xml);
  while (leitor.readNext() != QXmlStreamReader::Invalid && !leitor.atEnd()) {
    if (!leitor.isStartElement() || leitor.name() != u"si") continue;
    // Shared strings count against the same cap as cells.
    if (FTextos.size() >= CelulasMaximas) Defeito(QStringLiteral("too many shared strings"));
    FTextos.append(TextoDoItem(leitor));
  }
  Confere(leitor, QStringLiteral("shared strings"));
}

void TLeitorXlsx::LeAba(const QByteArray& xml, const TEstilosXlsx& estilos) {
  QXmlStreamReader leitor(xml);
  qint64 linha = 0, coluna = 0;
  while (leitor.readNext() != QXmlStreamReader::Invalid && !leitor.atEnd()) {
    if (!leitor.isStartElement()) continue;
    if (leitor.name() == u"row") {
      bool ok = false;
      const qint64 r = leitor.attributes().value(QLatin1String("r")).toLongLong(&ok);
      // A row without r follows the previous one: after row 4, an unnumbered row is 5.
      linha = ok ? r : linha + 1;
      // Column counting restarts with each row.
      coluna = 0;
      if (linha < 1 || linha > LinhasMaximas) Defeito(QStringLiteral("row number out of range"));
    } else if (leitor.name() == u"c") {
      const TCelulaXml celula = LeCelula(leitor);
      if (celula.Linha > 0) linha = celula.Linha;
      // A cell without r takes the column after the previous cell in its row.
      coluna = celula.Coluna > 0 ? celula.Coluna : coluna + 1;
      if (coluna > ColunasMaximas) Defeito(QStringLiteral("column number out of range"));
      // A cell before any <row> goes to row 1.
      Coloca(std::max<qint64>(linha, 1), coluna, Celula(celula, estilos));
    }
  }
  Confere(leitor, QStringLiteral("worksheet"));
}

TLeitorXlsx::TCelulaXml TLeitorXlsx::LeCelula(QXmlStreamReader& leitor) {
  TCelulaXml celula;
  const auto atributos = leitor.attributes();
  const auto referencia = atributos.value(QLatin1String("r"));
  // A missing reference is allowed; only a present but malformed one fails.
  if (!referencia.isEmpty() && !LeReferencia(referencia, celula.Linha, celula.Coluna))
    Defeito(QStringLiteral("bad cell reference ") + referencia.left(20).toString());
  celula.Tipo = atributos.value(QLatin1String("t")).toString();
  // A missing or non-numeric style reads as 0.
  celula.Estilo = atributos.value(QLatin1String("s")).toInt();
  while (leitor.readNextStartElement()) {
    if (leitor.name() == u"v")
      celula.Valor = leitor.readElementText();
    else if (leitor.name() == u"is")
      celula.Valor = TextoDoItem(leitor);
    else
      leitor.skipCurrentElement();  // the formula and extensions: its value is in <v>
  }
  return celula;
}

TCelula TLeitorXlsx::Celula(const TCelulaXml& xml, const TEstilosXlsx& estilos) const {
  if (xml.Tipo == u"s") {
    bool ok = false;
    const qsizetype indice = xml.Valor.toLongLong(&ok);
    if (!ok || indice < 0 || indice >= FTextos.size()) Defeito(QStringLiteral("shared string out of range"));
    // An empty shared string gives an empty cell, which Coloca then skips.
    return FTextos[indice].isEmpty() ? TCelula() : TCelula(FTextos[indice]);
  }
  // For every type other than a shared string, no value means an empty cell.
  if (xml.Valor.isEmpty()) return {};
  if (xml.Tipo == u"inlineStr" || xml.Tipo == u"str" || xml.Tipo == u"e") return TCelula(xml.Valor);
  // A boolean becomes the integer 1 or 0.
  if (xml.Tipo == u"b") return TCelula(std::int64_t{xml.Valor.trimmed() == u"1"});
  if (xml.Tipo == u"d") {
    const auto data = TDataHora::DeTextoIso(xml.Valor);
    // An ISO date that does not parse is kept as its text.
    return data ? TCelula(*data) : TCelula(xml.Valor);
  }
  return Numero(xml.Valor, xml.Estilo, estilos);
}

TCelula TLeitorXlsx::Numero(QStringView texto, int estilo, const TEstilosXlsx& estilos) const {
  const auto tipo = estilos.Numero(estilo);
  if (tipo == TEstilosXlsx::TNumero::Data) {
    bool ok = false;
    const double serial = texto.toDouble(&ok);
    // fabs keeps negative serials within the same bound; out-of-range serials fall through and are
    // read as plain numbers.
    if (ok && std::fabs(serial) <= SerialMaximo) return TCelula(TDataExcel::DeSerial(serial, FSistema1904));
  }
  const auto valor = TNumeroXlsx::Valor(texto);
  // A value that is not a decimal number is kept as text.
  if (!valor) return TCelula(texto.toString());
  const bool inteiro = tipo == TEstilosXlsx::TNumero::Geral || tipo == TEstilosXlsx::TNumero::Inteiro;
  // Worked example: "12" in a general style is exactly 12 * Escala raw, so it becomes the integer
  // 12; "12.5", or any value in a style such as "0.00", stays an amount.
  if (inteiro && valor->Bruto() % TMoeda::Escala == 0)
    return TCelula(std::int64_t{valor->Bruto() / TMoeda::Escala});
  return TCelula(*valor);
}

void TLeitorXlsx::Coloca(qint64 linha, qint64 coluna, TCelula celula) {
  // Empty cells are not placed, so rows grow only as far as their last filled cell.
  if (celula.Vazia()) return;
  if (linha > qint64(FLinhas.size())) {
    // The count includes the empty slots that resizing creates: the first cell at row 3, column 5
    // of an empty sheet adds 3 for the rows and then 5 for that row's cells, 8 in all.
    FCelulas += linha - qint64(FLinhas.size());
    if (FCelulas > CelulasMaximas) Defeito(QStringLiteral("too many cells"));
    FLinhas.resize(linha);
  }
  auto& celulas = FLinhas[linha - 1];
  if (coluna > qint64(celulas.size())) {
    FCelulas += coluna - qint64(celulas.size());
    if (FCelulas > CelulasMaximas) Defeito(QStringLiteral("too many cells"));
    celulas.resize(coluna);
  }
  celulas[coluna - 1] = std::move(celula);
}
