#pragma once
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Where the program finds and leaves its files: the site's INI, the logs, the drive-mapping script,
// the temporary files it sweeps, its pictures. On Windows, and in a portable tree (a build or a copied
// program whose directory holds the INI and can be written), everything lies beside the program file,
// as it always did. Installed elsewhere (/usr/bin, where a user cannot write), the INI is looked for
// beside the program, then in $XDG_CONFIG_HOME/tabprecos (~/.config), then in /etc/tabprecos; what the
// program writes goes to $XDG_STATE_HOME/tabprecos (~/.local/state) and the temporary files to
// $XDG_RUNTIME_DIR/tabprecos (the temporary directory when there is none); the pictures come from
// beside the program, then from share/tabprecos of the installation.
class TLocais {
 public:
  // What the rules depend on, so that tests can set each of them.
  struct TAmbiente {
    QString DiretorioPrograma;  // the program file's directory
    QString NomeIni;            // the INI's name beside the program (the program's name with ".ini")
    QProcessEnvironment Variaveis;
    QString ConfiguracaoSistema = QStringLiteral("/etc");
    bool SoAoLadoDoPrograma = false;  // Windows
  };

  explicit TLocais(TAmbiente ambiente);
  // The process's own: its environment and the program file's directory, or the one given (tests).
  static TLocais Atual(const QString& diretorioPrograma = QString());

  static const QString NomeIniInstalado;  // "tabprecos.ini" of the configuration directories

  // Every file and directory below ends with '/' when it is a directory.
  QString DiretorioPrograma() const { return FAmbiente.DiretorioPrograma; }
  // The INI files looked for, in order; the first that exists is read.
  QStringList CandidatosIni() const;
  bool IniEncontrado() const;
  // The INI read; the user's own place ($XDG_CONFIG_HOME/tabprecos/tabprecos.ini) when none exists.
  QString ArquivoIni() const;
  QString IniDoUsuario() const;
  // Beside the program: everything there. Only when its directory holds the INI and can be written
  // (outside Windows).
  bool Portatil() const;

  QString DiretorioEstado() const;  // "M.bat" and "Logs"
  QString DiretorioLogs() const;
  QString ArquivoRegistroTecnico() const;
  QString ScriptMapeamento() const;
  QString DiretorioTemporario() const;
  QString DiretorioDados() const;  // where "Imagens" lies

  // Empty when the directory exists and can be written, or can be made; otherwise why not, in
  // Portuguese. Nothing is made.
  static QString ProblemaDeGravacao(const QString& diretorio);
  // Makes the directory when missing and checks that it can be written: empty when so, otherwise
  // the reason in Portuguese.
  static QString GaranteDiretorio(const QString& diretorio);
  // The lines of "tabprecos --onde".
  QString Relatorio() const;

 private:
  QString Base(const char* variavel, const char* padraoNaPasta) const;
  QString Pessoal() const;

  TAmbiente FAmbiente;
};
