#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

#include "uCelula.h"

class QXmlStreamReader;
class TArquivoZip;
class TEstilosXlsx;

// Reads one worksheet of an XLSX file into rows of cells in their kinds: texts (shared, inline or
// with rich runs), exact amounts, whole numbers (those in a general or whole-number format; a
// logical cell gives 1 or 0), dates (numbers in a date format). A number that four decimal places
// cannot hold comes as a text holding the number as written, for the caller to decide. Each cell
// stands in its column: columns skipped in the file become empty cells, and a row ends at its last
// value. A damaged file, or one of another kind, raises EPlanilha at once; what is read is bounded
// (TamanhoMaximo per part of the file, CelulasMaximas in all).
class TLeitorXlsx {
 public:
  static constexpr qint64 TamanhoMaximo = qint64{200} << 20;
  static constexpr qint64 CelulasMaximas = 2'000'000;

  // The first worksheet, or the one named `aba`.
  explicit TLeitorXlsx(const QString& caminho, const QString& aba = {});

  const QStringList& Abas() const { return FAbas; }  // the names of all worksheets, in order
  const std::vector<std::vector<TCelula>>& Linhas() const { return FLinhas; }

 private:
  struct TCelulaXml;

  void Le(const TArquivoZip& zip, const QString& aba);
  QString ArquivoDaAba(const TArquivoZip& zip, const QString& aba);
  void LeTextos(const QByteArray& xml);
  void LeAba(const QByteArray& xml, const TEstilosXlsx& estilos);
  TCelulaXml LeCelula(QXmlStreamReader& leitor);
  TCelula Celula(const TCelulaXml& xml, const TEstilosXlsx& estilos) const;
  TCelula Numero(QStringView texto, int estilo, const TEstilosXlsx& estilos) const;
  void Coloca(qint64 linha, qint64 coluna, TCelula celula);

  QString FCaminho;
  QStringList FAbas;
  QStringList FTextos;  // the shared strings
  bool FSistema1904 = false;
  qint64 FCelulas = 0;
  std::vector<std::vector<TCelula>> FLinhas;
};
