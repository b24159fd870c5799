// Speed of the whole-table operations on a 20,000-item price table ("00001" of a tree made with
// 25,160 stock items): the adjustment, the adjustment with a family filter and the copy, each one
// atomic run; beside them the plain sqlite3 loop that does the adjustment's per-row updates with one
// prepared statement inside one transaction (on a server, $TABPRECOS_TESTE_PG, the plain libpq loop
// doing the same). The ratio bruto/reajuste is the throughput of the adjustment relative to the
// plain loop.
// The preview of the adjustment (PreviaReajuste) is the same run inside a transaction that is undone,
// the table's prices read before and after it, and the preview dialog shown with the summary: what
// a person waits for between Ok and the preview on the screen.
// The data tree is made once, as $TABPRECOS_BENCH_DIR (default /tmp)/tabprecos_bench_ops_25160 (on a
// server, the kept database tabprecos_bench_ops_25160).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <string>
#include <vector>

#include "uBaseDados.h"
#include "uBrutoPg.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uCopiaTabela.h"
#include "uCriaBase.h"
#include "uDesfazExecucao.h"
#include "uDialogoPrevia.h"
#include "uPreviaExecucao.h"
#include "uReajusteTabela.h"
#include "uRegistroExecucao.h"

namespace {

constexpr int QuantidadeItens = 25160;  // gives table "00001" about 20,000 items
const QString Tabela = QStringLiteral("00001");

// The tree, a session on it and the main window's controllers, "00001" the current table.
TBaseDados& Base() {
  static TBaseDados* base = [] {
    auto* b = new TBaseDados(TOpcoesCriaBase{.Itens = QuantidadeItens},
                             TBaseDados::DiretorioDeBenchmark(QStringLiteral("ops_%1").arg(QuantidadeItens)));
    b->Abre();
    // each run adds its rows to the journal: every program starts from an empty one, so that the
    // runs measure the same work however often the tree was used
    for (const char* tabela : {"JOR_TBPRITE", "JOR_TBPRCAB", "JOR_EXECUCOES"})
      b->Executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)), QStringLiteral("TABPRECOS"));
    b->CarregaPrincipal(Tabela);
    return b;
  }();
  return *base;
}

// The adjustment's own work (Reajuste, without the journal of runs, beside the plain loop) and with
// its journal entry (ReajusteComJornal, as the program runs it by default): the difference is what
// the journal costs an adjustment of the whole table.
void Reajusta(benchmark::State& state, bool comJornal) {
  Base();
  const TJornalLigado jornal(comJornal);
  int itens = 0;
  bool sobe = true;
  for (auto _ : state) {
    TOpcoesReajuste opcoes;
    opcoes.Percentual = TMoeda::DeInteiro(sobe ? 10 : -10);
    opcoes.Data = TDataHora::Agora();
    sobe = !sobe;
    TReajusteTabela reajuste(Tabela, opcoes);
    if (!reajuste.Executa()) state.SkipWithError("reajuste falhou");
    itens = reajuste.Reajustados();
  }
  state.counters["itens"] = itens;
  state.SetItemsProcessed(state.iterations() * itens);
}
void Reajuste(benchmark::State& state) { Reajusta(state, false); }
void ReajusteComJornal(benchmark::State& state) { Reajusta(state, true); }
BENCHMARK(Reajuste)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReajusteComJornal)->Unit(benchmark::kMillisecond)->Iterations(5);

// "Desfazer execução" of an adjustment of the whole table: the check that no row changed since, and
// every row put back, in one transaction (the adjustment itself is made outside the measure).
void DesfazReajuste(benchmark::State& state) {
  Base();
  const TJornalLigado jornal(true);
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TOpcoesReajuste opcoes;
    opcoes.Percentual = TMoeda::DeInteiro(10);
    opcoes.Data = TDataHora::Agora();
    TReajusteTabela reajuste(Tabela, opcoes);
    if (!reajuste.Executa()) state.SkipWithError("reajuste falhou");
    linhas = reajuste.Reajustados();
    const int execucao = TRegistroExecucao::ProximoNumero() - 1;
    state.ResumeTiming();
    TDesfazExecucao(execucao).Executa();
  }
  state.counters["linhas"] = linhas;
}
BENCHMARK(DesfazReajuste)->Unit(benchmark::kMillisecond)->Iterations(5);

