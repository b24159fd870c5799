#pragma once
#include <QSet>
#include <QString>
#include <memory>

#include "uConexaoBanco.h"
#include "uGuardaPreparados.h"

struct TEstadoPostgres;

// The shared store on a PostgreSQL server: one database, each module alias a schema of it
// (N_VENDAS -> n_vendas). Spoken to through libpq's C API: statements prepared on the server,
// values sent as text with their kind, results read as text.
//
// A lock wait is bounded (EsperaBloqueioMs): a row held by another program raises EBancoBloqueado
// and the caller's retry policy waits. Inside a transaction any failure ends the transaction on the
// server: a lock, a deadlock or a serialization failure raises EConflitoAlteracao (the whole run
// starts again from a fresh read), a refused row ELinhaRecusada, anything else ETransacaoDesfeita;
// every statement after it is refused until the transaction is left.
class TConexaoPostgres : public TConexaoBanco {
 public:
  static constexpr int EsperaBloqueioMs = 2000;
  static constexpr int EsperaConexaoS = 10;
  static constexpr int MaximoGuardados = 256;

  // Connects with a libpq connection string or URI. A failure raises EBancoDados with a message a
  // person understands (server down, database missing, authentication refused); no message or
  // detail ever holds the password.
  // `esperaBloqueioMs`: how long a statement waits for a row another program holds.
  explicit TConexaoPostgres(const QString& conexao, int esperaBloqueioMs = EsperaBloqueioMs);
  ~TConexaoPostgres() override;
  TConexaoPostgres(const TConexaoPostgres&) = delete;
  TConexaoPostgres& operator=(const TConexaoPostgres&) = delete;

  // Whether a connection string carries a password of its own (refused where it would be stored).
  static bool TemSenha(const QString& conexao);
  // Whether a store location names a server rather than a directory ("postgresql://...").
  static bool EhEnderecoServidor(const QString& local);
  // A command-line argument as a message may show it: a server address could carry a password.
  static QString ArgumentoMostravel(const QString& argumento);

  // "usuario@servidor:porta/banco", for messages: never the password.
  QString Descricao() const;

  bool Anexa(const QString& alias, const QString& caminhoModulo) override;
  QString LocalDoModulo(const QString& caminhoModulo) const override;
  std::unique_ptr<TComandoBanco> Obtem(const QString& textoSql) override;
  void Devolve(std::unique_ptr<TComandoBanco> comando) override;
  void DescartaPreparados() override;
  std::int64_t Preparacoes() const override;

  // Runs statements without parameters or result (schema changes), raising on error.
  void Executa(const QString& sql);
  // Whether the schema of an alias exists on the server.
  bool TemEsquema(const QString& alias);

  void IniciaTransacao() override;
  void ConfirmaTransacao() override;
  void DesfazTransacao() override;

 private:
  std::shared_ptr<TEstadoPostgres> FEstado;
  TGuardaPreparados FGuardados{MaximoGuardados};
};
