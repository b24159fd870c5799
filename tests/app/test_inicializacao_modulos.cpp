#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <memory>

#include "uAmbienteTeste.h"
#include "uInicializacao.h"
#include "uInterfacePersistencia.h"
#include "uRotinas.h"
#include "uSessao.h"

namespace {

enum class TDefeito { Danificado, Vazio, BloqueadoPorUmMomento };

// A drive whose VENDAS store is sound and whose CTAPAG store (a module the program never uses)
// has a defect. The retry policies' pause is counted; for a lock held for a moment, the second
// pause sees the other program let go.
class InicializacaoComModuloDefeituoso : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(FPrograma);
    for (const char* modulo : {"VENDAS", "CTAPAG"}) QDir().mkpath(Modulo(modulo));
    Cria(Arquivo("VENDAS"), "CREATE TABLE TBPRCAB (\"Codigo da Tabela\" VARCHAR(5))");
    QFile ini(FPrograma + QFileInfo(ArquivoIniPrograma()).fileName());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[UNIDADES]\nX=" + FRaiz.toUtf8() + "\n");
    InterfacePersistencia().Espera = [this](int) {
      if (++FPausas == 2 && FOutro) {
        sqlite3_close(FOutro);
        FOutro = nullptr;
      }
    };
  }
  void TearDown() override {
    RestauraInterfacePersistencia();
    if (FOutro) sqlite3_close(FOutro);
  }

  static void Cria(const QString& arquivo, const char* sql) {
    sqlite3* banco = nullptr;
    ASSERT_EQ(sqlite3_open(arquivo.toUtf8().constData(), &banco), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(banco, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(banco);
  }

  void Prepara(TDefeito defeito) {
    QFile arquivo(Arquivo("CTAPAG"));
    if (defeito == TDefeito::BloqueadoPorUmMomento) {
      Cria(Arquivo("CTAPAG"), "CREATE TABLE CTPAG (\"Numero\" INTEGER)");
      ASSERT_EQ(sqlite3_open(Arquivo("CTAPAG").toUtf8().constData(), &FOutro), SQLITE_OK);
      ASSERT_EQ(
          sqlite3_exec(FOutro, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
          SQLITE_OK);
      return;
    }
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    if (defeito == TDefeito::Danificado) arquivo.write(QByteArray(8192, '\x5a'));
  }

  QString Modulo(const char* nome) const { return FRaiz + QStringLiteral("Sistemas/") + nome; }
  QString Arquivo(const char* nome) const {
    return Modulo(nome) + u'/' + QString::fromLatin1(nome) + QStringLiteral(".sqlite3");
  }

  teste::TDiretorioTemporario FDir;
  QString FPrograma = FDir.Caminho() + QStringLiteral("/programa/");
  QString FRaiz = FDir.Caminho() + QStringLiteral("/x/");
  sqlite3* FOutro = nullptr;
  int FPausas = 0;
};

TEST_F(InicializacaoComModuloDefeituoso, OProgramaIniciaSemOModulo) {
  const struct {
    const char* nome;
    TDefeito defeito;
    bool anexado;
    int pausas;
  } casos[] = {
      {"danificado", TDefeito::Danificado, false, 0},
      {"vazio", TDefeito::Vazio, false, 0},
      {"bloqueado por um momento", TDefeito::BloqueadoPorUmMomento, true, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    FPausas = 0;
    Prepara(c.defeito);
    // an error dialog would be answered and counted; the answer is switched off afterwards
    auto ativo = std::make_shared<bool>(true);
    auto mensagens = std::make_shared<QStringList>();
    constexpr int EsperaDialogoMs = 1000;
    teste::QuandoModalAparecer(
        [ativo, mensagens](QWidget* modal) {
          if (!*ativo) return;
          for (auto* rotulo : modal->findChildren<QLabel*>()) *mensagens << rotulo->text();
          modal->close();
        },
        EsperaDialogoMs);
    TSessao sessao;
    TInicializacao inicio(sessao, {FPrograma, 0, 0});
    auto janela = std::make_unique<QWidget>();
    EXPECT_TRUE(inicio.Executa(QString(), janela));
    *ativo = false;
    QTest::qWait(EsperaDialogoMs + 100);  // the unused answer ends and frees what it holds
    EXPECT_TRUE(mensagens->isEmpty()) << mensagens->join(u'|').toStdString();
    EXPECT_TRUE(sessao.Ativa());
    EXPECT_TRUE(sessao.Anexado("N_VENDAS"));
    EXPECT_EQ(sessao.Anexado("N_CTAPAG"), c.anexado);
    EXPECT_EQ(FPausas, c.pausas);
    if (c.defeito == TDefeito::Vazio) {
      EXPECT_EQ(QFileInfo(Arquivo("CTAPAG")).size(), 0);
    }
    sessao.Fecha();
    QFile::remove(Arquivo("CTAPAG"));
  }
}

}  // namespace
