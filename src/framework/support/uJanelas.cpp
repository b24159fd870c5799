/*
 * Holds the window helpers shared across the program. InstalaTeclaNavegacao puts a filter on the
 * application that passes a window's Enter and Esc, pressed without modifiers, to TeclaNavegacao.
 * TeclaNavegacao then clicks a focused button or walks the focus chain forward or back.
 * HabilitaEdicao asks the editor registry for each widget's kind, and ZebraGrade takes its colours
 * from DM_Style. A window that is not a dialog gets modality from its own event loop and carries
 * its modal result in a dynamic property.
 */
#include "uJanelas.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "uDM_Style.h"
#include "uMensagensTalmo.h"
#include "uRegistroEditores.h"

namespace {

const char* const PROP_RESULTADO = "resultadoModal";
constexpr char16_t ENTER = 13, ESC = 27;

bool EhBotao(QWidget* w) { return qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w); }

// A control that Tab would stop at.
bool RecebeFoco(QWidget* w, QWidget* janela) {
  // Skips widgets of child windows, the window itself, widgets that hand their focus to a proxy,
  // and disabled, hidden or click-only ones.
  return w->window() == janela && w != janela && !w->focusProxy() && w->isEnabled() && w->isVisible() &&
         (w->focusPolicy() & Qt::TabFocus);
}

void MoveFoco(QWidget* janela, QWidget* atual, bool adiante) {
  QWidget* w = atual ? atual : janela;
  // The cap bounds the walk when it never comes back to its start, as when nothing had focus and
  // atual is null.
  for (int i = 0; i < 10000; ++i) {
    w = adiante ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == atual) return;
    if (RecebeFoco(w, janela)) {
      w->setFocus(adiante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

// Sees the keys of one window before its controls do.
class TFiltroNavegacao : public QObject {
 public:
  explicit TFiltroNavegacao(QWidget* janela) : QObject(janela), FJanela(janela) {}

  bool eventFilter(QObject* alvo, QEvent* e) override {
    // The filter sits on the application, so it sees every widget's keys and drops those of other
    // windows on the next check.
    if (e->type() != QEvent::KeyPress || !alvo->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(alvo);
    if (w->window() != FJanela) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // Ignoring the keypad modifier lets the numeric-pad Enter count as Enter.
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    QChar tecla;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
      tecla = QChar(ENTER);
    else if (k->key() == Qt::Key_Escape)
      tecla = QChar(ESC);
    else
      return false;
    // Taken before TeclaNavegacao, because its click can move the focus or close the window.
    const bool botao = tecla == QChar(ENTER) && EhBotao(FJanela->focusWidget());
    TeclaNavegacao(FJanela, tecla);
    // A pressed button has had its Enter; it must not be pressed twice.
    return tecla.isNull() || botao;
  }

 private:
  QWidget* FJanela;
};

}  // namespace

bool ListaAberta(QWidget* controle) { return controle && TRegistroEditores::ListaAbertaEm(controle); }

void TeclaNavegacao(QWidget* janela, QChar& Key) {
  if (!janela || !janela->isWindow()) return;
  QWidget* focado = janela->focusWidget();
  if (Key == QChar(ENTER)) {
    if (EhBotao(focado)) {
      static_cast<QAbstractButton*>(focado)->click();
      return;
    }
    if (ListaAberta(focado)) return;
    // A consumed key becomes 0, which makes the filter swallow the event.
    Key = QChar(0);
    MoveFoco(janela, focado, true);
  } else if (Key == QChar(ESC)) {
    if (ListaAberta(focado)) return;
    Key = QChar(0);
    MoveFoco(janela, focado, false);
  }
}

// The filter is a child of janela and is freed with it; each call adds one more filter.
void InstalaTeclaNavegacao(QWidget* janela) { qApp->installEventFilter(new TFiltroNavegacao(janela)); }

void HabilitaEdicao(QWidget* janela, bool editavel) {
  if (!janela) return;
  for (QWidget* w : janela->findChildren<QWidget*>()) {
    if (w->window() != janela) continue;  // a child window owns its own editors
    if (const auto* tipo = TRegistroEditores::TipoDe(w)) {
      tipo->DefineSomenteLeitura(w, !editavel);
      // SomenteLeitura reads this property back.
      w->setProperty("somenteLeitura", !editavel);
    }
  }
}

void ZebraGrade(QTableView* grade) {
  const TDM_Style padrao;
  // Without a style module, a default one built here gives the same colours.
  const TDM_Style& estilos = DM_Style ? *DM_Style : padrao;
  QPalette p = grade->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(g, QPalette::Base, estilos.Even().Color);
    p.setColor(g, QPalette::AlternateBase, estilos.Odd().Color);
  }
  grade->setPalette(p);
  grade->setAlternatingRowColors(true);
}

void FechaComResultado(QWidget* janela, int resultado) {
  if (auto* d = qobject_cast<QDialog*>(janela)) {
    d->done(resultado);
    return;
  }
  janela->setProperty(PROP_RESULTADO, resultado);
  janela->close();
}

int ExibeModal(QWidget* janela) {
  if (auto* d = qobject_cast<QDialog*>(janela)) return d->exec();
  // Any other window: application-modal, with its own loop until it hides.
  janela->setAttribute(Qt::WA_DeleteOnClose, false);
  janela->setWindowModality(Qt::ApplicationModal);
  // Closing without FechaComResultado leaves 0, which is returned as QDialog::Rejected.
  janela->setProperty(PROP_RESULTADO, 0);
  QEventLoop laco;
  struct TFimAoOcultar : QObject {
    QEventLoop* Laco;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Hide) Laco->quit();
      return false;
    }
  } fim;
  fim.Laco = &laco;
  janela->installEventFilter(&fim);
  janela->show();
  // A window that did not become visible would never send a Hide event, so the loop is not
  // entered.
  if (janela->isVisible()) laco.exec();
  janela->removeEventFilter(&fim);
  const int resultado = janela->property(PROP_RESULTADO).toInt();
  return resultado ? resultado : QDialog::Rejected;
}

void ReportaFalhaAbertura(const QString& mensagem) {
  if (!mensagem.isEmpty()) TMensagens::MSG_Erro(mensagem);
}
