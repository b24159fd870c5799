/*
 * Button whose text names the checked entries, with a popup QListWidget of checkable items below
 * it. A click, F4 or Alt+Down opens the popup. An event filter on the list closes it on Enter,
 * Return, Esc or F4, and refreshes the button text whenever the list hides. itemChanged also
 * refreshes the text while boxes are toggled.
 */
#include "uListaMarcavel.h"

#include <QKeyEvent>
#include <QListWidget>

TListaMarcavel::TListaMarcavel(const QStringList& entradas, QWidget* pai) : QPushButton(pai) {
  setFocusPolicy(Qt::StrongFocus);
  setStyleSheet(QStringLiteral("text-align: left; padding: 2px 6px;"));
  FLista = new QListWidget(this);
  // As a Qt::Popup, the list is its own top-level window, and Qt hides it on a click outside. That
  // hide also reaches the filter.
  FLista->setWindowFlags(Qt::Popup);
  for (const QString& entrada : entradas) {
    auto* item = new QListWidgetItem(entrada, FLista);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  // The filter lets keys typed inside the popup be handled before the list sees them.
  FLista->installEventFilter(this);
  connect(FLista, &QListWidget::itemChanged, this, [this] { MostraMarcadas(); });
  connect(this, &QPushButton::clicked, this, [this] { Abre(); });
  // All entries start unchecked, so the button first shows TextoNenhuma.
  MostraMarcadas();
}

int TListaMarcavel::Quantidade() const { return FLista->count(); }

// An index out of range gives a null item and so false.
bool TListaMarcavel::Marcada(int entrada) const {
  const QListWidgetItem* item = FLista->item(entrada);
  return item && item->checkState() == Qt::Checked;
}

std::vector<bool> TListaMarcavel::Marcadas() const {
  std::vector<bool> marcadas;
  for (int i = 0; i < Quantidade(); ++i) marcadas.push_back(Marcada(i));
  return marcadas;
}

bool TListaMarcavel::Aberta() const { return FLista->isVisible(); }

void TListaMarcavel::Abre() {
  if (Aberta()) return;
  // The height fits every row plus the frame on both sides plus 4. For example, 5 rows of 20 with
  // a frame of 1 give 100 + 2 + 4 = 106.
  const int altura = FLista->sizeHintForRow(0) * FLista->count() + 2 * FLista->frameWidth() + 4;
  // The popup sits just below the button in screen coordinates and is at least 200 wide.
  FLista->setGeometry(QRect(mapToGlobal(QPoint(0, height())), QSize(std::max(width(), 200), altura)));
  // Giving the list a current row lets Space toggle an entry right away.
  if (FLista->currentRow() < 0) FLista->setCurrentRow(0);
  FLista->show();
  FLista->activateWindow();
  FLista->setFocus(Qt::PopupFocusReason);
}

void TListaMarcavel::Fecha() {
  if (!Aberta()) return;
  FLista->hide();
  // Focus goes back to the button, so the keyboard keeps working on it.
  setFocus(Qt::PopupFocusReason);
}

void TListaMarcavel::keyPressEvent(QKeyEvent* evento) {
  // Space is left to QPushButton, whose click signal calls Abre.
  const bool abre = evento->key() == Qt::Key_F4 ||
                    (evento->key() == Qt::Key_Down && (evento->modifiers() & Qt::AltModifier));
  if (abre) {
    Abre();
    return;
  }
  QPushButton::keyPressEvent(evento);
}

bool TListaMarcavel::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == FLista && evento->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(evento)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape:
      case Qt::Key_F4:
        Fecha();
        // Returning true consumes the key, so the list does not act on it as well.
        return true;
      default:
        break;
    }
  }
  // Hide arrives however the popup closed, including a click outside, so the text is refreshed
  // here.
  if (objeto == FLista && evento->type() == QEvent::Hide) MostraMarcadas();
  return QPushButton::eventFilter(objeto, evento);
}

void TListaMarcavel::MostraMarcadas() {
  QStringList nomes;
  for (int i = 0; i < Quantidade(); ++i)
    if (Marcada(i)) nomes << FLista->item(i)->text();
  // For example, entries "A" and "C" checked give "A; C".
  setText(nomes.isEmpty() ? TextoNenhuma : nomes.join(QStringLiteral("; ")));
}
