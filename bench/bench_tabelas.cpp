// The main window's data work on a large stock register: the first load of the four program-wide
// controllers, and "Novos Itens" into an empty table, each beside the plain sqlite3 work that
// reads or writes the same rows (on a server, $TABPRECOS_TESTE_PG, the plain libpq work).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "uBaseDados.h"
#include "uBrutoPg.h"
#include "uCargaTabelas.h"
#include "uControllers.h"
#include "uNovosItens.h"

namespace {

constexpr int QuantidadeItens = 100000;
const QString TabelaVazia = QStringLiteral("99999");

// The tree, made once as $TABPRECOS_BENCH_DIR (default /tmp)/tabprecos_bench_tabelas_100000, and a
// session on it.
TBaseDados& Base() {
  static TBaseDados* base = [] {
    auto* b =
        new TBaseDados(TOpcoesCriaBase{.Itens = QuantidadeItens},
                       TBaseDados::DiretorioDeBenchmark(QStringLiteral("tabelas_%1").arg(QuantidadeItens)));
    b->Abre();
    return b;
  }();
  return *base;
}

sqlite3* AbreVendas() {
  sqlite3* banco = nullptr;
  sqlite3_open_v2(Base().ArquivoModulo("VENDAS").toUtf8().constData(), &banco, SQLITE_OPEN_READWRITE,
                  nullptr);
  const std::string estoque = Base().ArquivoModulo("ESTOQUE").toStdString();
  sqlite3_exec(banco, ("ATTACH '" + estoque + "' AS E").c_str(), nullptr, nullptr, nullptr);
  return banco;
}

void EsvaziaTabela() {
  Base().Executa(QStringLiteral("DELETE FROM TBPRITE WHERE \"Codigo da Tabela\"='99999'"));
  // a server keeps the deleted rows until a vacuum: without it every run would meet more of them
  if (TBaseDados::NoServidor()) Base().Executa(QStringLiteral("VACUUM TBPRITE"));
}

void BM_CargaPrincipal(benchmark::State& estado) {
  Base();
  for (auto _ : estado) {
    TCargaTabelas::CriaControllers();
    TCargaTabelas::Recarrega();
    benchmark::DoNotOptimize(ControllerITENS->daoITENS->cdsTabela->QuantidadeRegistros());
    estado.PauseTiming();
    TCargaTabelas::LiberaControllers();
    estado.ResumeTiming();
  }
}
BENCHMARK(BM_CargaPrincipal)->Unit(benchmark::kMillisecond)->Iterations(3);

// Plain sqlite3: every column of every stock item read into strings.
void BM_CargaPrincipal_Sqlite(benchmark::State& estado) {
  sqlite3* banco = AbreVendas();
  for (auto _ : estado) {
    for (const char* tabela : {"TBPRCAB", "E.ITENS"}) {
      sqlite3_stmt* c = nullptr;
      sqlite3_prepare_v2(banco, (std::string("SELECT * FROM ") + tabela).c_str(), -1, &c, nullptr);
      std::string s;
      while (sqlite3_step(c) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(c); ++i)
          if (const unsigned char* t = sqlite3_column_text(c, i)) s.assign(reinterpret_cast<const char*>(t));
      sqlite3_finalize(c);
      benchmark::DoNotOptimize(s);
    }
  }
  sqlite3_close(banco);
}

// The same on a server: every value of both results read into a string.
void BM_CargaPrincipal_Pg(benchmark::State& estado) {
  TBrutoPg banco(Base().Local());
  for (auto _ : estado) {
    for (const char* sql : {"SELECT * FROM n_vendas.tbprcab", "SELECT * FROM n_estoque.itens"}) {
      const TResultadoPg r = banco.Consulta(sql);
      std::string s;
      for (int l = 0; l < PQntuples(r.get()); ++l)
        for (int i = 0; i < PQnfields(r.get()); ++i)
          if (!PQgetisnull(r.get(), l, i)) s.assign(PQgetvalue(r.get(), l, i));
      benchmark::DoNotOptimize(s);
    }
  }
}
[[maybe_unused]] const auto* const RegistroCarga =
    RegistraBruto("BM_CargaPrincipal_Sqlite", BM_CargaPrincipal_Sqlite, "BM_CargaPrincipal_Pg",
                  BM_CargaPrincipal_Pg) -> Unit(benchmark::kMillisecond) -> Iterations(3);

// "Novos Itens" on its own (beside the plain loops) and with its journal entry, as the program runs
// it by default (BM_NovosItensComJornal: every row it adds is kept as an image after the run).
void NovosItens(benchmark::State& estado, bool comJornal) {
  Base();
  const TJornalLigado jornal(comJornal);
  TCargaTabelas::CriaControllers();
  TCargaTabelas::Recarrega();
  int incluidos = 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    EsvaziaTabela();
    estado.ResumeTiming();
    incluidos = TNovosItens::Executa(TabelaVazia);
  }
  estado.counters["incluidos"] = incluidos;
  EsvaziaTabela();
  TCargaTabelas::LiberaControllers();
}
void BM_NovosItens(benchmark::State& estado) { NovosItens(estado, false); }
void BM_NovosItensComJornal(benchmark::State& estado) { NovosItens(estado, true); }
BENCHMARK(BM_NovosItens)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_NovosItensComJornal)->Unit(benchmark::kMillisecond)->Iterations(3);

