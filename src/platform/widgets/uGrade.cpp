/*
 * Shows a caller's item model through a fixed chain: the source feeds TFiltroLinhas, which feeds
 * TModeloAgrupado. The view shows the filter directly, or the grouping model while grouped, and
 * TrocaModeloVista switches between them and rewires the selection and structure signals.
 * FLinhaAtual holds the current record as a source row, and indexes map view → grouping (when
 * shown) → filter → source, and back. Any structural change runs AoMudarEstrutura, which reapplies
 * the group spans and keeps or moves the current record. Each change in the position text is sent
 * once through PosicaoAlterada.
 */
#include "uGrade.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include "uCabecalhoFiltro.h"
#include "uCelulaFiltro.h"
#include "uDelegateGrade.h"
#include "uModeloAgrupado.h"
#include "uTextosComponentes.h"

// For example, 3 and 120 give "3", the separator text, then "120".
QString MontaTextoPosicao(int posicao, int total) {
  return QString::number(posicao) + TTextosComponentes::Texto(TextoComponente::GradePosicaoSeparador) +
         QString::number(total);
}

TGrade::TGrade(QWidget* pai)
    : QTableView(pai),
      FFiltro(new TFiltroLinhas(this)),
      FAgrupado(new TModeloAgrupado(this)),
      FCabecalho(new TCabecalhoFiltro(this)),
      FDelegate(new TDelegateGrade(this)) {
  // The chain is fixed here; the filter only gets its source later, in DefineModelo.
  FAgrupado->setSourceModel(FFiltro);
  setHorizontalHeader(FCabecalho);
  setItemDelegate(FDelegate);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAlternatingRowColors(true);
  setWordWrap(false);
  // Fixed row heights keep large tables fluid.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Each row is the font height plus 6 pixels.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->hide();
  // No sort column at first: the rows keep the dataset's own order until a header is clicked.
  FCabecalho->setSortIndicator(-1, Qt::AscendingOrder);
  setSortingEnabled(true);

  // Edits in a header filter cell go straight to the proxy, which ignores repeats of the same
  // operator and text.
  connect(FCabecalho, &TCabecalhoFiltro::FiltroAlterado, FFiltro, &TFiltroLinhas::DefineFiltro);
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    // A click on a group caption opens or closes that group.
    if (LinhaEhGrupo(i.row())) FAgrupado->Alterna(i.row());
  });
  connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex& i) {
    const int fonte = LinhaFonte(i.row());
    // Activating a group caption maps to -1, so nothing is emitted.
    if (fonte >= 0) emit LinhaAtivada(fonte);
  });
  // When the component texts change, the grid repaints (for the empty-grid message) and resends
  // the position, whose separator may have changed.
  connect(&TTextosComponentes::Instancia(), &TTextosComponentes::Alterados, this, [this] {
    viewport()->update();
    AvisaPosicao();
  });
  // Starts ungrouped, on the filter; this call also makes the first connections.
  TrocaModeloVista(FFiltro);
}

TGrade::~TGrade() = default;

void TGrade::DefineModelo(QAbstractItemModel* fonte) {
  // Reset before the new source is set, so an old row number is not looked up in the new data and
  // the first shown row becomes current.
  FLinhaAtual = -1;
  FFiltro->setSourceModel(fonte);
  AoMudarEstrutura();
}

QAbstractItemModel* TGrade::Modelo() const { return FFiltro->sourceModel(); }

void TGrade::TrocaModeloVista(QAbstractItemModel* modelo) {
  // Same model: only the state is refreshed, and the existing connections stay.
  if (modelo == model()) return AoMudarEstrutura();
  // Drops the old model's connections so its signals no longer reach AoMudarEstrutura.
  for (const auto& l : std::as_const(FLigacoesVista)) disconnect(l);
  FLigacoesVista.clear();
  QItemSelectionModel* anterior = selectionModel();
  // While setModel runs, AoMudarLinha ignores row changes, so the switch does not change
  // FLinhaAtual.
  FRestaurando = true;
  setModel(modelo);
  FRestaurando = false;
  // setModel installs a new selection model and leaves the old one in place, so the old one is
  // deleted here.
  if (anterior && anterior != selectionModel()) anterior->deleteLater();
  FLigacoesVista << connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                            [this](const QModelIndex& atual) { AoMudarLinha(atual); });
  // Insertions, removals, resets and layout changes (such as sorting or the filter's invalidate)
  // all run AoMudarEstrutura again.
  for (auto sinal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    FLigacoesVista << connect(modelo, sinal, this, &TGrade::AoMudarEstrutura);
  FLigacoesVista << connect(modelo, &QAbstractItemModel::modelReset, this, &TGrade::AoMudarEstrutura);
  FLigacoesVista << connect(modelo, &QAbstractItemModel::layoutChanged, this, &TGrade::AoMudarEstrutura);
  AoMudarEstrutura();
}

