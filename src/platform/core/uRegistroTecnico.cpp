/*
 * Appends timestamped lines to one log file whose path lives in a function-local static. Setting
 * the path, reading it and writing all take the same mutex, so they are serialized across threads.
 * Each write first rotates the file once it has reached TamanhoMaximo.
 */
#include "uRegistroTecnico.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

namespace {

QMutex& Trava() {
  static QMutex trava;
  return trava;
}

QString& Caminho() {
  static QString caminho;
  return caminho;
}

void Gira(const QString& caminho) {
  if (QFileInfo(caminho).size() < TRegistroTecnico::TamanhoMaximo) return;
  const QString anterior = caminho + QStringLiteral(".1");
  // The old copy is removed first because QFile::rename does not overwrite an existing file.
  QFile::remove(anterior);
  QFile::rename(caminho, anterior);
}

}  // namespace

void TRegistroTecnico::DefineArquivo(const QString& caminho) {
  const QMutexLocker bloqueio(&Trava());
  Caminho() = caminho;
}

QString TRegistroTecnico::Arquivo() {
  const QMutexLocker bloqueio(&Trava());
  return Caminho();
}

void TRegistroTecnico::Escreve(const QString& texto) {
  const QMutexLocker bloqueio(&Trava());
  const QString& caminho = Caminho();
  if (caminho.isEmpty() || texto.isEmpty()) return;
  QDir().mkpath(QFileInfo(caminho).absolutePath());
  Gira(caminho);
  QFile arquivo(caminho);
  // A log that cannot be written must not stop the work it describes.
  if (!arquivo.open(QIODevice::Append | QIODevice::Text)) return;
  const QString carimbo = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  arquivo.write((carimbo + u' ' + texto + u'\n').toUtf8());
}
