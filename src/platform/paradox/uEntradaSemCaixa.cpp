/*
 * Finds a directory entry whatever the case of its letters.
 */
#include "uEntradaSemCaixa.h"

#include <QDir>

QString EntradaSemCaixa(const QString& diretorio, const QString& nome) {
  const QDir dir(diretorio);
  // An exact match is tried first and spares listing the directory.
  if (dir.exists(nome)) return dir.filePath(nome);
  for (const QString& entrada : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
    if (entrada.compare(nome, Qt::CaseInsensitive) == 0) return dir.filePath(entrada);
  return {};
}
