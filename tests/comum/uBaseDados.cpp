/*
 * Sets up a test data tree and the session over it, either as SQLite files under a directory or,
 * when a test server is configured, as a database of its own on that server. The constructor makes
 * or reuses the store. Abre ensures the journal module, opens a session with one alias per module
 * and calls Ativa, which points the persistence layer at the session and routes its log, dialogs
 * and pauses into the public lists. Alheia, Consulta, Executa and Valor reach the same store
 * outside the session, and the destructor frees controllers and the session before dropping any
 * database the object created.
 */
#include "uBaseDados.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "uColunas.h"
#include "uConexaoPostgres.h"
#include "uControllers.h"
#include "uInterfacePersistencia.h"
#include "uModuloJornal.h"
#include "uRegistroModelos.h"
#include "uSqlAlheioPg.h"

namespace {

// The three modules every tree has; each gets an N_ alias in Abre and a file copy in CopiaCortada.
const char* const Modulos[] = {"CADASTRO", "ESTOQUE", "VENDAS"};

}  // namespace

QString TBaseDados::Servidor() {
  // The direct address wins and the file is read only when it is empty; both are read again on
  // every call, NoServidor included.
  const QString direto = qEnvironmentVariable("TABPRECOS_TESTE_PG");
  if (!direto.isEmpty()) return direto;
  const QString arquivo = qEnvironmentVariable("TABPRECOS_TESTE_PG_ARQUIVO");
  if (arquivo.isEmpty()) return {};
  QFile f(arquivo);
  // A named file that cannot be opened is an error rather than a silent fall back to SQLite.
  if (!f.open(QIODevice::ReadOnly))
    throw std::runtime_error("no test server address in " + arquivo.toStdString());
  return QString::fromUtf8(f.readAll()).trimmed();
}

namespace {

// Lock wait in milliseconds given to each server connection the test session opens.
constexpr int EsperaBloqueioTesteMs = 200;

// The same server with another database: "postgresql://u@h:p/postgres" -> ".../<banco>".
QString EnderecoDoBanco(const QString& servidor, const QString& banco) {
  // Keeps everything up to and including the last slash; with no slash lastIndexOf gives -1, so
  // only the database name remains.
  return servidor.left(servidor.lastIndexOf(u'/') + 1) + banco;
}

void ExecutaNoServidor(const QString& sql) {
  // Connects to the database named in the server address itself, not to any tree's own database.
  TConexaoAlheia(TBaseDados::Servidor(), QStringLiteral("public")).Executa(sql);
}

}  // namespace

void TBaseDados::CriaBancoNoServidor(const TOpcoesCriaBase& opcoes, const QString& nome, bool manter) {
  FBancoServidor = EnderecoDoBanco(Servidor(), nome);
  // A kept database is reused when its n_vendas schema already answers a query on tbprcab; any
  // failure there means a missing or partial build, which is dropped and made anew.
  if (manter) {
    try {
      TConexaoAlheia(FBancoServidor, QStringLiteral("n_vendas"))
          .Valor(QStringLiteral("select 1 from tbprcab"));
      return;  // made by an earlier run
    } catch (const std::runtime_error&) {
      ExecutaNoServidor(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(nome));
    }
  } else {
    // Only a throwaway database records its name, so the destructor drops it; a kept one leaves
    // FNomeBanco empty.
    FNomeBanco = nome;
  }
  ExecutaNoServidor(QStringLiteral("CREATE DATABASE \"%1\"").arg(nome));
  // The helper functions go in before CriaBase builds the modules on the new database.
  TConexaoAlheia(FBancoServidor, QStringLiteral("public")).Executa(TSqlAlheioPg::FuncoesAuxiliares());
  CriaBase(FBancoServidor, opcoes);
}

TBaseDados::TBaseDados(const TOpcoesCriaBase& opcoes, const QString& diretorio) {
  RegistroModelos::Registra();
  if (diretorio.isEmpty()) {
    FTemporario.emplace();
    if (!FTemporario->isValid()) throw std::runtime_error("no temporary directory");
    FRaiz = FTemporario->path();
    if (NoServidor()) {
      // Names are t<pid>_<count>: the pid separates parallel test processes and the counter
      // separates objects in one process, so the second object of process 4242 gets "t4242_2".
      static int criados = 0;
      CriaBancoNoServidor(
          opcoes, QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(++criados), false);
    } else {
      // For SQLite the tree is built straight into the temporary directory, which goes away with
      // FTemporario.
      CriaBase(FRaiz, opcoes);
    }
  } else if (NoServidor()) {
    FRaiz = diretorio;
    // A benchmark directory maps to a kept database named after its last path component in lower
    // case: ".../tabprecos_bench_Grande" becomes "tabprecos_bench_grande". FRaiz still keeps the
    // directory, since Abre builds the module alias paths from it.
    CriaBancoNoServidor(opcoes, QFileInfo(diretorio).fileName().toLower(), true);
  } else {
    FRaiz = diretorio;
    CriaSeFaltar(opcoes, FRaiz);
  }
}

