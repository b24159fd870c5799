// Speed of the items-with-index work on a table "00001" of N items (10,000 and 20,000) among 100,000
// stock items: opening the window (indices, items, stock columns, RecalculaItens writing every own
// price, which each run changes by moving Porc1 of every index) and Aplicar Todos (N x 4 look-ups
// and writes into tables "00002".."00005"), both without the window's pauses, and the preview of
// Aplicar Todos (the same run undone, the five tables read before and after it). The two sizes show
// how the cost grows. Beside each, a plain sqlite3 loop on the same tree: the same reads and the
// same per-row checked updates for the opening, a prepared per-row UPDATE for Aplicar Todos; the
// ratio of CPU times is the program's overhead. Data trees are made once under $TABPRECOS_BENCH_DIR
// (default /tmp). On a server ($TABPRECOS_TESTE_PG) each tree is a kept database and the plain loops
// are libpq's: the same reads and per-row updates with text values.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include "uBaseDados.h"
#include "uBrutoPg.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uItensComIndice.h"
#include "uItensTabela.h"
#include "uPreviaExecucao.h"

namespace {

constexpr int ItensEstoque = 100000;

// A tree of 100,000 stock items whose table "00001" keeps its first `itens` items: a cut copy of the
// files of a whole one, or on a server a database of its own, cut once made (TContexto).
QString Arvore(int itens) {
  if (TBaseDados::NoServidor())
    return TBaseDados::DiretorioDeBenchmark(QStringLiteral("indices_%1").arg(itens));
  const QString base = TBaseDados::DiretorioDeBenchmark(QStringLiteral("indices_base"));
  TBaseDados::CriaSeFaltar(TOpcoesCriaBase{.Itens = ItensEstoque}, base);
  const QString dir = TBaseDados::DiretorioDeBenchmark(QStringLiteral("indices_%1").arg(itens));
  TBaseDados::CopiaCortada(base, dir, itens);
  return dir;
}

// The main window's context on one tree: session, price tables (current "00001"), stock items.
struct TContexto {
  explicit TContexto(int itens)
      : Base(TBaseDados::NoServidor() ? TOpcoesCriaBase{.Itens = ItensEstoque} : TOpcoesCriaBase{},
             Arvore(itens)),
        Dir(Base.Raiz()) {
    if (TBaseDados::NoServidor()) CortaTabelaNoServidor(Base, itens);
    Base.Abre();
    CriaController(ControllerTBPRCAB)->daoTBPRCAB->BuscaValores({QString()}, {QVariant()}, true);
    ControllerTBPRCAB->daoTBPRCAB->cdsTabela->Localiza(Col::TBPRCAB::Codigo_da_Tabela.Campo(), "00001");
    CriaController(ControllerITENS)->daoITENS->BuscaValores({QString()}, {QVariant()}, true);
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
  TBaseDados Base;  // its end frees the controllers
  QString Dir;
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
  const TJornalLigado semJornal(false);
  int sinal = 1;
  int escritos = 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    c.Base.Executa(QStringLiteral("update TBINDPR set Porc1 = Porc1 + %1").arg(sinal));
    sinal = -sinal;
    estado.ResumeTiming();
    auto itens = c.Abre();
    escritos = ControllerTBPRITE->daoTBPRITE->cdsTabela->QuantidadeRegistros();
    benchmark::DoNotOptimize(itens);
  }
  estado.counters["itens_visiveis"] = escritos;
}

// "Aplicar Todos" on its own (beside the plain loop) and with its journal entry, as the program runs
// it by default (BM_AplicarTodosComJornal: the five tables' rows kept before it, the changed ones after).
void AplicaTodos(benchmark::State& estado, bool comJornal) {
  TContexto& c = Contexto(static_cast<int>(estado.range(0)));
  const TJornalLigado jornal(comJornal);
  auto itens = c.Abre();
  itens->AplicarTodos();  // the first run also inserts the items the other tables lack
  for (auto _ : estado) {
    if (!itens->AplicarTodos()) estado.SkipWithError("Aplicar Todos falhou");
  }
  estado.counters["itens_visiveis"] = ControllerTBPRITE->daoTBPRITE->cdsTabela->QuantidadeRegistros();
}

// The preview of Aplicar Todos as its window makes it: the same run inside a transaction that is
// undone, the five tables' prices read before and after it, the window's rows put back in memory.
void BM_PreviaAplicarTodos(benchmark::State& estado) {
  TContexto& c = Contexto(static_cast<int>(estado.range(0)));
  auto itens = c.Abre();
  itens->AplicarTodos();  // as BM_AplicarTodos: the other tables hold every item
  std::vector<TListaPrevia> listas;
  for (int n = 1; n <= 5; ++n)
    listas.push_back(
        {ttbVEN_TBPRITE, TItensComIndice::TabelaDoIndice(n), {}, {}, TItensComIndice::TabelaMestra});
  TResumoPrevia resumo;
  for (auto _ : estado) {
    resumo = TPreviaExecucao(listas).Calcula([&] {
      const bool ok = itens->AplicarTodos();
      if (ok) itens->DesfazEmMemoria();
      return ok;
    });
  }
  estado.counters["linhas"] = resumo.Alteradas + resumo.Inalteradas + resumo.Incluidas;
}

// --- Plain sqlite3 loops ---------------------------------------------------------------------------

// A connection of its own on the tree's three stores, as the session attaches them.
struct TBruto {
  explicit TBruto(const QString& dir) {
    sqlite3_open_v2(":memory:", &Banco, SQLITE_OPEN_READWRITE, nullptr);
    for (const char* modulo : {"CADASTRO", "ESTOQUE", "VENDAS"})
      Exec(QStringLiteral("ATTACH DATABASE '%1' AS N_%2").arg(TCriaBase::ArquivoModulo(dir, modulo), modulo));
  }
  ~TBruto() { sqlite3_close(Banco); }
  void Exec(const QString& sql) const {
    sqlite3_exec(Banco, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
  }
  sqlite3_stmt* Prepara(const char* sql) const {
    sqlite3_stmt* comando = nullptr;
    sqlite3_prepare_v2(Banco, sql, -1, &comando, nullptr);
    return comando;
  }
  sqlite3* Banco = nullptr;
};

std::string Coluna(sqlite3_stmt* c, int i) {
  const auto* t = sqlite3_column_text(c, i);
  return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
}

// The opening's work by hand: the indices and the table's items read, the stock columns joined in,
// and each own price that changes written by a prepared update checked against every column read.
void BM_AberturaItensComIndice_Sqlite(benchmark::State& estado) {
  TContexto& c = Contexto(static_cast<int>(estado.range(0)));
  TBruto bruto(c.Dir);
  int sinal = 1, escritos = 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    c.Base.Executa(QStringLiteral("update TBINDPR set Porc1 = Porc1 + %1").arg(sinal));
    sinal = -sinal;
    estado.ResumeTiming();
    bruto.Exec(QStringLiteral("BEGIN"));
    sqlite3_stmt* indices = bruto.Prepara("select * from N_VENDAS.TBINDPR");
    std::map<std::pair<std::string, std::string>, double> porcs;
    while (sqlite3_step(indices) == SQLITE_ROW)
      porcs[{Coluna(indices, 0), Coluna(indices, 1)}] = sqlite3_column_double(indices, 2);
    sqlite3_finalize(indices);
    struct TLinha {
      std::string colunas[10];
      double preco, base;
      std::string marca, familia;
    };
    std::vector<TLinha> linhas;
    sqlite3_stmt* itens = bruto.Prepara(
        "select i.*, e.\"Codigo da Marca\", e.\"Codigo da Familia\" from N_VENDAS.TBPRITE i "
        "left join N_ESTOQUE.ITENS e on e.\"Codigo do Item\" = i.\"Codigo do Item\" "
        "where i.\"Codigo da Tabela\" = '00001'");
    while (sqlite3_step(itens) == SQLITE_ROW) {
      TLinha l;
      for (int i = 0; i < 10; ++i) l.colunas[i] = Coluna(itens, i);
      l.preco = sqlite3_column_double(itens, 5);
      l.base = sqlite3_column_double(itens, 9);
      l.marca = Coluna(itens, 10);
      l.familia = Coluna(itens, 11);
      linhas.push_back(std::move(l));
    }
    sqlite3_finalize(itens);
    sqlite3_stmt* grava = bruto.Prepara(
        "update N_VENDAS.TBPRITE set \"Codigo da Tabela\"=?1, \"Codigo do Item\"=?2, \"Tipo do Item\"=?3, "
        "\"Descricao do Item\"=?4, \"Unidade Fiscal\"=?5, \"Preco Unitario\"=?6, \"Data Ultimo "
        "Reajuste\"=?7, "
        "\"Taxa Ultimo Reajuste\"=?8, \"Em Promocao\"=?9, \"Valor_Base\"=?10 "
        "where \"Codigo da Tabela\"=?1 and \"Codigo do Item\"=?2 and coalesce(\"Tipo do "
        "Item\",'')=coalesce(?3,'') "
        "and coalesce(\"Descricao do Item\",'')=coalesce(?4,'') and coalesce(\"Unidade "
        "Fiscal\",'')=coalesce(?5,'') "
        "and coalesce(\"Preco Unitario\",0)=coalesce(?11,0) and coalesce(\"Data Ultimo "
        "Reajuste\",'')=coalesce(?7,'') "
        "and coalesce(\"Taxa Ultimo Reajuste\",0)=coalesce(?8,0) and coalesce(\"Em "
        "Promocao\",'')=coalesce(?9,'') "
        "and coalesce(\"Valor_Base\",0)=coalesce(?10,0)");
    escritos = 0;
    for (const TLinha& l : linhas) {
      const auto porc = porcs.find({l.marca, l.familia});
      if (porc == porcs.end() || l.base <= 0) continue;
      const double proprio =
          static_cast<double>(static_cast<long long>(l.base * (100 + porc->second) + 0.5)) / 100;
      if (proprio == l.preco) continue;
      for (int i = 0; i < 10; ++i)
        if (l.colunas[i].empty())
          sqlite3_bind_null(grava, i + 1);
        else
          sqlite3_bind_text(grava, i + 1, l.colunas[i].c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_double(grava, 6, proprio);
      sqlite3_bind_double(grava, 11, l.preco);
      sqlite3_step(grava);
      sqlite3_reset(grava);
      ++escritos;
    }
    sqlite3_finalize(grava);
    bruto.Exec(QStringLiteral("COMMIT"));
  }
  estado.counters["escritos"] = escritos;
}

// Aplicar Todos by hand: for each item the window shows with a base value, in the window's order
// (by brand and family), one prepared UPDATE of the unit price in each of tables "00002".."00005",
// in one transaction.
void BM_AplicarTodos_Sqlite(benchmark::State& estado) {
  TContexto& c = Contexto(static_cast<int>(estado.range(0)));
  std::vector<std::pair<std::string, double>> itens;
  {
    const auto janela = c.Abre();
    TDadosMemoria& dados = *ControllerTBPRITE->daoTBPRITE->cdsTabela;
    TCampo& item = dados.CampoPorNome(Col::TBPRITE::Codigo_do_Item.Campo());
    TCampo& base = dados.CampoPorNome(Col::TBPRITE::Valor_Base.Campo());
    for (dados.Primeiro(); !dados.Fim(); dados.Proximo())
      if (base.ComoReal() > 0) itens.emplace_back(item.ComoTexto().toStdString(), base.ComoReal());
  }
  TBruto bruto(c.Dir);
  int escritos = 0;
  for (auto _ : estado) {
    bruto.Exec(QStringLiteral("BEGIN"));
    sqlite3_stmt* grava = bruto.Prepara(
        "update N_VENDAS.TBPRITE set \"Preco Unitario\" = ? where (\"Codigo da Tabela\" = ?) and (\"Codigo "
        "do Item\" = ?)");
    escritos = 0;
    for (const auto& [item, base] : itens)
      for (const char* tabela : {"00002", "00003", "00004", "00005"}) {
        sqlite3_bind_double(grava, 1, static_cast<double>(static_cast<long long>(base * 110 + 0.5)) / 100);
        sqlite3_bind_text(grava, 2, tabela, -1, SQLITE_STATIC);
        sqlite3_bind_text(grava, 3, item.c_str(), -1, SQLITE_STATIC);
        sqlite3_step(grava);
        sqlite3_reset(grava);
        ++escritos;
      }
    sqlite3_finalize(grava);
    bruto.Exec(QStringLiteral("COMMIT"));
  }
  estado.counters["escritos"] = escritos;
}

// --- Plain libpq loops, on a server --------------------------------------------------------------

// The opening's work by hand on a server: the same reads, and each own price that changes written by
// a prepared update checked against every column read (NULL matching NULL).
void BM_AberturaItensComIndice_Pg(benchmark::State& estado) {
  TContexto& c = Contexto(static_cast<int>(estado.range(0)));
  TBrutoPg banco(c.Base.Local());
  banco.Prepara(
      "grava",
      "update n_vendas.tbprite set \"Codigo da Tabela\"=$1, \"Codigo do Item\"=$2, \"Tipo do Item\"=$3, "
      "\"Descricao do Item\"=$4, \"Unidade Fiscal\"=$5, \"Preco Unitario\"=$6, \"Data Ultimo Reajuste\"=$7, "
      "\"Taxa Ultimo Reajuste\"=$8, \"Em Promocao\"=$9, \"Valor_Base\"=$10 "
      "where \"Codigo da Tabela\"=$1 and \"Codigo do Item\"=$2 and \"Tipo do Item\" is not distinct from $3 "
      "and \"Descricao do Item\" is not distinct from $4 and \"Unidade Fiscal\" is not distinct from $5 "
      "and \"Preco Unitario\" is not distinct from $11 and \"Data Ultimo Reajuste\" is not distinct from $7 "
      "and \"Taxa Ultimo Reajuste\" is not distinct from $8 and \"Em Promocao\" is not distinct from $9 "
      "and \"Valor_Base\" is not distinct from $10");
  int sinal = 1, escritos = 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    c.Base.Executa(QStringLiteral("update TBINDPR set Porc1 = Porc1 + %1").arg(sinal));
    sinal = -sinal;
    estado.ResumeTiming();
    banco.Executa("BEGIN");
    std::map<std::pair<std::string, std::string>, double> porcs;
    {
      const TResultadoPg indices = banco.Consulta("select * from n_vendas.tbindpr");
      for (int l = 0; l < PQntuples(indices.get()); ++l)
        porcs[{TextoPg(indices.get(), l, 0), TextoPg(indices.get(), l, 1)}] = RealPg(indices.get(), l, 2);
    }
    struct TLinha {
      TValorPg colunas[10];
      double preco, base;
      std::string marca, familia;
    };
    std::vector<TLinha> linhas;
    {
      const TResultadoPg itens = banco.Consulta(
          "select i.*, e.\"Codigo da Marca\", e.\"Codigo da Familia\" from n_vendas.tbprite i "
          "left join n_estoque.itens e on e.\"Codigo do Item\" = i.\"Codigo do Item\" "
          "where i.\"Codigo da Tabela\" = '00001'");
      const PGresult* r = itens.get();
      for (int n = 0; n < PQntuples(r); ++n) {
        TLinha l;
        for (int i = 0; i < 10; ++i) l.colunas[i] = ValorPg(r, n, i);
        l.preco = RealPg(r, n, 5);
        l.base = RealPg(r, n, 9);
        l.marca = TextoPg(r, n, 10);
        l.familia = TextoPg(r, n, 11);
        linhas.push_back(std::move(l));
      }
    }
    escritos = 0;
    for (const TLinha& l : linhas) {
      const auto porc = porcs.find({l.marca, l.familia});
      if (porc == porcs.end() || l.base <= 0) continue;
      const double proprio =
          static_cast<double>(static_cast<long long>(l.base * (100 + porc->second) + 0.5)) / 100;
      if (proprio == l.preco) continue;
      const std::string preco = NumeroPg(proprio);
      std::vector<const char*> valores;
      for (const TValorPg& v : l.colunas) valores.push_back(Parametro(v));
      valores[5] = preco.c_str();
      valores.push_back(Parametro(l.colunas[5]));
      banco.ExecutaPreparado("grava", valores);
      ++escritos;
    }
    banco.Executa("COMMIT");
  }
  estado.counters["escritos"] = escritos;
}

// Aplicar Todos by hand on a server: one prepared UPDATE of the unit price per item and table.
void BM_AplicarTodos_Pg(benchmark::State& estado) {
  TContexto& c = Contexto(static_cast<int>(estado.range(0)));
  std::vector<std::pair<std::string, double>> itens;
  {
    const auto janela = c.Abre();
    TDadosMemoria& dados = *ControllerTBPRITE->daoTBPRITE->cdsTabela;
    TCampo& item = dados.CampoPorNome(Col::TBPRITE::Codigo_do_Item.Campo());
    TCampo& base = dados.CampoPorNome(Col::TBPRITE::Valor_Base.Campo());
    for (dados.Primeiro(); !dados.Fim(); dados.Proximo())
      if (base.ComoReal() > 0) itens.emplace_back(item.ComoTexto().toStdString(), base.ComoReal());
  }
  TBrutoPg banco(c.Base.Local());
  banco.Prepara("grava",
                "update n_vendas.tbprite set \"Preco Unitario\" = $1 where (\"Codigo da Tabela\" = $2) and "
                "(\"Codigo do Item\" = $3)");
  int escritos = 0;
  for (auto _ : estado) {
    banco.Executa("BEGIN");
    escritos = 0;
    for (const auto& [item, base] : itens)
      for (const char* tabela : {"00002", "00003", "00004", "00005"}) {
        const std::string preco =
            NumeroPg(static_cast<double>(static_cast<long long>(base * 110 + 0.5)) / 100);
        banco.ExecutaPreparado("grava", {preco.c_str(), tabela, item.c_str()});
        ++escritos;
      }
    banco.Executa("COMMIT");
  }
  estado.counters["escritos"] = escritos;
}

BENCHMARK(BM_AberturaItensComIndice)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);
[[maybe_unused]] const auto* const RegistroAbertura =
    RegistraBruto("BM_AberturaItensComIndice_Sqlite", BM_AberturaItensComIndice_Sqlite,
                  "BM_AberturaItensComIndice_Pg", BM_AberturaItensComIndice_Pg) -> Arg(10000) -> Arg(20000)
        -> Unit(benchmark::kMillisecond) -> Iterations(3);
void BM_AplicarTodos(benchmark::State& estado) { AplicaTodos(estado, false); }
void BM_AplicarTodosComJornal(benchmark::State& estado) { AplicaTodos(estado, true); }
BENCHMARK(BM_AplicarTodos)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AplicarTodosComJornal)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PreviaAplicarTodos)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);
[[maybe_unused]] const auto* const RegistroAplicar =
    RegistraBruto("BM_AplicarTodos_Sqlite", BM_AplicarTodos_Sqlite, "BM_AplicarTodos_Pg", BM_AplicarTodos_Pg)
        -> Arg(10000) -> Arg(20000) -> Unit(benchmark::kMillisecond) -> Iterations(3);

}  // namespace

BENCHMARK_MAIN();
