// "Exibir" of a partner's items list: the five stock-item columns of "Informações Adicionais" added
// to 20,000 client items over a register of 100,000 stock items, and every value of them read once
// (what a grid showing all rows, or a filter over a column, reads), beside a plain hash map of the
// stock items built and probed for the same values.
#include <benchmark/benchmark.h>

#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "uBaseDados.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uInformacoesAdicionais.h"

namespace {

constexpr int ItensEstoque = 100000;
constexpr int ItensCliente = 20000;

double CpuSegundos() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The tree of 100,000 stock items (shared with bench_itens), its session open, the stock loaded.
TDadosMemoria& Estoque() {
  static TBaseDados* base = [] {
    // made here unless there (on a server, its kept database)
    auto* b =
        new TBaseDados(TOpcoesCriaBase{.Itens = ItensEstoque},
                       TBaseDados::DiretorioDeBenchmark(QString::number(ItensEstoque)));  // kept to the end
    b->Abre();
    return b;
  }();
  base->Ativa();
  static TEST_ITENSController* estoque = new TEST_ITENSController;
  TDaoBDE& dao = *estoque->daoITENS;
  // Loaded afresh for every measure: its key index is built by the first lookup, as after Atualizar.
  dao.cdsTabela->DefineFiltrado(false);
  if (dao.cdsTabela->Ativo()) dao.cdsTabela->Esvazia();
  dao.BuscaValores({QString()}, {QVariant()}, true);
  return *dao.cdsTabela;
}

// A client's list of 20,000 items: every fifth stock item, one in a thousand unknown to the register.
std::unique_ptr<TVEN_TBPRCITController> ItensDoCliente(const TDadosMemoria& estoque) {
  auto itens = std::make_unique<TVEN_TBPRCITController>();
  TDaoBDE& dao = *itens->daoTBPRCIT;
  dao.BuscaValores({Col::TBPRCIT::Codigo_da_Tabela.Coluna()}, {QStringLiteral("#####")}, true);
  TDadosMemoria& dados = *dao.cdsTabela;
  const int codigo = dados.CampoPorNome(Col::TBPRCIT::Codigo_do_Item.Campo()).Indice();
  const int descricao = dados.CampoPorNome(Col::TBPRCIT::Descricao_do_Item.Campo()).Indice();
  const TCampo& codigoEstoque = estoque.CampoPorNome(Col::ITENS::Codigo_do_Item.Campo());
  dados.IniciaCarga(ItensCliente);
  for (int i = 0; i < ItensCliente; ++i) {
    dados.NovaLinhaCarga();
    const int linha = estoque.LinhaFisica((i * 5) % estoque.QuantidadeRegistros());
    dados.CargaTexto(codigo, i % 1000 == 999 ? QStringLiteral("X%1").arg(i) : codigoEstoque.TextoNa(linha));
    dados.CargaTexto(descricao, QStringLiteral("ITEM %1").arg(i));
  }
  dados.TerminaCarga();
  return itens;
}

std::array<QString, TInformacoesAdicionais::Quantidade> Campos() {
  std::array<QString, TInformacoesAdicionais::Quantidade> campos;
  const TInformacoesAdicionais info(15);
  for (size_t i = 0; i < campos.size(); ++i) campos[i] = QString::fromLatin1(info.Entradas()[i].Campo);
  return campos;
}

double& CpuMapa() {
  static double cpu = 0;
  return cpu;
}

// Plain C++: a hash map from the stock item's code to its five texts, built from the same stored
// rows, probed for every client item, the five values made QStrings as the grid gets them.
void BM_ExibirInformacoes_Mapa(benchmark::State& state) {
  double cpu = 0;
  qsizetype caracteres = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TDadosMemoria& estoque = Estoque();
    const auto itens = ItensDoCliente(estoque);
    const TDadosMemoria& dados = *itens->daoTBPRCIT->cdsTabela;
    state.ResumeTiming();
    const double inicio = CpuSegundos();
    const TCampo& chave = estoque.CampoPorNome(Col::ITENS::Codigo_do_Item.Campo());
    std::array<const TCampo*, TInformacoesAdicionais::Quantidade> colunas{};
    const auto campos = Campos();
    for (size_t c = 0; c < colunas.size(); ++c) colunas[c] = &estoque.CampoPorNome(campos[c]);
    std::unordered_map<std::string_view, int> mapa;
    mapa.reserve(static_cast<size_t>(estoque.QuantidadeRegistros()));
    for (int l = 0; l < estoque.QuantidadeRegistros(); ++l) {
      const int fisica = estoque.LinhaFisica(l);
      mapa.emplace(chave.BytesNa(fisica), fisica);
    }
    const TCampo& codigo = dados.CampoPorNome(Col::TBPRCIT::Codigo_do_Item.Campo());
    caracteres = 0;
    for (int l = 0; l < dados.QuantidadeRegistros(); ++l) {
      const auto achado = mapa.find(codigo.BytesNa(dados.LinhaFisica(l)));
      for (const TCampo* coluna : colunas) {
        const std::string_view texto =
            achado == mapa.end() ? std::string_view() : coluna->BytesNa(achado->second);
        caracteres += QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())).size();
      }
    }
    cpu += CpuSegundos() - inicio;
    state.PauseTiming();
    mapa = {};
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(caracteres);
  CpuMapa() = cpu / static_cast<double>(state.iterations());
  state.counters["caracteres"] = static_cast<double>(caracteres);
}

