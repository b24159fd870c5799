/*
 * Keeps the user's rounding policy as text under ARREDONDAMENTO/Politica in an INI file read with
 * QSettings. Each save also stores the policy in a session copy, and Arredondamento prefers that
 * copy over the file. DefineArquivo changes the file and clears the copy, so the new file is read
 * on the next call.
 */
#include "uPreferencias.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <optional>

namespace {

// Stays empty until DefineArquivo sets a name, so Arquivo uses the user's standard location.
QString& ArquivoDefinido() {
  static QString arquivo;
  return arquivo;
}

// The choice of this run, for when the file cannot be written.
std::optional<TArredondamento>& ArredondamentoDaSessao() {
  static std::optional<TArredondamento> politica;
  return politica;
}

const QString Chave = QStringLiteral("ARREDONDAMENTO/Politica");

}  // namespace

QString TPreferencias::Arquivo() {
  if (!ArquivoDefinido().isEmpty()) return ArquivoDefinido();
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/tabprecos/preferencias.ini");
}

void TPreferencias::DefineArquivo(const QString& arquivo) {
  ArquivoDefinido() = arquivo;
  // Clears the session copy so that a policy saved for the previous file does not hide the new
  // file's policy.
  ArredondamentoDaSessao().reset();
}

TArredondamento TPreferencias::Arredondamento() {
  if (ArredondamentoDaSessao()) return *ArredondamentoDaSessao();
  const QSettings preferencias(Arquivo(), QSettings::IniFormat);
  // A missing key reads as empty text, which DoTexto turns into Centavos.
  return TArredondamento::DoTexto(preferencias.value(Chave).toString());
}

bool TPreferencias::GravaArredondamento(const TArredondamento& politica) {
  // Stored before any write, so a failed write still changes what Arredondamento returns for the
  // rest of the session.
  ArredondamentoDaSessao() = politica;
  // Returns false without writing when the file's directory cannot be made.
  if (!QDir().mkpath(QFileInfo(Arquivo()).absolutePath())) return false;
  QSettings preferencias(Arquivo(), QSettings::IniFormat);
  preferencias.setValue(Chave, politica.ParaTexto());
  preferencias.sync();
  return preferencias.status() == QSettings::NoError;
}
