// Opening the items list: the data work of its activation (the table's items, the stock-item
// columns filled by MontaLookup, the filter on active items) on synthetic stores of two sizes,
// so that the growth of the cost can be read from one run. On a server ($TABPRECOS_TESTE_PG) each
// tree is a kept database and the plain loop is libpq's; the ratios are then x_pg (CPU) and x_pg_real
// (wall time, which counts the server's work too).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "uBaseDados.h"
#include "uBrutoPg.h"
#include "uControllers.h"
#include "uItensTabela.h"

namespace {

// Data trees live under $TABPRECOS_BENCH_DIR (default /tmp).
QString DiretorioBase(int itens) {
  const QString dir = TBaseDados::DiretorioDeBenchmark(QString::number(itens));
  TBaseDados::CriaSeFaltar(TOpcoesCriaBase{.Itens = itens}, dir);
  return dir;
}

// The store of `itens` stock items with table 00001 cut to its first `daTabela` items (0: as made).
QString DiretorioCortado(int itens, int daTabela) {
  const QString origem = DiretorioBase(itens);
  if (daTabela == 0) return origem;
  const QString dir = TBaseDados::DiretorioDeBenchmark(QStringLiteral("%1_t%2").arg(itens).arg(daTabela));
  TBaseDados::CopiaCortada(origem, dir, daTabela);
  return dir;
}

// A session on each tree, made the first time it is asked for and the current one from then on.
TBaseDados& BaseDe(int itens, int daTabela) {
  static std::map<std::pair<int, int>, TBaseDados*> bases;  // kept to the end of the process
  TBaseDados*& base = bases[{itens, daTabela}];
  if (!base) {
    if (TBaseDados::NoServidor()) {
      const QString nome =
          daTabela == 0 ? QString::number(itens) : QStringLiteral("%1_t%2").arg(itens).arg(daTabela);
      base = new TBaseDados(TOpcoesCriaBase{.Itens = itens}, TBaseDados::DiretorioDeBenchmark(nome));
      if (daTabela != 0) CortaTabelaNoServidor(*base, daTabela);
    } else {
      base = new TBaseDados(TOpcoesCriaBase{}, DiretorioCortado(itens, daTabela));
    }
    base->Abre();
  }
  base->Ativa();
  return *base;
}

double CpuSegundos() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double RealSegundos() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// CPU seconds per iteration of the plain sqlite3 loop, by arguments, for the program's ratio.
std::map<std::pair<int64_t, int64_t>, double>& CpuBruto() {
  static std::map<std::pair<int64_t, int64_t>, double> tempos;
  return tempos;
}
// Wall seconds per iteration of the plain loop on a server.
std::map<std::pair<int64_t, int64_t>, double>& RealBruto() {
  static std::map<std::pair<int64_t, int64_t>, double> tempos;
  return tempos;
}

// The row the items list shows, in plain C++: the table item's columns and the stock item's ten.
struct TLinhaBruta {
  std::string tabela, item, tipo, descricao, unidade, data, promocao;
  double preco = 0, taxa = 0, base = 0;
  std::string estoque[10];
};

std::string TextoColuna(sqlite3_stmt* c, int i) {
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(c, i));
  return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(c, i))) : std::string();
}

