// Opening the items list: the data work of its activation (the table's items, the stock-item
// columns filled by MontaLookup, the filter on active items) on synthetic stores of two sizes,
// so that the growth of the cost can be read from one run.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <map>
#include <memory>

#include "uControllers.h"
#include "uCriaBase.h"
#include "uInterfacePersistencia.h"
#include "uItensTabela.h"
#include "uSessao.h"

namespace {

TSessao& SessaoDe(int itens) {
  static std::map<int, std::unique_ptr<TSessao>> sessoes;
  std::unique_ptr<TSessao>& sessao = sessoes[itens];
  if (!sessao) {
    const QString dir = QStringLiteral("/tmp/tabprecos_bench_%1").arg(itens);
    if (!QFile::exists(TCriaBase::ArquivoModulo(dir, "ESTOQUE"))) {
      QDir().mkpath(dir);
      TOpcoesCriaBase opcoes;
      opcoes.Itens = itens;
      CriaBase(dir, opcoes);
    }
    sessao = std::make_unique<TSessao>();
    for (const char* modulo : {"CADASTRO", "ESTOQUE", "VENDAS"})
      sessao->AdicionaAlias(QStringLiteral("N_") + modulo, dir + "/Sistemas/" + modulo);
    sessao->Abre();
  }
  return *sessao;
}

void BM_AbreListaItens(benchmark::State& state) {
  InterfacePersistencia().Sessao = &SessaoDe(static_cast<int>(state.range(0)));
  TEST_ITENSController estoque;
  estoque.daoITENS->BuscaValores({QString()}, {QVariant()}, true);
  TVEN_TBPRITEController itens;
  TItensTabela::AdicionaCamposMemoria(*itens.daoTBPRITE);
  for (auto _ : state) {
    TItensTabela::BuscaItens(*itens.daoTBPRITE, QStringLiteral("00001"));
    TItensTabela::ComplementaItens(*itens.daoTBPRITE, *estoque.daoITENS->cdsTabela);
    benchmark::DoNotOptimize(itens.daoTBPRITE->cdsTabela->QuantidadeRegistros());
  }
  TDadosMemoria& dados = *itens.daoTBPRITE->cdsTabela;
  state.counters["itens_ativos"] = dados.QuantidadeRegistros();
  dados.DefineFiltrado(false);
  state.counters["itens_tabela"] = dados.QuantidadeRegistros();
  state.counters["itens_estoque"] = estoque.daoITENS->cdsTabela->QuantidadeRegistros();
  state.SetComplexityN(dados.QuantidadeRegistros());
}
BENCHMARK(BM_AbreListaItens)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