// Plain sqlite3: the same rows in one set-based insert (the lower bound of any per-row run).
void BM_NovosItens_Sqlite(benchmark::State& estado) {
  sqlite3* banco = AbreVendas();
  for (auto _ : estado) {
    estado.PauseTiming();
    EsvaziaTabela();
    estado.ResumeTiming();
    sqlite3_exec(
        banco,
        "INSERT INTO TBPRITE (\"Codigo da Tabela\",\"Codigo do Item\",\"Descricao do Item\","
        "\"Unidade Fiscal\",\"Tipo do Item\") SELECT '99999',\"Codigo do Item\",\"Descricao do Item\","
        "\"Unidade Fiscal\",\"Tipo do Item\" FROM E.ITENS WHERE substr(\"Tipo do Item\",1,1) IN ('P','T') "
        "AND coalesce(\"Inativo\",'')<>'S'",
        nullptr, nullptr, nullptr);
  }
  EsvaziaTabela();
  sqlite3_close(banco);
}

void BM_NovosItens_Pg(benchmark::State& estado) {
  TBrutoPg banco(Base().Local());
  for (auto _ : estado) {
    estado.PauseTiming();
    EsvaziaTabela();
    estado.ResumeTiming();
    banco.Executa(
        "INSERT INTO n_vendas.tbprite (\"Codigo da Tabela\",\"Codigo do Item\",\"Descricao do Item\","
        "\"Unidade Fiscal\",\"Tipo do Item\") SELECT '99999',\"Codigo do Item\",\"Descricao do Item\","
        "\"Unidade Fiscal\",\"Tipo do Item\" FROM n_estoque.itens WHERE substr(\"Tipo do Item\",1,1) IN "
        "('P','T') AND coalesce(\"Inativo\",'')<>'S'");
  }
  EsvaziaTabela();
}
[[maybe_unused]] const auto* const RegistroNovos =
    RegistraBruto("BM_NovosItens_Sqlite", BM_NovosItens_Sqlite, "BM_NovosItens_Pg", BM_NovosItens_Pg)
        -> Unit(benchmark::kMillisecond) -> Iterations(3);

