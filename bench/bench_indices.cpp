// Speed of the items-with-index work on a table "00001" of N items (10,000 and 20,000) among 100,000
// stock items: opening the window (indices, items, stock columns, RecalculaItens writing every own
// price, which each run changes by moving Porc1 of every index) and Aplicar Todos (N x 4 look-ups
// and writes into tables "00002".."00005"), both without the window's pauses. The two sizes show
// how the cost grows. Data trees are made once under $TABPRECOS_BENCH_DIR (default /tmp).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <map>

#include "uColunas.h"
#include "uControllers.h"
#include "uCriaBase.h"
#include "uInterfacePersistencia.h"
#include "uItensComIndice.h"
#include "uItensTabela.h"
#include "uSessao.h"

namespace {

constexpr int ItensEstoque = 100000;

QString Raiz() {
  const QByteArray env = qgetenv("TABPRECOS_BENCH_DIR");
  return env.isEmpty() ? QStringLiteral("/tmp") : QString(env);
}

void Executa(const QString& arquivo, const QString& sql) {
  sqlite3* banco = nullptr;
  sqlite3_open_v2(arquivo.toUtf8().constData(), &banco, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(banco, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
  sqlite3_close(banco);
}

// A tree of 100,000 stock items whose table "00001" keeps its first `itens` items.
QString Arvore(int itens) {
  const QString base = Raiz() + QStringLiteral("/tabprecos_bench_indices_base");
  if (!QFile::exists(TCriaBase::ArquivoModulo(base, "ESTOQUE"))) {
    QDir().mkpath(base);
    TOpcoesCriaBase opcoes;
    opcoes.Itens = ItensEstoque;
    CriaBase(base, opcoes);
  }
  const QString dir = Raiz() + QStringLiteral("/tabprecos_bench_indices_%1").arg(itens);
  if (!QFile::exists(TCriaBase::ArquivoModulo(dir, "ESTOQUE"))) {
    for (const char* modulo : {"CADASTRO", "ESTOQUE", "VENDAS"}) {
      const QString origem = TCriaBase::ArquivoModulo(base, modulo);
      Executa(origem, "PRAGMA wal_checkpoint(TRUNCATE)");
      const QString destino = TCriaBase::ArquivoModulo(dir, modulo);
      QDir().mkpath(QFileInfo(destino).path());
      QFile::copy(origem, destino);
    }
    Executa(TCriaBase::ArquivoModulo(dir, "VENDAS"),
            QStringLiteral(
                "delete from TBPRITE where \"Codigo da Tabela\" = '00001' and \"Codigo do Item\" not in "
                "(select \"Codigo do Item\" from TBPRITE where \"Codigo da Tabela\" = '00001' order by 1 "
                "limit %1)")
                .arg(itens));
  }
  return dir;
}

// The main window's context on one tree: session, price tables (current "00001"), stock items.
struct TContexto {
  explicit TContexto(int itens) : Dir(Arvore(itens)) {
    for (const char* modulo : {"CADASTRO", "ESTOQUE", "VENDAS"})
      Sessao.AdicionaAlias(QStringLiteral("N_") + modulo, Dir + "/Sistemas/" + modulo);
    Sessao.Abre();
    InterfacePersistencia().Sessao = &Sessao;
    LiberaController(ControllerTBPRCAB);
    LiberaController(ControllerITENS);
    CriaController(ControllerTBPRCAB)->daoTBPRCAB->BuscaValores({QString()}, {QVariant()}, true);
    ControllerTBPRCAB->daoTBPRCAB->cdsTabela->Localiza(Col::TBPRCAB::Codigo_da_Tabela.Campo(), "00001");
    CriaController(ControllerITENS)->daoITENS->BuscaValores({QString()}, {QVariant()}, true);
  }
  ~TContexto() {
    LiberaController(ControllerTBPRITE);
    LiberaController(ControllerTBINDPR);
    LiberaController(ControllerTBPRCAB);
    LiberaController(ControllerITENS);
    InterfacePersistencia().Sessao = nullptr;
  }
  std::unique_ptr<TItensComIndice> Abre() {
    LiberaController(ControllerTBPRITE);
    LiberaController(ControllerTBINDPR);
    TItensTabela::AdicionaCamposMemoria(*CriaController(ControllerTBPRITE)->daoTBPRITE);
    TItensComIndice::AdicionaCamposIndices(*CriaController(ControllerTBINDPR));
    auto itens = std::make_unique<TItensComIndice>(*ControllerTBPRITE, *ControllerTBINDPR,
                                                   *ControllerTBPRCAB->daoTBPRCAB->cdsTabela,
                                                   *ControllerITENS->daoITENS->cdsTabela);
    itens->CarregaIndices();
    itens->CarregaItens();
    if (!itens->RecalculaItens()) throw std::runtime_error("RecalculaItens falhou");
    itens->Ordena();
    return itens;
  }
  QString Dir;
  TSessao Sessao;
};

TContexto& Contexto(int itens) {
  static std::map<int, std::unique_ptr<TContexto>> contextos;
  if (!contextos.count(itens)) {
    contextos.clear();  // one session at a time
    contextos[itens] = std::make_unique<TContexto>(itens);
  }
  return *contextos[itens];
}

void BM_AberturaItensComIndice(benchmark::State& estado) {
  TContexto& c = Contexto(static_cast<int>(estado.range(0)));
  int sinal = 1;
  int escritos = 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    Executa(TCriaBase::ArquivoModulo(c.Dir, "VENDAS"),
            QStringLiteral("update TBINDPR set Porc1 = Porc1 + %1").arg(sinal));
    sinal = -sinal;
    estado.ResumeTiming();
    auto itens = c.Abre();
    escritos = ControllerTBPRITE->daoTBPRITE->cdsTabela->QuantidadeRegistros();
    benchmark::DoNotOptimize(itens);
  }
  estado.counters["itens_visiveis"] = escritos;
}

void BM_AplicarTodos(benchmark::State& estado) {
  TContexto& c = Contexto(static_cast<int>(estado.range(0)));
  auto itens = c.Abre();
  itens->AplicarTodos();  // the first run also inserts the items the other tables lack
  for (auto _ : estado) {
    if (!itens->AplicarTodos()) estado.SkipWithError("Aplicar Todos falhou");
  }
  estado.counters["itens_visiveis"] = ControllerTBPRITE->daoTBPRITE->cdsTabela->QuantidadeRegistros();
}

}  // namespace

BENCHMARK(BM_AberturaItensComIndice)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AplicarTodos)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
  InterfacePersistencia().Espera = [](int) {};
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
