#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "uLocais.h"

class QWidget;
class TSessao;

// The road from the command line to the main window: finds the data drive (mapping X:
// when it is missing), configures the database session with the module aliases and the
// table passwords, and shows the splash window. Every failure on the way shows one
// error dialog and ends the program; the main window is then destroyed unshown.
class TInicializacao {
 public:
  struct TOpcoes {
    // the program file's directory, from which TLocais finds the INI, "M.bat" and "Imagens"; empty = the
    // program's own
    QString DiretorioPrograma;
    int EsperaMapeamentoMs = 1000;  // after starting the mapping command
    int EsperaSplashMs = 5000;      // the splash window stays this long
  };

  // The command line (without the program name): "tabprecos [UNIDADE]", "--onde" alone, or the store
  // commands "--criar-base" and "--copiar-base", which check their own arguments. Empty when accepted;
  // otherwise what is wrong.
  static QString VerificaArgumentos(const QStringList& argumentos);
  static QString TextoUso();                             // the usage lines, for the terminal
  static bool PedeAjuda(const QStringList& argumentos);  // "--help" or "-h"
  // The suite's two table passwords of the INI the program reads (SENHAS: SENHA1, SENHA2), the suite's
  // own when the INI does not set them.
  static QStringList SenhasDoIni(const QString& diretorioPrograma);
  // Points the technical log at the program's log directory (TLocais), made when missing. Empty when it
  // can be written; otherwise why not, for the terminal (the program goes on without it).
  static QString PreparaRegistroTecnico();

  // The nine module aliases, in the order they are created, and their directories below Sistemas.
  static const QStringList& Aliases();
  static QString DiretorioDoAlias(const QString& alias);  // "N_VENDAS" -> "VENDAS"

  TInicializacao(TSessao& sessao, TOpcoes opcoes);

  // Steps 4 to 7 of start-up for the given first command-line argument (may be empty).
  // The main window must already exist; on failure it is destroyed and false returned.
  bool Executa(const QString& argumento1, std::unique_ptr<QWidget>& janelaPrincipal);
  // The same opening of the store for a command without windows (drive X:, mapped by the INI's
  // command when missing; the INI's store), no dialog, no splash. False, with the reason for a
  // person in `erro`.
  bool AbreSemJanelas(QString& erro);

  // The drive letter in use after a successful run, and the directory that plays its root.
  QString LetraUnidade() const { return FLetra; }
  QString RaizUnidade() const { return FRaiz; }

  // The days the journal of runs keeps a run: the INI's [JORNAL] DiasGuardados, a year when absent
  // or not a number; 0 keeps every run.
  int DiasDoJornal() const;
  // [JORNAL] Ativo: runs are journaled unless it says N (or 0).
  bool JornalAtivo() const;
  // Removes the runs older than that once the event loop is idle, after the main window is up: a
  // start never waits for it. A failure goes to the technical log; the journal then keeps them.
  void AgendaPodaDoJornal() const;

 private:
  std::optional<QString> DeterminaUnidade(const QString& argumento1);
  bool MapeiaUnidadeX();
  void ConfiguraSessao();
  void MostraSplash();
  TLocais Locais() const;
  QString ArquivoIni() const;
  std::optional<QString> RaizDe(QChar letra) const;

  TSessao& FSessao;
  TOpcoes FOpcoes;
  QString FLetra;
  QString FRaiz;
  QString FFalhaMapeamento;  // why "M.bat" could not be written, for the message about X:
};
