#pragma once
#include <QFileDevice>
#include <QString>

#include "uETabPrecos.h"

// What went wrong with a spreadsheet or CSV file, for a person: the file and the fault in plain
// Portuguese. What the system or the file library said goes to the detail (the technical log).
class EPlanilha : public ETabPrecos {
 public:
  using ETabPrecos::ETabPrecos;

  // "Não foi possível gravar o arquivo <caminho>: <motivo>."
  static EPlanilha Gravacao(const QString& caminho, const QString& motivo, const QString& detalhe);
  static EPlanilha Gravacao(const QString& caminho, const QFileDevice& arquivo);
  // "Não foi possível ler o arquivo <caminho>: <motivo>."
  static EPlanilha Leitura(const QString& caminho, const QString& motivo, const QString& detalhe = {});
  static EPlanilha Leitura(const QString& caminho, const QFileDevice& arquivo);
  // A file that is there but holds no readable spreadsheet: damaged, cut short or of another kind.
  static EPlanilha Ilegivel(const QString& caminho, const QString& detalhe);

  // The reason for a failed file operation, in a person's words.
  static QString Motivo(QFileDevice::FileError erro);
};
