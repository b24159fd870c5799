/*
 * Derives every file location from a TAmbiente snapshot. Only Atual reads the real process
 * environment, so tests can build any other snapshot. The constructor normalises the program
 * directory. Base resolves an XDG variable or a directory under HOME, and Portatil chooses between
 * the program's own directory and those per-user directories. ProblemaDeGravacao and
 * GaranteDiretorio test whether a directory can be written, and Relatorio gathers everything into
 * the lines it reports. Each query touches the filesystem again, with no caching.
 */
#include "uLocais.h"

#include <QDir>
#include <QFileInfo>

#include "uRotinas.h"

namespace {

// Accepts either separator as a trailing one, and leaves an empty text empty instead of turning it
// into "/".
QString ComBarra(const QString& diretorio) {
  if (diretorio.isEmpty() || diretorio.endsWith(u'/') || diretorio.endsWith(u'\\')) return diretorio;
  return diretorio + u'/';
}

// An XDG directory variable must hold an absolute path; a relative one is ignored, as desktops do.
QString Absoluto(const QString& caminho) { return QDir::isAbsolutePath(caminho) ? caminho : QString(); }

// The per-program subdirectory added to each base, with its own trailing slash so that file names
// can follow directly.
const QString Programa = QStringLiteral("tabprecos/");

}  // namespace

// The fixed name used in the configuration directories, as opposed to NomeIni, which follows the
// program file's name.
const QString TLocais::NomeIniInstalado = QStringLiteral("tabprecos.ini");

// Adding the trailing slash here lets every method join the directory and a file name by plain
// concatenation.
TLocais::TLocais(TAmbiente ambiente) : FAmbiente(std::move(ambiente)) {
  FAmbiente.DiretorioPrograma = ComBarra(FAmbiente.DiretorioPrograma);
  if (FAmbiente.NomeIni.isEmpty()) FAmbiente.NomeIni = NomeIniInstalado;
}

// An empty argument means the real program directory; on Windows, everything stays beside the
// program.
TLocais TLocais::Atual(const QString& diretorioPrograma) {
  TAmbiente ambiente;
  ambiente.DiretorioPrograma = diretorioPrograma.isEmpty() ? DiretorioAplicacao() : diretorioPrograma;
  // Keeps only the file name, since the directory is already held in DiretorioPrograma.
  ambiente.NomeIni = QFileInfo(ArquivoIniPrograma()).fileName();
  ambiente.Variaveis = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
  ambiente.SoAoLadoDoPrograma = true;
#endif
  return TLocais(std::move(ambiente));
}

// Example: with XDG_CONFIG_HOME unset and HOME at /home/u, the result is "/home/u/.config/". A
// relative HOME is ignored in favour of QDir::homePath.
QString TLocais::Base(const char* variavel, const char* padraoNaPasta) const {
  const QString definida = Absoluto(FAmbiente.Variaveis.value(QLatin1String(variavel)));
  if (!definida.isEmpty()) return ComBarra(definida);
  QString pasta = Absoluto(FAmbiente.Variaveis.value(QStringLiteral("HOME")));
  if (pasta.isEmpty()) pasta = QDir::homePath();
  return ComBarra(pasta) + QLatin1String(padraoNaPasta) + u'/';
}

// The order is the program directory first, then the user's configuration, then
// ConfiguracaoSistema, so on a typical system the last candidate is /etc/tabprecos/tabprecos.ini.
QStringList TLocais::CandidatosIni() const {
  QStringList candidatos{FAmbiente.DiretorioPrograma + FAmbiente.NomeIni};
  if (FAmbiente.SoAoLadoDoPrograma) return candidatos;
  return candidatos << IniDoUsuario()
                    << ComBarra(FAmbiente.ConfiguracaoSistema) + Programa + NomeIniInstalado;
}

bool TLocais::IniEncontrado() const {
  for (const QString& candidato : CandidatosIni())
    if (QFileInfo(candidato).isFile()) return true;
  return false;
}