// Plain sqlite3: the table's items joined to their stock items, filling the same columns, and the
// count of the active ones (what the list shows).
void BM_AbreListaItens_Sqlite(benchmark::State& state) {
  const QString dir = DiretorioCortado(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  sqlite3* banco = nullptr;
  sqlite3_open_v2(TCriaBase::ArquivoModulo(dir, "VENDAS").toUtf8().constData(), &banco, SQLITE_OPEN_READONLY,
                  nullptr);
  sqlite3_exec(banco,
               ("ATTACH '" + TCriaBase::ArquivoModulo(dir, "ESTOQUE").toStdString() + "' AS E").c_str(),
               nullptr, nullptr, nullptr);
  const char* sql =
      "SELECT t.\"Codigo da Tabela\", t.\"Codigo do Item\", t.\"Tipo do Item\", t.\"Descricao do Item\", "
      "t.\"Unidade Fiscal\", t.\"Data Ultimo Reajuste\", t.\"Em Promocao\", t.\"Preco Unitario\", "
      "t.\"Taxa Ultimo Reajuste\", t.Valor_Base, i.\"Codigo da Marca\", i.\"Descricao da Marca\", "
      "i.\"Codigo da Familia\", i.\"Descricao da Familia\", i.\"Codigo do Grupo\", i.\"Descricao do Grupo\", "
      "i.\"Codigo Fornecedor\", i.\"Descricao Complementar\", i.Referencia, i.Inativo "
      "FROM TBPRITE t LEFT JOIN E.ITENS i ON i.\"Codigo do Item\" = t.\"Codigo do Item\" "
      "WHERE t.\"Codigo da Tabela\" = '00001'";
  std::vector<TLinhaBruta> linhas;
  size_t ativos = 0;
  double cpu = 0;
  for (auto _ : state) {
    const double inicio = CpuSegundos();
    linhas.clear();
    ativos = 0;
    sqlite3_stmt* c = nullptr;
    sqlite3_prepare_v2(banco, sql, -1, &c, nullptr);
    while (sqlite3_step(c) == SQLITE_ROW) {
      TLinhaBruta& l = linhas.emplace_back();
      l.tabela = TextoColuna(c, 0), l.item = TextoColuna(c, 1), l.tipo = TextoColuna(c, 2);
      l.descricao = TextoColuna(c, 3), l.unidade = TextoColuna(c, 4), l.data = TextoColuna(c, 5);
      l.promocao = TextoColuna(c, 6);
      l.preco = sqlite3_column_double(c, 7), l.taxa = sqlite3_column_double(c, 8);
      l.base = sqlite3_column_double(c, 9);
      for (int i = 0; i < 10; ++i) l.estoque[i] = TextoColuna(c, 10 + i);
      if (l.estoque[9] == "N") ++ativos;
    }
    sqlite3_finalize(c);
    benchmark::DoNotOptimize(ativos);
    cpu += CpuSegundos() - inicio;
  }
  sqlite3_close(banco);
  CpuBruto()[{state.range(0), state.range(1)}] = cpu / static_cast<double>(state.iterations());
  state.counters["itens_ativos"] = static_cast<double>(ativos);
  state.counters["itens_tabela"] = static_cast<double>(linhas.size());
}

// The same join on a server, every value read into the same columns.
void BM_AbreListaItens_Pg(benchmark::State& state) {
  TBrutoPg banco(BaseDe(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))).Local());
  const char* sql =
      "SELECT t.\"Codigo da Tabela\", t.\"Codigo do Item\", t.\"Tipo do Item\", t.\"Descricao do Item\", "
      "t.\"Unidade Fiscal\", t.\"Data Ultimo Reajuste\", t.\"Em Promocao\", t.\"Preco Unitario\", "
      "t.\"Taxa Ultimo Reajuste\", t.\"Valor_Base\", i.\"Codigo da Marca\", i.\"Descricao da Marca\", "
      "i.\"Codigo da Familia\", i.\"Descricao da Familia\", i.\"Codigo do Grupo\", i.\"Descricao do Grupo\", "
      "i.\"Codigo Fornecedor\", i.\"Descricao Complementar\", i.\"Referencia\", i.\"Inativo\" "
      "FROM n_vendas.tbprite t LEFT JOIN n_estoque.itens i ON i.\"Codigo do Item\" = t.\"Codigo do Item\" "
      "WHERE t.\"Codigo da Tabela\" = '00001'";
  std::vector<TLinhaBruta> linhas;
  size_t ativos = 0;
  double cpu = 0, real = 0;
  for (auto _ : state) {
    const double inicio = CpuSegundos(), inicioReal = RealSegundos();
    linhas.clear();
    ativos = 0;
    const TResultadoPg resultado = banco.Consulta(sql);
    const PGresult* r = resultado.get();
    for (int n = 0; n < PQntuples(r); ++n) {
      TLinhaBruta& l = linhas.emplace_back();
      l.tabela = TextoPg(r, n, 0), l.item = TextoPg(r, n, 1), l.tipo = TextoPg(r, n, 2);
      l.descricao = TextoPg(r, n, 3), l.unidade = TextoPg(r, n, 4), l.data = TextoPg(r, n, 5);
      l.promocao = TextoPg(r, n, 6);
      l.preco = RealPg(r, n, 7), l.taxa = RealPg(r, n, 8), l.base = RealPg(r, n, 9);
      for (int i = 0; i < 10; ++i) l.estoque[i] = TextoPg(r, n, 10 + i);
      if (l.estoque[9] == "N") ++ativos;
    }
    benchmark::DoNotOptimize(ativos);
    cpu += CpuSegundos() - inicio;
    real += RealSegundos() - inicioReal;
  }
  CpuBruto()[{state.range(0), state.range(1)}] = cpu / static_cast<double>(state.iterations());
  RealBruto()[{state.range(0), state.range(1)}] = real / static_cast<double>(state.iterations());
  state.counters["itens_ativos"] = static_cast<double>(ativos);
  state.counters["itens_tabela"] = static_cast<double>(linhas.size());
}

