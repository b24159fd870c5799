/*
 * Builds and reads files for the spreadsheet tests through minizip, TArquivoZip and QFile. Every
 * failure throws std::runtime_error, which keeps a test's own setup going wrong apart from the
 * EPlanilha thrown by the code under test.
 */
#include "uPlanilhaTeste.h"

#include <zip.h>

#include <QFile>
#include <stdexcept>

#include "uArquivoZip.h"

namespace PlanilhaTeste {

void GravaZip(const QString& caminho, const TPartes& partes) {
  // APPEND_STATUS_CREATE starts a new archive at the path instead of adding to an existing one.
  zipFile zip = zipOpen64(QFile::encodeName(caminho).constData(), APPEND_STATUS_CREATE);
  if (!zip) throw std::runtime_error("zipOpen64");
  for (const auto& [nome, dados] : partes) {
    zip_fileinfo info{};
    if (zipOpenNewFileInZip64(zip, nome.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                              Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) != ZIP_OK ||
        zipWriteInFileInZip(zip, dados.constData(), static_cast<unsigned>(dados.size())) != ZIP_OK ||
        zipCloseFileInZip(zip) != ZIP_OK)
      throw std::runtime_error("zip entry");
  }
  // zipClose writes the archive's central directory; without it the zip cannot be opened.
  if (zipClose(zip, nullptr) != ZIP_OK) throw std::runtime_error("zipClose");
}

QByteArray Parte(const QString& caminho, const QString& parte) {
  return TArquivoZip(caminho).Le(parte, qint64{1} << 26);
}

QByteArray LeArquivo(const QString& caminho) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) throw std::runtime_error("open " + caminho.toStdString());
  return arquivo.readAll();
}

void GravaArquivo(const QString& caminho, const QByteArray& dados) {
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(dados) != dados.size())
    throw std::runtime_error("write " + caminho.toStdString());
}

// Only trailing empty cells are removed; empty cells between values stay.
std::vector<TCelula> SemVaziasNoFim(std::vector<TCelula> linha) {
  while (!linha.empty() && linha.back().Vazia()) linha.pop_back();
  return linha;
}

}  // namespace PlanilhaTeste
