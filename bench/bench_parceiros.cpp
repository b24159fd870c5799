// Speed of the runs on a client's own price list, beside a 20,000-item price table ("00001" of a
// tree made with 25,160 stock items): the copy of the table into the client's list overwriting it
// ("Sim") and keeping what the client has ("Não", half of the items there already), and the
// adjustment of a 20,000-item client list; each one atomic run. Beside each, the plain sqlite3 loop
// that does the same reads and per-row writes with prepared statements in one transaction. The
// ratio of CPU times program/bruto is the inverse of the program's per-row throughput relative to
// the plain loop. On a server ($TABPRECOS_TESTE_PG) the plain loops are libpq's: the same statements
// on the same database, values as text.
// The data tree is made once, as $TABPRECOS_BENCH_DIR (default /tmp)/tabprecos_bench_parceiros_25160.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "uBaseDados.h"
#include "uBrutoPg.h"
#include "uCargaParceiros.h"
#include "uCopiaParceiro.h"
#include "uCriaBase.h"
#include "uDadosMemoria.h"
#include "uDaoBDE.h"
#include "uReajusteParceiro.h"
#include "uTipoParceiro.h"

namespace {

// The count is also part of the directory name handed to DiretorioDeBenchmark ("parceiros_25160"),
// so changing it names a different tree, and that tree is made on the next run.
constexpr int QuantidadeItens = 25160;  // gives table "00001" about 20,000 items
// The program's runs take the table from this constant, but the plain sqlite3 and libpq loops bind
// the literal "00001", so both must name the same table.
const QString Tabela = QStringLiteral("00001");
// Client code written into the "Codigo" column of TBPRCIT; as a plain C string it can be bound
// with SQLITE_STATIC and passed to libpq as is, and it is converted with fromLatin1 where a
// QString is needed.
constexpr const char* Cliente = "0003";

// Builds the tree and its session on the first call only and keeps them for the rest of the
// program; the object is never deleted. Every benchmark calls this first, so the setup cost never
// lands inside a timed loop.
TBaseDados& Base() {
  // A function-local static is initialised once, even if several threads get here together.
  static TBaseDados* base = [] {
    auto* b =
        new TBaseDados(TOpcoesCriaBase{.Itens = QuantidadeItens},
                       TBaseDados::DiretorioDeBenchmark(QStringLiteral("parceiros_%1").arg(QuantidadeItens)));
    // Opened before it is returned, so every caller gets a session that is ready for Executa and
    // Valor.
    b->Abre();
    return b;
  }();
  return *base;
}

// Every second item of the table: by the order of the rows on files, by code on a server (no rowid).
QString Metade() {
  // On files the filter keeps rows whose rowid is even, which is every second row in storage
  // order, so "about half" depends on how the rows were laid out.
  if (!TBaseDados::NoServidor()) return QStringLiteral("AND rowid % 2 = 0");
  // With no rowid on a server, the table's rows are numbered by item code and the even numbers are
  // kept: codes A, B, C, D give n = 1..4, and B and D are kept. The inner query repeats the table
  // code so that only that table's rows are numbered.
  return QStringLiteral(
             "AND \"Codigo do Item\" IN (SELECT \"Codigo do Item\" FROM (SELECT \"Codigo do Item\", "
             "row_number() OVER (ORDER BY \"Codigo do Item\") AS n FROM TBPRITE WHERE \"Codigo da "
             "Tabela\"='%1') "
             "AS s WHERE n % 2 = 0)")
      .arg(Tabela);
}

// The client's list: empty, every second item of the table, or all of them, as the table has them.
enum class TLista { Vazia, Metade, Cheia };
// Puts the client's list into a known state before each timed run: every row of this client and
// table is deleted, then Metade or Cheia refills it from TBPRITE in the same SQL text. Cheia
// copies every item, and Metade appends Metade()'s filter.
void PreparaLista(TLista lista) {
  // Both values are fixed constants, so they go into the text with arg and are not bound; %1 is
  // the table and %2 the client.
  QString sql = QStringLiteral("DELETE FROM TBPRCIT WHERE \"Codigo da Tabela\"='%1' AND \"Codigo\"='%2';")
                    .arg(Tabela, QLatin1String(Cliente));
  // Only the columns listed are copied; "Valor_Base", which the table's adjustment writes, is not
  // part of a client row here.
  if (lista != TLista::Vazia)
    sql += QStringLiteral(
               "INSERT INTO TBPRCIT (\"Codigo da Tabela\", \"Codigo\", \"Codigo do Item\", \"Tipo do Item\", "
               "\"Descricao do Item\", \"Unidade Fiscal\", \"Preco Unitario\", \"Data Ultimo Reajuste\", "
               "\"Taxa Ultimo Reajuste\", \"Em Promocao\") SELECT \"Codigo da Tabela\", '%2', \"Codigo do "
               "Item\", "
               "\"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", \"Preco Unitario\", "
               "\"Data Ultimo Reajuste\", \"Taxa Ultimo Reajuste\", \"Em Promocao\" FROM TBPRITE "
               "WHERE \"Codigo da Tabela\"='%1' %3")
               .arg(Tabela, QLatin1String(Cliente), lista == TLista::Metade ? Metade() : QString());
  // The DELETE and the optional INSERT go together in a single Executa call.
  Base().Executa(sql);
  // a server keeps the deleted rows until a vacuum: without it every run would meet more of them
  if (TBaseDados::NoServidor()) Base().Executa(QStringLiteral("VACUUM TBPRCIT"));
}

// Opens the VENDAS module's sqlite file directly for the plain loops. The caller owns the handle
// and closes it with sqlite3_close.
sqlite3* AbreBruto() {
  sqlite3* banco = nullptr;
  // SQLITE_OPEN_READWRITE without SQLITE_OPEN_CREATE opens only an existing file, which is why
  // callers run Base() before this.
  sqlite3_open_v2(TCriaBase::ArquivoModulo(Base().Raiz(), "VENDAS").toUtf8().constData(), &banco,
                  SQLITE_OPEN_READWRITE, nullptr);
  return banco;
}

// A NULL column becomes an empty string, so the plain loops write '' where the source had NULL.
// The text is copied because sqlite3 frees that pointer on the next step or on finalize.
std::string Texto(sqlite3_stmt* c, int coluna) {
  const auto* t = sqlite3_column_text(c, coluna);
  return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
}

// sobrescreve = true starts each run from a full list, so every item is written again; false
// starts from half, so only the missing half is copied.
void Copia(benchmark::State& state, bool sobrescreve) {
  // The guard lasts for the whole benchmark, so every iteration, not only the first, runs with the
  // journal off.
  const TJornalLigado semJornal(false);  // the run's own work, beside the plain loop
  Base();
  int itens = 0;
  for (auto _ : state) {
    // Resetting the list is not timed; only the copy below is measured.
    state.PauseTiming();
    PreparaLista(sobrescreve ? TLista::Cheia : TLista::Metade);
    state.ResumeTiming();
    TCopiaParceiro copia(TTipoParceiro::Cliente(), Tabela, QString::fromLatin1(Cliente), sobrescreve);
    if (!copia.Executa()) state.SkipWithError("copia falhou");
    // itens keeps the count of the last iteration only; since the list is reset the same way each
    // time, every iteration copies the same number.
    itens = copia.Copiados();
  }
  state.counters["itens"] = itens;
  // Items per second is iterations times that last count.
  state.SetItemsProcessed(state.iterations() * itens);
}

// The same work: the table's items read, the client's codes read (keeping) or its list deleted
// (overwriting), and a prepared per-row INSERT of every item to copy, in one transaction.
void CopiaBruto(benchmark::State& state, bool sobrescreve) {
  // The tree must exist before AbreBruto opens its file.
  Base();
  // A single connection serves every iteration and is opened before the timing loop, so its cost
  // is left out.
  sqlite3* banco = AbreBruto();
  int itens = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PreparaLista(sobrescreve ? TLista::Cheia : TLista::Metade);
    state.ResumeTiming();
    // BEGIN IMMEDIATE takes the write lock at once, so the reads and the inserts are one
    // transaction and no read lock has to be upgraded halfway through.
    sqlite3_exec(banco, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // Every text is copied into std::string because the read statement is finalized before any
    // insert binds these values.
    struct TLinha {
      std::string item, tipo, descricao, unidade, data, promocao;
      double preco, taxa;
    };
    std::vector<TLinha> linhas;
    sqlite3_stmt* le = nullptr;
    // Each statement is prepared inside the loop, so preparation counts toward the measured time.
    sqlite3_prepare_v2(
        banco,
        "SELECT \"Codigo do Item\", \"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", "
        "\"Data Ultimo Reajuste\", \"Em Promocao\", \"Preco Unitario\", \"Taxa Ultimo Reajuste\" "
        "FROM TBPRITE WHERE \"Codigo da Tabela\" = ?",
        -1, &le, nullptr);
    sqlite3_bind_text(le, 1, "00001", -1, SQLITE_STATIC);
    // The loop stops at the first result that is not a row, whether that is SQLITE_DONE or an
    // error.
    while (sqlite3_step(le) == SQLITE_ROW)
      linhas.push_back({Texto(le, 0), Texto(le, 1), Texto(le, 2), Texto(le, 3), Texto(le, 4), Texto(le, 5),
                        sqlite3_column_double(le, 6), sqlite3_column_double(le, 7)});
    sqlite3_finalize(le);
    // When overwriting, the set stays empty, so no row is skipped below.
    std::unordered_set<std::string> presentes;
    // When overwriting, the client's whole list for this table is deleted in the same transaction
    // before the rows are inserted again.
    if (sobrescreve) {
      sqlite3_stmt* exclui = nullptr;
      sqlite3_prepare_v2(banco, "DELETE FROM TBPRCIT WHERE \"Codigo da Tabela\" = ? AND \"Codigo\" = ?", -1,
                         &exclui, nullptr);
      sqlite3_bind_text(exclui, 1, "00001", -1, SQLITE_STATIC);
      sqlite3_bind_text(exclui, 2, Cliente, -1, SQLITE_STATIC);
      sqlite3_step(exclui);
      sqlite3_finalize(exclui);
    } else {
      // When keeping, the codes the client already has are collected, so those items are left
      // untouched.
      sqlite3_stmt* codigos = nullptr;
      sqlite3_prepare_v2(
          banco, "SELECT \"Codigo do Item\" FROM TBPRCIT WHERE \"Codigo da Tabela\" = ? AND \"Codigo\" = ?",
          -1, &codigos, nullptr);
      sqlite3_bind_text(codigos, 1, "00001", -1, SQLITE_STATIC);
      sqlite3_bind_text(codigos, 2, Cliente, -1, SQLITE_STATIC);
      while (sqlite3_step(codigos) == SQLITE_ROW) presentes.insert(Texto(codigos, 0));
      sqlite3_finalize(codigos);
    }
    sqlite3_stmt* grava = nullptr;
    sqlite3_prepare_v2(banco,
                       "INSERT INTO TBPRCIT (\"Codigo da Tabela\", \"Codigo\", \"Codigo do Item\", "
                       "\"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", \"Preco Unitario\", "
                       "\"Data Ultimo Reajuste\", \"Taxa Ultimo Reajuste\", \"Em Promocao\") "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                       -1, &grava, nullptr);
    itens = 0;
    // For about 20,000 table rows: when overwriting, all of them are inserted; when keeping, with
    // about half present, about 10,000 are inserted.
    for (const TLinha& l : linhas) {
      if (presentes.count(l.item)) continue;
      // SQLITE_STATIC is used because the strings in linhas outlive the step, and all ten
      // parameters are bound again for each row, so no old pointer is reused.
      sqlite3_bind_text(grava, 1, "00001", -1, SQLITE_STATIC);
      sqlite3_bind_text(grava, 2, Cliente, -1, SQLITE_STATIC);
      sqlite3_bind_text(grava, 3, l.item.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(grava, 4, l.tipo.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(grava, 5, l.descricao.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(grava, 6, l.unidade.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_double(grava, 7, l.preco);
      sqlite3_bind_text(grava, 8, l.data.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_double(grava, 9, l.taxa);
      sqlite3_bind_text(grava, 10, l.promocao.c_str(), -1, SQLITE_STATIC);
      // Any step result other than SQLITE_DONE, such as a key conflict, marks the benchmark as
      // errored.
      if (sqlite3_step(grava) != SQLITE_DONE) state.SkipWithError("insert falhou");
      // reset lets the same prepared INSERT run again for the next row; the bindings are
      // overwritten above.
      sqlite3_reset(grava);
      ++itens;
    }
    sqlite3_finalize(grava);
    // A single COMMIT closes the run, so all the inserts count as one transaction.
    sqlite3_exec(banco, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_close(banco);
  state.counters["itens"] = itens;
  state.SetItemsProcessed(state.iterations() * itens);
}

// BENCHMARK and RegistraBruto take plain functions, so each mode gets its own wrapper.
void CopiaSobrescrevendo(benchmark::State& state) { Copia(state, true); }
void CopiaSobrescrevendoBruto(benchmark::State& state) { CopiaBruto(state, true); }
void CopiaMantendo(benchmark::State& state) { Copia(state, false); }
void CopiaMantendoBruto(benchmark::State& state) { CopiaBruto(state, false); }

// The same on a server: the same reads and one prepared INSERT per row with text values.
void CopiaPg(benchmark::State& state, bool sobrescreve) {
  Base();
  // The libpq loops run on a TBrutoPg built from Base().Local().
  TBrutoPg banco(Base().Local());
  // Here the INSERT is prepared once, before the timing loop, and runs by name on each row.
  banco.Prepara("grava",
                "INSERT INTO n_vendas.tbprcit (\"Codigo da Tabela\", \"Codigo\", \"Codigo do Item\", "
                "\"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", \"Preco Unitario\", "
                "\"Data Ultimo Reajuste\", \"Taxa Ultimo Reajuste\", \"Em Promocao\") "
                "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)");
  int itens = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PreparaLista(sobrescreve ? TLista::Cheia : TLista::Metade);
    state.ResumeTiming();
    banco.Executa("BEGIN");
    struct TLinha {
      // Every value, numbers included, stays a TValorPg and goes back as a text parameter, so no
      // number is parsed or formatted.
      TValorPg item, tipo, descricao, unidade, data, promocao, preco, taxa;
    };
    std::vector<TLinha> linhas;
    {
      const TResultadoPg le = banco.Consulta(
          "SELECT \"Codigo do Item\", \"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", "
          "\"Data Ultimo Reajuste\", \"Em Promocao\", \"Preco Unitario\", \"Taxa Ultimo Reajuste\" "
          "FROM n_vendas.tbprite WHERE \"Codigo da Tabela\" = $1",
          {"00001"});
      const PGresult* r = le.get();
      for (int i = 0; i < PQntuples(r); ++i)
        linhas.push_back({ValorPg(r, i, 0), ValorPg(r, i, 1), ValorPg(r, i, 2), ValorPg(r, i, 3),
                          ValorPg(r, i, 4), ValorPg(r, i, 5), ValorPg(r, i, 6), ValorPg(r, i, 7)});
    }
    std::unordered_set<std::string> presentes;
    if (sobrescreve) {
      // The DELETE goes through Consulta with bound parameters; its result is dropped.
      banco.Consulta("DELETE FROM n_vendas.tbprcit WHERE \"Codigo da Tabela\" = $1 AND \"Codigo\" = $2",
                     {"00001", Cliente});
    } else {
      const TResultadoPg codigos = banco.Consulta(
          "SELECT \"Codigo do Item\" FROM n_vendas.tbprcit WHERE \"Codigo da Tabela\" = $1 AND \"Codigo\" = "
          "$2",
          {"00001", Cliente});
      for (int i = 0; i < PQntuples(codigos.get()); ++i) presentes.insert(TextoPg(codigos.get(), i, 0));
    }
    itens = 0;
    for (const TLinha& l : linhas) {
      // value_or turns a NULL item code into an empty string for the lookup in the set.
      if (presentes.count(l.item.value_or(std::string()))) continue;
      banco.ExecutaPreparado("grava", {"00001", Cliente, Parametro(l.item), Parametro(l.tipo),
                                       Parametro(l.descricao), Parametro(l.unidade), Parametro(l.preco),
                                       Parametro(l.data), Parametro(l.taxa), Parametro(l.promocao)});
      ++itens;
    }
    // All the inserts of a run are committed together.
    banco.Executa("COMMIT");
  }
  state.counters["itens"] = itens;
  state.SetItemsProcessed(state.iterations() * itens);
}

void CopiaSobrescrevendoPg(benchmark::State& state) { CopiaPg(state, true); }
void CopiaMantendoPg(benchmark::State& state) { CopiaPg(state, false); }
// The program's copy runs first, with the matching plain loop registered just after it under the
// same unit and five iterations, so the two rows can be compared.
BENCHMARK(CopiaSobrescrevendo)->Unit(benchmark::kMillisecond)->Iterations(5);
// RegistraBruto receives both the sqlite3 and the libpq versions of the plain loop, each under its
// own name.
[[maybe_unused]] const auto* const RegistroSobrescrevendo =
    RegistraBruto("CopiaSobrescrevendoBruto", CopiaSobrescrevendoBruto, "CopiaSobrescrevendoPg",
                  CopiaSobrescrevendoPg) -> Unit(benchmark::kMillisecond) -> Iterations(5);
BENCHMARK(CopiaMantendo)->Unit(benchmark::kMillisecond)->Iterations(5);
[[maybe_unused]] const auto* const RegistroMantendo =
    RegistraBruto("CopiaMantendoBruto", CopiaMantendoBruto, "CopiaMantendoPg", CopiaMantendoPg)
        -> Unit(benchmark::kMillisecond) -> Iterations(5);

// The adjustment alternates between +10% and -10%, so the prices move back and forth instead of
// drifting: 100.00 becomes 110.00 and then 99.00.
void Reajuste(benchmark::State& state) {
  const TJornalLigado semJornal(false);  // the run's own work, beside the plain loop
  Base();
  // The list is filled once, outside the loop, since an adjustment changes prices and not which
  // rows exist.
  PreparaLista(TLista::Cheia);
  int itens = 0;
  bool sobe = true;
  for (auto _ : state) {
    TReajusteParceiro reajuste(TTipoParceiro::Cliente(), Tabela, QString::fromLatin1(Cliente),
                               TMoeda::DeInteiro(sobe ? 10 : -10), TDataHora::Agora());
    sobe = !sobe;
    if (!reajuste.Executa()) state.SkipWithError("reajuste falhou");
    // Only the last iteration's count is kept; the same rows are adjusted each time.
    itens = reajuste.Reajustados();
  }
  state.counters["itens"] = itens;
  state.SetItemsProcessed(state.iterations() * itens);
}
BENCHMARK(Reajuste)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same per-row updates (every column of the row, by table, client and item code) with one
// prepared statement in one transaction, the list read first as the adjustment reads it.
void ReajusteBruto(benchmark::State& state) {
  Base();
  // This starts from the same full list as the program's adjustment, so both loops touch the same
  // rows.
  PreparaLista(TLista::Cheia);
  sqlite3* banco = AbreBruto();
  int itens = 0;
  bool sobe = true;
  for (auto _ : state) {
    // The factors 1.1 and 0.9 match the program's +10 and -10 percent, applied in the same order.
    const double fator = sobe ? 1.1 : 0.9;
    sobe = !sobe;
    sqlite3_exec(banco, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    struct TLinha {
      std::string item, tipo, descricao, unidade, promocao;
      double preco;
    };
    std::vector<TLinha> linhas;
    sqlite3_stmt* le = nullptr;
    sqlite3_prepare_v2(
        banco,
        "SELECT \"Codigo do Item\", \"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", "
        "\"Em Promocao\", \"Preco Unitario\" FROM TBPRCIT "
        "WHERE \"Codigo da Tabela\" = ? AND \"Codigo\" = ?",
        -1, &le, nullptr);
    sqlite3_bind_text(le, 1, "00001", -1, SQLITE_STATIC);
    sqlite3_bind_text(le, 2, Cliente, -1, SQLITE_STATIC);
    while (sqlite3_step(le) == SQLITE_ROW)
      linhas.push_back({Texto(le, 0), Texto(le, 1), Texto(le, 2), Texto(le, 3), Texto(le, 4),
                        sqlite3_column_double(le, 5)});
    sqlite3_finalize(le);
    sqlite3_stmt* grava = nullptr;
    sqlite3_prepare_v2(
        banco,
        "UPDATE TBPRCIT SET \"Codigo da Tabela\"=?1, \"Codigo\"=?2, \"Codigo do Item\"=?3, "
        "\"Tipo do Item\"=?4, \"Descricao do Item\"=?5, \"Unidade Fiscal\"=?6, "
        "\"Preco Unitario\"=?7, \"Data Ultimo Reajuste\"=?8, \"Taxa Ultimo Reajuste\"=?9, "
        "\"Em Promocao\"=?10 WHERE \"Codigo da Tabela\"=?1 AND \"Codigo\"=?2 AND \"Codigo do Item\"=?3",
        -1, &grava, nullptr);
    // The count is reset on each run, so it ends up as the number of rows written in the last one.
    itens = 0;
    for (const TLinha& l : linhas) {
      // Rows whose price is zero or negative are neither written nor counted.
      if (l.preco <= 0) continue;
      sqlite3_bind_text(grava, 1, "00001", -1, SQLITE_STATIC);
      sqlite3_bind_text(grava, 2, Cliente, -1, SQLITE_STATIC);
      sqlite3_bind_text(grava, 3, l.item.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(grava, 4, l.tipo.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(grava, 5, l.descricao.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(grava, 6, l.unidade.c_str(), -1, SQLITE_STATIC);
      // The price is rounded half up to cents by truncating after adding 0.5: 12.345 × 1.1 =
      // 13.5795, times 100 is 1357.95, plus 0.5 is 1358.45, which truncates to 1358 and gives
      // 13.58.
      sqlite3_bind_double(grava, 7,
                          static_cast<double>(static_cast<long long>(l.preco * fator * 100 + 0.5)) / 100);
      // Every row gets the same fixed adjustment time and a rate of 10.
      sqlite3_bind_text(grava, 8, "2026-12-12 10:00:00", -1, SQLITE_STATIC);
      sqlite3_bind_double(grava, 9, 10);
      sqlite3_bind_text(grava, 10, l.promocao.c_str(), -1, SQLITE_STATIC);
      // Any failed step marks the benchmark as errored.
      if (sqlite3_step(grava) != SQLITE_DONE) state.SkipWithError("update falhou");
      sqlite3_reset(grava);
      ++itens;
    }
    sqlite3_finalize(grava);
    sqlite3_exec(banco, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_close(banco);
  state.counters["itens"] = itens;
  state.SetItemsProcessed(state.iterations() * itens);
}

// The same on a server: the list read, one prepared UPDATE per row with text values.
void ReajustePg(benchmark::State& state) {
  Base();
  // The list is prepared before the connection is opened, and none of this is timed.
  PreparaLista(TLista::Cheia);
  TBrutoPg banco(Base().Local());
  // Prepared once by name, before the loop; each row then sends only its values.
  banco.Prepara(
      "grava",
      "UPDATE n_vendas.tbprcit SET \"Codigo da Tabela\"=$1, \"Codigo\"=$2, \"Codigo do Item\"=$3, "
      "\"Tipo do Item\"=$4, \"Descricao do Item\"=$5, \"Unidade Fiscal\"=$6, "
      "\"Preco Unitario\"=$7, \"Data Ultimo Reajuste\"=$8, \"Taxa Ultimo Reajuste\"=$9, "
      "\"Em Promocao\"=$10 WHERE \"Codigo da Tabela\"=$1 AND \"Codigo\"=$2 AND \"Codigo do Item\"=$3");
  int itens = 0;
  bool sobe = true;
  for (auto _ : state) {
    const double fator = sobe ? 1.1 : 0.9;
    sobe = !sobe;
    banco.Executa("BEGIN");
    struct TLinha {
      TValorPg item, tipo, descricao, unidade, promocao;
      double preco;
    };
    std::vector<TLinha> linhas;
    {
      const TResultadoPg le = banco.Consulta(
          "SELECT \"Codigo do Item\", \"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", "
          "\"Em Promocao\", \"Preco Unitario\" FROM n_vendas.tbprcit "
          "WHERE \"Codigo da Tabela\" = $1 AND \"Codigo\" = $2",
          {"00001", Cliente});
      const PGresult* r = le.get();
      // The price is read as a number through RealPg so that it can be scaled; the other columns
      // stay as text.
      for (int i = 0; i < PQntuples(r); ++i)
        linhas.push_back({ValorPg(r, i, 0), ValorPg(r, i, 1), ValorPg(r, i, 2), ValorPg(r, i, 3),
                          ValorPg(r, i, 4), RealPg(r, i, 5)});
    }
    itens = 0;
    for (const TLinha& l : linhas) {
      if (l.preco <= 0) continue;
      // The same half-up rounding to cents as the sqlite3 loop, then formatted as text for the
      // parameter.
      const std::string preco =
          NumeroPg(static_cast<double>(static_cast<long long>(l.preco * fator * 100 + 0.5)) / 100);
      banco.ExecutaPreparado(
          "grava", {"00001", Cliente, Parametro(l.item), Parametro(l.tipo), Parametro(l.descricao),
                    Parametro(l.unidade), preco.c_str(), "2026-12-12 10:00:00", "10", Parametro(l.promocao)});
      ++itens;
    }
    banco.Executa("COMMIT");
  }
  state.counters["itens"] = itens;
  state.SetItemsProcessed(state.iterations() * itens);
}
// This registers the plain adjustment loops under the same unit and iteration count as Reajuste.
[[maybe_unused]] const auto* const RegistroReajuste =
    RegistraBruto("ReajusteBruto", ReajusteBruto, "ReajustePg", ReajustePg) -> Unit(benchmark::kMillisecond)
        -> Iterations(5);

// Opening the client list: the table's clients and the whole partner registry, 50,000 partners (four-letter
// codes) of
// which two thirds are clients ("C" or "E"), loaded and filtered as the list does on activation;
// beside it the plain read of the same rows, every column of each into its own string, and the
// count of the clients among them.
constexpr int ParceirosCadastro = 50000;

// Makes sure the registry has at least 50,000 partners by inserting only the difference: an empty
// DESTINAT gets rows numbered 1 to 50,000, and one with 1,000 rows gets rows 1 to 49,000.
void GaranteParceiros() {
  const QString conta =
      Base().Valor(QStringLiteral("SELECT count(*) FROM DESTINAT"), QStringLiteral("CADASTRO"));
  // Once the registry is big enough, later calls and later program runs insert nothing.
  if (conta.toInt() >= ParceirosCadastro) return;
  if (TBaseDados::NoServidor()) {
    // The code is i written as four base-26 letters (17,576 = 26³, 676 = 26²), so 1 gives AAAB and
    // 27 gives AABB. The type is substr('CEF', i % 3 + 1, 1), so 1 gives E, 2 gives F and 3 gives
    // C.
    Base().Executa(
        QStringLiteral(
            "INSERT INTO DESTINAT (\"Codigo\", \"Tipo\", \"Nome Fantasia EmitDest\", \"Razao Social\", "
            "\"Endereco\", \"Bairro\", \"CEP\", \"Cidade\", \"CGC\") "
            "SELECT chr(65 + i / 17576 % 26) || chr(65 + i / 676 % 26) || chr(65 + i / 26 % 26) || "
            "chr(65 + i % 26), substr('CEF', i % 3 + 1, 1), 'PARCEIRO ' || i, "
            "'PARCEIRO ' || i || ' COMERCIO LTDA', 'RUA ' || i, 'CENTRO', '01000-000', 'SAO PAULO', "
            "lpad(i::text, 14, '0') FROM generate_series(1, %1) AS n(i)")
            .arg(ParceirosCadastro - conta.toInt()),
        QStringLiteral("CADASTRO"));
    return;
  }
  // On files, a recursive CTE counts from 1 to N in place of generate_series; char() and
  // printf('%014d') build the same codes and padded CGC as the server's chr and lpad.
  Base().Executa(
      QStringLiteral(
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
          "INSERT INTO DESTINAT (\"Codigo\", \"Tipo\", \"Nome Fantasia EmitDest\", \"Razao Social\", "
          "\"Endereco\", \"Bairro\", \"CEP\", \"Cidade\", \"CGC\") "
          "SELECT char(65 + i / 17576 % 26, 65 + i / 676 % 26, 65 + i / 26 % 26, 65 + i % 26), substr('CEF', "
          "i % 3 + 1, 1), 'PARCEIRO ' || i, "
          "'PARCEIRO ' || i || ' COMERCIO LTDA', 'RUA ' || i, 'CENTRO', '01000-000', 'SAO PAULO', "
          "printf('%014d', i) FROM n")
          .arg(ParceirosCadastro - conta.toInt()),
      QStringLiteral("CADASTRO"));
}

// Each iteration loads the table's client links and the whole partner registry from nothing.
void AbreListaClientes(benchmark::State& state) {
  Base();
  GaranteParceiros();
  const TTipoParceiro& tipo = TTipoParceiro::Cliente();
  // The guards hold the type's Vinculos and Cadastro references, and Recria is called on every
  // opening.
  TGuardaReferencia vinculos(tipo.Vinculos);
  TGuardaReferencia cadastro(tipo.Cadastro);
  int clientes = 0;
  for (auto _ : state) {
    // a new pair of controllers on every opening, as the list makes them
    TCargaParceiros::CarregaVinculos(tipo, vinculos.Recria(), Tabela);
    TCargaParceiros::CarregaCadastro(tipo, cadastro.Recria());
    // The client count is read from the loaded registry after the load, so it reflects whatever
    // filtering the load applies.
    clientes = cadastro.Dao()->cdsTabela->QuantidadeRegistros();
  }
  state.counters["clientes"] = clientes;
}
BENCHMARK(AbreListaClientes)->Unit(benchmark::kMillisecond)->Iterations(5);

// The plain reading opens the CADASTRO file read-only and the VENDAS file through AbreBruto, since
// the links and the registry live in different module files.
void AbreListaClientesBruto(benchmark::State& state) {
  Base();
  GaranteParceiros();
  sqlite3* banco = nullptr;
  sqlite3_open_v2(TCriaBase::ArquivoModulo(Base().Raiz(), "CADASTRO").toUtf8().constData(), &banco,
                  SQLITE_OPEN_READONLY, nullptr);
  sqlite3* vendas = AbreBruto();
  int clientes = 0;
  for (auto _ : state) {
    sqlite3_stmt* ligados = nullptr;
    // SELECT * reads every column, as the loaded list would.
    sqlite3_prepare_v2(vendas, "SELECT * FROM TBPRCLI WHERE \"Codigo da Tabela\" = ?", -1, &ligados, nullptr);
    sqlite3_bind_text(ligados, 1, "00001", -1, SQLITE_STATIC);
    std::vector<std::string> linhasLigados;
    while (sqlite3_step(ligados) == SQLITE_ROW)
      for (int c = 0; c < sqlite3_column_count(ligados); ++c) linhasLigados.push_back(Texto(ligados, c));
    sqlite3_finalize(ligados);
    sqlite3_stmt* le = nullptr;
    sqlite3_prepare_v2(banco, "SELECT * FROM DESTINAT", -1, &le, nullptr);
    // The column count is known right after prepare, before any row is stepped.
    const int colunas = sqlite3_column_count(le);
    int tipo = 0;
    while (tipo < colunas && std::string(sqlite3_column_name(le, tipo)) != "Tipo") ++tipo;
    // Values are stored column by column: one vector per column, each growing by one entry per
    // row.
    std::vector<std::vector<std::string>> porColuna(static_cast<std::size_t>(colunas));
    clientes = 0;
    while (sqlite3_step(le) == SQLITE_ROW) {
      for (int c = 0; c < colunas; ++c) porColuna[static_cast<std::size_t>(c)].push_back(Texto(le, c));
      // back() is the "Tipo" value just pushed for the current row.
      const std::string& t = porColuna[static_cast<std::size_t>(tipo)].back();
      // Both "C" and "E" count as clients, so with the generated types two of every three partners
      // are counted.
      if (t == "C" || t == "E") ++clientes;
    }
    sqlite3_finalize(le);
    // DoNotOptimize keeps the stored strings from being optimised away, so copying them stays part
    // of the measured work.
    benchmark::DoNotOptimize(porColuna);
  }
  sqlite3_close(vendas);
  sqlite3_close(banco);
  state.counters["clientes"] = clientes;
}

// The same on a server: both results read, every value of each row into its own string.
void AbreListaClientesPg(benchmark::State& state) {
  Base();
  GaranteParceiros();
  TBrutoPg banco(Base().Local());
  int clientes = 0;
  for (auto _ : state) {
    {
      // The block frees the links' result before the registry is read.
      const TResultadoPg ligados =
          banco.Consulta("SELECT * FROM n_vendas.tbprcli WHERE \"Codigo da Tabela\" = $1", {"00001"});
      std::vector<std::string> linhasLigados;
      for (int l = 0; l < PQntuples(ligados.get()); ++l)
        for (int c = 0; c < PQnfields(ligados.get()); ++c)
          linhasLigados.push_back(TextoPg(ligados.get(), l, c));
    }
    // The whole registry comes back in one libpq result.
    const TResultadoPg le = banco.Consulta("SELECT * FROM n_cadastro.destinat");
    const int colunas = PQnfields(le.get());
    // The quotes make PQfnumber match "Tipo" with its capital letter; an unquoted name would be
    // lowercased first.
    const int tipo = PQfnumber(le.get(), "\"Tipo\"");
    std::vector<std::vector<std::string>> porColuna(static_cast<std::size_t>(colunas));
    clientes = 0;
    for (int l = 0; l < PQntuples(le.get()); ++l) {
      for (int c = 0; c < colunas; ++c)
        porColuna[static_cast<std::size_t>(c)].push_back(TextoPg(le.get(), l, c));
      // back() is this row's type, just stored.
      const std::string& t = porColuna[static_cast<std::size_t>(tipo)].back();
      if (t == "C" || t == "E") ++clientes;
    }
    benchmark::DoNotOptimize(porColuna);
  }
  state.counters["clientes"] = clientes;
}
// This registers the plain readings of the client list beside AbreListaClientes.
[[maybe_unused]] const auto* const RegistroLista =
    RegistraBruto("AbreListaClientesBruto", AbreListaClientesBruto, "AbreListaClientesPg",
                  AbreListaClientesPg) -> Unit(benchmark::kMillisecond) -> Iterations(5);

}  // namespace

// BENCHMARK_MAIN defines main, which runs every benchmark registered above.
BENCHMARK_MAIN();
