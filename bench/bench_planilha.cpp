// Speed of a price list going out to a spreadsheet and coming back: 20,000 rows of 8 columns (code,
// description, unit, price, promotional price, box quantity, validity date, brand) written to XLSX and
// to CSV, and each file read back. Beside the XLSX writer, the plain work it is bound by: the same
// cells written by a loop of libxlsxwriter calls alone, texts already in UTF-8 (x_bruto is the ratio).
// Files go to $TABPRECOS_BENCH_DIR (default /tmp)/tabprecos_bench_planilha.
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "uEscritorCsv.h"
#include "uEscritorXlsx.h"
#include "uLeitorCsv.h"
#include "uLeitorXlsx.h"

namespace {

// The read-back checks count three more rows than this for XLSX and one more for CSV.
constexpr int Linhas = 20000;

// Built once per process; mkpath's result is not checked, so a failed mkdir surfaces only when a
// writer opens its file.
QString Pasta() {
  static const QString pasta = [] {
    const QByteArray raiz = qgetenv("TABPRECOS_BENCH_DIR");
    const QString dir = (raiz.isEmpty() ? QStringLiteral("/tmp") : QString::fromLocal8Bit(raiz)) +
                        "/tabprecos_bench_planilha";
    QDir().mkpath(dir);
    return dir;
  }();
  return pasta;
}

const TPlanilha& Lista() {
  // Built once and shared by every benchmark, so all of them write and read the same cells.
  static const TPlanilha lista = [] {
    TPlanilha planilha;
    planilha.Nome = QStringLiteral("Tabela 001");
    planilha.Titulos = {QStringLiteral("Comércio Ação Ltda"), QStringLiteral("Tabela 001 - Atacado")};
    planilha.Colunas = {{QStringLiteral("Código")},
                        {QStringLiteral("Descrição")},
                        {QStringLiteral("Un")},
                        {QStringLiteral("Preço"), TFormatoCelula::Valor},
                        {QStringLiteral("Promoção"), TFormatoCelula::Valor},
                        {QStringLiteral("Caixa"), TFormatoCelula::Inteiro},
                        {QStringLiteral("Validade"), TFormatoCelula::Data},
                        {QStringLiteral("Marca")}};
    // The moduli spread the values: row i=1 gives code 000001's successor "000002", price raw
    // 3137, promotion raw 7919, box 2 and day 46001. Prices stay below 10,000,000 raw, dates cycle
    // over 365 days and brands over 50.
    for (int i = 0; i < Linhas; ++i)
      planilha.Linhas.push_back(
          {TCelula(QString::number(i + 1).rightJustified(6, u'0')),
           TCelula(QStringLiteral("Parafuso sextavado ação nº %1").arg(i % 997)),
           TCelula(QStringLiteral("PÇ")), TCelula(TMoeda::DeBruto((i * 3137LL) % 10'000'000)),
           TCelula(TMoeda::DeBruto((i * 7919LL) % 1'000'000)), TCelula(std::int64_t{i % 48 + 1}),
           TCelula(TDataHora(46000.0 + i % 365)), TCelula(QStringLiteral("Marca %1").arg(i % 50))});
    return planilha;
  }();
  return lista;
}

void EscreveXlsx(benchmark::State& state) {
  const QString caminho = Pasta() + "/lista.xlsx";
  // Each iteration overwrites the same file.
  for (auto _ : state) TEscritorXlsx::Grava(caminho, Lista());
  state.counters["linhas"] = Linhas;
}

// The same cells through libxlsxwriter alone: formats made once, texts in UTF-8 beforehand.
void XlsxBruto(benchmark::State& state) {
  // Only columns 0, 1, 2 and 7 are text, so texto[3] is column 7; converting them here keeps the
  // UTF-8 work out of the timing.
  std::vector<std::vector<std::string>> textos;
  for (const auto& linha : Lista().Linhas)
    textos.push_back({linha[0].Texto().toStdString(), linha[1].Texto().toStdString(),
                      linha[2].Texto().toStdString(), linha[7].Texto().toStdString()});
  const std::string caminho = (Pasta() + "/bruto.xlsx").toStdString();
  for (auto _ : state) {
    lxw_workbook_options opcoes{};
    // In constant-memory mode libxlsxwriter flushes each row as it goes, so rows must be written
    // in rising order, as the loop below does.
    opcoes.constant_memory = LXW_TRUE;
    lxw_workbook* livro = workbook_new_opt(caminho.c_str(), &opcoes);
    lxw_worksheet* aba = workbook_add_worksheet(livro, "Tabela 001");
    // The same number patterns the XLSX writer uses, so both files format alike.
    lxw_format* valor = workbook_add_format(livro);
    format_set_num_format(valor, TEscritorXlsx::PadraoValor);
    lxw_format* data = workbook_add_format(livro);
    format_set_num_format(data, TEscritorXlsx::PadraoData);
    for (int i = 0; i < Linhas; ++i) {
      const auto& linha = Lista().Linhas[i];
      const auto& texto = textos[i];
      // Rows start at i + 3, leaving the three rows above the data that the read-back check
      // counts.
      worksheet_write_string(aba, i + 3, 0, texto[0].c_str(), nullptr);
      worksheet_write_string(aba, i + 3, 1, texto[1].c_str(), nullptr);
      worksheet_write_string(aba, i + 3, 2, texto[2].c_str(), nullptr);
      worksheet_write_number(aba, i + 3, 3, linha[3].Valor().ParaDouble(), valor);
      worksheet_write_number(aba, i + 3, 4, linha[4].Valor().ParaDouble(), valor);
      worksheet_write_number(aba, i + 3, 5, static_cast<double>(linha[5].Inteiro()), nullptr);
      // The date goes out as its day count with the date format, as a spreadsheet stores dates.
      worksheet_write_number(aba, i + 3, 6, linha[6].Data().Dias(), data);
      worksheet_write_string(aba, i + 3, 7, texto[3].c_str(), nullptr);
    }
    // Closing writes the file and frees the workbook; each iteration builds a new one.
    workbook_close(livro);
  }
  state.counters["linhas"] = Linhas;
}

void EscreveCsv(benchmark::State& state) {
  const QString caminho = Pasta() + "/lista.csv";
  for (auto _ : state) TEscritorCsv::Grava(caminho, Lista());
  state.counters["linhas"] = Linhas;
}

void LeXlsx(benchmark::State& state) {
  const QString caminho = Pasta() + "/lida.xlsx";
  // Written once, before timing, to its own file, so only the reading is measured.
  TEscritorXlsx::Grava(caminho, Lista());
  std::size_t linhas = 0;
  for (auto _ : state) linhas = TLeitorXlsx(caminho).Linhas().size();
  // Only the last iteration's count is checked.
  if (linhas != Linhas + 3) state.SkipWithError("not every row was read");
  state.counters["linhas"] = Linhas;
}

void LeCsv(benchmark::State& state) {
  const QString caminho = Pasta() + "/lida.csv";
  TEscritorCsv::Grava(caminho, Lista());
  std::size_t linhas = 0;
  for (auto _ : state) linhas = TLeitorCsv::DoArquivo(caminho).Linhas().size();
  // CSV has one row above the data.
  if (linhas != Linhas + 1) state.SkipWithError("not every row was read");
  state.counters["linhas"] = Linhas;
}

BENCHMARK(EscreveXlsx)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(XlsxBruto)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(EscreveCsv)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LeXlsx)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LeCsv)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
