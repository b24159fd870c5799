/*
 * Prints where the program looks for its files, and after --criar-base tells how the INI must
 * point drive X: at the new tree. IniParaABase reads the INI that TLocais names and gives one of
 * three texts: the INI already points there, add one line to its [UNIDADES], or create the
 * section.
 */
#include "uComandoOnde.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "uArquivoIni.h"
#include "uConexaoPostgres.h"
#include "uLocais.h"
#include "uUnidades.h"

namespace {

// A path as one word of a POSIX shell.
QString Aspas(QString texto) { return u'\'' + texto.replace(u'\'', QStringLiteral("'\\''")) + u'\''; }

}  // namespace

int ExecutaOnde() {
  std::fprintf(stdout, "%s\n", TLocais::Atual().Relatorio().toLocal8Bit().constData());
  return 0;
}

QString IniParaABase(const QStringList& argumentos) {
#ifdef Q_OS_WIN
  Q_UNUSED(argumentos);
  return QString();
#else
  // value() returns an empty string past the end, so --criar-base without a directory yields no
  // text.
  const QString base = argumentos.value(argumentos.indexOf(QStringLiteral("--criar-base")) + 1);
  if (base.isEmpty() || TConexaoPostgres::EhEnderecoServidor(base)) return QString();
  const QString raiz = QDir(base).absolutePath();
  const QString ini = TLocais::Atual().ArquivoIni();
  const TArquivoIni lido(ini);
  // The absolute path gets a trailing '/' before the comparison, so a tree at /dados/base matches
  // an X: root of /dados/base/.
  if (Unidades::Raiz(u'X', lido) == raiz + u'/')
    return QStringLiteral("O arquivo INI %1 já aponta a unidade X: para esta base.").arg(ini);
  if (lido.TemSecao(QStringLiteral("UNIDADES")))
    return QStringLiteral(
               "Para trabalhar nesta base, ponha na seção [UNIDADES] do arquivo INI %1 a linha\n  X=%2")
        .arg(ini, raiz);
  // The example makes the INI's directory and appends the section and line with printf, each path
  // quoted by Aspas as one shell word.
  return QStringLiteral(
             "Para trabalhar nesta base, o arquivo INI %1 precisa ter as linhas\n"
             "  [UNIDADES]\n"
             "  X=%2\n"
             "Por exemplo:\n"
             "  mkdir -p %3 && printf '[UNIDADES]\\nX=%s\\n' %4 >> %5")
      .arg(ini, raiz, Aspas(QFileInfo(ini).absolutePath()), Aspas(raiz), Aspas(ini));
#endif
}