// When no file exists, returns the place to create one: beside the program on Windows, otherwise
// the user's own, which Relatorio then suggests.
QString TLocais::ArquivoIni() const {
  const QStringList candidatos = CandidatosIni();
  for (const QString& candidato : candidatos)
    if (QFileInfo(candidato).isFile()) return candidato;
  return FAmbiente.SoAoLadoDoPrograma ? candidatos.first() : IniDoUsuario();
}

QString TLocais::IniDoUsuario() const {
  return Base("XDG_CONFIG_HOME", ".config") + Programa + NomeIniInstalado;
}

// Outside Windows, a directory is portable only when the INI beside the program exists and the
// directory can be written; either alone is not enough.
bool TLocais::Portatil() const {
  if (FAmbiente.SoAoLadoDoPrograma) return true;
  return QFileInfo(FAmbiente.DiretorioPrograma + FAmbiente.NomeIni).isFile() &&
         QFileInfo(FAmbiente.DiretorioPrograma).isWritable();
}

QString TLocais::DiretorioEstado() const {
  // M.bat and the Logs subdirectory both hang from this directory, so they move together when
  // Portatil changes.
  return Portatil() ? FAmbiente.DiretorioPrograma : Base("XDG_STATE_HOME", ".local/state") + Programa;
}

QString TLocais::DiretorioLogs() const { return DiretorioEstado() + QStringLiteral("Logs/"); }

QString TLocais::ArquivoRegistroTecnico() const { return DiretorioLogs() + QStringLiteral("tabprecos.log"); }

QString TLocais::ScriptMapeamento() const { return DiretorioEstado() + QStringLiteral("M.bat"); }

// Falls back to "usuario" when the name is unknown, so the per-user temporary directory always
// gets some suffix.
QString TLocais::Pessoal() const {
  // a name that could leave the temporary directory is no name for it
  const QString nome = UsuarioDoSistema(FAmbiente.Variaveis);
  return nome.isEmpty() || nome.contains(u'/') ? QStringLiteral("usuario") : nome;
}

// Tries, in order, the program directory when portable, then $XDG_RUNTIME_DIR/tabprecos/, then
// $TMPDIR or /tmp joined with "tabprecos-<user>/".
QString TLocais::DiretorioTemporario() const {
  if (Portatil()) return FAmbiente.DiretorioPrograma;
  const QString execucao = Absoluto(FAmbiente.Variaveis.value(QStringLiteral("XDG_RUNTIME_DIR")));
  if (!execucao.isEmpty()) return ComBarra(execucao) + Programa;
  // /tmp is shared: one directory per user, so that one cannot sweep or block another's
  QString temporario = Absoluto(FAmbiente.Variaveis.value(QStringLiteral("TMPDIR")));
  if (temporario.isEmpty()) temporario = QStringLiteral("/tmp");
  return ComBarra(temporario) + QStringLiteral("tabprecos-") + Pessoal() + u'/';
}

// Returns the first candidate that holds an "Imagens" directory. Example: a program in /usr/bin/
// checks /usr/bin/, then cleanPath("/usr/bin/../share/") with a slash, giving
// "/usr/share/tabprecos/", then each XDG data directory.
QString TLocais::DiretorioDados() const {
  const QString programa = FAmbiente.DiretorioPrograma;
  if (FAmbiente.SoAoLadoDoPrograma) return programa;
  // an installed program finds its share/ beside its bin/, wherever the installation lies
  QStringList candidatos{programa,
                         ComBarra(QDir::cleanPath(programa + QStringLiteral("../share/"))) + Programa};
  QString dados = FAmbiente.Variaveis.value(QStringLiteral("XDG_DATA_DIRS"));
  // When the variable is empty, the same default list as the XDG specification is used.
  if (dados.isEmpty()) dados = QStringLiteral("/usr/local/share:/usr/share");
  for (const QString& pasta : dados.split(u':', Qt::SkipEmptyParts))
    if (QDir::isAbsolutePath(pasta)) candidatos << ComBarra(pasta) + Programa;
  for (const QString& candidato : candidatos)
    if (QFileInfo(candidato + QStringLiteral("Imagens")).isDir()) return candidato;
  // When no candidate holds Imagens, the program directory is returned, so the missing directory
  // shows up there in Relatorio.
  return programa;
}

