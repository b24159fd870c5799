#include "uAmbienteTeste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace teste {

TDiretorioTemporario::TDiretorioTemporario() { FDir.setAutoRemove(true); }

void QuandoModalAparecer(std::function<void(QWidget*)> acao, int esperaMaximaMs) {
  // The timer belongs to the application: one still waiting when the program ends is freed with
  // it, so an answer that was never needed leaks nothing.
  auto* timer = new QTimer(qApp);
  QElapsedTimer relogio;
  relogio.start();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, acao, relogio, esperaMaximaMs]() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && relogio.elapsed() <= esperaMaximaMs) return;
    timer->stop();
    timer->deleteLater();
    if (modal) acao(modal);
  });
  timer->start(10);
}

QWidget* Focado() {
  if (QWidget* w = QApplication::focusWidget()) return w;
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return QApplication::activeWindow();
}

void Tecla(int tecla, Qt::KeyboardModifiers modificadores) {
  QWidget* alvo = Focado();
  if (!alvo) return;
  QTest::keyClick(alvo, static_cast<Qt::Key>(tecla), modificadores);
  QApplication::processEvents();
}

void Digita(const QString& texto) {
  for (const QChar c : texto) {
    QWidget* alvo = Focado();
    if (!alvo) return;
    QTest::keyClicks(alvo, QString(c));
    QApplication::processEvents();
  }
}

}  // namespace teste