// Plain sqlite3 row by row, the work of Novos Itens without the program: the stock items at hand
// in memory (as the main window holds them), the table's present items read, and one prepared
// INSERT per qualifying item in one transaction, storing the row the program stores (every column,
// the amounts that are not kept as NULL written as 0).
void BM_NovosItens_SqlitePorLinha(benchmark::State& estado) {
  struct TItem {
    std::string codigo, descricao, unidade, tipo;
  };
  std::vector<TItem> estoque;
  sqlite3* banco = AbreVendas();
  sqlite3_stmt* le = nullptr;
  sqlite3_prepare_v2(banco,
                     "SELECT \"Codigo do Item\",\"Descricao do Item\",\"Unidade Fiscal\",\"Tipo do Item\","
                     "\"Inativo\" FROM E.ITENS",
                     -1, &le, nullptr);
  auto texto = [](sqlite3_stmt* c, int i) {
    const auto* t = sqlite3_column_text(c, i);
    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
  };
  while (sqlite3_step(le) == SQLITE_ROW) {
    const std::string tipo = texto(le, 3);
    if ((tipo.empty() || (tipo[0] != 'P' && tipo[0] != 'T')) || texto(le, 4) == "S") continue;
    estoque.push_back({texto(le, 0), texto(le, 1), texto(le, 2), tipo});
  }
  sqlite3_finalize(le);
  for (auto _ : estado) {
    estado.PauseTiming();
    EsvaziaTabela();
    estado.ResumeTiming();
    sqlite3_exec(banco, "BEGIN", nullptr, nullptr, nullptr);
    std::vector<std::string> presentes;
    sqlite3_prepare_v2(banco, "SELECT \"Codigo do Item\" FROM TBPRITE WHERE \"Codigo da Tabela\" = '99999'",
                       -1, &le, nullptr);
    while (sqlite3_step(le) == SQLITE_ROW) presentes.push_back(texto(le, 0));
    sqlite3_finalize(le);
    std::sort(presentes.begin(), presentes.end());
    sqlite3_stmt* insere = nullptr;
    sqlite3_prepare_v2(banco,
                       "INSERT INTO TBPRITE (\"Codigo da Tabela\",\"Codigo do Item\",\"Tipo do Item\","
                       "\"Descricao do Item\",\"Unidade Fiscal\",\"Preco Unitario\",\"Data Ultimo Reajuste\","
                       "\"Taxa Ultimo Reajuste\",\"Em Promocao\",\"Valor_Base\") "
                       "VALUES ('99999',?,?,?,?,NULL,NULL,?,NULL,?)",
                       -1, &insere, nullptr);
    for (const TItem& item : estoque) {
      if (std::binary_search(presentes.begin(), presentes.end(), item.codigo)) continue;
      sqlite3_bind_text(insere, 1, item.codigo.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(insere, 2, item.tipo.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(insere, 3, item.descricao.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(insere, 4, item.unidade.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_double(insere, 5, 0);
      sqlite3_bind_double(insere, 6, 0);
      sqlite3_step(insere);
      sqlite3_reset(insere);
    }
    sqlite3_finalize(insere);
    sqlite3_exec(banco, "COMMIT", nullptr, nullptr, nullptr);
  }
  EsvaziaTabela();
  sqlite3_close(banco);
}

// The same row by row on a server: the stock items read once, the table's present items read, one
// prepared INSERT per qualifying item with text values, in one transaction.
void BM_NovosItens_PgPorLinha(benchmark::State& estado) {
  struct TItem {
    TValorPg codigo, descricao, unidade, tipo;
  };
  std::vector<TItem> estoque;
  TBrutoPg banco(Base().Local());
  {
    const TResultadoPg le = banco.Consulta(
        "SELECT \"Codigo do Item\",\"Descricao do Item\",\"Unidade Fiscal\",\"Tipo do Item\",\"Inativo\" "
        "FROM n_estoque.itens");
    const PGresult* r = le.get();
    for (int l = 0; l < PQntuples(r); ++l) {
      const std::string tipo = TextoPg(r, l, 3);
      if ((tipo.empty() || (tipo[0] != 'P' && tipo[0] != 'T')) || TextoPg(r, l, 4) == "S") continue;
      estoque.push_back({ValorPg(r, l, 0), ValorPg(r, l, 1), ValorPg(r, l, 2), ValorPg(r, l, 3)});
    }
  }
  banco.Prepara("insere",
                "INSERT INTO n_vendas.tbprite (\"Codigo da Tabela\",\"Codigo do Item\",\"Tipo do Item\","
                "\"Descricao do Item\",\"Unidade Fiscal\",\"Preco Unitario\",\"Data Ultimo Reajuste\","
                "\"Taxa Ultimo Reajuste\",\"Em Promocao\",\"Valor_Base\") "
                "VALUES ('99999',$1,$2,$3,$4,NULL,NULL,$5,NULL,$6)");
  for (auto _ : estado) {
    estado.PauseTiming();
    EsvaziaTabela();
    estado.ResumeTiming();
    banco.Executa("BEGIN");
    std::vector<std::string> presentes;
    {
      const TResultadoPg le = banco.Consulta(
          "SELECT \"Codigo do Item\" FROM n_vendas.tbprite WHERE \"Codigo da Tabela\" = '99999'");
      for (int l = 0; l < PQntuples(le.get()); ++l) presentes.push_back(TextoPg(le.get(), l, 0));
    }
    std::sort(presentes.begin(), presentes.end());
    for (const TItem& item : estoque) {
      if (std::binary_search(presentes.begin(), presentes.end(), *item.codigo)) continue;
      banco.ExecutaPreparado("insere", {Parametro(item.codigo), Parametro(item.tipo),
                                        Parametro(item.descricao), Parametro(item.unidade), "0", "0"});
    }
    banco.Executa("COMMIT");
  }
  EsvaziaTabela();
}
[[maybe_unused]] const auto* const RegistroPorLinha =
    RegistraBruto("BM_NovosItens_SqlitePorLinha", BM_NovosItens_SqlitePorLinha, "BM_NovosItens_PgPorLinha",
                  BM_NovosItens_PgPorLinha) -> Unit(benchmark::kMillisecond) -> Iterations(3);

}  // namespace

BENCHMARK_MAIN();
