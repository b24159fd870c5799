#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>

#include "uAmbienteTeste.h"
#include "uBaseDados.h"
#include "uEBancoDados.h"
#include "uInicializacao.h"
#include "uRegistroTecnico.h"
#include "uRotinas.h"
#include "uSessao.h"

namespace {

// A program directory with its INI file, a place for drive roots, and the texts of the
// error dialogs that start-up showed (each answered with its Ok button).
class Inicializacao : public ::testing::Test {
 protected:
  void EscreveIni(const QByteArray& conteudo) {
    QFile ini(FPrograma + QFileInfo(ArquivoIniPrograma()).fileName());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(conteudo);
  }
  QString Raiz(const QString& nome) {
    const QString caminho = FDir.Arquivo(nome);
    QDir().mkpath(caminho);
    return caminho;
  }
  void RespondeMensagens() {
    teste::QuandoModalAparecer([this](QWidget* modal) {
      QStringList textos;
      for (auto* rotulo : modal->findChildren<QLabel*>()) textos << rotulo->text();
      FMensagens << textos.join(u'|');
      modal->close();
    });
  }
  // `esperaMensagem`: an error dialog is expected and gets answered.
  bool Executa(TSessao& sessao, const QString& argumento, bool esperaMensagem) {
    auto janela = std::make_unique<QWidget>();
    if (esperaMensagem) RespondeMensagens();
    TInicializacao inicio(sessao, {FPrograma, 50, 0});
    const bool ok = inicio.Executa(argumento, janela);
    FLetra = inicio.LetraUnidade();
    EXPECT_EQ(ok, janela != nullptr) << "the main window is destroyed exactly when start-up fails";
    return ok;
  }

  teste::TDiretorioTemporario FDir;
  QString FPrograma = FDir.Caminho() + QStringLiteral("/programa/");
  QStringList FMensagens;
  QString FLetra;

  void SetUp() override { QDir().mkpath(FPrograma); }
};

}  // namespace

// The nine modules of the suite the program reaches, and its own (the journal of runs), made on the
// first start over a tree that lacks it.
TEST_F(Inicializacao, ArgumentoDaAUnidadeEConfiguraOsAliasesDosModulos) {
  const QString raiz = Raiz("d");
  EscreveIni("[UNIDADES]\nD=" + raiz.toUtf8() + "\n");
  TSessao sessao;
  ASSERT_TRUE(Executa(sessao, "D:\\Dados\\NaoExiste", false));
  EXPECT_EQ(FLetra, "D");
  EXPECT_TRUE(FMensagens.isEmpty());
  ASSERT_EQ(sessao.Aliases().size(), 10u);
  EXPECT_EQ(sessao.Aliases()[0].Nome, "N_VENDAS");
  EXPECT_EQ(sessao.Aliases()[0].Caminho, raiz + "/Sistemas/VENDAS");
  EXPECT_EQ(sessao.Aliases()[8].Nome, "N_COMPRAS");
  EXPECT_EQ(sessao.Aliases()[9].Nome, "N_TABPRECOS");
  EXPECT_TRUE(QFile::exists(raiz + "/Sistemas/TABPRECOS/TABPRECOS.sqlite3"));
  EXPECT_EQ(sessao.Aliases()[0].Driver, "PARADOX");
  EXPECT_TRUE(sessao.SomenteSessao());
  EXPECT_EQ(sessao.DiretorioRede(), raiz + "/");
  EXPECT_TRUE(sessao.Ativa());
  EXPECT_EQ(sessao.QuantidadeSenhas(), 2);
  EXPECT_FALSE(QFile::exists(FPrograma + "M.bat")) << "no mapping when the drive exists";
}

TEST_F(Inicializacao, FalhasMostramAMensagemDoCasoEEncerram) {
  struct Caso {
    const char* nome;
    QByteArray ini;
    QString argumento;
    QString mensagem;
  };
  const Caso casos[] = {
      {"unidade do atalho ausente (minúscula mantida)", "", "q",
       "Não foi encontrado o diretório q:\\ especificado no Atalho"},
      {"sem argumento, sem X: e sem comando", "", "", "Não foi encontrado o diretório X:\\"},
      {"comando que não mapeia", "[MAPEAMENTO]\nCOMANDO=true\n", "", "Não foi encontrado o diretório X:\\"},
  };
  for (const auto& c : casos) {
    FMensagens.clear();
    EscreveIni(c.ini);
    TSessao sessao;
    EXPECT_FALSE(Executa(sessao, c.argumento, true)) << c.nome;
    ASSERT_EQ(FMensagens.size(), 1) << c.nome;
    EXPECT_TRUE(FMensagens[0].contains(c.mensagem)) << c.nome << ": " << FMensagens[0].toStdString();
    EXPECT_FALSE(sessao.Ativa()) << c.nome;
  }
}