// Example: for /home/u/.local/state/tabprecos/Logs with only /home/u/.local present, the loop
// climbs to /home/u/.local, and that directory's type and permission decide. The loop stops at the
// root, where going up no longer changes the path.
QString TLocais::ProblemaDeGravacao(const QString& diretorio) {
  // the nearest level that exists decides: what is missing below it can be made
  QString nivel = QDir::cleanPath(diretorio);
  while (!QFileInfo::exists(nivel) && QDir::cleanPath(nivel + QStringLiteral("/..")) != nivel)
    nivel = QDir::cleanPath(nivel + QStringLiteral("/.."));
  const QFileInfo info(nivel);
  const QString alvo = QDir::toNativeSeparators(diretorio);
  // An existing file on the way blocks the creation of everything below it.
  if (!info.isDir())
    return QStringLiteral("Não é possível usar o diretório %1: %2 não é um diretório.")
        .arg(alvo, QDir::toNativeSeparators(nivel));
  if (!info.isWritable())
    return QStringLiteral("Não é possível gravar no diretório %1: sem permissão de gravação em %2.")
        .arg(alvo, QDir::toNativeSeparators(nivel));
  return QString();
}

// Checks before mkpath, so a refusal names the level that blocks; checks again afterwards, since
// creating the directory does not prove it can be written.
QString TLocais::GaranteDiretorio(const QString& diretorio) {
  if (const QString problema = ProblemaDeGravacao(diretorio); !problema.isEmpty()) return problema;
  if (!QDir().mkpath(diretorio))
    return QStringLiteral("Não foi possível criar o diretório %1.").arg(QDir::toNativeSeparators(diretorio));
  return ProblemaDeGravacao(diretorio);
}

// IniEncontrado runs twice, and each call checks the candidate files again.
QString TLocais::Relatorio() const {
  QStringList linhas;
  if (IniEncontrado()) {
    linhas << QStringLiteral("Arquivo INI lido: %1").arg(QDir::toNativeSeparators(ArquivoIni()));
  } else {
    linhas << QStringLiteral("Arquivo INI: nenhum encontrado; o programa usa os valores padrão.");
  }
  linhas << QStringLiteral("  procurado, nesta ordem, em:");
  for (const QString& candidato : CandidatosIni())
    linhas << QStringLiteral("    ") + QDir::toNativeSeparators(candidato);
  if (!IniEncontrado())
    linhas << QStringLiteral("  Para configurar o programa, crie %1.")
                  .arg(QDir::toNativeSeparators(ArquivoIni()));
  linhas << QStringLiteral("Registros (logs): %1").arg(QDir::toNativeSeparators(DiretorioLogs()))
         << QStringLiteral("Script de mapeamento da unidade: %1")
                .arg(QDir::toNativeSeparators(ScriptMapeamento()))
         << QStringLiteral("Arquivos temporários: %1").arg(QDir::toNativeSeparators(DiretorioTemporario()))
         << QStringLiteral("Imagens: %1")
                .arg(QDir::toNativeSeparators(DiretorioDados() + QStringLiteral("Imagens")));
  // Only checked here; the state directory is not created.
  if (const QString problema = ProblemaDeGravacao(DiretorioEstado()); !problema.isEmpty())
    linhas << QStringLiteral("Atenção: ") + problema + QStringLiteral(" Os registros não serão gravados.");
  linhas << (Portatil() ? QStringLiteral("Tudo fica ao lado do programa (instalação portátil).")
                        : QStringLiteral(
                              "O programa está instalado: o que ele grava fica nos diretórios do usuário."));
  return linhas.join(u'\n');
}
