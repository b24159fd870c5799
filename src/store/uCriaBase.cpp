/*
 * Creates the stores of this program and can fill them with generated rows. A store is either one
 * SQLite file per module under a directory or one schema per module on a PostgreSQL server.
 * Executa checks the input and picks NoServidor or NoDiretorio by the form of the destination.
 * Both check every module and refuse before writing anything if one already holds data, then
 * create the tables, then let GeraDados write the rows, recording each table's count in
 * TResumoBase. Store failures (EBancoDados) leave as EErroBase, and in a directory the files this
 * call made are removed first.
 */
#include "uCriaBase.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "uArquivoSqlite.h"
#include "uConexaoPostgres.h"
#include "uConexaoSqlite.h"
#include "uDadosDemo.h"
#include "uEBancoDados.h"
#include "uEsquemaBase.h"
#include "uModuloJornal.h"

namespace {

// Whether an existing file already holds tables (or is not a store at all, which the open reports).
bool TemTabelas(const QString& arquivo) {
  TArquivoSqlite conexao(arquivo, false);
  sqlite3_stmt* consulta = nullptr;
  // sqlite_schema lists every table, index, view and trigger, so any schema object counts as data
  // already there.
  if (sqlite3_prepare_v2(conexao.Handle(), "SELECT count(*) FROM sqlite_schema", -1, &consulta, nullptr) !=
      SQLITE_OK)
    conexao.Falha(QStringLiteral("leitura do esquema"));
  // A step that yields no row also gives false.
  const bool tem = sqlite3_step(consulta) == SQLITE_ROW && sqlite3_column_int(consulta, 0) > 0;
  sqlite3_finalize(consulta);
  return tem;
}

void RemoveArquivo(const QString& arquivo) {
  // Removes the database file together with the WAL, shared-memory and rollback-journal files
  // SQLite may leave beside it. The result of QFile::remove is ignored, so a missing one is simply
  // skipped.
  for (const char* sufixo : {"", "-wal", "-shm", "-journal"}) QFile::remove(arquivo + QLatin1String(sufixo));
}

}  // namespace

QString TCriaBase::ArquivoModulo(const QString& diretorio, const QString& modulo) {
  // For module M under /dados this gives /dados/Sistemas/M/M.sqlite3: the module name is both the
  // directory and the file name.
  return QDir(diretorio).filePath(QStringLiteral("Sistemas/%1/%1.sqlite3").arg(modulo));
}

namespace {

// The demo or synthetic rows, written through a connection that reaches every module.
void GeraDados(TConexaoBanco& conexao, TDialetoSql dialeto, const TOpcoesCriaBase& opcoes,
               TResumoBase& resumo) {
  // With neither option set the tables stay empty and Linhas keeps its zeros. Itens above 0 alone
  // still generates everything, the registers included.
  if (!opcoes.Demo && opcoes.Itens == 0) return;
  // With Demo and Itens 0 the generator makes ItensDemo (300) stock items.
  TDadosDemo dados(conexao, dialeto, opcoes.Itens > 0 ? opcoes.Itens : TCriaBase::ItensDemo);
  dados.Gera();
  // Overwrites the zero inserted for each table, so tables the generator did not touch still
  // appear with 0.
  for (auto linha = dados.Linhas().begin(); linha != dados.Linhas().end(); ++linha)
    resumo.Linhas[linha.key()] = linha.value();
}

// A failure of the store while creating, in the words of the command.
[[noreturn]] void FalhaDoBanco(const EBancoDados& erro) {
  // Only the first line of the store's detail is kept, giving "message (first line)".
  throw EErroBase(erro.Mensagem() + QStringLiteral(" (") + erro.Detalhe().section(u'\n', 0, 0) + u')');
}

}  // namespace

TResumoBase TCriaBase::Executa(const QString& destino, const TOpcoesCriaBase& opcoes) {
  if (destino.trimmed().isEmpty()) throw EErroBase(QStringLiteral("Informe o diretório da base."));
  if (opcoes.Itens < 0) throw EErroBase(QStringLiteral("O número de itens não pode ser negativo."));
  // The address form decides the kind of store; anything else is taken as a directory.
  if (TConexaoPostgres::EhEnderecoServidor(destino)) return NoServidor(destino, opcoes);
  return NoDiretorio(destino, opcoes);
}

void TCriaBase::CriaEsquemas(TConexaoPostgres& conexao) {
  constexpr TDialetoSql dialeto = TDialetoSql::Postgresql;
  // Schemas come first because every table is created inside its module's schema. The journal's
  // schema is left to TModuloJornal.
  for (const QString& modulo : TEsquemaBase::Modulos())
    conexao.Executa(QStringLiteral("CREATE SCHEMA ") + TTradutorSql::Identificador(TTradutorSql::NomeEsquema(
                                                           TEsquemaBase::AliasModulo(modulo), dialeto)));
  for (const TTabelaBase& tabela : TEsquemaBase::Tabelas())
    conexao.Executa(TEsquemaBase::ComandoCriacao(tabela, dialeto));
  TModuloJornal::GaranteNoServidor(conexao);
}

