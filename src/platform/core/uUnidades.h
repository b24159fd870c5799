#pragma once
#include <QChar>
#include <QString>
#include <optional>

class TArquivoIni;

// The drive table. On Windows a drive letter L is the root "L:\". Elsewhere the
// INI section [UNIDADES] maps a letter to an absolute directory that plays the
// drive root (X=/srv/suite). A letter without an entry, or whose directory does
// not exist, is a missing drive.
namespace Unidades {

// Root directory of the drive, with a trailing separator; nullopt for a missing drive.
std::optional<QString> Raiz(QChar letra, const TArquivoIni& ini);

// The drive as users read it in messages: "X:\".
QString NomeUnidade(QChar letra);

}  // namespace Unidades
