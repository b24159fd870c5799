/*
 * A modal print preview that keeps its own copy of the list, a layout made from that copy, and a
 * page view showing the layout. Every toolbar command runs a private method through
 * ExecutaProtegido; page turning and zoom are forwarded to the view, whose PaginaMudou signal
 * refreshes the "Página N de M" label. Changing the order lays the copy out again and hands the
 * new layout to the view before the old one is freed. Printing passes the list to ImprimeLista,
 * while the PDF is written from the current layout by GravaPdf.
 */
#include "uVisualizacaoLista.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "uComandosListaPrecos.h"
#include "uCursorEspera.h"
#include "uImpressaoLista.h"
#include "uMensagensTalmo.h"
#include "uPaginacaoLista.h"
#include "uPaginasLista.h"
#include "uTratadorErros.h"

TVisualizacaoLista::TVisualizacaoLista(const TListaPrecos& lista, QWidget* parent)
    : QDialog(parent), FLista(lista) {
  setWindowTitle(QStringLiteral("Visualizar impressão"));
  setModal(true);
  FPaginas = new TPaginasLista(this);
  MontaBarra();
  Dispoe();
  // The layout must exist before the signal is connected, since AtualizaPagina reads the page
  // count from it.
  FPaginacao = std::make_unique<TPaginacaoLista>(FLista);
  connect(FPaginas, &TPaginasLista::PaginaMudou, this, [this] { AtualizaPagina(); });
  FPaginas->DefinePaginacao(FPaginacao.get());
  AtualizaPagina();
  // the whole bar in sight: nothing of it goes to an overflow menu the keyboard cannot reach
  setMinimumWidth(FBarra->sizeHint().width());
  // At least 900 by 1000 pixels, wider if the toolbar needs it.
  resize(std::max(900, minimumWidth()), 1000);
  FPaginas->setFocus();
}

TVisualizacaoLista::~TVisualizacaoLista() = default;

// Adds one command to the toolbar, with its keys and a tooltip naming the first key; the pointer
// to a member function lets this one helper wire every command.
QAction* TVisualizacaoLista::Acao(const QString& texto, QList<QKeySequence> teclas,
                                  void (TVisualizacaoLista::*metodo)()) {
  QAction* acao = FBarra->addAction(texto);
  acao->setIconText(texto);  // the button keeps the "..." of a command that asks something first
  acao->setShortcuts(teclas);
  // Window context makes the keys work whether the focus is in the page view or in the order box.
  acao->setShortcutContext(Qt::WindowShortcut);
  if (!teclas.isEmpty())
    acao->setToolTip(texto + QStringLiteral(" (") + teclas.first().toString(QKeySequence::NativeText) + u')');
  connect(acao, &QAction::triggered, this,
          [this, metodo] { ExecutaProtegido([this, metodo] { (this->*metodo)(); }); });
  return acao;
}

