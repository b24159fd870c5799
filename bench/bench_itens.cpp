// Opening the items list: the data work of its activation (the table's items, the stock-item
// columns filled by MontaLookup, the filter on active items) on synthetic stores of two sizes,
// so that the growth of the cost can be read from one run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

QString DiretorioBase(int itens) {
  const QString dir = QStringLiteral("/tmp/tabprecos_bench_%1").arg(itens);
  if (!QFile::exists(TCriaBase::ArquivoModulo(dir, "ESTOQUE"))) {
    QDir().mkpath(dir);
    TOpcoesCriaBase opcoes;
    opcoes.Itens = itens;
    CriaBase(dir, opcoes);
  }
  return dir;
}

// The store of `itens` stock items with table 00001 cut to its first `daTabela` items (0: as made).
QString DiretorioCortado(int itens, int daTabela) {
  const QString origem = DiretorioBase(itens);
  if (daTabela == 0) return origem;
  const QString dir = QStringLiteral("/tmp/tabprecos_bench_%1_t%2").arg(itens).arg(daTabela);
  if (QFile::exists(TCriaBase::ArquivoModulo(dir, "VENDAS"))) return dir;
  for (const char* modulo : {"CADASTRO", "ESTOQUE", "VENDAS"}) {
    QDir().mkpath(dir + "/Sistemas/" + modulo);
    QFile::copy(TCriaBase::ArquivoModulo(origem, modulo), TCriaBase::ArquivoModulo(dir, modulo));
  }
  sqlite3* banco = nullptr;
  sqlite3_open_v2(TCriaBase::ArquivoModulo(dir, "VENDAS").toUtf8().constData(), &banco, SQLITE_OPEN_READWRITE,
                  nullptr);
  const QString corte =
      QStringLiteral(
          "delete from TBPRITE where \"Codigo da Tabela\" = '00001' and \"Codigo do Item\" not in "
          "(select \"Codigo do Item\" from TBPRITE where \"Codigo da Tabela\" = '00001' order by 1 "
          "limit %1)")
          .arg(daTabela);
  sqlite3_exec(banco, corte.toUtf8().constData(), nullptr, nullptr, nullptr);
  sqlite3_close(banco);
  return dir;
}

TSessao& SessaoDe(int itens, int daTabela) {
  static std::map<std::pair<int, int>, std::unique_ptr<TSessao>> sessoes;
  std::unique_ptr<TSessao>& sessao = sessoes[{itens, daTabela}];
  if (!sessao) {
    const QString dir = DiretorioCortado(itens, daTabela);
    sessao = std::make_unique<TSessao>();
    for (const char* modulo : {"CADASTRO", "ESTOQUE", "VENDAS"})
      sessao->AdicionaAlias(QStringLiteral("N_") + modulo, dir + "/Sistemas/" + modulo);
    sessao->Abre();
  }
  return *sessao;
}

void BM_AbreListaItens(benchmark::State& state) {
  InterfacePersistencia().Sessao =
      &SessaoDe(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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
// Stock items, items of table 00001 (0: all the store made, about four in five stock items).
BENCHMARK(BM_AbreListaItens)
    ->Args({25000, 0})
    ->Args({100000, 20000})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