QModelIndex TGrade::IndiceFonte(const QModelIndex& indiceVista) const {
  QModelIndex i = indiceVista;
  // The grouping layer is mapped only while it is shown. A group caption maps to an invalid index,
  // which makes LinhaFonte return -1.
  if (model() == FAgrupado) i = FAgrupado->mapToSource(i);
  return FFiltro->mapToSource(i);
}

int TGrade::LinhaFonte(int linhaVista) const {
  const QModelIndex i = IndiceFonte(model()->index(linhaVista, 0));
  return i.isValid() ? i.row() : -1;
}

int TGrade::LinhaVista(int linhaFonte) const {
  // No model or an out-of-range row gives -1, so a FLinhaAtual of -1 always maps to -1.
  if (!Modelo() || linhaFonte < 0 || linhaFonte >= Modelo()->rowCount()) return -1;
  QModelIndex i = FFiltro->mapFromSource(Modelo()->index(linhaFonte, 0));
  // A row that the filter hides stays invalid and returns -1.
  if (i.isValid() && model() == FAgrupado) i = FAgrupado->mapFromSource(i);
  return i.isValid() ? i.row() : -1;
}

void TGrade::AoMudarLinha(const QModelIndex& atual) {
  if (FRestaurando) return;
  const int fonte = atual.isValid() ? LinhaFonte(atual.row()) : -1;
  // A group caption is not a record: the current record stays where it was.
  if (atual.isValid() && fonte < 0) return AvisaPosicao();
  if (fonte != FLinhaAtual) {
    FLinhaAtual = fonte;
    emit LinhaAtualAlterada(fonte);
  }
  AvisaPosicao();
}

// After a reload, a new filter or new groups, the same record stays current when
// it is still shown; otherwise the first shown record becomes current.
void TGrade::AoMudarEstrutura() {
  if (!model()) return;
  AplicaSpans();
  // Four cases follow. If the record is still shown and already current, only the position is
  // refreshed. If the record is gone but the current index is a data row, that row is adopted.
  // Otherwise the first data row becomes current. With no data rows at all, the current record is
  // cleared to -1 and the change is signalled.
  int vista = LinhaVista(FLinhaAtual);
  const QModelIndex atual = currentIndex();
  if (vista >= 0 && atual.isValid() && atual.row() == vista) return AvisaPosicao();
  // For example, if a new filter hides record 7 and the current index now sits on record 12's row,
  // record 12 becomes current.
  if (vista < 0 && atual.isValid() && LinhaFonte(atual.row()) >= 0) return AoMudarLinha(atual);
  if (vista < 0) vista = LinhaDados(0, 1);
  if (vista >= 0) {
    VaiParaLinhaVista(vista);
  } else if (FLinhaAtual != -1) {
    FLinhaAtual = -1;
    emit LinhaAtualAlterada(-1);
  }
  AvisaPosicao();
}

bool TGrade::DefineLinhaAtual(int linhaFonte) {
  // While grouped, Revela gets the row's filter position before LinhaVista maps it.
  if (Agrupada() && Modelo() && linhaFonte >= 0 && linhaFonte < Modelo()->rowCount()) {
    const QModelIndex filtrada = FFiltro->mapFromSource(Modelo()->index(linhaFonte, 0));
    if (filtrada.isValid()) FAgrupado->Revela(filtrada.row());
  }
  const int vista = LinhaVista(linhaFonte);
  if (vista < 0) return false;
  VaiParaLinhaVista(vista);
  return true;
}

void TGrade::VaiParaLinhaVista(int linhaVista) {
  // Out-of-range rows are ignored, including the -1 that LinhaDados returns.
  if (linhaVista < 0 || linhaVista >= model()->rowCount()) return;
  // Keeps the current column when it is valid and visible; otherwise uses the first visible
  // column, or 0 when none is visible.
  int coluna = currentIndex().isValid() ? currentIndex().column() : PrimeiraColunaVisivel();
  if (coluna < 0 || isColumnHidden(coluna)) coluna = PrimeiraColunaVisivel();
  const QModelIndex i = model()->index(linhaVista, qMax(0, coluna));
  // Selects the whole row. The resulting currentRowChanged reaches AoMudarLinha, which updates
  // FLinhaAtual.
  selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(i);
}