void TVisualizacaoLista::MontaBarra() {
  FBarra = new QToolBar(this);
  FBarra->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Acao(QStringLiteral("Imprimir..."), {QKeySequence(Qt::CTRL | Qt::Key_P)}, &TVisualizacaoLista::Imprime);
  Acao(QStringLiteral("Salvar PDF..."), {QKeySequence(Qt::CTRL | Qt::Key_S)}, &TVisualizacaoLista::SalvaPdf);
  FBarra->addSeparator();
  Acao(QStringLiteral("Zoom -"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &TVisualizacaoLista::DiminuiZoom);
  // Ctrl+= too, so zooming in also works from the unshifted key that carries the plus sign on many
  // keyboards.
  Acao(QStringLiteral("Zoom +"),
       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
       &TVisualizacaoLista::AumentaZoom);
  Acao(QStringLiteral("Ajustar à largura"), {}, &TVisualizacaoLista::AjustaLargura);
  FBarra->addSeparator();
  Acao(QStringLiteral("Primeira"), {QKeySequence(Qt::CTRL | Qt::Key_Home)},
       &TVisualizacaoLista::PrimeiraPagina);
  Acao(QStringLiteral("Anterior"), {QKeySequence(Qt::Key_PageUp)}, &TVisualizacaoLista::PaginaAnterior);
  // The page label sits between Anterior and Próxima.
  FRotuloPagina = new QLabel(FBarra);
  FRotuloPagina->setContentsMargins(8, 0, 8, 0);
  FBarra->addWidget(FRotuloPagina);
  Acao(QStringLiteral("Próxima"), {QKeySequence(Qt::Key_PageDown)}, &TVisualizacaoLista::ProximaPagina);
  Acao(QStringLiteral("Última"), {QKeySequence(Qt::CTRL | Qt::Key_End)}, &TVisualizacaoLista::UltimaPagina);
  FBarra->addSeparator();
  auto* rotulo = new QLabel(QStringLiteral("Ordem: "), FBarra);
  FOrdem = new QComboBox(FBarra);
  FOrdem->addItem(QStringLiteral("Marca e família"));
  FOrdem->addItem(QStringLiteral("Código"));
  // Index 0 is brand and family, index 1 is code; MudaOrdem maps the indexes back the same way.
  FOrdem->setCurrentIndex(FLista.Ordem == TOrdemLista::Codigo ? 1 : 0);
  FOrdem->setToolTip(QStringLiteral("Ordem das linhas (Alt+O)"));
  // Alt+O reaches the order by the keyboard, whether or not the platform underlines mnemonics
  auto* irOrdem = new QAction(this);
  irOrdem->setShortcut(QKeySequence(Qt::ALT | Qt::Key_O));
  // The action is added to the dialog, not to the bar, so it has no button but its key still
  // works.
  addAction(irOrdem);
  connect(irOrdem, &QAction::triggered, FOrdem, [this] { FOrdem->setFocus(Qt::ShortcutFocusReason); });
  FBarra->addWidget(rotulo);
  FBarra->addWidget(FOrdem);
  // The connection is made after the initial index is set, so setting it does not lay the list out
  // again.
  connect(FOrdem, &QComboBox::currentIndexChanged, this,
          [this](int escolha) { ExecutaProtegido([this, escolha] { MudaOrdem(escolha); }); });
}

void TVisualizacaoLista::Dispoe() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(FBarra);
  layout->addWidget(FPaginas, 1);
}

// The view counts pages from 0, while the dialog reports them from 1.
int TVisualizacaoLista::PaginaAtual() const { return FPaginas->PaginaAtual() + 1; }
int TVisualizacaoLista::QuantidadePaginas() const { return FPaginacao->QuantidadePaginas(); }
qreal TVisualizacaoLista::Zoom() const { return FPaginas->Zoom(); }

QString TVisualizacaoLista::NomeSugerido() const {
  QString codigo = FLista.CodigoTabela.trimmed();
  // Every character other than an ASCII letter, a digit, "_" or "-" becomes "_": " AB 12/3 " trims
  // to "AB 12/3" and gives "Tabela_AB_12_3.pdf".
  codigo.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
  return QStringLiteral("Tabela_%1.pdf").arg(codigo);
}

void TVisualizacaoLista::AtualizaPagina() {
  const QString modelo = QStringLiteral("Página %1 de %2");
  // as wide as the widest page number asks, so the bar does not move while the pages turn
  const QString maisLargo = modelo.arg(QuantidadePaginas()).arg(QuantidadePaginas());
  FRotuloPagina->setMinimumWidth(FRotuloPagina->fontMetrics().horizontalAdvance(maisLargo) + 16);
  FRotuloPagina->setText(modelo.arg(PaginaAtual()).arg(QuantidadePaginas()));
}

