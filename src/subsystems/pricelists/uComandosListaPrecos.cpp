/*
 * Print and export commands for any window that shows a price list. The constructor creates the
 * two actions on the window and ties them to Imprime and Exporta. Coloca puts them on the window's
 * bar and, in list windows, also in the grid's context menu and row commands. Both commands ask
 * the window's TPedidoAtual callback what to read, read the list through TFonteListaPrecos, and
 * then either preview it or write it with TExportacaoLista. The static helpers build requests from
 * the main window's current price table and from the rows a grid shows.
 */
#include "uComandosListaPrecos.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>

#include "uColunas.h"
#include "uControllers.h"
#include "uCursorEspera.h"
#include "uDadosMemoria.h"
#include "uETabPrecos.h"
#include "uExportacaoLista.h"
#include "uFiltroLinhas.h"
#include "uGrade.h"
#include "uJanelaBaseLista.h"
#include "uMensagensTalmo.h"
#include "uVisualizacaoLista.h"

namespace {}  // namespace

TComandosListaPrecos::TComandosListaPrecos(TJanelaBase& janela, TPedidoAtual pedido)
    : QObject(&janela), FJanela(janela), FPedido(std::move(pedido)) {
  QStyle* estilo = janela.style();
  // The icon comes from the desktop theme, and falls back to a standard style icon when the theme
  // has none.
  FImprimir =
      janela.CriaAcao(QStringLiteral("actImprimir"), QStringLiteral("Imprimir"),
                      QStringLiteral("Imprime a lista de preços|Ctrl+P"), QKeySequence(Qt::CTRL | Qt::Key_P),
                      QIcon::fromTheme(QStringLiteral("document-print"),
                                       estilo->standardIcon(QStyle::SP_FileDialogContentsView)));
  FExportar = janela.CriaAcao(QStringLiteral("actExportar"), QStringLiteral("Exportar"),
                              QStringLiteral("Grava a lista de preços em planilha, CSV ou PDF|Ctrl+Shift+E"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
                              estilo->standardIcon(QStyle::SP_DialogSaveButton));
  janela.AoExecutar(FImprimir, [this] { Imprime(); });
  janela.AoExecutar(FExportar, [this] { Exporta(); });
}

void TComandosListaPrecos::Coloca(QAction* antes) {
  QToolBar* barra = FJanela.BarraComandos();
  barra->insertAction(antes, FImprimir);
  barra->insertAction(antes, FExportar);
  // A separator follows the two commands, still before antes.
  barra->insertSeparator(antes);
  if (auto* lista = qobject_cast<TJanelaBaseLista*>(&FJanela)) {
    lista->MenuContexto()->addSeparator();
    lista->MenuContexto()->addActions({FImprimir, FExportar});
    lista->AdicionaComandoDeLinha(FImprimir);
    lista->AdicionaComandoDeLinha(FExportar);
  }
}

QSet<QString> TComandosListaPrecos::CodigosVisiveis(const TJanelaBaseLista& janela, const QString& campo) {
  QSet<QString> codigos;
  const TDadosMemoria* dados = janela.Dados();
  // The grid's filter model holds the rows left after filtering. Without a grid, a filter or the
  // field, the result is empty.
  const TFiltroLinhas* filtro = janela.Grade() ? janela.Grade()->Filtro() : nullptr;
  const TCampo* codigo = dados ? dados->ProcuraCampo(campo) : nullptr;
  if (!codigo || !filtro) return codigos;
  for (int r = 0; r < filtro->rowCount(); ++r) {
    // Each filtered row is mapped to its source row, and then to the dataset's physical row, whose
    // code is read. Rows beyond the dataset's count are skipped, and because the result is a set a
    // repeated code appears once.
    const int linha = filtro->mapToSource(filtro->index(r, 0)).row();
    if (linha >= 0 && linha < dados->QuantidadeRegistros())
      codigos.insert(codigo->TextoNa(dados->LinhaFisica(linha)));
  }
  return codigos;
}

QString& TComandosListaPrecos::PastaDosArquivos() {
  // The static local is set once to the documents folder; after that, callers change it through
  // the returned reference, as Exporta does.
  static QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return pasta;
}

QString TComandosListaPrecos::TabelaCorrente() {
  if (!ControllerTBPRCAB) return {};
  const TDadosMemoria& tabelas = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  // There is no current table when the dataset is closed, empty or has no current row.
  if (!tabelas.Ativo() || tabelas.Vazio() || tabelas.LinhaFisicaAtual() < 0) return {};
  return tabelas.CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Campo()).ComoTexto();
}

