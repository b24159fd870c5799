/*
 * Gives the benchmarks a plain libpq connection that runs the same statements the program runs on
 * a server. Every statement goes through Confere, which takes ownership of the PGresult and throws
 * std::runtime_error unless the server reports success. Parameters and results travel as text:
 * ValorPg and TextoPg read values out, and Parametro, NumeroPg feed them back in. The constructor
 * sets DateStyle first, so every later read or write sees ISO dates.
 */
#include "uBrutoPg.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "uBaseDados.h"

// A failed connection throws at once, so no statement ever runs on a broken PGconn.
TBrutoPg::TBrutoPg(const QString& endereco) : FConexao(PQconnectdb(endereco.toUtf8().constData())) {
  if (PQstatus(FConexao) != CONNECTION_OK)
    throw std::runtime_error("cannot connect: " + std::string(PQerrorMessage(FConexao)));
  // the session's settings that shape the values read and written, as the program's connection has them
  Executa("SET DateStyle = 'ISO, YMD'");
}

TBrutoPg::~TBrutoPg() { PQfinish(FConexao); }

// Wrapping the result before the status check means PQclear still runs when the throw fires; both
// COMMAND_OK and TUPLES_OK pass, so writes and queries share this check.
TResultadoPg TBrutoPg::Confere(PGresult* resultado, const char* sql) const {
  TResultadoPg r(resultado, &PQclear);
  const ExecStatusType status = PQresultStatus(r.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw std::runtime_error(std::string(PQresultErrorMessage(r.get())) + " in " + sql);
  return r;
}

void TBrutoPg::Executa(const char* sql) { Confere(PQexec(FConexao, sql), sql); }

void TBrutoPg::Prepara(const char* nome, const char* sql) {
  Confere(PQprepare(FConexao, nome, sql, 0, nullptr), sql);
}

// No parameter types are given, so the server infers them from the prepared statement; the message
// on failure names the statement, not its SQL.
TResultadoPg TBrutoPg::ExecutaPreparado(const char* nome, const std::vector<const char*>& parametros) {
  return Confere(PQexecPrepared(FConexao, nome, static_cast<int>(parametros.size()), parametros.data(),
                                nullptr, nullptr, 0),
                 nome);
}

TResultadoPg TBrutoPg::Consulta(const char* sql, const std::vector<const char*>& parametros) {
  return Confere(PQexecParams(FConexao, sql, static_cast<int>(parametros.size()), nullptr, parametros.data(),
                              nullptr, nullptr, 0),
                 sql);
}

TValorPg ValorPg(const PGresult* r, int linha, int coluna) {
  if (PQgetisnull(r, linha, coluna)) return std::nullopt;
  return std::string(PQgetvalue(r, linha, coluna), static_cast<std::size_t>(PQgetlength(r, linha, coluna)));
}

std::string TextoPg(const PGresult* r, int linha, int coluna) {
  return std::string(PQgetvalue(r, linha, coluna), static_cast<std::size_t>(PQgetlength(r, linha, coluna)));
}

// A NULL value reads as "" from PQgetvalue, so it gives 0.
double RealPg(const PGresult* r, int linha, int coluna) {
  return std::strtod(PQgetvalue(r, linha, coluna), nullptr);
}

// Four decimals, as NUMERIC(15,4) holds them: 1.5 becomes "1.5000".
std::string NumeroPg(double valor) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.4f", valor);
  return texto;
}

benchmark::internal::Benchmark* RegistraBruto(const char* nomeSqlite, TFuncaoBenchmark sqlite,
                                              const char* nomePg, TFuncaoBenchmark pg) {
  // The store is chosen once, at registration, so each run lists only one of the two names.
  return TBaseDados::NoServidor() ? benchmark::RegisterBenchmark(nomePg, pg)
                                  : benchmark::RegisterBenchmark(nomeSqlite, sqlite);
}

// Keeps the item codes that sort first: with itens = 1000, every row of table 00001 past the first
// 1000 codes is deleted.
void CortaTabelaNoServidor(const TBaseDados& base, int itens) {
  base.Executa(
      QStringLiteral("delete from TBPRITE where \"Codigo da Tabela\" = '00001' and \"Codigo do Item\" "
                     "not in (select \"Codigo do Item\" from TBPRITE where \"Codigo da Tabela\" = "
                     "'00001' order by 1 limit %1)")
          .arg(itens));
}
