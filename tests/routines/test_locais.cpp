/*
 * Tests for TLocais, which decides where the INI is read, where state and logs are written, the
 * temporary directory, and the data directory. Each case builds a TAmbiente with TInstalacao: a
 * fake tree in a temporary directory, plus environment variables whose '@' values point into it.
 * The INI candidates are tried beside the program, then in the user's configuration, then under
 * etc. An INI beside the program makes the tree portable only when that directory can be written.
 * GaranteDiretorio and Relatorio explain failures in text instead of failing silently.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "uAmbienteTeste.h"
#include "uLocais.h"

namespace {

// An installation in a temporary directory: the program in usr/bin, a home, an etc.
class TInstalacao {
 public:
  // Every installation has usr/bin, the program directory that Ambiente reports.
  TInstalacao() { QDir().mkpath(Em("usr/bin")); }
  // An empty relative path gives a null string instead of the temporary directory itself.
  QString Em(const QString& relativo) const {
    return relativo.isEmpty() ? QString() : FDir.Arquivo(relativo);
  }
  // Creates the parent directories and then an empty file. An ASSERT inside this helper returns
  // only from the helper, not from the test.
  void Cria(const QString& relativo) {
    QDir().mkpath(QFileInfo(Em(relativo)).absolutePath());
    QFile arquivo(Em(relativo));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly)) << relativo.toStdString();
  }
  // Variables given as "NOME=valor"; a value (or a part of a list split by ':') starting with '@' is a
  // path inside the temporary directory.
  TLocais::TAmbiente Ambiente(const QStringList& variaveis, bool windows = false) const {
    // Example: "XDG_DATA_DIRS=relativo:@nada:@dados" becomes relativo, <tmp>/nada and <tmp>/dados
    // joined by ':'. section(u'=', 1) keeps everything after the first '='.
    TLocais::TAmbiente ambiente;
    ambiente.DiretorioPrograma = Em("usr/bin");
    ambiente.ConfiguracaoSistema = Em("etc");
    // The windows flag turns on SoAoLadoDoPrograma, which keeps every location beside the program.
    ambiente.SoAoLadoDoPrograma = windows;
    for (const QString& v : variaveis) {
      QStringList partes = v.section(u'=', 1).split(u':');
      for (QString& parte : partes)
        if (parte.startsWith(u'@')) parte = Em(parte.mid(1));
      ambiente.Variaveis.insert(v.section(u'=', 0, 0), partes.join(u':'));
    }
    return ambiente;
  }

 private:
  teste::TDiretorioTemporario FDir;
};

}  // namespace

TEST(Locais, OIniLidoEOndeOProgramaGrava) {
  struct Caso {
    const char* nome;
    QStringList arquivos;  // made before the case
    QStringList variaveis;
    bool windows;
    const char* ini;  // relative to the temporary directory
    bool encontrado;
    const char* estado;
    const char* temporario;
  };
  const QStringList xdg{"HOME=@home", "XDG_CONFIG_HOME=@cfg", "XDG_STATE_HOME=@est", "XDG_RUNTIME_DIR=@run"};
  const Caso casos[] = {
      {"árvore portátil: tudo ao lado do programa",
       {"usr/bin/tabprecos.ini", "cfg/tabprecos/tabprecos.ini"},
       xdg,
       false,
       "usr/bin/tabprecos.ini",
       true,
       "usr/bin/",
       "usr/bin/"},
      {"instalado: o INI do usuário, o estado e a execução do XDG",
       {"cfg/tabprecos/tabprecos.ini", "etc/tabprecos/tabprecos.ini"},
       xdg,
       false,
       "cfg/tabprecos/tabprecos.ini",
       true,
       "est/tabprecos/",
       "run/tabprecos/"},
      {"sem variáveis XDG: os padrões sob HOME e o temporário por usuário",
       {"home/.config/tabprecos/tabprecos.ini"},
       {"HOME=@home", "TMPDIR=@tmp", "USER=ana"},
       false,
       "home/.config/tabprecos/tabprecos.ini",
       true,
       "home/.local/state/tabprecos/",
       "tmp/tabprecos-ana/"},
      {"XDG relativo é ignorado",
       {"home/.config/tabprecos/tabprecos.ini"},
       {"HOME=@home", "XDG_CONFIG_HOME=cfg", "XDG_STATE_HOME=est", "XDG_RUNTIME_DIR=run", "TMPDIR=@tmp",
        "LOGNAME=bia"},
       false,
       "home/.config/tabprecos/tabprecos.ini",
       true,
       "home/.local/state/tabprecos/",
       "tmp/tabprecos-bia/"},
      {"só o do sistema",
       {"etc/tabprecos/tabprecos.ini"},
       xdg,
       false,
       "etc/tabprecos/tabprecos.ini",
       true,
       "est/tabprecos/",
       "run/tabprecos/"},
      {"nenhum INI: o lugar do usuário",
       {},
       xdg,
       false,
       "cfg/tabprecos/tabprecos.ini",
       false,
       "est/tabprecos/",
       "run/tabprecos/"},
      {"um diretório com o nome do INI não é INI",
       {"cfg/tabprecos/tabprecos.ini/x"},
       xdg,
       false,
       "cfg/tabprecos/tabprecos.ini",
       false,
       "est/tabprecos/",
       "run/tabprecos/"},
      {"Windows: tudo ao lado do programa, mesmo sem INI",
       {"cfg/tabprecos/tabprecos.ini"},
       xdg,
       true,
       "usr/bin/tabprecos.ini",
       false,
       "usr/bin/",
       "usr/bin/"},
  };
  // Each case gets a fresh TInstalacao, so files from one case never reach the next.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TInstalacao t;
    for (const QString& a : c.arquivos) t.Cria(a);
    const TLocais locais(t.Ambiente(c.variaveis, c.windows));
    EXPECT_EQ(locais.ArquivoIni(), t.Em(c.ini));
    EXPECT_EQ(locais.IniEncontrado(), c.encontrado);
    EXPECT_EQ(locais.DiretorioEstado(), t.Em(c.estado));
    // Logs, the technical log and M.bat are all derived from the state directory, so one expected
    // directory checks all three.
    EXPECT_EQ(locais.DiretorioLogs(), t.Em(c.estado) + "Logs/");
    EXPECT_EQ(locais.ArquivoRegistroTecnico(), t.Em(c.estado) + "Logs/tabprecos.log");
    EXPECT_EQ(locais.ScriptMapeamento(), t.Em(c.estado) + "M.bat");
    EXPECT_EQ(locais.DiretorioTemporario(), t.Em(c.temporario));
    // On Windows only the candidate beside the program is considered; otherwise there are three.
    // In both cases the first is the one beside the program.
    EXPECT_EQ(locais.CandidatosIni().size(), c.windows ? 1 : 3);
    EXPECT_EQ(locais.CandidatosIni().first(), t.Em("usr/bin/tabprecos.ini"));
  }
}

// A program directory that holds the INI but cannot be written (a site's shared installation): the INI
// is read there, the logs go to the user's place. Root writes everywhere, so only another user sees it.
TEST(Locais, IniAoLadoDeUmProgramaSemGravacaoMandaOsRegistrosAoUsuario) {
  TInstalacao t;
  // Root ignores directory permissions, so the read-only case cannot be reproduced as root.
  if (geteuid() == 0) GTEST_SKIP() << "root writes in every directory";
  t.Cria("usr/bin/tabprecos.ini");
  ASSERT_TRUE(QFile::setPermissions(t.Em("usr/bin"), QFile::ReadOwner | QFile::ExeOwner));
  const TLocais locais(t.Ambiente({"XDG_STATE_HOME=@est"}));
  EXPECT_EQ(locais.ArquivoIni(), t.Em("usr/bin/tabprecos.ini"));
  // The INI is read beside the program, yet the tree is not portable because that directory cannot
  // be written, so state goes to XDG_STATE_HOME.
  EXPECT_FALSE(locais.Portatil());
  EXPECT_EQ(locais.DiretorioEstado(), t.Em("est/tabprecos/"));
  EXPECT_TRUE(TLocais::ProblemaDeGravacao(t.Em("usr/bin/Logs")).contains("sem permissão de gravação"));
  // Write permission is given back because entries in a directory without owner write permission
  // cannot be removed.
  QFile::setPermissions(t.Em("usr/bin"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Search order for the Imagens directory: beside the program, then share/tabprecos next to the
// program's parent, then each absolute XDG_DATA_DIRS entry. If none has it, the program directory
// is used. The relative entry and @nada, which has no Imagens, are skipped.
TEST(Locais, ImagensAoLadoDoProgramaDepoisNoShareDaInstalacao) {
  struct Caso {
    const char* nome;
    const char* imagens;  // the "Imagens" directory made
    QStringList variaveis;
    const char* dados;
  };
  const Caso casos[] = {
      {"ao lado do programa", "usr/bin/Imagens", {}, "usr/bin/"},
      {"share da instalação", "usr/share/tabprecos/Imagens", {}, "usr/share/tabprecos/"},
      {"XDG_DATA_DIRS",
       "dados/tabprecos/Imagens",
       {"XDG_DATA_DIRS=relativo:@nada:@dados"},
       "dados/tabprecos/"},
      // not the machine's own /usr/share, which may hold an installed copy
      {"em lugar nenhum: o diretório do programa", "outro/Imagens", {"XDG_DATA_DIRS=@nada"}, "usr/bin/"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TInstalacao t;
    ASSERT_TRUE(QDir().mkpath(t.Em(c.imagens)));
    EXPECT_EQ(TLocais(t.Ambiente(c.variaveis)).DiretorioDados(), t.Em(c.dados));
  }
}

// GaranteDiretorio returns an empty string on success and creates missing parent directories. A
// file in the path yields a message naming that file, and nothing is created under it.
TEST(Locais, GaranteDiretorioCriaOuDizPorQueNao) {
  TInstalacao t;
  EXPECT_EQ(TLocais::GaranteDiretorio(t.Em("a/b/c")), QString());
  EXPECT_TRUE(QFileInfo(t.Em("a/b/c")).isDir());
  t.Cria("arquivo");
  const QString problema = TLocais::GaranteDiretorio(t.Em("arquivo/Logs"));
  EXPECT_TRUE(problema.contains("não é um diretório")) << problema.toStdString();
  EXPECT_TRUE(problema.contains(t.Em("arquivo"))) << problema.toStdString();
  EXPECT_FALSE(QFileInfo::exists(t.Em("arquivo/Logs")));
}

// XDG_STATE_HOME points under a plain file, so the state directory cannot be made, and the report
// must warn about it. With no INI present, the report lists all three candidates and suggests
// creating the user's INI.
TEST(Locais, RelatorioDizOndeProcurouEOQueNaoPodeGravar) {
  TInstalacao t;
  t.Cria("arquivo");
  const TLocais locais(t.Ambiente({"XDG_CONFIG_HOME=@cfg", "XDG_STATE_HOME=@arquivo/estado"}));
  const QString relatorio = locais.Relatorio();
  EXPECT_TRUE(relatorio.contains("nenhum encontrado")) << relatorio.toStdString();
  for (const char* ini :
       {"usr/bin/tabprecos.ini", "cfg/tabprecos/tabprecos.ini", "etc/tabprecos/tabprecos.ini"})
    EXPECT_TRUE(relatorio.contains(t.Em(ini))) << ini;
  EXPECT_TRUE(relatorio.contains("crie " + t.Em("cfg/tabprecos/tabprecos.ini"))) << relatorio.toStdString();
  EXPECT_TRUE(relatorio.contains("Registros (logs): " + t.Em("arquivo/estado/tabprecos/Logs/")));
  EXPECT_TRUE(relatorio.contains("Atenção: ")) << relatorio.toStdString();
  // Relatorio only describes the locations; it creates no directory.
  EXPECT_FALSE(QFileInfo::exists(t.Em("cfg"))) << "--onde makes nothing";

  t.Cria("cfg/tabprecos/tabprecos.ini");
  // Once the user's INI exists and the state directory is valid, the report names the file read
  // and gives no warning.
  const QString lido = TLocais(t.Ambiente({"XDG_CONFIG_HOME=@cfg", "XDG_STATE_HOME=@est"})).Relatorio();
  EXPECT_TRUE(lido.contains("Arquivo INI lido: " + t.Em("cfg/tabprecos/tabprecos.ini")))
      << lido.toStdString();
  EXPECT_FALSE(lido.contains("Atenção")) << lido.toStdString();
}

// The process's own environment, as the program reads it.
TEST(Locais, AtualSegueAsVariaveisDoProcesso) {
  TInstalacao t;
  // qgetenv returns a null array when the variable is unset, which lets the restore below tell an
  // unset variable from an empty one.
  const QByteArray antes = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", t.Em("estado").toUtf8());
  const TLocais locais = TLocais::Atual(t.Em("usr/bin"));
  // The variable is restored right after TLocais is built and before the expectations, so a
  // failing check still leaves the process environment as it was.
  if (antes.isNull())
    qunsetenv("XDG_STATE_HOME");
  else
    qputenv("XDG_STATE_HOME", antes);
  // The program directory comes back with a trailing slash added.
  EXPECT_EQ(locais.DiretorioPrograma(), t.Em("usr/bin/"));
  EXPECT_FALSE(locais.Portatil());
  EXPECT_EQ(locais.DiretorioEstado(), t.Em("estado/tabprecos/"));
}