int TGrade::LinhaAtual() const { return FLinhaAtual; }

int TGrade::Posicao() const {
  if (FLinhaAtual < 0 || !Modelo() || FLinhaAtual >= Modelo()->rowCount()) return 0;
  const QModelIndex filtrada = FFiltro->mapFromSource(Modelo()->index(FLinhaAtual, 0));
  if (!filtrada.isValid()) return 0;
  // Counts from 1 among the rows that pass the filter, ignoring captions. For example, filter row
  // 4 is position 5 when ungrouped; while grouped, OrdinalDaFonte supplies the ordinal.
  return (Agrupada() ? FAgrupado->OrdinalDaFonte(filtrada.row()) : filtrada.row()) + 1;
}

// Counts the filter's rows, so group captions are never included.
int TGrade::Total() const { return FFiltro->rowCount(); }

QString TGrade::TextoPosicao() const { return MontaTextoPosicao(Posicao(), Total()); }

void TGrade::AvisaPosicao() {
  const QString texto = TextoPosicao();
  // Emits only when the text actually changes.
  if (texto == FUltimaPosicao) return;
  FUltimaPosicao = texto;
  emit PosicaoAlterada(texto);
}

void TGrade::DefineColunaSomenteLeitura(int coluna, bool somenteLeitura) {
  FFiltro->DefineSomenteLeitura(coluna, somenteLeitura);
}

void TGrade::DefineTudoSomenteLeitura(bool somenteLeitura) {
  FFiltro->DefineTudoSomenteLeitura(somenteLeitura);
}

bool TGrade::ColunaSomenteLeitura(int coluna) const { return FFiltro->SomenteLeitura(coluna); }

void TGrade::DefineColunaMaiuscula(int coluna, bool maiuscula) {
  FDelegate->DefineMaiuscula(coluna, maiuscula);
  // Repaints because the delegate draws the cells.
  viewport()->update();
}

bool TGrade::ColunaMaiuscula(int coluna) const { return FDelegate->Maiuscula(coluna); }

int TGrade::LarguraLegenda(int coluna) const {
  const QString legenda = model() ? model()->headerData(coluna, Qt::Horizontal).toString() : QString();
  const int margem = FCabecalho->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, FCabecalho);
  const int marca = FCabecalho->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, FCabecalho);
  // The caption's width plus four header margins plus the sort mark.
  int largura = FCabecalho->fontMetrics().horizontalAdvance(legenda) + 4 * margem + marca;
  // A hidden section's size hint is not consulted.
  if (!FCabecalho->isSectionHidden(coluna)) largura = qMax(largura, FCabecalho->sectionSizeHint(coluna));
  // The filter cell under the caption keeps its operator button and a little room to type.
  if (TCelulaFiltro* celula = FCabecalho->Celula(coluna))
    largura = qMax(largura,
                   celula->BotaoOperador()->sizeHint().width() + fontMetrics().horizontalAdvance(u'0') * 3);
  return largura;
}

int TGrade::LarguraTexto(const QString& texto) const {
  // The focus-frame margin plus one pixel on each side, and one more pixel for the grid line.
  const int margem = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  return fontMetrics().horizontalAdvance(texto) + 2 * margem + (showGrid() ? 1 : 0);
}

int TGrade::LarguraValores(int coluna, int linhas) const {
  if (!model()) return 0;
  QStyleOptionViewItem opcao;
  initViewItemOption(&opcao);
  int largura = 0;
  // Measures only the first `linhas` view rows (100 by default).
  const int n = qMin(model()->rowCount(), linhas);
  for (int l = 0; l < n; ++l) {
    if (LinhaEhGrupo(l)) continue;  // a group caption spans the row
    const QModelIndex i = model()->index(l, coluna);
    largura = qMax(largura, itemDelegateForIndex(i)->sizeHint(opcao, i).width());
  }
  return largura + (showGrid() ? 1 : 0);
}

void TGrade::AjustaLarguraColuna(int coluna, int larguraDada, const QString& valorTipico) {
  // For example, a given width of 80, a caption of 95 and values of 70 give 95; a wider typical
  // value would win over all three.
  int largura = qMax(larguraDada, qMax(LarguraLegenda(coluna), LarguraValores(coluna)));
  if (!valorTipico.isEmpty()) largura = qMax(largura, LarguraTexto(valorTipico));
  setColumnWidth(coluna, largura);
  // Stores the given width and typical value, not the result, so ReajustaLarguras recomputes from
  // the original minimum.
  FLargurasDadas.insert(coluna, {larguraDada, valorTipico});
}