TBaseDados::TBaseDados(const TDeOutro& existente)
    : FRaiz(existente.Raiz), FBancoServidor(existente.BancoServidor) {
  // Borrowing another object's tree leaves FNomeBanco and FTemporario empty, so this object
  // neither drops a database nor removes a directory.
  RegistroModelos::Registra();
}

TBaseDados::~TBaseDados() {
  // Controllers go first, while the session they used still exists.
  LiberaTodosControllers();
  // Ativa gave the persistence layer a raw pointer to the session, so it is restored before that
  // session is destroyed; an object that never opened a session skips this.
  if (FSessao) RestauraInterfacePersistencia();
  FSessao.reset();
  if (FNomeBanco.isEmpty()) return;
  // A failing drop is swallowed, since a destructor must not throw.
  try {
    ExecutaNoServidor(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(FNomeBanco));
  } catch (const std::exception&) {
    // the server goes with the test run
  }
}

void TBaseDados::Abre() {
  // An empty server address means the SQLite tree.
  if (FBancoServidor.isEmpty()) {
    TModuloJornal::GaranteNoDiretorio(FRaiz);  // a kept tree made before the journal existed
    FSessao = std::make_unique<TSessao>();
  } else {
    TConexaoPostgres conexao(FBancoServidor);
    TModuloJornal::GaranteNoServidor(conexao);
    // The factory captures a copy of the address rather than this, so every connection the session
    // opens later reaches the same database with the short lock wait.
    const QString endereco = FBancoServidor;
    // a short lock wait: the retry policies' pauses cost a test nothing, the server's waits do
    FSessao = std::make_unique<TSessao>(
        [endereco] { return std::make_unique<TConexaoPostgres>(endereco, EsperaBloqueioTesteMs); },
        TDialetoSql::Postgresql);
  }
  // Each module alias points at <root>/Sistemas/<module>, e.g. N_VENDAS at <root>/Sistemas/VENDAS;
  // the journal module gets its alias the same way.
  for (const char* modulo : Modulos)
    FSessao->AdicionaAlias(QStringLiteral("N_") + modulo, FRaiz + "/Sistemas/" + modulo);
  FSessao->AdicionaAlias(TModuloJornal::Alias(), FRaiz + "/Sistemas/" + TModuloJornal::Modulo());
  // Aliases must be in place before the session opens; Ativa comes after, so the persistence layer
  // only ever sees an open session.
  FSessao->Abre();
  Ativa();
}

void TBaseDados::Ativa() {
  TInterfacePersistencia& i = InterfacePersistencia();
  i.Sessao = FSessao.get();
  // The callbacks capture this, so the object must outlive any persistence call made after Ativa;
  // each message lands in its own list and in Mensagens, which keeps the overall order.
  i.EscreveErro = [this](const QString& linha) {
    Log << linha;
    Mensagens << linha;
  };
  i.MostraErro = [this](const QString& texto) {
    Erros << texto;
    Mensagens << texto;
  };
  i.MostraAtencao = [this](const QString& texto) {
    Avisos << texto;
    Mensagens << texto;
  };
  // A pause is only recorded, never slept; AoPausar gets the running count, so on the third pause
  // it is called with 3.
  i.Espera = [this](int ms) {
    Pausas << ms;
    if (AoPausar) AoPausar(static_cast<int>(Pausas.size()));
  };
}

QString TBaseDados::DiretorioDeBenchmark(const QString& nome) {
  const QByteArray raiz = qgetenv("TABPRECOS_BENCH_DIR");
  // With the variable unset, nome "grande" gives "/tmp/tabprecos_bench_grande".
  return (raiz.isEmpty() ? QStringLiteral("/tmp") : QString::fromLocal8Bit(raiz)) + "/tabprecos_bench_" +
         nome;
}

void TBaseDados::CriaSeFaltar(const TOpcoesCriaBase& opcoes, const QString& diretorio) {
  // The VENDAS module file marks a finished tree; when it exists nothing is built or checked.
  if (QFile::exists(TCriaBase::ArquivoModulo(diretorio, QStringLiteral("VENDAS")))) return;
  QDir().mkpath(diretorio);
  CriaBase(diretorio, opcoes);
}