void PreviaReajuste(benchmark::State& state) {
  Base();
  TResumoPrevia resumo;
  for (auto _ : state) {
    TOpcoesReajuste opcoes;
    opcoes.Percentual = TMoeda::DeInteiro(10);
    opcoes.Data = TDataHora::Agora();
    resumo = TPreviaExecucao(ttbVEN_TBPRITE, Tabela).Calcula([&] {
      return TReajusteTabela(Tabela, opcoes).Executa();
    });
    TDialogoPrevia dialogo(QStringLiteral("Reajuste Itens/Tabela"), Tabela, resumo);
    dialogo.show();
    QApplication::processEvents();
    dialogo.hide();
  }
  state.counters["itens"] = resumo.Alteradas + resumo.Inalteradas;
  state.counters["alterados"] = resumo.Alteradas;
  state.SetItemsProcessed(state.iterations() * (resumo.Alteradas + resumo.Inalteradas));
}
BENCHMARK(PreviaReajuste)->Unit(benchmark::kMillisecond)->Iterations(5);

void ReajusteComFiltro(benchmark::State& state) {
  Base();
  const TJornalLigado semJornal(false);
  TDadosMemoria& estoque = *ControllerITENS->daoITENS->cdsTabela;
  estoque.Primeiro();
  const QString familia = estoque.CampoPorNome(Col::ITENS::Codigo_da_Familia.Propriedade).ComoTexto();
  int itens = 0;
  for (auto _ : state) {
    TOpcoesReajuste opcoes;
    opcoes.Percentual = TMoeda::DeInteiro(5);
    opcoes.Data = TDataHora::Hoje();
    opcoes.AjustaValorBase = false;
    opcoes.AjustaNegativos = true;
    opcoes.Filtros.Familia = familia;
    opcoes.ItensEstoque = &estoque;
    TReajusteTabela reajuste(Tabela, opcoes);
    if (!reajuste.Executa()) state.SkipWithError("reajuste falhou");
    itens = reajuste.Lidos();
  }
  state.counters["itens"] = itens;
  state.SetItemsProcessed(state.iterations() * itens);
}
BENCHMARK(ReajusteComFiltro)->Unit(benchmark::kMillisecond)->Iterations(5);

