#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

// The blob file (.MB) beside a table: memo, binary, OLE and graphic values that do not fit in the
// record. Opened read-only on the first value that needs it.
class TArquivoBlobParadox {
 public:
  // `arquivoDb` names the table; the .MB is looked for beside it in either case of the extension.
  TArquivoBlobParadox(const QString& arquivoDb, std::uint32_t chave);

  // The `tamanho` bytes of the value whose record points at `posicao` (block position and index).
  QByteArray Le(std::uint32_t posicao, std::uint32_t tamanho);

 private:
  void Abre();
  QByteArray LeTrecho(std::int64_t inicio, std::int64_t tamanho);
  QString Nome() const;

  QString FArquivoDb;
  QString FCaminho;
  std::uint32_t FChave;
  QFile FArquivo;
};
