#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "uConexaoBanco.h"
#include "uTradutorSql.h"

class TConexaoPostgres;
struct TTabelaBase;

// One store a command of the program reads or writes whole (a copy, an import): a data tree (a
// directory with the modules' SQLite files, all attached to one connection) or a database on a
// server (postgresql://...), one connection that reaches every module.
class TLadoBase {
 public:
  TLadoBase() = default;
  ~TLadoBase();
  TLadoBase(const TLadoBase&) = delete;
  TLadoBase& operator=(const TLadoBase&) = delete;

  // A store that must hold every module of the program. Raises EErroBase.
  void AbreExistente(const QString& local);
  // A store to write into: one without the program's tables gets them (a new tree's files; on a
  // server the schemas, inside the transaction that IniciaGravacao opens). A store that holds only
  // some of them, or that is `outro` itself, is refused. Raises EErroBase.
  void AbreParaGravar(const QString& local, const TLadoBase* outro = nullptr);

  // The transaction of everything written, the schemas a server needs first.
  void IniciaGravacao();
  // A store that holds rows is refused, or emptied when `substituir`: `acao` names the command in the
  // message ("copiar os da origem"). Raises EErroBase.
  void PreparaVazio(bool substituir, const QString& acao);
  void Confirma();
  // The store as it was: the transaction undone, the connection closed (a store file is removed only
  // when no one holds it), and the files of a tree made here removed.
  void Abandona();

  void Executa(const QString& sql);  // a statement without parameters or rows
  bool TemLinhas(const TTabelaBase& tabela);
  std::int64_t ContaLinhas(const TTabelaBase& tabela);

  TConexaoBanco& Conexao() { return *FConexao; }
  TConexaoPostgres* Servidor() const { return FServidor; }
  TDialetoSql Dialeto() const { return FDialeto; }
  const QString& Descricao() const { return FDescricao; }  // for messages; never a password
  bool Criado() const { return FSemEsquemas || !FArquivosCriados.isEmpty(); }

 private:
  void ConectaServidor(const QString& endereco);
  void AnexaArvore(const QString& diretorio);
  void CriaArvore(const QString& diretorio);
  void RecusaMesmoLugar(const TLadoBase* outro) const;

  std::unique_ptr<TConexaoBanco> FConexao;
  TConexaoPostgres* FServidor = nullptr;  // the same connection, when the store is on a server
  TDialetoSql FDialeto = TDialetoSql::Sqlite;
  QString FDescricao;
  QString FLugar;  // two sides in the same place are one store: a canonical directory, "host:port/db"
  bool FSemEsquemas = false;
  QString FDiretorio;
  QString FDiretorioCriado;
  QStringList FArquivosCriados;
};
