// Speed of the persistence layer, each figure beside the plain sqlite3 loop that does the same work:
//   BuscaValores of the stock items (83 columns) vs sqlite3 keeping each column's texts in one buffer;
//   Atualizar of 20,000 price-table items, one statement per row, vs a prepared sqlite3 UPDATE loop,
//   both in autocommit (WAL, synchronous NORMAL: the store's mode) and both inside one transaction.
// On a server ($TABPRECOS_TESTE_PG) the plain loops are libpq's: the same statements on the same
// database, values as text.
// Peak memory is measured in separate processes: `bench_persistencia --memoria dao|bruto` loads the
// stock items once and prints the growth of the peak resident set (getrusage ru_maxrss) over the
// resident set just before the load.
// The data tree is made once, as $TABPRECOS_BENCH_DIR (default /tmp)/tabprecos_bench_100000.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "uBaseDados.h"
#include "uBrutoPg.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uRotinasDados.h"
#include "uTransacao.h"

namespace {

// The number of stock rows the data tree is made with; it also names the tree's directory, so
// every run of this program uses the same tree.
constexpr int QuantidadeItens = 100000;
// How many price-table rows each update pass writes, both through the DAO and in the plain sqlite3
// and libpq loops.
constexpr int ItensAtualizados = 20000;

// The tree, made once as $TABPRECOS_BENCH_DIR (default /tmp)/tabprecos_bench_100000, and a session on it.
TBaseDados& Base() {
  // Built by the first call only, as a function-local static, and never deleted, so the tree and
  // its session stay open until the process exits.
  static TBaseDados* base = [] {
    auto* b = new TBaseDados(TOpcoesCriaBase{.Itens = QuantidadeItens},
                             TBaseDados::DiretorioDeBenchmark(QString::number(QuantidadeItens)));
    b->Abre();
    return b;
  }();
  return *base;
}

// Opens a module's database file in the tree for reading and writing, with synchronous=NORMAL as
// the store uses; the caller owns the handle and closes it.
sqlite3* Abre(const char* modulo) {
  sqlite3* banco = nullptr;
  sqlite3_open_v2(Base().ArquivoModulo(QLatin1String(modulo)).toUtf8().constData(), &banco,
                  SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(banco, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  return banco;
}

// --- Reading the stock items ---------------------------------------------------------------------

std::size_t CarregaDao(TEST_ITENSController& c) {
  // An empty column name with a null value is the call the bench uses to load the whole table; the
  // returned row count lets DoNotOptimize keep the load.
  c.daoITENS->BuscaValores({""}, {QVariant()});
  return static_cast<std::size_t>(c.daoITENS->cdsTabela->QuantidadeRegistros());
}

// One column read the plain way: every row's text in one buffer, each row's end in an offset list.
struct TColunaBruta {
  std::string bytes;
  std::vector<std::uint32_t> fins;
};

// Columns are taken from the statement, not listed by hand, so every column of ITENS is read; rows
// are returned in the order sqlite3 steps through them.
std::size_t CarregaBruto(std::vector<TColunaBruta>& colunas) {
  sqlite3* banco = Abre("ESTOQUE");
  sqlite3_stmt* c = nullptr;
  sqlite3_prepare_v2(banco, "select * from ITENS", -1, &c, nullptr);
  const int n = sqlite3_column_count(c);
  colunas.assign(static_cast<std::size_t>(n), {});
  std::size_t linhas = 0;
  while (sqlite3_step(c) == SQLITE_ROW) {
    for (int i = 0; i < n; ++i) {
      TColunaBruta& coluna = colunas[static_cast<std::size_t>(i)];
      // A NULL gives a null pointer and appends nothing, but the offset is still pushed, so the
      // row reads as empty. For example, rows "AB", NULL and "C" give the buffer "ABC" with ends
      // {2, 2, 3}; row k spans from the previous end (or 0) to its own.
      if (const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(c, i)))
        coluna.bytes.append(texto, static_cast<std::size_t>(sqlite3_column_bytes(c, i)));
      coluna.fins.push_back(static_cast<std::uint32_t>(coluna.bytes.size()));
    }
    ++linhas;
  }
  sqlite3_finalize(c);
  sqlite3_close(banco);
  return linhas;
}

// The same on a server: every value of the result appended to its column's buffer.
std::size_t CarregaBrutoPg(std::vector<TColunaBruta>& colunas) {
  // Connects with the tree's local settings; the result of the query keeps every row in memory
  // before the copy below.
  TBrutoPg banco(Base().Local());
  const TResultadoPg r = banco.Consulta("select * from n_estoque.itens");
  const int n = PQnfields(r.get());
  colunas.assign(static_cast<std::size_t>(n), {});
  const int linhas = PQntuples(r.get());
  for (int l = 0; l < linhas; ++l)
    for (int i = 0; i < n; ++i) {
      TColunaBruta& coluna = colunas[static_cast<std::size_t>(i)];
      // The same NULL rule as the sqlite3 loop: nothing is appended, yet the row's end is
      // recorded.
      if (!PQgetisnull(r.get(), l, i))
        coluna.bytes.append(PQgetvalue(r.get(), l, i), static_cast<std::size_t>(PQgetlength(r.get(), l, i)));
      coluna.fins.push_back(static_cast<std::uint32_t>(coluna.bytes.size()));
    }
  return static_cast<std::size_t>(linhas);
}

void BM_BuscaValoresItens(benchmark::State& state) {
  // Forces the tree to be made before the timed loop, so its creation is not measured.
  Base();
  TEST_ITENSController c;
  for (auto _ : state) benchmark::DoNotOptimize(CarregaDao(c));
  state.counters["linhas"] = static_cast<double>(c.daoITENS->cdsTabela->QuantidadeRegistros());
}

void BM_Sqlite3LeItens(benchmark::State& state) {
  std::size_t linhas = 0;
  for (auto _ : state) {
    std::vector<TColunaBruta> colunas;
    benchmark::DoNotOptimize(linhas = CarregaBruto(colunas));
  }
  state.counters["linhas"] = static_cast<double>(linhas);
}

void BM_PgLeItens(benchmark::State& state) {
  std::size_t linhas = 0;
  for (auto _ : state) {
    std::vector<TColunaBruta> colunas;
    benchmark::DoNotOptimize(linhas = CarregaBrutoPg(colunas));
  }
  state.counters["linhas"] = static_cast<double>(linhas);
}

// --- Updating price-table items ------------------------------------------------------------------

struct TLinhaItem {
  std::string tabela, item, tipo, descricao, unidade, promocao, data;
  double preco, taxa, base;
};

void AtualizaDao(TVEN_TBPRITEDaoBDE& dao, double acrescimo) {
  TDadosMemoria& d = *dao.cdsTabela;
  TCampo& tabela = d.CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Propriedade);
  TCampo& item = d.CampoPorNome(Col::TBPRITE::Codigo_do_Item.Propriedade);
  TCampo& preco = d.CampoPorNome(Col::TBPRITE::Preco_Unitario.Propriedade);
  int n = 0;
  // Walks from the first row in the dataset's order and stops after ItensAtualizados rows or at
  // the end, whichever comes first.
  for (d.Primeiro(); !d.Fim() && n < ItensAtualizados; d.Proximo(), ++n) {
    EditaRegistro(d);
    // Each pass adds the increment again, so a price of 10.00 becomes 10.01, then 10.02, and every
    // statement writes a value that differs from the stored one.
    preco.DefineReal(preco.ComoReal() + acrescimo);
    // Keyed on table and item code; a failed update ends the process, so a timing can never count
    // a pass where a write failed.
    if (!dao.Atualizar({Col::TBPRITE::Codigo_da_Tabela.Nome, Col::TBPRITE::Codigo_do_Item.Nome},
                       {tabela.ComoTexto(), item.ComoTexto()}))
      std::abort();
    GravaRegistro(d);
  }
}

void BM_AtualizarItensTabela(benchmark::State& state) {
  Base();
  TVEN_TBPRITEController c;
  c.daoTBPRITE->BuscaValores({Col::TBPRITE::Codigo_da_Tabela.Nome}, {"00001"});
  // Argument 0 runs every row in autocommit; 1 wraps the whole pass in one TTransacao that is
  // confirmed at the end.
  const bool transacao = state.range(0) != 0;
  for (auto _ : state) {
    if (transacao) {
      TTransacao t;
      AtualizaDao(*c.daoTBPRITE, 0.01);
      t.Confirma();
    } else {
      AtualizaDao(*c.daoTBPRITE, 0.01);
    }
  }
  state.SetItemsProcessed(state.iterations() * ItensAtualizados);
}

// Reads the same first rows of table 00001 that the DAO pass edits; NULL texts become empty
// strings, and columns 7 to 9 are read as doubles.
std::vector<TLinhaItem> LeItensTabela(sqlite3* banco) {
  std::vector<TLinhaItem> linhas;
  sqlite3_stmt* c = nullptr;
  sqlite3_prepare_v2(
      banco,
      "select \"Codigo da Tabela\", \"Codigo do Item\", \"Tipo do Item\", \"Descricao do Item\", "
      "\"Unidade Fiscal\", \"Em Promocao\", \"Data Ultimo Reajuste\", \"Preco Unitario\", "
      "\"Taxa Ultimo Reajuste\", Valor_Base from TBPRITE where \"Codigo da Tabela\" = '00001' limit ?",
      -1, &c, nullptr);
  // Binds the row limit so the plain loop updates at most the DAO pass's row count.
  sqlite3_bind_int(c, 1, ItensAtualizados);
  auto texto = [&](int i) {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(c, i));
    return std::string(t ? t : "");
  };
  while (sqlite3_step(c) == SQLITE_ROW)
    linhas.push_back({texto(0), texto(1), texto(2), texto(3), texto(4), texto(5), texto(6),
                      sqlite3_column_double(c, 7), sqlite3_column_double(c, 8), sqlite3_column_double(c, 9)});
  sqlite3_finalize(c);
  return linhas;
}

