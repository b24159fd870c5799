/*
 * Opens one whole store, either a directory tree of per-module SQLite files attached to one
 * connection or a server database, for reading or for writing. For writing, AbreParaGravar creates
 * what is missing. IniciaGravacao opens the single transaction, PreparaVazio checks or empties the
 * tables, and then either Confirma commits or Abandona undoes the transaction and removes anything
 * created here. FLugar lets two sides be refused when they are the same store.
 */
#include "uLadoBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "uArquivoSqlite.h"
#include "uConexaoPostgres.h"
#include "uConexaoSqlite.h"
#include "uCriaBase.h"
#include "uEsquemaBase.h"

namespace {

QString ArquivoDoModulo(const QString& diretorio, const QString& modulo) {
  return TCriaBase::ArquivoModulo(diretorio, modulo);
}

QString Nativo(const QString& caminho) { return QDir::toNativeSeparators(caminho); }

// How many of the program's modules have their schema on the server.
int EsquemasPresentes(TConexaoPostgres& conexao) {
  int presentes = 0;
  for (const QString& modulo : TEsquemaBase::Modulos())
    if (conexao.TemEsquema(TEsquemaBase::AliasModulo(modulo))) ++presentes;
  return presentes;
}

// Removes the SQLite file together with its -wal, -shm and -journal companions; a companion that
// does not exist is skipped.
void RemoveArquivo(const QString& arquivo) {
  for (const char* sufixo : {"", "-wal", "-shm", "-journal"}) QFile::remove(arquivo + QLatin1String(sufixo));
}

}  // namespace

TLadoBase::~TLadoBase() = default;

// FServidor points into the object owned by FConexao and is not an owner. FLugar is whatever
// follows the last '@' in the description, or all of it when there is none.
void TLadoBase::ConectaServidor(const QString& endereco) {
  auto conexao = std::make_unique<TConexaoPostgres>(endereco);
  FServidor = conexao.get();
  FConexao = std::move(conexao);
  FDialeto = TDialetoSql::Postgresql;
  FDescricao = FServidor->Descricao();
  FLugar = FDescricao.section(u'@', -1);
}

// Every module's store file attached under its alias; each one must be there.
void TLadoBase::AnexaArvore(const QString& diretorio) {
  // FConexao takes the connection only after every module is attached; if one is missing, the
  // local connection is discarded and the exception propagates.
  auto conexao = std::make_unique<TConexaoSqlite>();
  for (const QString& modulo : TEsquemaBase::Modulos()) {
    const QString arquivo = ArquivoDoModulo(diretorio, modulo);
    if (!conexao->Anexa(TEsquemaBase::AliasModulo(modulo), QFileInfo(arquivo).path()))
      throw EErroBase(QStringLiteral("Não há a base do módulo %1 em %2: o arquivo %3 não existe.")
                          .arg(modulo, Nativo(diretorio), Nativo(arquivo)));
  }
  FConexao = std::move(conexao);
}

void TLadoBase::AbreExistente(const QString& local) {
  if (TConexaoPostgres::EhEnderecoServidor(local)) {
    ConectaServidor(local);
    // A server must have every module's schema.
    if (EsquemasPresentes(*FServidor) < TEsquemaBase::Modulos().size())
      throw EErroBase(QStringLiteral("O banco de dados %1 não tem as tabelas do programa.").arg(FDescricao));
    return;
  }
  const QFileInfo info(local);
  FDescricao = Nativo(info.absoluteFilePath());
  if (!info.isDir()) throw EErroBase(QStringLiteral("O diretório de origem %1 não existe.").arg(FDescricao));
  // Every module's file is required by AnexaArvore, which raises naming the first one missing.
  FLugar = info.canonicalFilePath();
  AnexaArvore(local);
}

void TLadoBase::RecusaMesmoLugar(const TLadoBase* outro) const {
  // An empty FLugar never matches, so a side whose place is unknown is never refused as the same
  // store.
  if (outro && !FLugar.isEmpty() && FLugar == outro->FLugar)
    throw EErroBase(QStringLiteral("A origem e o destino são a mesma base (%1).").arg(FDescricao));
}

// A tree made empty here; what was made is recorded as it goes, for a failure to take back.
void TLadoBase::CriaArvore(const QString& diretorio) {
  // FDiretorioCriado is set only when the directory did not exist, so Abandona may remove it
  // recursively. Otherwise only the recorded files are removed.
  if (!QFileInfo::exists(diretorio)) FDiretorioCriado = diretorio;
  const TResumoBase criada = TCriaBase::Executa(diretorio, {});
  FArquivosCriados = criada.Arquivos;
}

