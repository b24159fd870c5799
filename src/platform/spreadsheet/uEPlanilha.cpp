/*
 * Builds EPlanilha exceptions that pair a Portuguese message for a person with a technical detail.
 * Read and write faults take either an explicit reason or a QFileDevice, whose error code picks
 * the reason through Motivo and whose errorString becomes the detail. Paths in messages use native
 * separators.
 */
#include "uEPlanilha.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Shows the path with the platform's separators, for example backslashes on Windows.
QString Caminho(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

}  // namespace

EPlanilha EPlanilha::Gravacao(const QString& caminho, const QString& motivo, const QString& detalhe) {
  return EPlanilha(QStringLiteral("Não foi possível gravar o arquivo %1: %2.").arg(Caminho(caminho), motivo),
                   detalhe);
}

EPlanilha EPlanilha::Gravacao(const QString& caminho, const QFileDevice& arquivo) {
  return Gravacao(caminho, Motivo(arquivo.error()), arquivo.errorString());
}

EPlanilha EPlanilha::Leitura(const QString& caminho, const QString& motivo, const QString& detalhe) {
  return EPlanilha(QStringLiteral("Não foi possível ler o arquivo %1: %2.").arg(Caminho(caminho), motivo),
                   detalhe);
}

EPlanilha EPlanilha::Leitura(const QString& caminho, const QFileDevice& arquivo) {
  // Checked first, because a missing file also fails with an open error, which Motivo would word
  // as a folder problem.
  if (!QFileInfo::exists(caminho)) return Leitura(caminho, QStringLiteral("o arquivo não existe"));
  // When reading, open and permission errors get their own wording instead of Motivo's
  // folder-oriented one.
  const bool abertura =
      arquivo.error() == QFileDevice::OpenError || arquivo.error() == QFileDevice::PermissionsError;
  return Leitura(caminho,
                 abertura ? QStringLiteral("o sistema não permite abrir o arquivo") : Motivo(arquivo.error()),
                 arquivo.errorString());
}

EPlanilha EPlanilha::Ilegivel(const QString& caminho, const QString& detalhe) {
  // The message names only the file, and the full native path goes into the detail.
  return EPlanilha(
      QStringLiteral("O arquivo %1 não é uma planilha XLSX legível.").arg(QFileInfo(caminho).fileName()),
      Caminho(caminho) + QStringLiteral(": ") + detalhe);
}

// Errors not listed here, including NoError, get the generic reason.
QString EPlanilha::Motivo(QFileDevice::FileError erro) {
  switch (erro) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
      return QStringLiteral("a pasta não existe ou não permite o acesso");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
      return QStringLiteral("o disco recusou a gravação (pode estar cheio)");
    case QFileDevice::ReadError:
      return QStringLiteral("o disco recusou a leitura");
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
    case QFileDevice::RemoveError:
      return QStringLiteral("o arquivo que já existe não pôde ser substituído");
    default:
      return QStringLiteral("o sistema recusou a operação");
  }
}