void BM_Sqlite3AtualizaItensTabela(benchmark::State& state) {
  sqlite3* banco = Abre("VENDAS");
  std::vector<TLinhaItem> linhas = LeItensTabela(banco);
  sqlite3_stmt* c = nullptr;
  sqlite3_prepare_v2(
      banco,
      "update TBPRITE set \"Codigo da Tabela\"=?1, \"Codigo do Item\"=?2, \"Tipo do Item\"=?3, "
      "\"Descricao do Item\"=?4, \"Unidade Fiscal\"=?5, \"Preco Unitario\"=?6, "
      "\"Data Ultimo Reajuste\"=?7, \"Taxa Ultimo Reajuste\"=?8, \"Em Promocao\"=?9, Valor_Base=?10 "
      "where \"Codigo da Tabela\"=?11 and \"Codigo do Item\"=?12",
      -1, &c, nullptr);
  const bool transacao = state.range(0) != 0;
  auto liga = [&](int i, const std::string& s) {
    // SQLITE_STATIC does not copy: the strings belong to the row in linhas, which is alive until
    // the step below has run.
    sqlite3_bind_text(c, i, s.data(), int(s.size()), SQLITE_STATIC);
  };
  for (auto _ : state) {
    // With argument 1 the whole pass is one explicit transaction; otherwise every step commits
    // alone.
    if (transacao) sqlite3_exec(banco, "BEGIN", nullptr, nullptr, nullptr);
    for (TLinhaItem& l : linhas) {
      l.preco += 0.01;
      liga(1, l.tabela), liga(2, l.item), liga(3, l.tipo), liga(4, l.descricao), liga(5, l.unidade);
      sqlite3_bind_double(c, 6, l.preco);
      liga(7, l.data);
      sqlite3_bind_double(c, 8, l.taxa);
      liga(9, l.promocao);
      sqlite3_bind_double(c, 10, l.base);
      // The key parameters repeat the row's own table and item, so each row is rewritten in place
      // with only its price changed.
      liga(11, l.tabela), liga(12, l.item);
      if (sqlite3_step(c) != SQLITE_DONE) std::abort();
      // Reset lets the same prepared statement run for the next row; every parameter is bound
      // again on that pass.
      sqlite3_reset(c);
    }
    if (transacao) sqlite3_exec(banco, "COMMIT", nullptr, nullptr, nullptr);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(linhas.size()));
  sqlite3_finalize(c);
  sqlite3_close(banco);
}

