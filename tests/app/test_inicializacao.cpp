#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>

#include "uAmbienteTeste.h"
#include "uEBancoDados.h"
#include "uInicializacao.h"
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

TEST_F(Inicializacao, ArgumentoDaAUnidadeEConfiguraOsNoveAliases) {
  const QString raiz = Raiz("d");
  EscreveIni("[UNIDADES]\nD=" + raiz.toUtf8() + "\n");
  TSessao sessao;
  ASSERT_TRUE(Executa(sessao, "D:\\Dados\\NaoExiste", false));
  EXPECT_EQ(FLetra, "D");
  EXPECT_TRUE(FMensagens.isEmpty());
  ASSERT_EQ(sessao.Aliases().size(), 9u);
  EXPECT_EQ(sessao.Aliases()[0].Nome, "N_VENDAS");
  EXPECT_EQ(sessao.Aliases()[0].Caminho, raiz + "/Sistemas/VENDAS");
  EXPECT_EQ(sessao.Aliases()[8].Nome, "N_COMPRAS");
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

TEST_F(Inicializacao, SessaoQueNaoAbreMostraAFalhaDeConexao) {
  EscreveIni("[UNIDADES]\nX=" + Raiz("x").toUtf8() + "\n");
  TSessao sessao([]() -> std::unique_ptr<TConexaoBanco> { throw EBancoDados("rede fora"); });
  EXPECT_FALSE(Executa(sessao, "", true));
  ASSERT_EQ(FMensagens.size(), 1);
  EXPECT_TRUE(FMensagens[0].contains(
      "Não foi possível conectar ao Banco de Dados\r\nVerifique o mapeamento da rede !"))
      << FMensagens[0].toStdString();
}
