#pragma once
#include <QString>
#include <memory>

#include "uConexaoBanco.h"
#include "uGuardaPreparados.h"

struct sqlite3;
struct TEstadoTransacaoSqlite;

// The embedded store: an in-memory main database with each module's file attached
// read-write as a schema named after the alias. A short busy timeout only: a held
// store raises EBancoBloqueado quickly and the caller's retry policy waits.
class TConexaoSqlite : public TConexaoBanco {
 public:
  static constexpr int EsperaBloqueioMs = 100;
  static constexpr int MaximoGuardados = 256;
  static constexpr int CacheKiB = 16384;  // page cache of each attached module

  TConexaoSqlite();
  ~TConexaoSqlite() override;
  TConexaoSqlite(const TConexaoSqlite&) = delete;
  TConexaoSqlite& operator=(const TConexaoSqlite&) = delete;

  bool Anexa(const QString& alias, const QString& caminhoModulo) override;
  QString LocalDoModulo(const QString& caminhoModulo) const override {
    return ArquivoDoModulo(caminhoModulo);
  }
  // Every module directory holds one store named after it: VENDAS/VENDAS.sqlite3.
  static QString ArquivoDoModulo(const QString& caminhoModulo);
  std::unique_ptr<TComandoBanco> Obtem(const QString& textoSql) override;
  void Devolve(std::unique_ptr<TComandoBanco> comando) override;
  void DescartaPreparados() override;
  std::int64_t Preparacoes() const override { return FPreparacoes; }

  // Runs a statement without result (pragmas, attach), raising on error.
  void Executa(const QString& sql);

  void IniciaTransacao() override;
  void ConfirmaTransacao() override;
  void DesfazTransacao() override;

 private:
  sqlite3* FBanco = nullptr;
  // Shared with the statements, which may outlive the connection (sqlite3_close_v2).
  std::shared_ptr<TEstadoTransacaoSqlite> FTransacao;
  TGuardaPreparados FGuardados{MaximoGuardados};
  std::int64_t FPreparacoes = 0;
};