// The same updates on a server: the rows read as text, one prepared UPDATE per row.
void BM_PgAtualizaItensTabela(benchmark::State& state) {
  TBrutoPg banco(Base().Local());
  struct TLinha {
    // Values other than the price are kept as read and sent back as the text that came from the
    // server.
    TValorPg tabela, item, tipo, descricao, unidade, promocao, data, taxa, base;
    double preco;
  };
  std::vector<TLinha> linhas;
  // The limit goes to the server as a text parameter, like every other value here.
  const std::string limite = std::to_string(ItensAtualizados);
  {
    const TResultadoPg le = banco.Consulta(
        "select \"Codigo da Tabela\", \"Codigo do Item\", \"Tipo do Item\", \"Descricao do Item\", "
        "\"Unidade Fiscal\", \"Em Promocao\", \"Data Ultimo Reajuste\", \"Preco Unitario\", "
        "\"Taxa Ultimo Reajuste\", \"Valor_Base\" from n_vendas.tbprite where \"Codigo da Tabela\" = '00001' "
        "limit $1",
        {limite.c_str()});
    const PGresult* r = le.get();
    for (int i = 0; i < PQntuples(r); ++i)
      linhas.push_back({ValorPg(r, i, 0), ValorPg(r, i, 1), ValorPg(r, i, 2), ValorPg(r, i, 3),
                        ValorPg(r, i, 4), ValorPg(r, i, 5), ValorPg(r, i, 6), ValorPg(r, i, 8),
                        ValorPg(r, i, 9), RealPg(r, i, 7)});
  }
  banco.Prepara(
      "grava",
      "update n_vendas.tbprite set \"Codigo da Tabela\"=$1, \"Codigo do Item\"=$2, \"Tipo do Item\"=$3, "
      "\"Descricao do Item\"=$4, \"Unidade Fiscal\"=$5, \"Preco Unitario\"=$6, "
      "\"Data Ultimo Reajuste\"=$7, \"Taxa Ultimo Reajuste\"=$8, \"Em Promocao\"=$9, "
      "\"Valor_Base\"=$10 where \"Codigo da Tabela\"=$11 and \"Codigo do Item\"=$12");
  const bool transacao = state.range(0) != 0;
  for (auto _ : state) {
    if (transacao) banco.Executa("BEGIN");
    for (TLinha& l : linhas) {
      l.preco += 0.01;
      // The price is the only value turned back into text each pass, after its increment.
      const std::string preco = NumeroPg(l.preco);
      banco.ExecutaPreparado(
          "grava", {Parametro(l.tabela), Parametro(l.item), Parametro(l.tipo), Parametro(l.descricao),
                    Parametro(l.unidade), preco.c_str(), Parametro(l.data), Parametro(l.taxa),
                    Parametro(l.promocao), Parametro(l.base), Parametro(l.tabela), Parametro(l.item)});
    }
    if (transacao) banco.Executa("COMMIT");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(linhas.size()));
}