// The program: TInformacoesAdicionais::Adiciona with the five entries checked (the items closed,
// five lookup columns added, the items opened again), then every value of the five columns read.
void BM_ExibirInformacoes(benchmark::State& state) {
  double cpu = 0, cpuAdiciona = 0;
  qsizetype caracteres = 0;
  int quantosItens = 0, quantosEstoque = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TDadosMemoria& estoque = Estoque();
    auto itens = ItensDoCliente(estoque);
    TDadosMemoria& dados = *itens->daoTBPRCIT->cdsTabela;
    TInformacoesAdicionais info(15);
    state.ResumeTiming();
    const double inicio = CpuSegundos();
    info.Adiciona(dados, estoque, std::vector<bool>(TInformacoesAdicionais::Quantidade, true));
    cpuAdiciona += CpuSegundos() - inicio;
    std::array<const TCampo*, TInformacoesAdicionais::Quantidade> colunas{};
    const auto campos = Campos();
    for (size_t c = 0; c < colunas.size(); ++c) colunas[c] = &dados.CampoPorNome(campos[c]);
    caracteres = 0;
    for (int l = 0; l < dados.QuantidadeRegistros(); ++l) {
      const int fisica = dados.LinhaFisica(l);
      for (const TCampo* coluna : colunas) caracteres += coluna->TextoNa(fisica).size();
    }
    cpu += CpuSegundos() - inicio;
    quantosItens = dados.QuantidadeRegistros();
    quantosEstoque = estoque.QuantidadeRegistros();
    state.PauseTiming();
    itens.reset();
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(caracteres);
  const double porIteracao = cpu / static_cast<double>(state.iterations());
  if (CpuMapa() > 0) state.counters["x_mapa"] = porIteracao / CpuMapa();
  state.counters["cpu_adiciona_ms"] = cpuAdiciona / static_cast<double>(state.iterations()) * 1e3;
  state.counters["cpu_total_ms"] = porIteracao * 1e3;
  state.counters["caracteres"] = static_cast<double>(caracteres);
  state.counters["itens_cliente"] = quantosItens;
  state.counters["itens_estoque"] = quantosEstoque;
}

// The plain map first, so that the program's line carries its ratio (x_mapa).
BENCHMARK(BM_ExibirInformacoes_Mapa)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExibirInformacoes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