void TVisualizacaoLista::PrimeiraPagina() { FPaginas->IrPara(0); }
// IrPara clamps out-of-range pages, so Anterior on the first page and Próxima on the last stay
// where they are.
void TVisualizacaoLista::PaginaAnterior() { FPaginas->IrPara(FPaginas->PaginaAtual() - 1); }
void TVisualizacaoLista::ProximaPagina() { FPaginas->IrPara(FPaginas->PaginaAtual() + 1); }
void TVisualizacaoLista::UltimaPagina() { FPaginas->IrPara(QuantidadePaginas() - 1); }
// Each step multiplies or divides by 1.25; DefineZoom clamps the result to 0.1–5 and leaves
// fit-to-width.
void TVisualizacaoLista::AumentaZoom() { FPaginas->DefineZoom(FPaginas->Zoom() * 1.25); }
void TVisualizacaoLista::DiminuiZoom() { FPaginas->DefineZoom(FPaginas->Zoom() / 1.25); }
void TVisualizacaoLista::AjustaLargura() { FPaginas->AjustaLargura(); }

void TVisualizacaoLista::MudaOrdem(int escolha) {
  const TOrdemLista ordem = escolha == 1 ? TOrdemLista::Codigo : TOrdemLista::MarcaFamilia;
  // Choosing the order already in force does nothing, so the list is not laid out again.
  if (ordem == FLista.Ordem) return;
  TCursorEspera espera;
  FLista.Ordem = ordem;
  // The view gets the new layout before the old one is freed by the assignment, so it never points
  // at a freed layout.
  auto nova = std::make_unique<TPaginacaoLista>(FLista);
  FPaginas->DefinePaginacao(nova.get());
  FPaginacao = std::move(nova);
  AtualizaPagina();
}

void TVisualizacaoLista::Imprime() {
  QPrinter impressora(QPrinter::HighResolution);
  impressora.setPageSize(QPageSize(QPageSize::A4));
  impressora.setDocName(NomeSugerido());
  // The whole range is offered by default, and the dialog only lets the user choose pages 1 to the
  // current count.
  impressora.setFromTo(1, QuantidadePaginas());
  QPrintDialog dialogo(&impressora, this);
  dialogo.setWindowTitle(QStringLiteral("Imprimir"));
  dialogo.setMinMax(1, QuantidadePaginas());
  if (dialogo.exec() != QDialog::Accepted) return;
  TCursorEspera espera;
  QString erro;
  // The printout is made from the list, whose Ordem is kept up to date by MudaOrdem, so it follows
  // the order chosen here.
  if (!ImprimeLista(FLista, impressora, &erro)) TMensagens::MSG_Erro(erro);
}

void TVisualizacaoLista::SalvaPdf() {
  // Qt's own dialog, in Portuguese whatever the desktop, and the program's own question before
  // a file is replaced
  QFileDialog dialogo(this, QStringLiteral("Salvar PDF"), TComandosListaPrecos::PastaDosArquivos(),
                      QStringLiteral("Arquivos PDF (*.pdf)"));
  // The dialog does not ask about replacing a file, because the program asks its own question
  // below.
  dialogo.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setDefaultSuffix(QStringLiteral("pdf"));
  dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Salvar em:"));
  dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nome do arquivo:"));
  dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
  dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("Salvar"));
  dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
  dialogo.selectFile(NomeSugerido());
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
  const QString arquivo = dialogo.selectedFiles().constFirst();
  if (QFileInfo::exists(arquivo) &&
      !TMensagens::MSG_Conf_Geral(QStringLiteral("O arquivo \"%1\" já existe. Deseja substituí-lo?")
                                      .arg(QFileInfo(arquivo).fileName())))
    return;
  // The folder is remembered once the user has confirmed, even if writing then fails.
  TComandosListaPrecos::PastaDosArquivos() = QFileInfo(arquivo).absolutePath();
  TCursorEspera espera;
  QString erro;
  // The PDF is written from the layout on screen, so it has the pages shown.
  if (!GravaPdf(*FPaginacao, arquivo, &erro)) TMensagens::MSG_Erro(erro);
}