TResumoBase TCriaBase::NoServidor(const QString& endereco, const TOpcoesCriaBase& opcoes) {
  constexpr TDialetoSql dialeto = TDialetoSql::Postgresql;
  TResumoBase resumo;
  try {
    TConexaoPostgres conexao(endereco);
    const QStringList modulos = TEsquemaBase::Modulos();
    for (const QString& modulo : modulos) {
      const QString alias = TEsquemaBase::AliasModulo(modulo);
      // Every module is checked before anything is created, so a database that holds any one of
      // the schemas is refused untouched.
      if (conexao.TemEsquema(alias))
        throw EErroBase(QStringLiteral("A base %1 já existe no servidor (%2).")
                            .arg(TTradutorSql::NomeEsquema(alias, dialeto), conexao.Descricao()));
      resumo.Arquivos << conexao.LocalDoModulo(modulo);
    }
    resumo.Arquivos << conexao.LocalDoModulo(TModuloJornal::Modulo());
    // schemas, tables and rows in one transaction: a failure leaves the server as it was
    conexao.IniciaTransacao();
    CriaEsquemas(conexao);
    // Zeros first, so Linhas names every table even when GeraDados writes nothing.
    for (const TTabelaBase& tabela : TEsquemaBase::Tabelas()) resumo.Linhas.insert(tabela.NomeCompleto(), 0);
    GeraDados(conexao, dialeto, opcoes, resumo);
    conexao.ConfirmaTransacao();
  } catch (const EBancoDados& e) {
    // An EErroBase from the check above is not an EBancoDados and passes through unchanged.
    FalhaDoBanco(e);
  }
  return resumo;
}

TResumoBase TCriaBase::NoDiretorio(const QString& diretorio, const TOpcoesCriaBase& opcoes) {
  TResumoBase resumo;
  const QStringList modulos = TEsquemaBase::Modulos();
  for (const QString& modulo : modulos) {
    const QString arquivo = ArquivoModulo(diretorio, modulo);
    // A directory at the file's path, or an existing non-empty file with tables, stops the whole
    // creation before any file is written. A zero-byte file is accepted without being opened.
    if (QFileInfo(arquivo).isDir() ||
        (QFileInfo::exists(arquivo) && QFileInfo(arquivo).size() > 0 && TemTabelas(arquivo)))
      throw EErroBase(
          QStringLiteral("A base %1 já existe e não está vazia.").arg(QDir::toNativeSeparators(arquivo)));
    resumo.Arquivos << arquivo;
  }

  // Only the files listed here are removed on failure; files that held tables were refused above
  // and never enter it.
  QStringList criados;
  try {
    for (int i = 0; i < modulos.size(); ++i) {
      const QString& arquivo = resumo.Arquivos[i];
      if (!QDir().mkpath(QFileInfo(arquivo).path()))
        throw EErroBase(QStringLiteral("Não foi possível criar o diretório %1.")
                            .arg(QDir::toNativeSeparators(QFileInfo(arquivo).path())));
      criados << arquivo;  // missing or empty before: nothing of value is lost by removing it
      TArquivoSqlite arquivoModulo(arquivo, true);
      // Each file gets its tables in a transaction of its own, on a direct SQLite connection,
      // before the shared connection attaches it.
      arquivoModulo.Executa(QStringLiteral("BEGIN"));
      for (const TTabelaBase& tabela : TEsquemaBase::Tabelas())
        if (modulos[i] == QLatin1String(tabela.Modulo)) {
          arquivoModulo.Executa(TEsquemaBase::ComandoCriacao(tabela));
          resumo.Linhas.insert(tabela.NomeCompleto(), 0);
        }
      arquivoModulo.Executa(QStringLiteral("COMMIT"));
    }
    // The rows go through the program's own connection, every module attached (WAL journal, kept
    // with the files). The load writes new files that a failure removes again: no syncs while it runs.
    TConexaoSqlite conexao;
    for (const QString& modulo : modulos) {
      const QString alias = TEsquemaBase::AliasModulo(modulo);
      // Anexa receives the module's directory, not the file path.
      conexao.Anexa(alias, QFileInfo(ArquivoModulo(diretorio, modulo)).path());
      conexao.Executa(QStringLiteral("PRAGMA %1.synchronous=OFF").arg(TTradutorSql::Identificador(alias)));
    }
    conexao.IniciaTransacao();
    GeraDados(conexao, TDialetoSql::Sqlite, opcoes, resumo);
    conexao.ConfirmaTransacao();
    const QString jornal = ArquivoModulo(diretorio, TModuloJornal::Modulo());
    if (!QFileInfo::exists(jornal)) criados << jornal;  // a journal kept from before is never removed
    TModuloJornal::GaranteNoDiretorio(diretorio);
    resumo.Arquivos << jornal;
  } catch (const EBancoDados& e) {
    for (const QString& arquivo : criados) RemoveArquivo(arquivo);
    FalhaDoBanco(e);
  } catch (...) {
    // Any other failure, such as the EErroBase from mkpath, removes the same files and is rethrown
    // unchanged.
    for (const QString& arquivo : criados) RemoveArquivo(arquivo);
    throw;
  }
  return resumo;
}
