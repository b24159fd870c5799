#include "uAmbienteTeste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace teste {

TDiretorioTemporario::TDiretorioTemporario() { FDir.setAutoRemove(true); }

void QuandoModalAparecer(std::function<void(QWidget*)> acao, int esperaMaximaMs) {
  auto relogio = std::make_shared<QElapsedTimer>();
  relogio->start();
  auto tentativa = std::make_shared<std::function<void()>>();
  *tentativa = [acao, relogio, tentativa, esperaMaximaMs]() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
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

}  // namespace teste