void BM_AbreListaItens(benchmark::State& state) {
  BaseDe(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  TEST_ITENSController estoque;
  estoque.daoITENS->BuscaValores({QString()}, {QVariant()}, true);
  TVEN_TBPRITEController itens;
  TItensTabela::AdicionaCamposMemoria(*itens.daoTBPRITE);
  double cpu = 0, real = 0;
  for (auto _ : state) {
    const double inicio = CpuSegundos(), inicioReal = RealSegundos();
    TItensTabela::BuscaItens(*itens.daoTBPRITE, QStringLiteral("00001"));
    TItensTabela::ComplementaItens(*itens.daoTBPRITE, *estoque.daoITENS->cdsTabela);
    benchmark::DoNotOptimize(itens.daoTBPRITE->cdsTabela->QuantidadeRegistros());
    cpu += CpuSegundos() - inicio;
    real += RealSegundos() - inicioReal;
  }
  // CPU time over the plain loop's with the same arguments (run just before); on a server wall time too.
  const bool servidor = TBaseDados::NoServidor();
  const auto bruto = CpuBruto().find({state.range(0), state.range(1)});
  if (bruto != CpuBruto().end() && bruto->second > 0)
    state.counters[servidor ? "x_pg" : "x_sqlite"] =
        cpu / static_cast<double>(state.iterations()) / bruto->second;
  const auto brutoReal = RealBruto().find({state.range(0), state.range(1)});
  if (brutoReal != RealBruto().end() && brutoReal->second > 0)
    state.counters["x_pg_real"] = real / static_cast<double>(state.iterations()) / brutoReal->second;
  TDadosMemoria& dados = *itens.daoTBPRITE->cdsTabela;
  state.counters["itens_ativos"] = dados.QuantidadeRegistros();
  dados.DefineFiltrado(false);
  state.counters["itens_tabela"] = dados.QuantidadeRegistros();
  state.counters["itens_estoque"] = estoque.daoITENS->cdsTabela->QuantidadeRegistros();
  state.SetComplexityN(dados.QuantidadeRegistros());
}
// Stock items, items of table 00001 (0: all the store made, about four in five stock items); the
// plain loop first, so that the program's line carries its ratio (x_sqlite).
[[maybe_unused]] const auto* const RegistroBruto =
    RegistraBruto("BM_AbreListaItens_Sqlite", BM_AbreListaItens_Sqlite, "BM_AbreListaItens_Pg",
                  BM_AbreListaItens_Pg) -> Args({25000, 0}) -> Args({100000, 20000}) -> Args({100000, 0})
        -> Unit(benchmark::kMillisecond) -> Iterations(3);
BENCHMARK(BM_AbreListaItens)
    ->Args({25000, 0})
    ->Args({100000, 20000})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
