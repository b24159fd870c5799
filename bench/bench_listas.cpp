// Speed of a price list on paper: laying out a list of 20,000 rows (10 brands, 8 families) on A4 pages,
// writing it as a PDF, painting one page of it on the screen as the preview does, opening the preview,
// and Qt's own print preview widget making all the pages of the same list. Beside them, the plain work a PDF
// is bound by: the same texts drawn row by row at fixed places on as many pages of a QPdfWriter, with no
// layout, no headings, no totals and no elision. The ratio pdf/bruto is what the layout and the print adds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "uBaseDados.h"
#include "uExportacaoLista.h"
#include "uFonteListaPrecos.h"
#include "uImpressaoLista.h"
#include "uPaginacaoLista.h"
#include "uVisualizacaoLista.h"

namespace {

TListaPrecos Lista(int linhas) {
  TListaPrecos lista;
  lista.Empresa.Nome = QStringLiteral("COMERCIAL EXEMPLO LTDA");
  lista.Empresa.RazaoSocial = QStringLiteral("COMERCIAL EXEMPLO DE CONFECCOES LTDA");
  lista.Empresa.Endereco = QStringLiteral("RUA DOS TECELOES, 250");
  lista.Empresa.Cidade = QStringLiteral("CAMPINAS");
  lista.Empresa.Uf = QStringLiteral("SP");
  lista.Empresa.Cnpj = QStringLiteral("12.345.678/0001-95");
  lista.CodigoTabela = QStringLiteral("00001");
  lista.DescricaoTabela = QStringLiteral("TABELA VAREJO");
  lista.Data = TDataHora::DeQDate(QDate(2026, 12, 13));
  for (int i = 0; i < linhas; ++i) {
    TLinhaLista linha;
    linha.Codigo = QString::number(i + 1).rightJustified(6, u'0');
    linha.Descricao = QStringLiteral("PRODUTO SINTETICO NUMERO %1 TAMANHO %2").arg(i + 1).arg(i % 5);
    linha.Unidade = QStringLiteral("PC");
    linha.Preco = TMoeda::DeBruto((i * 7919 % 1000000 + 100) * 100);
    linha.Promocao = i % 11 == 0;
    linha.CodigoMarca = QString::number(i % 10 + 1).rightJustified(2, u'0');
    linha.Marca = QStringLiteral("MARCA ") + linha.CodigoMarca;
    linha.CodigoFamilia = QString::number(i / 10 % 8 + 1).rightJustified(2, u'0');
    linha.Familia = QStringLiteral("FAMILIA ") + linha.CodigoFamilia;
    lista.Linhas.push_back(linha);
  }
  return lista;
}

const TListaPrecos& Lista20000() {
  static const TListaPrecos lista = Lista(20000);
  return lista;
}

QString Arquivo(const char* nome) {
  const QByteArray raiz = qgetenv("TABPRECOS_BENCH_DIR");
  const QString pasta = raiz.isEmpty() ? QStringLiteral("/tmp") : QString::fromLocal8Bit(raiz);
  QDir().mkpath(pasta);
  return QDir(pasta).filePath(QString::fromLatin1(nome));
}

void Paginacao(benchmark::State& estado, TOrdemLista ordem) {
  TListaPrecos lista = Lista20000();
  lista.Ordem = ordem;
  int paginas = 0;
  for (auto _ : estado) {
    const TPaginacaoLista paginacao(lista);
    paginas = paginacao.QuantidadePaginas();
    benchmark::DoNotOptimize(paginas);
  }
  estado.counters["paginas"] = paginas;
}
void BM_PaginacaoMarcaFamilia(benchmark::State& estado) { Paginacao(estado, TOrdemLista::MarcaFamilia); }
void BM_PaginacaoCodigo(benchmark::State& estado) { Paginacao(estado, TOrdemLista::Codigo); }

void BM_GravaPdf(benchmark::State& estado) {
  const QString arquivo = Arquivo("tabprecos_bench_lista.pdf");
  for (auto _ : estado) {
    QString erro;
    if (!GravaPdf(Lista20000(), arquivo, &erro)) estado.SkipWithError(erro.toStdString().c_str());
  }
  estado.counters["bytes"] = QFileInfo(arquivo).size();
}

// The same texts on as many pages, drawn at fixed places with no layout.
void BM_PdfBruto(benchmark::State& estado) {
  const QString arquivo = Arquivo("tabprecos_bench_lista_bruto.pdf");
  const TListaPrecos& lista = Lista20000();
  const int porPagina = TPaginacaoLista(lista).Entradas(1).size();
  for (auto _ : estado) {
    QPdfWriter pdf(arquivo);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(300);
    QPainter pintor(&pdf);
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPixelSize(38);
    pintor.setFont(fonte);
    for (size_t i = 0; i < lista.Linhas.size(); ++i) {
      const int linha = int(i) % porPagina;
      if (linha == 0 && i > 0) pdf.newPage();
      const TLinhaLista& l = lista.Linhas[i];
      const qreal y = 600 + linha * 55;
      pintor.drawText(QRectF(180, y, 250, 55), Qt::AlignLeft | Qt::AlignVCenter, l.Codigo);
      pintor.drawText(QRectF(450, y, 1000, 55), Qt::AlignLeft | Qt::AlignVCenter, l.Descricao);
      pintor.drawText(QRectF(1500, y, 120, 55), Qt::AlignLeft | Qt::AlignVCenter, l.Unidade);
      pintor.drawText(QRectF(1650, y, 300, 55), Qt::AlignRight | Qt::AlignVCenter,
                      TPaginacaoLista::FormataPreco(l.Preco));
      pintor.drawText(QRectF(2000, y, 200, 55), Qt::AlignHCenter | Qt::AlignVCenter,
                      l.Promocao ? QStringLiteral("Sim") : QString());
    }
  }
}

// One page painted on the screen at the preview's width fit (about 96 dpi), as each repaint does.
void BM_PintaPaginaTela(benchmark::State& estado) {
  const TPaginacaoLista paginacao(Lista20000());
  const qreal escala = paginacao.Escala(96);
  QImage imagem((paginacao.TamanhoPagina() * escala).toSize(), QImage::Format_ARGB32_Premultiplied);
  int pagina = 0;
  for (auto _ : estado) {
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.scale(escala, escala);
    paginacao.PintaPagina(pintor, pagina);
    pagina = (pagina + 37) % paginacao.QuantidadePaginas();
  }
}

// Qt's print preview widget: it has every page painted into its preview printer before it shows one.
void BM_QPrintPreviewWidget(benchmark::State& estado) {
  const TPaginacaoLista paginacao(Lista20000());
  for (auto _ : estado) {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setFullPage(true);
    QPrintPreviewWidget previa(&impressora);
    QObject::connect(&previa, &QPrintPreviewWidget::paintRequested, [&paginacao](QPrinter* p) {
      QPainter pintor(p);
      const qreal escala = paginacao.Escala(p->resolution());
      pintor.scale(escala, escala);
      for (int i = 0; i < paginacao.QuantidadePaginas(); ++i) {
        if (i > 0) p->newPage();
        paginacao.PintaPagina(pintor, i);
      }
    });
    previa.resize(900, 1000);
    previa.updatePreview();
    benchmark::DoNotOptimize(previa.pageCount());
  }
}

// The preview of the 20,000 rows from nothing to its first page on the screen.
void BM_AbreVisualizacao(benchmark::State& estado) {
  for (auto _ : estado) {
    TVisualizacaoLista janela(Lista20000());
    janela.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(janela.QuantidadePaginas());
  }
}

}  // namespace

