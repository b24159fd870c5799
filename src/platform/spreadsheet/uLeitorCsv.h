#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

#include "uMoeda.h"

// Reads a CSV a salesperson edited, whatever saved it: UTF-8 with or without a BOM, or Windows-1252
// (what a spreadsheet program in Brazil saves as "CSV (separado por vírgulas)"); fields separated by
// ";", TAB or ",", as the first line shows; quoted fields as RFC 4180 has them, line breaks within
// included. Each row comes as its texts; a blank line as an empty row, so rows keep their places.
class TLeitorCsv {
 public:
  static constexpr qint64 TamanhoMaximo = qint64{200} << 20;

  explicit TLeitorCsv(const QByteArray& conteudo);
  // EPlanilha when the file cannot be read or is larger than TamanhoMaximo.
  static TLeitorCsv DoArquivo(const QString& caminho);

  QChar Separador() const { return FSeparador; }
  bool Windows1252() const { return FWindows1252; }  // the bytes were not UTF-8
  const std::vector<QStringList>& Linhas() const { return FLinhas; }

  // An amount typed by a person, exactly: Brazilian "1.234,56", "1234,56", "R$ 1.234,56", "-12,5" or
  // plain "1234.56". Nothing for an empty or malformed text, or one with more than four decimal
  // places that are not zeros.
  static std::optional<TMoeda> LeValor(QStringView texto);

 private:
  static QString Decodifica(const QByteArray& bytes, bool& windows1252);
  static QChar DetectaSeparador(QStringView texto);
  void Interpreta(QStringView texto);
  void FechaCampo(QString& campo, QStringList& linha);

  QChar FSeparador = u';';
  bool FWindows1252 = false;
  std::vector<QStringList> FLinhas;
};
