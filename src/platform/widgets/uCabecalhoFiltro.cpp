/*
 * Keeps a row of TCelulaFiltro widgets inside the header, one per model column, each placed under
 * its section. The header's viewport is shrunk from below so the labels draw above the band the
 * cells sit in. Every resize, move or horizontal scroll places the cells again. Cells are created
 * when the model's columns grow or reset, and each reports its changes as FiltroAlterado with its
 * column. Tab and Backtab in a cell move the focus through the visible sections in on-screen
 * order, wrapping around.
 */
#include "uCabecalhoFiltro.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>

#include "uCelulaFiltro.h"

TCabecalhoFiltro::TCabecalhoFiltro(QWidget* pai) : QHeaderView(Qt::Horizontal, pai) {
  setSectionsClickable(true);
  setHighlightSections(true);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Each of these changes where a section sits on screen, so the cells are placed again.
  connect(this, &QHeaderView::sectionResized, this, &TCabecalhoFiltro::AjustaPosicoes);
  connect(this, &QHeaderView::sectionMoved, this, &TCabecalhoFiltro::AjustaPosicoes);
  // Scrolling is followed only when the parent given here is an item view; a header made without
  // one does not follow the scroll bar.
  if (auto* vista = qobject_cast<QAbstractItemView*>(pai))
    connect(vista->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TCabecalhoFiltro::AjustaPosicoes);
}

void TCabecalhoFiltro::setModel(QAbstractItemModel* modelo) {
  // Drops every connection from the old model to this header, so a replaced model no longer
  // creates cells here.
  if (model()) disconnect(model(), nullptr, this, nullptr);
  QHeaderView::setModel(modelo);
  if (modelo) {
    for (auto sinal : {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
      connect(modelo, sinal, this, &TCabecalhoFiltro::GeraCelulas);
    connect(modelo, &QAbstractItemModel::modelReset, this, &TCabecalhoFiltro::GeraCelulas);
  }
  // This also runs for a null model, which adds no cells and only refreshes the geometry.
  GeraCelulas();
}

// Cells are only ever added: a reload that drops and re-adds the columns keeps
// the user's filters on screen, as the row filter keeps them too.
void TCabecalhoFiltro::GeraCelulas() {
  const int colunas = model() ? model()->columnCount() : 0;
  // The loop starts at the current cell count, so only columns beyond it get new cells; when there
  // are fewer columns, the surplus cells stay and AjustaPosicoes hides them.
  for (int c = static_cast<int>(FCelulas.size()); c < colunas; ++c) {
    auto* celula = new TCelulaFiltro(this);
    // The column is captured by value, so each cell always reports the same logical column, and
    // its text is read when the report fires.
    connect(celula, &TCelulaFiltro::Alterado, this,
            [this, c, celula] { emit FiltroAlterado(c, celula->Operador(), celula->Texto()); });
    connect(celula, &TCelulaFiltro::Caminhar, this, [this, c](bool avancar) { Caminha(c, avancar); });
    // A child added to a widget that is already visible stays hidden until it is shown.
    celula->show();
    FCelulas.append(celula);
  }
  updateGeometry();
  updateGeometries();
}

int TCabecalhoFiltro::QuantidadeCelulas() const {
  // The count is capped at the model's column count, so surplus cells kept from a wider model are
  // out of reach of Celula and FocaFiltro.
  return model() ? qMin(model()->columnCount(), int(FCelulas.size())) : 0;
}

TCelulaFiltro* TCabecalhoFiltro::Celula(int coluna) const {
  return coluna >= 0 && coluna < QuantidadeCelulas() ? FCelulas.at(coluna) : nullptr;
}

void TCabecalhoFiltro::MostraFiltro(int coluna, TOperadorFiltro operador, const QString& texto) {
  if (TCelulaFiltro* c = Celula(coluna)) c->DefineFiltro(operador, texto);
}

void TCabecalhoFiltro::LimpaCelulas() {
  // Every cell is cleared, surplus ones included, and DefineFiltro makes this without emitting
  // FiltroAlterado.
  for (TCelulaFiltro* c : FCelulas) c->DefineFiltro(TOperadorFiltro::Contem, QString());
}

void TCabecalhoFiltro::FocaFiltro(int coluna) {
  // A column without a usable cell falls back to the first visible section in on-screen order; if
  // no section is visible, Celula(-1) gives nothing and the focus stays where it is.
  if (coluna < 0 || coluna >= QuantidadeCelulas() || isSectionHidden(coluna)) {
    coluna = -1;
    for (int v = 0; v < count() && coluna < 0; ++v)
      if (!isSectionHidden(logicalIndex(v))) coluna = logicalIndex(v);
  }
  if (TCelulaFiltro* c = Celula(coluna)) c->Editor()->setFocus(Qt::TabFocusReason);
}

// Tab and Backtab walk the visible columns in their on-screen order, wrapping around.
void TCabecalhoFiltro::Caminha(int coluna, bool avancar) {
  const int n = count();
  if (n == 0) return;
  int v = visualIndex(coluna);
  for (int passo = 0; passo < n; ++passo) {
    // Adding n keeps the index non-negative: with 4 sections, forward from 3 gives 0 and back from
    // 0 gives 3. The walk takes at most n steps, so if only the starting column is visible it ends
    // on that column again.
    v = (v + (avancar ? 1 : -1) + n) % n;
    const int logica = logicalIndex(v);
    if (!isSectionHidden(logica)) {
      // A visible section past the last cell ends the walk without moving the focus.
      if (TCelulaFiltro* c = Celula(logica)) {
        c->Editor()->setFocus(avancar ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        c->Editor()->selectAll();
        auto* vista = qobject_cast<QAbstractItemView*>(parentWidget());
        // Scrolling the column into view needs a real index and therefore a row; qMax turns an
        // absent current row (-1) into the first row.
        if (vista && vista->model() && vista->model()->rowCount() > 0)
          vista->scrollTo(vista->model()->index(qMax(0, vista->currentIndex().row()), logica));
      }
      return;
    }
  }
}

int TCabecalhoFiltro::AlturaCelula() const {
  return FCelulas.isEmpty() ? 0 : FCelulas.front()->sizeHint().height();
}

QSize TCabecalhoFiltro::sizeHint() const {
  QSize s = QHeaderView::sizeHint();
  // The band is the cell height plus 2 pixels, and AjustaPosicoes leaves one of those pixels under
  // the cells.
  if (!FCelulas.isEmpty()) s.setHeight(s.height() + AlturaCelula() + 2);
  return s;
}

void TCabecalhoFiltro::updateGeometries() {
  // The bottom viewport margin keeps the labels out of the cells' band, and it is set before the
  // base class lays out the viewport.
  setViewportMargins(0, 0, 0, FCelulas.isEmpty() ? 0 : AlturaCelula() + 2);
  QHeaderView::updateGeometries();
  AjustaPosicoes();
}

void TCabecalhoFiltro::AjustaPosicoes() {
  const int altura = AlturaCelula();
  const int topo = height() - altura - 1;
  for (int c = 0; c < FCelulas.size(); ++c) {
    TCelulaFiltro* celula = FCelulas.at(c);
    // Sections are indexed logically, so a moved section carries its cell with it, and
    // sectionViewportPosition already accounts for the horizontal scroll.
    const bool visivel = c < count() && !isSectionHidden(c);
    celula->setVisible(visivel);
    if (!visivel) continue;
    celula->setGeometry(sectionViewportPosition(c), topo, sectionSize(c), altura);
  }
}