// MinTime(3) keeps repeating the load for at least three seconds of measurement.
BENCHMARK(BM_BuscaValoresItens)->Unit(benchmark::kMillisecond)->MinTime(3);
// The sqlite3 and libpq loops are handed over together with their names; the unit and time
// settings apply to whatever RegistraBruto returns.
[[maybe_unused]] const auto* const RegistroLeitura =
    RegistraBruto("BM_Sqlite3LeItens", BM_Sqlite3LeItens, "BM_PgLeItens", BM_PgLeItens)
        -> Unit(benchmark::kMillisecond) -> MinTime(3);
// Registers both transaction modes, labelled by the argument name in the output.
BENCHMARK(BM_AtualizarItensTabela)->Arg(0)->Arg(1)->ArgName("transacao")->Unit(benchmark::kMillisecond);
[[maybe_unused]] const auto* const RegistroAtualizacao =
    RegistraBruto("BM_Sqlite3AtualizaItensTabela", BM_Sqlite3AtualizaItensTabela, "BM_PgAtualizaItensTabela",
                  BM_PgAtualizaItensTabela) -> Arg(0) -> Arg(1) -> ArgName("transacao")
        -> Unit(benchmark::kMillisecond);

// --- Peak memory, one load per process ------------------------------------------------------------

long RssAtualKb() {
  FILE* f = std::fopen("/proc/self/status", "r");
  char linha[256];
  long kb = 0;
  while (f && std::fgets(linha, sizeof linha, f))
    if (std::strncmp(linha, "VmRSS:", 6) == 0) kb = std::atol(linha + 6);
  if (f) std::fclose(f);
  return kb;
}

long PicoKb() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  // On Linux ru_maxrss is the process's peak resident set in kB, so the difference from the value
  // before the load is growth in kB.
  return uso.ru_maxrss;
}

// Any mode other than "dao" takes the plain path, on a server through libpq and otherwise through
// sqlite3.
int MedeMemoria(const char* modo) {
  const bool dao = std::strcmp(modo, "dao") == 0;
  std::unique_ptr<TEST_ITENSController> c;
  if (dao) {
    // The tree and the controller are made before the baseline is read, so their memory is not
    // counted as growth of the load.
    Base();
    c = std::make_unique<TEST_ITENSController>();
  }
  const long antes = RssAtualKb();
  std::vector<TColunaBruta> colunas;
  const std::size_t linhas =
      dao ? CarregaDao(*c) : (TBaseDados::NoServidor() ? CarregaBrutoPg(colunas) : CarregaBruto(colunas));
  std::printf("%s: %zu linhas, pico %+ld kB acima do residente antes da carga (%ld kB)\n", modo, linhas,
              PicoKb() - antes, antes);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly "--memoria" and a mode run one memory measure and exit without any benchmark; every
  // other command line goes to Google Benchmark.
  if (argc == 3 && std::strcmp(argv[1], "--memoria") == 0) return MedeMemoria(argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
