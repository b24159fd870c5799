// Speed of importing the suite's Paradox tables: a stock-item table of 100,000 rows and every column
// of the store's ITENS (written once with the test writer, as $TABPRECOS_BENCH_DIR (default
// /tmp)/tabprecos_bench_paradox/Sistemas/ESTOQUE/ITENS.DB) imported into a new data tree, beside the
// plain work it is bound by: reading the same file with the reader alone, plus inserting the same rows
// with one prepared sqlite3 statement in one transaction into a new file. The ratio
// importacao/bruto is what the import adds to that work.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <variant>
#include <vector>

#include "uCamposParadox.h"
#include "uEscritorParadox.h"
#include "uEsquemaBase.h"
#include "uImportaParadox.h"
#include "uTabelaParadox.h"

namespace {

constexpr int Linhas = 100000;

const TTabelaBase& Itens() { return *TEsquemaBase::Tabela(QStringLiteral("EST_ITENS")); }

TValorEscrito Valor(const TColunaBase& coluna, int linha, std::size_t c) {
  switch (coluna.Tipo) {
    case TTipoColunaBase::Texto:
      return c == 0
                 ? QString::number(linha + 1).rightJustified(coluna.Tamanho, u'0')
                 : QStringLiteral("Ç%1").arg((linha * 7 + static_cast<int>(c)) % 9973).left(coluna.Tamanho);
    case TTipoColunaBase::Inteiro:
    case TTipoColunaBase::Pequeno:
      return std::int64_t{(linha + static_cast<int>(c)) % 1000 + 1};
    case TTipoColunaBase::Valor:
      return static_cast<double>((linha * 31 + static_cast<int>(c)) % 100000) / 100.0;
    case TTipoColunaBase::DataHora:
      return QDate(2020, 1, 1).addDays(linha % 1500);
  }
  return std::monostate();
}

// The suite tree with ITENS only, written on the first run.
QString Origem() {
  static const QString origem = [] {
    const QByteArray raiz = qgetenv("TABPRECOS_BENCH_DIR");
    const QString dir =
        (raiz.isEmpty() ? QStringLiteral("/tmp") : QString::fromLocal8Bit(raiz)) + "/tabprecos_bench_paradox";
    const QString arquivo = dir + "/Sistemas/ESTOQUE/ITENS.DB";
    if (!QFileInfo::exists(arquivo)) {
      const std::vector<TCampoEscrito> campos = CamposParadox(Itens());
      std::vector<std::vector<TValorEscrito>> linhas(Linhas);
      for (int i = 0; i < Linhas; ++i)
        for (std::size_t c = 0; c < Itens().Colunas.size(); ++c)
          linhas[i].push_back(Valor(Itens().Colunas[c], i, c));
      TOpcoesEscrita opcoes;
      opcoes.CamposChave = 1;
      opcoes.TamanhoBloco = 32768;  // a block count of the header is 16 bits
      EscreveTabelaParadox(arquivo, campos, linhas, opcoes);
    }
    return dir;
  }();
  return origem;
}

void Importacao(benchmark::State& state) {
  const QString origem = Origem();
  std::int64_t gravadas = 0;
  for (auto _ : state) {
    QTemporaryDir destino;
    const TResumoImportacao resumo = TImportaParadox::Executa(origem, destino.path() + "/base", {});
    for (const TTabelaImportada& t : resumo.Tabelas)
      if (t.Nome == u"EST_ITENS") gravadas = t.Gravadas;
  }
  if (gravadas != Linhas) state.SkipWithError("ITENS was not imported whole");
  state.counters["linhas"] = static_cast<double>(gravadas);
}

// Reading with the reader alone and inserting the same values with a prepared statement.
void Bruto(benchmark::State& state) {
  const QString arquivo = Origem() + "/Sistemas/ESTOQUE/ITENS.DB";
  const std::size_t colunas = Itens().Colunas.size();
  std::int64_t gravadas = 0;
  for (auto _ : state) {
    QTemporaryDir destino;
    sqlite3* banco = nullptr;
    sqlite3_open((destino.path() + "/ITENS.sqlite3").toUtf8().constData(), &banco);
    sqlite3_exec(banco, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(banco, TEsquemaBase::ComandoCriacao(Itens()).toUtf8().constData(), nullptr, nullptr,
                 nullptr);
    std::string insercao = "INSERT INTO ITENS VALUES (?";
    for (std::size_t c = 1; c < colunas; ++c) insercao += ",?";
    insercao += ")";
    sqlite3_stmt* comando = nullptr;
    sqlite3_prepare_v2(banco, insercao.c_str(), -1, &comando, nullptr);
    sqlite3_exec(banco, "BEGIN", nullptr, nullptr, nullptr);
    TTabelaParadox tabela(arquivo);
    std::vector<TValorParadox> linha;
    gravadas = 0;
    while (tabela.Proximo(linha)) {
      for (std::size_t c = 0; c < colunas; ++c) {
        const int p = static_cast<int>(c) + 1;
        const TValorParadox& v = linha[c];
        if (const auto* texto = std::get_if<QString>(&v)) {
          const QByteArray bytes = texto->toUtf8();
          sqlite3_bind_text(comando, p, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        } else if (const auto* inteiro = std::get_if<std::int64_t>(&v)) {
          sqlite3_bind_int64(comando, p, *inteiro);
        } else if (const auto* real = std::get_if<double>(&v)) {
          sqlite3_bind_double(comando, p, *real);
        } else if (const auto* data = std::get_if<QDate>(&v)) {
          const QByteArray iso = data->toString(Qt::ISODate).toUtf8() + " 00:00:00";
          sqlite3_bind_text(comando, p, iso.constData(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
        } else {
          sqlite3_bind_null(comando, p);
        }
      }
      sqlite3_step(comando);
      sqlite3_reset(comando);
      ++gravadas;
    }
    sqlite3_exec(banco, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(comando);
    sqlite3_close(banco);
  }
  if (gravadas != Linhas) state.SkipWithError("not every row was read");
  state.counters["linhas"] = static_cast<double>(gravadas);
}

BENCHMARK(Importacao)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Bruto)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