void TLadoBase::AbreParaGravar(const QString& local, const TLadoBase* outro) {
  const int modulos = static_cast<int>(TEsquemaBase::Modulos().size());
  if (TConexaoPostgres::EhEnderecoServidor(local)) {
    ConectaServidor(local);
    // The same-place check runs before anything is created, so a refusal leaves the destination
    // untouched.
    RecusaMesmoLugar(outro);
    const int presentes = EsquemasPresentes(*FServidor);
    if (presentes > 0 && presentes < modulos)
      throw EErroBase(
          QStringLiteral("O banco de dados %1 tem só parte das tabelas do programa.").arg(FDescricao));
    // With no schemas on the server, they are created later by IniciaGravacao, inside the
    // transaction.
    FSemEsquemas = presentes == 0;
    return;
  }
  const QFileInfo info(local);
  FDescricao = Nativo(info.absoluteFilePath());
  // canonicalFilePath is empty for a directory that does not exist yet, so a new directory never
  // counts as the same place as the other side.
  FLugar = info.canonicalFilePath();
  FDiretorio = local;
  RecusaMesmoLugar(outro);
  int presentes = 0;
  for (const QString& modulo : TEsquemaBase::Modulos())
    if (QFileInfo(ArquivoDoModulo(local, modulo)).isFile()) ++presentes;
  // No module files means a new tree is created, some means refusal, and all means the existing
  // tree is used as it is.
  if (presentes == 0)
    CriaArvore(local);
  else if (presentes < modulos)
    throw EErroBase(QStringLiteral("O destino %1 tem só parte da base do programa.").arg(FDescricao));
  AnexaArvore(local);
}

void TLadoBase::IniciaGravacao() {
  FConexao->IniciaTransacao();
  // The schemas are created after the transaction opens, so Abandona undoes them along with the
  // rows.
  if (FSemEsquemas) TCriaBase::CriaEsquemas(*FServidor);
}

void TLadoBase::Executa(const QString& sql) {
  const auto comando = FConexao->Obtem(sql);
  while (comando->Passo()) {
  }
}

bool TLadoBase::TemLinhas(const TTabelaBase& tabela) {
  const auto consulta = FConexao->Obtem(
      QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(TEsquemaBase::NomeQualificado(tabela, FDialeto)));
  return consulta->Passo();
}

std::int64_t TLadoBase::ContaLinhas(const TTabelaBase& tabela) {
  const auto consulta = FConexao->Obtem(
      QStringLiteral("SELECT count(*) FROM %1").arg(TEsquemaBase::NomeQualificado(tabela, FDialeto)));
  return consulta->Passo() ? consulta->Inteiro(0) : 0;
}

void TLadoBase::PreparaVazio(bool substituir, const QString& acao) {
  // Every table is checked before anything is deleted, so a refusal names the first non-empty
  // table and changes nothing.
  for (const TTabelaBase& tabela : TEsquemaBase::Tabelas())
    if (!substituir && TemLinhas(tabela))
      throw EErroBase(
          QStringLiteral("O destino %1 já tem dados (a tabela %2 não está vazia). Para apagá-los e "
                         "%3 no lugar, use --substituir.")
              .arg(FDescricao, tabela.NomeCompleto(), acao));
  if (!substituir) return;
  // Deleting every table is undone by Abandona, because it runs inside the transaction.
  for (const TTabelaBase& tabela : TEsquemaBase::Tabelas())
    Executa(QStringLiteral("DELETE FROM %1").arg(TEsquemaBase::NomeQualificado(tabela, FDialeto)));
}

void TLadoBase::Confirma() { FConexao->ConfirmaTransacao(); }

// Can run with no connection; the connection is closed before files are removed, so the store
// files are no longer held open.
void TLadoBase::Abandona() {
  if (FConexao) {
    try {
      FConexao->DesfazTransacao();
    } catch (const std::exception&) {
      // closing the connection ends the transaction all the same
    }
    FServidor = nullptr;
    FConexao.reset();
  }
  if (!FDiretorioCriado.isEmpty()) {
    QDir(FDiretorioCriado).removeRecursively();
    return;
  }
  // Without a created directory, each created file is removed and then its directory and Sistemas;
  // rmdir succeeds only on empty directories, so other contents stay.
  for (const QString& arquivo : FArquivosCriados) {
    RemoveArquivo(arquivo);
    QDir().rmdir(QFileInfo(arquivo).path());  // only when nothing else is in it
  }
  if (!FArquivosCriados.isEmpty()) QDir().rmdir(QDir(FDiretorio).filePath(QStringLiteral("Sistemas")));
}
