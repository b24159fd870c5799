/*
 * Checks that a session still opens when one module's store is damaged, empty or locked. That
 * module stays unattached, and a precise error appears only when a statement reaches it. The
 * fixture builds a sound VENDAS store, and Prepara gives the CTAPAG store the chosen TDefeito.
 * TOutroPrograma holds a lock from a separate connection. The callback given to DefineEspera
 * counts the session's pauses, and for BloqueadoPorUmMomento it drops the lock on the third pause.
 * ErroNoCtapag opens a query on CTAPAG and returns its error message, also reporting whether the
 * error was a lock.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>

#include "uAmbienteTeste.h"
#include "uConsulta.h"
#include "uEBancoDados.h"
#include "uSessao.h"

namespace {

// Another program's connection to a store file; it can hold the file locked.
class TOutroPrograma {
 public:
  explicit TOutroPrograma(const QString& arquivo) {
    EXPECT_EQ(sqlite3_open(arquivo.toUtf8().constData(), &FBanco), SQLITE_OK);
  }
  ~TOutroPrograma() { Solta(); }
  int Executa(const char* sql) { return sqlite3_exec(FBanco, sql, nullptr, nullptr, nullptr); }
  // Nobody else reads or writes the file until Solta.
  void Prende() {
    // Exclusive locking mode together with BEGIN EXCLUSIVE keeps the lock held after the
    // transaction starts, so other connections can neither read nor write the file.
    ASSERT_EQ(Executa("PRAGMA locking_mode=EXCLUSIVE"), SQLITE_OK);
    ASSERT_EQ(Executa("BEGIN EXCLUSIVE"), SQLITE_OK);
  }
  void Solta() {
    // Closing the handle releases the lock. Resetting FBanco to null makes the call from the
    // destructor a no-op, since sqlite3_close ignores a null handle.
    sqlite3_close(FBanco);
    FBanco = nullptr;
  }

 private:
  sqlite3* FBanco = nullptr;
};

enum class TDefeito { Danificado, Vazio, Bloqueado, BloqueadoPorUmMomento };

// A data tree whose VENDAS store is sound and whose CTAPAG store has a defect; the session's
// pauses are counted (and, for a lock held for a moment, the third one sees it released).
class SessaoComModuloDefeituoso : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* modulo : {"VENDAS", "CTAPAG"}) QDir(FDir.Caminho()).mkpath(Modulo(modulo));
    TOutroPrograma(Arquivo("VENDAS")).Executa("CREATE TABLE TBPRCAB (\"Codigo da Tabela\" VARCHAR(5))");
    FSessao.DefineDiretorioRede(FDir.Caminho());
    FSessao.AdicionaAlias("N_VENDAS", Modulo("VENDAS"));
    FSessao.AdicionaAlias("N_CTAPAG", Modulo("CTAPAG"));
    FSessao.DefineEspera([this](int) {
      // The argument is ignored. Resetting FOutro on the third pause destroys the other
      // connection, which releases its lock while the session is still waiting.
      if (++FPausas == 3 && FSoltaNaTerceiraPausa) FOutro.reset();
    });
  }

  void Prepara(TDefeito defeito) {
    QFile arquivo(Arquivo("CTAPAG"));
    switch (defeito) {
      case TDefeito::Danificado:
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        // 8192 bytes of 'x' give the file content that is not a valid database.
        arquivo.write(QByteArray(8192, 'x'));
        break;
      case TDefeito::Vazio:
        // Opening WriteOnly truncates the file to zero bytes.
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        break;
      case TDefeito::Bloqueado:
      case TDefeito::BloqueadoPorUmMomento:
        // The temporary connection first creates CTPAG, so the store becomes sound once the lock
        // is released.
        TOutroPrograma(Arquivo("CTAPAG")).Executa("CREATE TABLE CTPAG (\"Numero\" INTEGER)");
        FOutro = std::make_unique<TOutroPrograma>(Arquivo("CTAPAG"));
        FOutro->Prende();
        FSoltaNaTerceiraPausa = defeito == TDefeito::BloqueadoPorUmMomento;
        break;
    }
  }

  QString Modulo(const char* nome) const { return FDir.Caminho() + QStringLiteral("/Sistemas/") + nome; }
  QString Arquivo(const char* nome) const {
    return Modulo(nome) + u'/' + QString::fromLatin1(nome) + QStringLiteral(".sqlite3");
  }

  // The error of the first statement that reaches CTAPAG, or empty when it runs.
  QString ErroNoCtapag(bool* bloqueio = nullptr) {
    TConsulta q(&FSessao);
    q.SQL << "select C.* from \":N_CTAPAG:CTPAG\" C";
    try {
      q.Open();
      return QString();
    } catch (const EBancoDados& e) {
      // The dynamic_cast tells a lock apart from any other EBancoDados.
      if (bloqueio) *bloqueio = dynamic_cast<const EBancoBloqueado*>(&e) != nullptr;
      EXPECT_FALSE(e.Detalhe().isEmpty());
      return e.Mensagem();
    }
  }

  teste::TDiretorioTemporario FDir;
  TSessao FSessao;
  std::unique_ptr<TOutroPrograma> FOutro;
  bool FSoltaNaTerceiraPausa = false;
  int FPausas = 0;
};

TEST_F(SessaoComModuloDefeituoso, AbreEOModuloFalhaAoSerUsadoNomeandoArquivoECausa) {
  const struct {
    const char* nome;
    TDefeito defeito;
    const char* causa;
    bool bloqueio;
    int pausas;
  } casos[] = {
      {"danificado", TDefeito::Danificado, "danificado", false, 0},
      {"vazio", TDefeito::Vazio, "vazio", false, 0},
      {"bloqueado o tempo todo", TDefeito::Bloqueado, "em uso por outro programa", true,
       TSessao::MaximoPausasBloqueio},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The fixture is shared across the loop, so each case starts from a closed session with the
    // pause count reset to zero.
    FSessao.Fecha();
    FPausas = 0;
    Prepara(c.defeito);
    ASSERT_NO_THROW(FSessao.Abre());
    EXPECT_TRUE(FSessao.Anexado("N_VENDAS"));
    EXPECT_FALSE(FSessao.Anexado("N_CTAPAG"));
    // Only a lock causes pauses, and at most MaximoPausasBloqueio of them. Damaged and empty files
    // fail at once with zero pauses.
    EXPECT_EQ(FPausas, c.pausas) << "a lock is waited for a bounded number of pauses";

    TConsulta vendas(&FSessao);
    vendas.SQL << "select T.* from \":N_VENDAS:TBPRCAB\" T";
    EXPECT_NO_THROW(vendas.Open()) << "the other modules work";

    // Starting from the opposite of the expected value proves that ErroNoCtapag actually set the
    // flag.
    bool bloqueio = !c.bloqueio;
    const QString erro = ErroNoCtapag(&bloqueio);
    // The message names the file with native separators, the cause and the table.
    EXPECT_TRUE(erro.contains(QDir::toNativeSeparators(Arquivo("CTAPAG")))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QString::fromUtf8(c.causa))) << erro.toStdString();
    EXPECT_TRUE(erro.contains("CTPAG")) << erro.toStdString();
    EXPECT_EQ(bloqueio, c.bloqueio);
    EXPECT_FALSE(FSessao.Anexado("N_CTAPAG"));
    if (c.defeito == TDefeito::Vazio) {
      EXPECT_EQ(QFileInfo(Arquivo("CTAPAG")).size(), 0) << "an empty file is never made a new store";
    }

    // Releasing the lock and removing the file returns CTAPAG to a missing store before the next
    // case runs Prepara.
    FOutro.reset();
    QFile::remove(Arquivo("CTAPAG"));
  }
}

TEST_F(SessaoComModuloDefeituoso, BloqueioSoltoDuranteAEsperaDeixaAbrirComOModulo) {
  Prepara(TDefeito::BloqueadoPorUmMomento);
  FSessao.Abre();
  // The lock is released on the third pause, so Abre attaches CTAPAG after exactly three pauses.
  EXPECT_EQ(FPausas, 3);
  EXPECT_TRUE(FSessao.Anexado("N_CTAPAG"));
  EXPECT_EQ(ErroNoCtapag(), QString());
}

TEST_F(SessaoComModuloDefeituoso, ModuloConsertadoDepoisDaAberturaEAnexadoNoUso) {
  Prepara(TDefeito::Bloqueado);
  FSessao.Abre();
  EXPECT_FALSE(ErroNoCtapag().isEmpty());
  FOutro.reset();
  EXPECT_EQ(ErroNoCtapag(), QString()) << "the next use tries again";
  EXPECT_TRUE(FSessao.Anexado("N_CTAPAG"));
}

TEST_F(SessaoComModuloDefeituoso, DiretorioDosDadosInacessivelImpedeAAbertura) {
  // If the data directory does not exist, Abre itself fails and the session stays inactive.
  FSessao.DefineDiretorioRede(FDir.Arquivo("sumiu"));
  EXPECT_THROW(FSessao.Abre(), EBancoDados);
  EXPECT_FALSE(FSessao.Ativa());
}

}  // namespace