void TGrade::ReajustaLarguras() {
  // Works on a copy, because AjustaLarguraColuna writes to FLargurasDadas during the loop.
  const auto dadas = FLargurasDadas;
  for (auto it = dadas.cbegin(); it != dadas.cend(); ++it)
    if (!isColumnHidden(it.key())) AjustaLarguraColuna(it.key(), it.value().first, it.value().second);
}

void TGrade::DefineFiltro(int coluna, TOperadorFiltro operador, const QString& texto) {
  // Sets both the header cell and the proxy, so the cell shows the condition that is in force.
  FCabecalho->MostraFiltro(coluna, operador, texto);
  FFiltro->DefineFiltro(coluna, operador, texto);
}

void TGrade::LimpaFiltros() {
  FCabecalho->LimpaCelulas();
  FFiltro->LimpaFiltros();
}

void TGrade::FocaFiltro(int coluna) {
  // -1 means the current column, which is also -1 when there is no current index.
  FCabecalho->FocaFiltro(coluna >= 0 ? coluna : currentIndex().column());
}

void TGrade::AgrupaPor(const QList<int>& colunas) {
  FAgrupado->DefineColunas(colunas);
  // The columns are set before the switch; an empty list returns the view to the filter model.
  TrocaModeloVista(colunas.isEmpty() ? static_cast<QAbstractItemModel*>(FFiltro) : FAgrupado);
}

QList<int> TGrade::ColunasAgrupadas() const { return FAgrupado->Colunas(); }

bool TGrade::Agrupada() const { return model() == FAgrupado; }

void TGrade::ExpandeTodos() { FAgrupado->ExpandeTodos(true); }

void TGrade::RecolheTodos() { FAgrupado->ExpandeTodos(false); }

bool TGrade::LinhaEhGrupo(int linhaVista) const { return Agrupada() && FAgrupado->EhGrupo(linhaVista); }

int TGrade::LinhaDados(int inicio, int passo) const {
  // Steps from `inicio` by `passo` (1 or -1) and stops at the first row that is not a caption, or
  // returns -1 once it leaves the range. For example, with a caption at row 0 and data at row 1,
  // LinhaDados(0, 1) gives 1.
  for (int l = inicio; l >= 0 && l < model()->rowCount(); l += passo)
    if (!LinhaEhGrupo(l)) return l;
  return -1;
}

int TGrade::LinhasPorPagina() const {
  const int altura = qMax(1, verticalHeader()->defaultSectionSize());
  // The number of rows that fit in the viewport, minus one, but at least 1. For example, 400
  // pixels with 20-pixel rows gives 19.
  return qMax(1, viewport()->height() / altura - 1);
}

void TGrade::Primeiro() { VaiParaLinhaVista(LinhaDados(0, 1)); }

// On an empty model the start is -1, the loop does not run, and the -1 result is ignored.
void TGrade::Ultimo() { VaiParaLinhaVista(LinhaDados(model()->rowCount() - 1, -1)); }

void TGrade::Proximo() {
  // With no current index the row is -1, so the search starts at row 0.
  const int l = LinhaDados(currentIndex().row() + 1, 1);
  if (l >= 0) VaiParaLinhaVista(l);
}

void TGrade::Anterior() {
  if (!currentIndex().isValid()) return Primeiro();
  const int l = LinhaDados(currentIndex().row() - 1, -1);
  if (l >= 0) VaiParaLinhaVista(l);
}

void TGrade::ProximaPagina() {
  // Clamped to the last row. The search goes forward from the target first, then backward if it
  // finds no data row.
  const int alvo = qMin(model()->rowCount() - 1, currentIndex().row() + LinhasPorPagina());
  int l = LinhaDados(alvo, 1);
  if (l < 0) l = LinhaDados(alvo, -1);
  VaiParaLinhaVista(l);
}

void TGrade::PaginaAnterior() {
  const int alvo = qMax(0, currentIndex().row() - LinhasPorPagina());
  int l = LinhaDados(alvo, -1);
  if (l < 0) l = LinhaDados(alvo, 1);
  VaiParaLinhaVista(l);
}

bool TGrade::NoInicio() const {
  // With no current index, the grid counts as being both at the start and at the end.
  return !currentIndex().isValid() || LinhaDados(currentIndex().row() - 1, -1) < 0;
}

