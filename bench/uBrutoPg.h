#pragma once
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The plain libpq side of a benchmark whose trees live on a server, as the plain sqlite3 loops are on
// files: the same statements on the same database, text parameters and text results as the program
// itself speaks to the server. A statement the server refuses throws with the server's message, so a
// failed run never passes for a fast one.

// One value as the server sends or takes it; none for NULL.
using TValorPg = std::optional<std::string>;
using TResultadoPg = std::unique_ptr<PGresult, decltype(&PQclear)>;

class TBrutoPg {
 public:
  // `endereco`: the tree's database (TBaseDados::Local()).
  explicit TBrutoPg(const QString& endereco);
  ~TBrutoPg();
  TBrutoPg(const TBrutoPg&) = delete;
  TBrutoPg& operator=(const TBrutoPg&) = delete;

  // Statements without parameters or rows (BEGIN, COMMIT, set-based writes).
  void Executa(const char* sql);
  // Prepares `sql` on the server under `nome`, for ExecutaPreparado.
  void Prepara(const char* nome, const char* sql);
  // Text parameters, nullptr for NULL.
  TResultadoPg ExecutaPreparado(const char* nome, const std::vector<const char*>& parametros);
  TResultadoPg Consulta(const char* sql, const std::vector<const char*>& parametros = {});

 private:
  TResultadoPg Confere(PGresult* resultado, const char* sql) const;

  PGconn* FConexao = nullptr;
};

inline const char* Parametro(const TValorPg& valor) { return valor ? valor->c_str() : nullptr; }
TValorPg ValorPg(const PGresult* r, int linha, int coluna);
// The text of a value, "" for NULL.
std::string TextoPg(const PGresult* r, int linha, int coluna);
double RealPg(const PGresult* r, int linha, int coluna);
// An amount as a NUMERIC(15,4) takes it.
std::string NumeroPg(double valor);

using TFuncaoBenchmark = void (*)(benchmark::State&);
// Registers the plain loop of the store the run is on, each under its own name: the sqlite3 one on
// files, the libpq one on a server ($TABPRECOS_TESTE_PG).
benchmark::internal::Benchmark* RegistraBruto(const char* nomeSqlite, TFuncaoBenchmark sqlite,
                                              const char* nomePg, TFuncaoBenchmark pg);

class TBaseDados;
// Keeps only the first `itens` items of price table "00001" of a server's tree (the cut copy that
// TBaseDados::CopiaCortada makes of files); nothing changes when it is cut already.
void CortaTabelaNoServidor(const TBaseDados& base, int itens);
