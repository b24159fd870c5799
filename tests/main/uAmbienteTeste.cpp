#include "uAmbienteTeste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace teste {

TDiretorioTemporario::TDiretorioTemporario() { FDir.setAutoRemove(true); }

void QuandoModalAparecer(std::function<void(QWidget*)> acao, int esperaMaximaMs) {
  auto relogio = std::make_shared<QElapsedTimer>();
  relogio->start();
  auto tentativa = std::make_shared<std::function<void()>>();
  // A window already modal now (a detail that is about to open a lookup) is not the one awaited.
  const QPointer<QWidget> anterior = QApplication::activeModalWidget();
  *tentativa = [acao, relogio, tentativa, esperaMaximaMs, anterior]() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != anterior) {
      acao(modal);
      *tentativa = nullptr;  // break the self-reference
      return;
    }
    if (relogio->elapsed() > esperaMaximaMs) {
      *tentativa = nullptr;
      return;
    }
    QTimer::singleShot(10, *tentativa);
  };
  QTimer::singleShot(0, *tentativa);
}

void RespondeComTecla(int tecla, Qt::KeyboardModifiers modificadores, std::function<void(QWidget*)> olha) {
  QuandoModalAparecer([tecla, modificadores, olha](QWidget* modal) {
    modal->activateWindow();
    // keys typed before one of its widgets has the focus would reach the window under it
    const auto focada = [modal] {
      const QWidget* w = QApplication::focusWidget();
      return w && w->window() == modal;
    };
    if (!QTest::qWaitFor(focada, 2000)) ADD_FAILURE() << "the modal window did not take the focus";
    if (olha) olha(modal);
    Tecla(tecla, modificadores);
  });
}

QWidget* Focado() {
  if (QWidget* w = QApplication::focusWidget()) return w;
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return QApplication::activeWindow();
}

namespace {

// Where the next key goes. A window asked to activate gets there after a moment. A modal window
// that is on top again after a window over it closed is the active one on a desktop; the offscreen
// platform does not hand the activation back, so it is given here, as the desktop would.
QWidget* AlvoDaTecla() {
  QWidget* alvo = Focado();
  if (!alvo) (void)QTest::qWaitFor([&alvo] { return (alvo = Focado()) != nullptr; }, 1000);
  QWidget* modal = QApplication::activeModalWidget();
  if (alvo && modal && alvo->window() == modal && !modal->isActiveWindow()) {
    modal->activateWindow();
    (void)QTest::qWaitForWindowActive(modal, 1000);
    alvo = Focado();
  }
  return alvo;
}

}  // namespace

void Tecla(int tecla, Qt::KeyboardModifiers modificadores) {
  QWidget* alvo = AlvoDaTecla();
  if (!alvo) return;
  QTest::keyClick(alvo, static_cast<Qt::Key>(tecla), modificadores);
  QApplication::processEvents();
}

void Digita(const QString& texto) {
  for (const QChar c : texto) {
    QWidget* alvo = AlvoDaTecla();
    if (!alvo) return;
    QTest::keyClicks(alvo, QString(c));
    QApplication::processEvents();
  }
}

void DigitaNoCampo(QWidget* campo, const QString& texto) {
  QWidget* janela = campo->window();
  janela->activateWindow();
  // keys go to the active window only; one that never activates leaves the field without focus
  (void)QTest::qWaitForWindowActive(janela, 2000);
  campo->setFocus(Qt::TabFocusReason);
  if (!QTest::qWaitFor([campo] { return Focado() == campo || campo->isAncestorOf(Focado()); }, 2000))
    ADD_FAILURE() << "the field did not take the focus";
  Digita(texto);
  Tecla(Qt::Key_Tab);
}

}  // namespace teste
