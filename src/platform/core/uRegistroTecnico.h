#pragma once
#include <QString>

// The technical log file: what the store said and the statement that failed, for whoever looks
// after the installation, kept apart from the message log that users read. Lines are appended
// with the local date and time; nothing is written until a file is set. When the file passes
// TamanhoMaximo it is renamed with ".1" (replacing the older one) and a new one is started.
class TRegistroTecnico {
 public:
  static constexpr qint64 TamanhoMaximo = 2 * 1024 * 1024;

  static void DefineArquivo(const QString& caminho);  // empty: write nothing
  static QString Arquivo();
  static void Escreve(const QString& texto);
};