bool TGrade::NoFim() const {
  return !currentIndex().isValid() || LinhaDados(currentIndex().row() + 1, 1) < 0;
}

void TGrade::AplicaCoresLinhas(QAbstractItemView* vista, const QColor& par, const QColor& impar) {
  QPalette paleta = vista->palette();
  paleta.setColor(QPalette::Base, par);
  paleta.setColor(QPalette::AlternateBase, impar);
  vista->setPalette(paleta);
  // Turned on here because AlternateBase is used only while alternating colours are on.
  vista->setAlternatingRowColors(true);
}

void TGrade::DefineCoresLinhas(const QColor& par, const QColor& impar) {
  AplicaCoresLinhas(this, par, impar);
}

QColor TGrade::CorPar() const { return palette().color(QPalette::Base); }

QColor TGrade::CorImpar() const { return palette().color(QPalette::AlternateBase); }

void TGrade::DefineMenuContexto(QMenu* menu) { FMenu = menu; }

void TGrade::keyPressEvent(QKeyEvent* evento) {
  const int linha = currentIndex().row();
  switch (evento->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Insert:
      // Rows are added and deleted only through the window's commands.
      evento->ignore();
      return;
    case Qt::Key_Plus:
    case Qt::Key_Right:
      // On a data row these keys fall through to the table's own handling.
      if (LinhaEhGrupo(linha)) return FAgrupado->Expande(linha, true);
      break;
    case Qt::Key_Minus:
    case Qt::Key_Left:
      if (LinhaEhGrupo(linha)) return FAgrupado->Expande(linha, false);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (LinhaEhGrupo(linha)) return FAgrupado->Alterna(linha);
      break;
    default:
      break;
  }
  QTableView::keyPressEvent(evento);
}

void TGrade::contextMenuEvent(QContextMenuEvent* evento) {
  // The mouse reaches here through the viewport, the menu key through the grid itself.
  if (evento->reason() != QContextMenuEvent::Keyboard) {
    const QModelIndex i = indexAt(evento->pos());
    if (i.isValid()) VaiParaLinhaVista(i.row());
  }
  // Emitted before the menu opens, carrying the current row after any move.
  emit MenuContextoSolicitado(evento->globalPos(), LinhaAtual());
  // FMenu is a QPointer, so a menu that has been deleted reads as null and is not shown.
  if (FMenu) FMenu->popup(evento->globalPos());
  evento->accept();
}

void TGrade::paintEvent(QPaintEvent* evento) {
  QTableView::paintEvent(evento);
  // The placeholder text is drawn only when there is no model or it has no rows.
  if (model() && model()->rowCount() > 0) return;
  QPainter pintor(viewport());
  pintor.setPen(palette().color(QPalette::PlaceholderText));
  pintor.drawText(viewport()->rect().adjusted(4, 8, -4, 0), Qt::AlignHCenter | Qt::AlignTop,
                  TTextosComponentes::Texto(TextoComponente::GradeSemRegistros));
}

int TGrade::PrimeiraColunaVisivel() const {
  for (int v = 0; v < FCabecalho->count(); ++v) {
    // Walks the columns in visual order and returns a logical index, or -1 when every column is
    // hidden.
    const int logica = FCabecalho->logicalIndex(v);
    if (!FCabecalho->isSectionHidden(logica)) return logica;
  }
  return -1;
}

void TGrade::updateGeometries() {
  QTableView::updateGeometries();
  // Keeps the header's filter cells in line with the new geometry.
  FCabecalho->AjustaPosicoes();
  const int coluna = PrimeiraColunaVisivel();
  // Only a change in the first visible column moves the caption column and redoes the spans.
  if (coluna == FColunaLegenda) return;
  FColunaLegenda = coluna;
  FAgrupado->DefineColunaLegenda(qMax(0, coluna));
  AplicaSpans();
}

void TGrade::AplicaSpans() {
  // Spans are cleared on every call, so an ungrouped view has none.
  clearSpans();
  if (!Agrupada()) return;
  const int coluna = qMax(0, FColunaLegenda);
  const int largura = model()->columnCount() - coluna;
  // A span needs at least two columns from the caption column to the end. For example, five
  // columns with the caption at column 1 give a span of 4.
  if (largura < 2) return;
  for (int l = 0; l < model()->rowCount(); ++l)
    if (FAgrupado->EhGrupo(l)) setSpan(l, coluna, 1, largura);
}
