/*
 * Maps a drive letter to an existing directory path ending in '/'. On Windows this is the drive
 * root; elsewhere it is the absolute path under the letter's key in the INI's UNIDADES section.
 */
#include "uUnidades.h"

#include <QDir>
#include <QFileInfo>

#include "uArquivoIni.h"

namespace Unidades {

std::optional<QString> Raiz(QChar letra, const TArquivoIni& ini) {
  letra = letra.toUpper();
  if (!letra.isLetter()) return std::nullopt;
#ifdef Q_OS_WIN
  Q_UNUSED(ini);
  const QString raiz = QString(letra) + QStringLiteral(":/");
#else
  const QString raiz = ini.Valor(QStringLiteral("UNIDADES"), QString(letra));
  if (raiz.isEmpty() || !QDir::isAbsolutePath(raiz)) return std::nullopt;
#endif
  const QFileInfo info(raiz);
  if (!info.exists() || !info.isDir()) return std::nullopt;
  QString caminho = QDir::cleanPath(info.absoluteFilePath());
  // cleanPath drops a trailing slash except on a root, so one is added back.
  if (!caminho.endsWith(u'/')) caminho += u'/';
  return caminho;
}

QString NomeUnidade(QChar letra) { return QString(letra.toUpper()) + QStringLiteral(":\\"); }

}  // namespace Unidades