BENCHMARK(BM_PaginacaoMarcaFamilia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaginacaoCodigo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravaPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PdfBruto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PintaPaginaTela)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbreVisualizacao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPrintPreviewWidget)->Unit(benchmark::kMillisecond)->Iterations(1);

// A whole export as the program does it: the 20,000-item price table "00001" of the operations'
// benchmark tree (25,160 stock items) read from the store with its brands and families, then written
// to the file. The tree is the one bench_operacoes makes (made here when missing).
TBaseDados& Base() {
  static TBaseDados* base = [] {
    auto* b = new TBaseDados(TOpcoesCriaBase{.Itens = 25160}, TBaseDados::DiretorioDeBenchmark("ops_25160"));
    b->Abre();
    return b;
  }();
  return *base;
}

void BM_ExportaTabela(benchmark::State& estado) {
  static const char* const extensoes[] = {"xlsx", "csv", "pdf"};
  const QString arquivo = QDir::temp().filePath(QStringLiteral("tabprecos_bench_exporta.") +
                                                QLatin1String(extensoes[estado.range(0)]));
  Base();
  int itens = 0;
  for (auto _ : estado) {
    const TListaPrecos lista = TFonteListaPrecos::Le({.Tabela = QStringLiteral("00001")});
    TExportacaoLista::Grava(lista, arquivo);
    itens = static_cast<int>(lista.Linhas.size());
  }
  QFile::remove(arquivo);
  estado.SetLabel(extensoes[estado.range(0)]);
  estado.counters["itens"] = itens;
}
BENCHMARK(BM_ExportaTabela)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

// Fonts, PDF writers and widgets need an application object; with no display it runs offscreen.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacao(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
