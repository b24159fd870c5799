#pragma once
#include <QHashFunctions>
#include <QString>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "uConexaoBanco.h"

struct sqlite3;
struct TEstadoTransacaoSqlite;

// The hash of a statement text, remembered for the last text: a statement run row after row is
// taken and given back with the same (shared) text, and hashing it twice per row costs more than
// the rest of the lookup. A kept copy of the text cannot change, so same data means same text.
class THashTextoSql {
 public:
  std::size_t operator()(const QString& texto) const;

 private:
  mutable QString FUltimo;
  mutable std::size_t FHash = 0;
};

// Equality of statement texts that skips the comparison of a text with itself.
struct TIgualTextoSql {
  bool operator()(const QString& a, const QString& b) const {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
  }
};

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
  void DescartaMaisAntigo();

  sqlite3* FBanco = nullptr;
  // Shared with the statements, which may outlive the connection (sqlite3_close_v2).
  std::shared_ptr<TEstadoTransacaoSqlite> FTransacao;
  // Statements kept for reuse, least recently given back first: when the cache is full the oldest
  // goes, so texts written out once (literal values) never crowd out the statements that repeat.
  using TGuardados = std::list<std::unique_ptr<TComandoBanco>>;
  TGuardados FGuardados;
  std::unordered_multimap<QString, TGuardados::iterator, THashTextoSql, TIgualTextoSql> FPorTexto;
  std::int64_t FPreparacoes = 0;
};