TEST_F(Inicializacao, MapeiaXComOComandoDoIniPorMBat) {
  const QString raizX = FDir.Arquivo("x");
  const QByteArray comando = "mkdir -p '" + raizX.toUtf8() + "'";
  EscreveIni("[UNIDADES]\nX=" + raizX.toUtf8() + "\n[MAPEAMENTO]\nCOMANDO=" + comando + "\n");
  TSessao sessao;
  // The command runs detached; start-up looks again after its wait.
  TInicializacao inicio(sessao, {FPrograma, 2000, 0});
  auto janela = std::make_unique<QWidget>();
  ASSERT_TRUE(inicio.Executa(QString(), janela));
  EXPECT_EQ(inicio.LetraUnidade(), "X");
  QFile lote(FPrograma + "M.bat");
  ASSERT_TRUE(lote.open(QIODevice::ReadOnly));
  EXPECT_EQ(lote.readAll().trimmed(), comando);
}

// An installed program (no INI beside it) keeps the mapping script in the user's state directory; when
// that place cannot be made, or no INI is found anywhere, the message about X: says so and where.
TEST_F(Inicializacao, InstaladoMapeiaPeloDiretorioDoUsuarioOuDizPorQueNao) {
  struct Caso {
    const char* nome;
    const char* estado;  // XDG_STATE_HOME, inside the temporary directory
    bool comIni;         // the user's INI, with the mapping command
    bool mapeia;
    QStringList mensagens;
  };
  const Caso casos[] = {
      {"mapeia por ~/.local/state", "estado", true, true, {}},
      {"estado sob um arquivo",
       "arquivo/estado",
       true,
       false,
       {"Não foi encontrado o diretório X:\\", "O comando de mapeamento não foi executado",
        "não é um diretório"}},
      {"nenhum INI",
       "outro-estado",
       false,
       false,
       {"Não foi encontrado o diretório X:\\", "Nenhum arquivo de configuração foi encontrado. Crie " +
                                                   FDir.Arquivo("cfg/tabprecos/tabprecos.ini")}},
  };
  QFile arquivo(FDir.Arquivo("arquivo"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  const QByteArray configuracao = qgetenv("XDG_CONFIG_HOME"), estado = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_CONFIG_HOME", FDir.Arquivo("cfg").toUtf8());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    FMensagens.clear();
    const QString raizX = FDir.Arquivo(QStringLiteral("x-%1").arg(c.estado).replace(u'/', u'-'));
    qputenv("XDG_STATE_HOME", FDir.Arquivo(c.estado).toUtf8());
    QFile::remove(FDir.Arquivo("cfg/tabprecos/tabprecos.ini"));
    if (c.comIni) {
      QDir().mkpath(FDir.Arquivo("cfg/tabprecos"));
      QFile ini(FDir.Arquivo("cfg/tabprecos/tabprecos.ini"));
      ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
      ini.write("[UNIDADES]\nX=" + raizX.toUtf8() + "\n[MAPEAMENTO]\nCOMANDO=mkdir -p '" + raizX.toUtf8() +
                "'\n");
    }
    TSessao sessao;
    auto janela = std::make_unique<QWidget>();
    if (!c.mapeia) RespondeMensagens();
    TInicializacao inicio(sessao, {FPrograma, c.mapeia ? 2000 : 0, 0});
    EXPECT_EQ(inicio.Executa(QString(), janela), c.mapeia);
    EXPECT_EQ(QFile::exists(FDir.Arquivo(c.estado) + "/tabprecos/M.bat"), c.mapeia);
    EXPECT_FALSE(QFile::exists(FPrograma + "M.bat"));
    ASSERT_EQ(FMensagens.size(), c.mapeia ? 0 : 1);
    for (const QString& m : c.mensagens)
      EXPECT_TRUE(FMensagens[0].contains(m)) << FMensagens[0].toStdString();
  }
  qputenv("XDG_CONFIG_HOME", configuracao);
  qputenv("XDG_STATE_HOME", estado);
}

TEST_F(Inicializacao, SessaoQueNaoAbreMostraAFalhaDeConexao) {
  EscreveIni("[UNIDADES]\nX=" + Raiz("x").toUtf8() + "\n");
  TSessao sessao([]() -> std::unique_ptr<TConexaoBanco> { throw EBancoDados("rede fora"); });
  EXPECT_FALSE(Executa(sessao, "", true));
  ASSERT_EQ(FMensagens.size(), 1);
  EXPECT_TRUE(FMensagens[0].contains(
      "Não foi possível conectar ao Banco de Dados\r\nVerifique o mapeamento da rede !"))
      << FMensagens[0].toStdString();
}

TEST_F(Inicializacao, BancoDoIniQueNaoServeMostraAMensagemDoCasoSemASenha) {
  const QByteArray unidade = "[UNIDADES]\nX=" + Raiz("x").toUtf8() + "\n";
  const QString log = FDir.Arquivo("tecnico.log");
  TRegistroTecnico::DefineArquivo(log);
  struct Caso {
    const char* nome;
    QByteArray banco;
    QString mensagem;
  };
  const Caso casos[] = {
      {"senha no endereço", "Tipo=postgresql\nConexao=postgresql://postgres:segredo@127.0.0.1:1/dados\n",
       ".pgpass"},
      {"senha em chave=valor",
       "Tipo=PostgreSQL\nConexao=host=127.0.0.1 port=1 password=segredo dbname=dados\n", ".pgpass"},
      {"servidor que não responde", "Tipo=postgresql\nConexao=postgresql://postgres@127.0.0.1:1/dados\n",
       "Não foi possível conectar ao servidor do banco de dados 127.0.0.1:1"},
      {"tipo desconhecido", "Tipo=oracle\nConexao=dados\n", "\"oracle\""},
  };
  for (const auto& c : casos) {
    FMensagens.clear();
    EscreveIni(unidade + "[BANCO]\n" + c.banco);
    TSessao sessao;
    EXPECT_FALSE(Executa(sessao, "", true)) << c.nome;
    ASSERT_EQ(FMensagens.size(), 1) << c.nome;
    EXPECT_TRUE(FMensagens[0].contains(c.mensagem)) << c.nome << ": " << FMensagens[0].toStdString();
    EXPECT_FALSE(FMensagens[0].contains("segredo")) << c.nome;
    EXPECT_FALSE(sessao.Ativa()) << c.nome;
  }
  TRegistroTecnico::DefineArquivo(QString());
  QFile registro(log);
  ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
  const QString tecnico = QString::fromUtf8(registro.readAll());
  EXPECT_TRUE(tecnico.contains("127.0.0.1:1/dados")) << "the server's own words, for the installation";
  EXPECT_FALSE(tecnico.contains("segredo")) << tecnico.toStdString();

  // Tipo=sqlite is the data tree on the drive, as without the section
  EscreveIni(unidade + "[BANCO]\nTipo=sqlite\n");
  TSessao sessao;
  EXPECT_TRUE(Executa(sessao, "", false));
  EXPECT_EQ(sessao.Dialeto(), TDialetoSql::Sqlite);
}

// Runs on the test run's throwaway server (tests named pg.Inicializacao.Servidor*).
TEST_F(Inicializacao, ServidorSemAsTabelasPedeCriarBaseEComElasAbre) {
  if (!TBaseDados::NoServidor()) GTEST_SKIP() << "no PostgreSQL server (TABPRECOS_TESTE_PG)";
  const QString servidor = TBaseDados::Servidor();
  const QString nome = QStringLiteral("inicio_%1").arg(QCoreApplication::applicationPid());
  const QString endereco = servidor.left(servidor.lastIndexOf(u'/') + 1) + nome;
  TConexaoAlheia(servidor, QStringLiteral("public"))
      .Executa(QStringLiteral("CREATE DATABASE \"%1\"").arg(nome));
  EscreveIni("[UNIDADES]\nX=" + Raiz("x").toUtf8() +
             "\n[BANCO]\nTipo=postgresql\nConexao=" + endereco.toUtf8() + "\n");
  {
    TSessao sessao;
    EXPECT_FALSE(Executa(sessao, "", true));
    ASSERT_EQ(FMensagens.size(), 1);
    EXPECT_TRUE(FMensagens[0].contains("não tem as tabelas do programa")) << FMensagens[0].toStdString();
    EXPECT_TRUE(FMensagens[0].contains("tabprecos --criar-base postgresql://") &&
                FMensagens[0].contains("/" + nome))
        << FMensagens[0].toStdString();
    EXPECT_FALSE(sessao.Ativa());
  }
  CriaBase(endereco, {});
  {
    TSessao sessao;
    EXPECT_TRUE(Executa(sessao, "", false));
    EXPECT_EQ(sessao.Dialeto(), TDialetoSql::Postgresql);
    EXPECT_TRUE(sessao.Ativa());
    for (const char* alias : {"N_VENDAS", "N_CADASTRO", "N_ESTOQUE"})
      EXPECT_TRUE(sessao.Anexado(alias)) << alias;
  }
  TConexaoAlheia(servidor, QStringLiteral("public"))
      .Executa(QStringLiteral("DROP DATABASE \"%1\" WITH (FORCE)").arg(nome));
}
