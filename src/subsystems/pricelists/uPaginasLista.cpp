/*
 * Shows the laid-out pages one under another in a scroll area, whose scroll bars count screen
 * pixels derived from the layout's units, the screen's logical DPI and the zoom. DefinePaginacao,
 * DefineZoom, AjustaLargura and a resize each recompute the zoom or the bar ranges before IrPara
 * moves the vertical bar, so the new value is not clamped to a stale range. The current page
 * follows either IrPara or the user's scrolling, told apart by FNavegando, and a change of page
 * emits PaginaMudou. Painting asks the layout for each page that meets the exposed area.
 */
#include "uPaginasLista.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "uPaginacaoLista.h"

TPaginasLista::TPaginasLista(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // the width to fit to does not jump with it
}

void TPaginasLista::DefinePaginacao(const TPaginacaoLista* paginacao) {
  FPaginacao = paginacao;
  FPaginaAtual = 0;
  AplicaAjuste();
  IrPara(0);
  emit PaginaMudou(0);
  viewport()->update();
}

qreal TPaginasLista::Escala() const {
  if (!FPaginacao) return 1.0;
  // Example: a layout of 300 units per inch on a 96 dpi screen at zoom 1 gives 0.32, so a 210 mm
  // sheet (about 2480 units) is about 794 pixels wide.
  return FZoom * logicalDpiX() / FPaginacao->Formato().Resolucao;
}

QSizeF TPaginasLista::TamanhoNaTela() const {
  return FPaginacao ? FPaginacao->TamanhoPagina() * Escala() : QSizeF();
}

int TPaginasLista::TopoDaPagina(int pagina) const {
  // Each page takes its screen height plus one gap: with pages 1000 pixels high, page 2 starts at
  // 16 + 2 × 1016 = 2048.
  return Espaco + qRound(pagina * (TamanhoNaTela().height() + Espaco));
}

void TPaginasLista::AtualizaBarras() {
  const int paginas = FPaginacao ? FPaginacao->QuantidadePaginas() : 0;
  const QSizeF pagina = TamanhoNaTela();
  // The top of a page past the last one, which is the whole content height including the gap under
  // the last page.
  const int altura = TopoDaPagina(paginas);
  const int largura = qRound(pagina.width()) + 2 * Espaco;
  // The range is the content less the view, so it is zero when everything fits.
  verticalScrollBar()->setRange(0, std::max(0, altura - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
  // A twentieth of a page per step, but never less than 20 pixels.
  verticalScrollBar()->setSingleStep(std::max(20, qRound(pagina.height() / 20)));
  horizontalScrollBar()->setRange(0, std::max(0, largura - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
}

void TPaginasLista::AplicaAjuste() {
  if (FAjustaLargura && FPaginacao) {
    const qreal largura =
        FPaginacao->TamanhoPagina().width() * logicalDpiX() / FPaginacao->Formato().Resolucao;
    // The zoom that makes the sheet fill the view less a gap on each side: a view 826 pixels wide
    // and a sheet 794 pixels wide at zoom 1 give (826 − 32) / 794 = 1.0; the floor of 0.1 keeps a
    // very narrow view from giving a zero or negative zoom.
    FZoom = std::max(0.1, (viewport()->width() - 2.0 * Espaco) / largura);
  }
  AtualizaBarras();
}

void TPaginasLista::IrPara(int pagina) {
  if (!FPaginacao) return;
  pagina = std::clamp(pagina, 0, FPaginacao->QuantidadePaginas() - 1);
  // While the flag is set, scrollContentsBy does not derive the current page from the bar, so the
  // requested page stays current even if another page would be in the upper third; the bar stops
  // half a gap above the page.
  FNavegando = true;
  verticalScrollBar()->setValue(TopoDaPagina(pagina) - Espaco / 2);
  FNavegando = false;
  DefinePaginaAtual(pagina);
  viewport()->update();
}

void TPaginasLista::DefinePaginaAtual(int pagina) {
  if (pagina == FPaginaAtual) return;
  FPaginaAtual = pagina;
  emit PaginaMudou(pagina);
}

void TPaginasLista::DefineZoom(qreal zoom) {
  FAjustaLargura = false;
  // An explicit zoom leaves fit-to-width, so later resizes keep it.
  FZoom = std::clamp(zoom, 0.1, 5.0);
  AtualizaBarras();
  // The bars are updated first so the scroll that IrPara sets falls inside the new range.
  IrPara(FPaginaAtual);
}

void TPaginasLista::AjustaLargura() {
  FAjustaLargura = true;
  AplicaAjuste();
  IrPara(FPaginaAtual);
}

void TPaginasLista::resizeEvent(QResizeEvent* evento) {
  QAbstractScrollArea::resizeEvent(evento);
  // The page is saved before AplicaAjuste because new bar ranges can move the bar, and the
  // user-scroll handler would then change FPaginaAtual.
  const int pagina = FPaginaAtual;
  AplicaAjuste();
  IrPara(pagina);
}

void TPaginasLista::scrollContentsBy(int, int) {
  // a scroll by the user: the page in sight at the top third of the view becomes the current one
  if (!FNavegando && FPaginacao) {
    const qreal passo = TamanhoNaTela().height() + Espaco;
    // Example: bar at 3000, view 900 high, pages 1000 high: y = 3000 + 300 − 16 = 3284, and 3284 /
    // 1016 floors to 3, the fourth page.
    const int y = verticalScrollBar()->value() + viewport()->height() / 3 - Espaco;
    DefinePaginaAtual(std::clamp(int(std::floor(y / passo)), 0, FPaginacao->QuantidadePaginas() - 1));
  }
  viewport()->update();
}

void TPaginasLista::paintEvent(QPaintEvent* evento) {
  QPainter pintor(viewport());
  pintor.fillRect(evento->rect(), QColor(0x80, 0x80, 0x80));
  if (!FPaginacao) return;
  const QSizeF tamanho = TamanhoNaTela();
  const qreal passo = tamanho.height() + Espaco;
  const int topoVisivel = verticalScrollBar()->value();
  // Centres the sheet when it is narrower than the view, otherwise keeps one gap at its left, then
  // shifts by the horizontal scroll.
  const int x =
      std::max(Espaco, (viewport()->width() - qRound(tamanho.width())) / 2) - horizontalScrollBar()->value();
  // The first page that can reach into view; the loop stops at the first page whose top is below
  // the view.
  const int primeira = std::max(0, int((topoVisivel - Espaco) / passo));
  for (int pagina = primeira; pagina < FPaginacao->QuantidadePaginas(); ++pagina) {
    const int topo = TopoDaPagina(pagina) - topoVisivel;
    if (topo > viewport()->height()) break;
    const QRectF folha(x, topo, tamanho.width(), tamanho.height());
    if (!folha.intersects(evento->rect())) continue;
    // A dark shadow three pixels down and right, under the white sheet.
    pintor.fillRect(folha.translated(3, 3), QColor(0x40, 0x40, 0x40));
    pintor.fillRect(folha, Qt::white);
    pintor.save();
    // Clip, then move and scale so PintaPagina draws in layout units with the sheet's corner at
    // the origin.
    pintor.setClipRect(folha);
    pintor.translate(folha.topLeft());
    pintor.scale(Escala(), Escala());
    FPaginacao->PintaPagina(pintor, pagina);
    pintor.restore();
  }
}
