/*
 * Reads named entries of a zip file through minizip's unz API. The constructor opens the archive
 * and the destructor closes it. Contem locates an entry and makes it minizip's current entry, and
 * Le relies on that. Le then opens the entry, reads it in 64 KiB chunks up to the given maximum,
 * and closes it while checking the result. Faults raise std::runtime_error as "<nome>: <defeito>".
 */
#include "uArquivoZip.h"

#include <unzip.h>

#include <QFile>
#include <algorithm>
#include <stdexcept>

namespace {

constexpr int SemDiferencaDeCaixa = 2;              // minizip's iCaseSensitivity
// Caps the initial reserve at 16 MiB, because the entry's stated size may be false.
constexpr qint64 ReservaMaxima = qint64{16} << 20;  // a size the entry's header claims is not trusted further

}  // namespace

TArquivoZip::TArquivoZip(const QString& caminho) : FZip(unzOpen64(QFile::encodeName(caminho).constData())) {
  if (!FZip) throw std::runtime_error("not a zip file (no central directory)");
}

TArquivoZip::~TArquivoZip() { unzClose(FZip); }

void TArquivoZip::Falha(const QString& nome, const char* defeito) const {
  throw std::runtime_error(nome.toStdString() + ": " + defeito);
}

bool TArquivoZip::Contem(const QString& nome) const {
  return unzLocateFile(FZip, nome.toUtf8().constData(), SemDiferencaDeCaixa) == UNZ_OK;
}

QByteArray TArquivoZip::Le(const QString& nome, qint64 maximo) const {
  // Contem leaves the found entry current, and the info, open and read calls below act on it.
  if (!Contem(nome)) Falha(nome, "entry missing");
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(FZip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
    Falha(nome, "bad entry header");
  if (info.uncompressed_size > static_cast<ZPOS64_T>(maximo)) Falha(nome, "entry larger than the limit");
  if (unzOpenCurrentFile(FZip) != UNZ_OK) Falha(nome, "entry cannot be opened");
  QByteArray dados;
  dados.reserve(static_cast<qsizetype>(std::min<qint64>(info.uncompressed_size, ReservaMaxima)));
  char bloco[1 << 16];
  int lidos;
  // the size in the header may lie: the limit holds for what actually comes out
  while ((lidos = unzReadCurrentFile(FZip, bloco, sizeof bloco)) > 0 && dados.size() + lidos <= maximo)
    dados.append(bloco, lidos);
  // The entry is closed before any failure is reported; the close result carries the checksum
  // outcome.
  const int fim = unzCloseCurrentFile(FZip);
  if (lidos < 0) Falha(nome, "damaged compressed data");
  if (lidos > 0) Falha(nome, "entry larger than the limit");
  if (fim != UNZ_OK) Falha(nome, "checksum mismatch");
  return dados;
}