void Copia(benchmark::State& state) {
  Base();
  const TJornalLigado semJornal(false);
  int numero = 0, itens = 0;
  for (auto _ : state) {
    const QString codigo = QStringLiteral("C%1").arg(++numero, 4, 10, QLatin1Char('0'));
    // the copy of an earlier run of this program is taken away first, outside the timing
    state.PauseTiming();
    Base().Executa(QStringLiteral("delete from TBPRITE where \"Codigo da Tabela\" = '%1'; "
                                  "delete from TBPRCAB where \"Codigo da Tabela\" = '%1'")
                       .arg(codigo));
    state.ResumeTiming();
    TCopiaTabela copia(Tabela, codigo, QStringLiteral("COPIA ") + codigo);
    if (!copia.Executa()) state.SkipWithError("copia falhou");
    itens = copia.Copiados();
  }
  state.counters["itens"] = itens;
  state.SetItemsProcessed(state.iterations() * itens);
}
BENCHMARK(Copia)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same per-row updates (every column of the row, by table and item code) with one prepared
// statement in one transaction, the items read first as the adjustment reads them.
void SqliteBruto(benchmark::State& state) {
  Base();
  sqlite3* banco = nullptr;
  sqlite3_open_v2(TCriaBase::ArquivoModulo(Base().Raiz(), "VENDAS").toUtf8().constData(), &banco,
                  SQLITE_OPEN_READWRITE, nullptr);
  int itens = 0;
  bool sobe = true;
  for (auto _ : state) {
    const double fator = sobe ? 1.1 : 0.9;
    sobe = !sobe;
    sqlite3_exec(banco, "BEGIN", nullptr, nullptr, nullptr);
    struct TLinha {
      std::string item, tipo, descricao, unidade, promocao;
      double preco, base;
    };
    std::vector<TLinha> linhas;
    sqlite3_stmt* le = nullptr;
    sqlite3_prepare_v2(
        banco,
        "SELECT \"Codigo do Item\", \"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", "
        "\"Em Promocao\", \"Preco Unitario\", \"Valor_Base\" FROM TBPRITE "
        "WHERE \"Codigo da Tabela\" = ?",
        -1, &le, nullptr);
    sqlite3_bind_text(le, 1, "00001", -1, SQLITE_STATIC);
    auto texto = [le](int c) {
      const auto* t = sqlite3_column_text(le, c);
      return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    while (sqlite3_step(le) == SQLITE_ROW)
      linhas.push_back({texto(0), texto(1), texto(2), texto(3), texto(4), sqlite3_column_double(le, 5),
                        sqlite3_column_double(le, 6)});
    sqlite3_finalize(le);
    sqlite3_stmt* grava = nullptr;
    sqlite3_prepare_v2(
        banco,
        "UPDATE TBPRITE SET \"Codigo da Tabela\"=?1, \"Codigo do Item\"=?2, \"Tipo do Item\"=?3, "
        "\"Descricao do Item\"=?4, \"Unidade Fiscal\"=?5, \"Preco Unitario\"=?6, "
        "\"Data Ultimo Reajuste\"=?7, \"Taxa Ultimo Reajuste\"=?8, \"Em Promocao\"=?9, "
        "\"Valor_Base\"=?10 WHERE \"Codigo da Tabela\"=?1 AND \"Codigo do Item\"=?2",
        -1, &grava, nullptr);
    itens = 0;
    for (const TLinha& l : linhas) {
      if (l.preco <= 0) continue;
      sqlite3_bind_text(grava, 1, "00001", -1, SQLITE_STATIC);
      sqlite3_bind_text(grava, 2, l.item.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(grava, 3, l.tipo.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(grava, 4, l.descricao.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(grava, 5, l.unidade.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_double(grava, 6,
                          static_cast<double>(static_cast<long long>(l.preco * fator * 100 + 0.5)) / 100);
      sqlite3_bind_text(grava, 7, "2026-12-12 10:00:00", -1, SQLITE_STATIC);
      sqlite3_bind_double(grava, 8, 10);
      sqlite3_bind_text(grava, 9, l.promocao.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_double(grava, 10,
                          static_cast<double>(static_cast<long long>(l.base * fator * 100 + 0.5)) / 100);
      sqlite3_step(grava);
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

// The same on a server: the items read, one prepared UPDATE per row with text values, one transaction.
void PgBruto(benchmark::State& state) {
  TBrutoPg banco(Base().Local());
  banco.Prepara(
      "grava",
      "UPDATE n_vendas.tbprite SET \"Codigo da Tabela\"=$1, \"Codigo do Item\"=$2, \"Tipo do Item\"=$3, "
      "\"Descricao do Item\"=$4, \"Unidade Fiscal\"=$5, \"Preco Unitario\"=$6, "
      "\"Data Ultimo Reajuste\"=$7, \"Taxa Ultimo Reajuste\"=$8, \"Em Promocao\"=$9, "
      "\"Valor_Base\"=$10 WHERE \"Codigo da Tabela\"=$1 AND \"Codigo do Item\"=$2");
  int itens = 0;
  bool sobe = true;
  for (auto _ : state) {
    const double fator = sobe ? 1.1 : 0.9;
    sobe = !sobe;
    banco.Executa("BEGIN");
    struct TLinha {
      TValorPg item, tipo, descricao, unidade, promocao;
      double preco, base;
    };
    std::vector<TLinha> linhas;
    const TResultadoPg le = banco.Consulta(
        "SELECT \"Codigo do Item\", \"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", "
        "\"Em Promocao\", \"Preco Unitario\", \"Valor_Base\" FROM n_vendas.tbprite "
        "WHERE \"Codigo da Tabela\" = $1",
        {"00001"});
    const PGresult* r = le.get();
    for (int i = 0; i < PQntuples(r); ++i)
      linhas.push_back({ValorPg(r, i, 0), ValorPg(r, i, 1), ValorPg(r, i, 2), ValorPg(r, i, 3),
                        ValorPg(r, i, 4), RealPg(r, i, 5), RealPg(r, i, 6)});
    itens = 0;
    for (const TLinha& l : linhas) {
      if (l.preco <= 0) continue;
      const std::string preco =
          NumeroPg(static_cast<double>(static_cast<long long>(l.preco * fator * 100 + 0.5)) / 100);
      const std::string base =
          NumeroPg(static_cast<double>(static_cast<long long>(l.base * fator * 100 + 0.5)) / 100);
      banco.ExecutaPreparado("grava", {"00001", Parametro(l.item), Parametro(l.tipo), Parametro(l.descricao),
                                       Parametro(l.unidade), preco.c_str(), "2026-12-12 10:00:00", "10",
                                       Parametro(l.promocao), base.c_str()});
      ++itens;
    }
    banco.Executa("COMMIT");
  }
  state.counters["itens"] = itens;
  state.SetItemsProcessed(state.iterations() * itens);
}
[[maybe_unused]] const auto* const RegistroBruto =
    RegistraBruto("SqliteBruto", SqliteBruto, "PgBruto", PgBruto) -> Unit(benchmark::kMillisecond)
        -> Iterations(5);

}  // namespace

// The preview's dialog is a widget: an application object, offscreen when there is no display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacao(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
