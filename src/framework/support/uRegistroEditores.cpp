/*
 * Keeps two registries, each a function-local static vector filled on first use. One holds kinds
 * of data-bound editor, seeded with Qt's line edits, spin boxes, combo boxes and check boxes. The
 * other holds tests for a dropped-down list, seeded with the QComboBox test. Lookups run from the
 * back, so a later registration wins. Widgets with no read-only mode of their own share one
 * input-blocking event filter.
 */
#include "uRegistroEditores.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <vector>

namespace {

const char* const PROP_SOMENTE_LEITURA = "somenteLeitura";
const char* const PROP_SEM_VINCULO = "semVinculoDados";

// Swallows the input that would change a blocked widget's value.
class TBloqueioEntrada : public QObject {
 public:
  bool eventFilter(QObject* alvo, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        return true;
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Every other key, pressed or released, is swallowed, so typing cannot change the value.
        return k != Qt::Key_Tab && k != Qt::Key_Backtab;
      }
      default:
        return QObject::eventFilter(alvo, e);
    }
  }
};

TBloqueioEntrada& Bloqueio() {
  // One filter object serves every blocked widget, so it can be removed by its address.
  static TBloqueioEntrada b;
  return b;
}

// The inner line edit of a spin box or combo box is handled with its owner.
bool EditorInterno(QWidget* w) {
  QWidget* pai = w->parentWidget();
  // Such an inner edit is no kind of its own; the spin box or combo box rule covers it.
  return qobject_cast<QAbstractSpinBox*>(pai) || qobject_cast<QComboBox*>(pai);
}

std::vector<TRegistroEditores::TTipoEditor> TiposPadrao() {
  return {
      {[](QWidget* w) { return qobject_cast<QLineEdit*>(w) && !EditorInterno(w); },
       [](QWidget* w, bool s) { static_cast<QLineEdit*>(w)->setReadOnly(s); }},
      {[](QWidget* w) { return qobject_cast<QAbstractSpinBox*>(w) != nullptr; },
       [](QWidget* w, bool s) { static_cast<QAbstractSpinBox*>(w)->setReadOnly(s); }},
      {[](QWidget* w) { return qobject_cast<QComboBox*>(w) != nullptr; },
       [](QWidget* w, bool s) {
         auto* c = static_cast<QComboBox*>(w);
         // An editable combo's text is locked through its line edit, and its list through the
         // blocking filter.
         if (c->lineEdit()) c->lineEdit()->setReadOnly(s);
         TRegistroEditores::BloqueiaEntrada(c, s);
       }},
      {[](QWidget* w) { return qobject_cast<QCheckBox*>(w) != nullptr; },
       [](QWidget* w, bool s) { TRegistroEditores::BloqueiaEntrada(w, s); }},
  };
}

std::vector<TRegistroEditores::TTipoEditor>& Tipos() {
  static std::vector<TRegistroEditores::TTipoEditor> tipos = TiposPadrao();
  return tipos;
}

std::vector<TRegistroEditores::TListaSuspensa>& Listas() {
  static std::vector<TRegistroEditores::TListaSuspensa> listas = {[](QWidget* w) -> std::optional<bool> {
    // A visible popup view means the list is dropped down; a widget that is not a combo gets no
    // answer.
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->view() && c->view()->isVisible();
    return std::nullopt;
  }};
  return listas;
}

}  // namespace

void TRegistroEditores::RegistraEditor(TTipoEditor tipo) { Tipos().push_back(std::move(tipo)); }

void TRegistroEditores::RegistraListaSuspensa(TListaSuspensa teste) { Listas().push_back(std::move(teste)); }

const TRegistroEditores::TTipoEditor* TRegistroEditores::TipoDe(QWidget* w) {
  if (!w || w->property(PROP_SEM_VINCULO).toBool()) return nullptr;
  const auto& tipos = Tipos();
  // A class registered later that also recognises, say, a QLineEdit is found before the standard
  // rule.
  for (auto it = tipos.rbegin(); it != tipos.rend(); ++it)
    if (it->Reconhece(w)) return &*it;
  return nullptr;
}

bool TRegistroEditores::ListaAbertaEm(QWidget* w) {
  // The focus may sit on an inner editor or on the dropped list itself: ask each owner up the chain.
  for (QWidget* atual = w; atual; atual = atual->parentWidget()) {
    // Parents are asked in turn: the first widget some test answers for decides, and no answer
    // anywhere gives false.
    const auto& listas = Listas();
    for (auto it = listas.rbegin(); it != listas.rend(); ++it)
      if (std::optional<bool> r = (*it)(atual)) return *r;
  }
  return false;
}

void TRegistroEditores::MarcaSemVinculo(QWidget* w) { w->setProperty(PROP_SEM_VINCULO, true); }

bool TRegistroEditores::SomenteLeitura(const QWidget* w) {
  return w->property(PROP_SOMENTE_LEITURA).toBool();
}

void TRegistroEditores::BloqueiaEntrada(QWidget* w, bool bloqueia) {
  // Removing first keeps the filter from being installed twice when the same state is set again.
  w->removeEventFilter(&Bloqueio());
  if (bloqueia) w->installEventFilter(&Bloqueio());
}