std::optional<TPedidoLista> TComandosListaPrecos::PedidoDaTabelaCorrente(const TJanelaBaseLista* janela) {
  TPedidoLista pedido;
  pedido.Tabela = TabelaCorrente();
  if (pedido.Tabela.isEmpty()) return std::nullopt;
  // With a window given, SoItens is limited to the item codes its grid shows; with none, it stays
  // as TPedidoLista builds it.
  if (janela) pedido.SoItens = CodigosVisiveis(*janela, Col::TBPRITE::Codigo_do_Item.Campo());
  return pedido;
}

QString TComandosListaPrecos::NomeSugerido(const TPedidoLista& pedido) {
  QString nome = QStringLiteral("Tabela_") + pedido.Tabela;
  // Example: table 00002 and partner 0003 of a client list give "Tabela_00002_Cliente_0003.xlsx";
  // any other owner adds no partner part.
  if (pedido.Dono == TDonoLista::Cliente) nome += QStringLiteral("_Cliente_") + pedido.Parceiro;
  if (pedido.Dono == TDonoLista::Representante) nome += QStringLiteral("_Representante_") + pedido.Parceiro;
  return nome + QStringLiteral(".xlsx");
}

std::optional<TListaPrecos> TComandosListaPrecos::Le() {
  // The callback is asked at each run, so the list read is the one the window shows at that
  // moment.
  const std::optional<TPedidoLista> pedido = FPedido();
  if (!pedido) return std::nullopt;
  // The wait cursor lasts through the read only, and is gone before the preview opens.
  TCursorEspera espera;
  return TFonteListaPrecos::Le(*pedido);
}

void TComandosListaPrecos::Imprime() {
  const std::optional<TListaPrecos> lista = Le();
  if (!lista) return;
  TVisualizacaoLista visualizacao(*lista, &FJanela);
  visualizacao.exec();
}

void TComandosListaPrecos::Exporta() {
  const std::optional<TPedidoLista> pedido = FPedido();
  if (!pedido) return;
  // The file is asked for before anything is read, so a cancel costs no read.
  const QString arquivo = PerguntaArquivo(*pedido);
  if (arquivo.isEmpty()) return;
  TListaPrecos lista;
  {
    TCursorEspera espera;
    lista = TFonteListaPrecos::Le(*pedido);
    TExportacaoLista::Grava(lista, arquivo);
  }
  // The next dialog opens in this file's folder.
  PastaDosArquivos() = QFileInfo(arquivo).absolutePath();
  TMensagens::MSG_Informacao(QStringLiteral("Lista de preços da tabela %1 gravada em %2 (%3 itens).")
                                 .arg(pedido->Tabela, QDir::toNativeSeparators(arquivo))
                                 .arg(lista.Linhas.size()));
}

// The file to write, asked in the program's own (not the desktop's) dialog; the ending the chosen
// kind gives when the name has none; an existing file replaced only when the user agrees.
QString TComandosListaPrecos::PerguntaArquivo(const TPedidoLista& pedido) {
  QFileDialog dialogo(&FJanela, QStringLiteral("Exportar lista de preços"),
                      QDir(PastaDosArquivos()).filePath(NomeSugerido(pedido)),
                      QStringLiteral("Planilha (*.xlsx);;CSV para planilha (*.csv);;PDF (*.pdf)"));
  dialogo.setObjectName(QStringLiteral("dlgExportar"));
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  // Qt's overwrite prompt is turned off; the question is asked below instead, after the ending has
  // been checked.
  dialogo.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo](const QString& filtro) {
    // Example: for the filter "CSV para planilha (*.csv)", the text after the last '.' is "csv)",
    // and chopping gives "csv". That suffix is then added to a name typed without an ending.
    dialogo.setDefaultSuffix(filtro.section(u'.', -1).chopped(1));
  });
  dialogo.setDefaultSuffix(QStringLiteral("xlsx"));
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  const QString arquivo = dialogo.selectedFiles().constFirst();
  // Any ending can be typed under any filter, so the name is checked against the three formats.
  if (!TExportacaoLista::FormatoDoArquivo(arquivo)) {
    TMensagens::MSG_Atencao(QStringLiteral("O nome do arquivo deve terminar em .xlsx, .csv ou .pdf."));
    return {};
  }
  if (QFileInfo::exists(arquivo) &&
      !TMensagens::MSG_Conf_Geral(QStringLiteral("O arquivo %1 já existe. Deseja substituí-lo?")
                                      .arg(QDir::toNativeSeparators(arquivo))))
    return {};
  return arquivo;
}