void TBaseDados::CopiaCortada(const QString& origem, const QString& destino, int itens) {
  if (QFile::exists(TCriaBase::ArquivoModulo(destino, QStringLiteral("VENDAS")))) return;
  for (const char* modulo : Modulos) {
    const QString arquivo = TCriaBase::ArquivoModulo(origem, QLatin1String(modulo));
    // Folding the write-ahead log into the main file first means the plain file copy below carries
    // every committed row.
    TConexaoAlheia(arquivo).Executa(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));  // all in the file
    const QString copia = TCriaBase::ArquivoModulo(destino, QLatin1String(modulo));
    QDir().mkpath(QFileInfo(copia).path());
    // QFile::copy does not overwrite, so a destination that already holds some module files makes
    // this throw.
    if (!QFile::copy(arquivo, copia)) throw std::runtime_error("cannot copy " + arquivo.toStdString());
  }
  // Trims price table 00001 on the copy only: with itens 100 it keeps the 100 lowest item codes,
  // ordered by the first selected column, and deletes the rest.
  TConexaoAlheia(TCriaBase::ArquivoModulo(destino, QStringLiteral("VENDAS")))
      .Executa(QStringLiteral(
                   "delete from TBPRITE where \"Codigo da Tabela\" = '00001' and \"Codigo do Item\" not in "
                   "(select \"Codigo do Item\" from TBPRITE where \"Codigo da Tabela\" = '00001' "
                   "order by 1 limit %1)")
                   .arg(itens));
}

QString TBaseDados::ArquivoModulo(const QString& modulo) const {
  return TCriaBase::ArquivoModulo(FRaiz, modulo);
}

std::unique_ptr<TConexaoAlheia> TBaseDados::Alheia(const QString& modulo) const {
  // On the server each module is a schema named n_<module> in lower case, so "VENDAS" reaches
  // n_vendas.
  if (!FBancoServidor.isEmpty())
    return std::make_unique<TConexaoAlheia>(FBancoServidor, QStringLiteral("n_") + modulo.toLower());
  return std::make_unique<TConexaoAlheia>(ArquivoModulo(modulo));
}

std::unique_ptr<TConexaoAlheia> ConsultaDaArvore(const QString& raiz) {
  auto conexao = std::make_unique<TConexaoAlheia>(TCriaBase::ArquivoModulo(raiz, QStringLiteral("VENDAS")));
  // CADASTRO and ESTOQUE are attached under N_ names so statements can qualify tables the same way
  // as on the server.
  for (const char* modulo : {"CADASTRO", "ESTOQUE"})
    conexao->Anexa(TCriaBase::ArquivoModulo(raiz, QLatin1String(modulo)), QStringLiteral("N_") + modulo);
  return conexao;
}

std::unique_ptr<TConexaoAlheia> TBaseDados::Consulta() const {
  // On the server nothing is attached: the n_vendas connection reaches the other schemas by
  // qualified names.
  return FBancoServidor.isEmpty() ? ConsultaDaArvore(FRaiz) : Alheia(QStringLiteral("VENDAS"));
}

// Each call opens and closes a connection of its own.
void TBaseDados::Executa(const QString& sql, const QString& modulo) const { Alheia(modulo)->Executa(sql); }

QString TBaseDados::Valor(const QString& sql, const QString& modulo) const {
  return Alheia(modulo)->Valor(sql);
}

void TBaseDados::CarregaPrincipal(const QString& tabela) {
  // The price table controller is loaded first because Posiciona searches its dataset; all four
  // take the same empty search.
  CriaController(ControllerTBPRCAB)->daoTBPRCAB->BuscaValores({QString()}, {QVariant()}, true);
  CriaController(ControllerITENS)->daoITENS->BuscaValores({QString()}, {QVariant()}, true);
  CriaController(ControllerMARCAS)->daoMARCAS->BuscaValores({QString()}, {QVariant()}, true);
  CriaController(ControllerFAMILIA)->daoFAMILIA->BuscaValores({QString()}, {QVariant()}, true);
  Posiciona(tabela);
}

void TBaseDados::Posiciona(const QString& tabela) {
  // Throws when the code is absent, so a test with a wrong table code fails here instead of at a
  // later step.
  if (!ControllerTBPRCAB->daoTBPRCAB->cdsTabela->Localiza(Col::TBPRCAB::Codigo_da_Tabela.Campo(), tabela))
    throw std::runtime_error("no price table " + tabela.toStdString());
}
