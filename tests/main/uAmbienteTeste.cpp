#include "uAmbienteTeste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace teste {

namespace {
const QString NomeResposta = QStringLiteral("teste::QuandoModalAparecer");
}  // namespace

TDiretorioTemporario::TDiretorioTemporario() { FDir.setAutoRemove(true); }

void QuandoModalAparecer(std::function<void(QWidget*)> acao, int esperaMaximaMs) {
  // The timer belongs to the application: one left waiting when a test ends is freed with it.
  auto* timer = new QTimer(qApp);
  timer->setObjectName(NomeResposta);
  QElapsedTimer relogio;
  relogio.start();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, acao, relogio, esperaMaximaMs]() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && relogio.elapsed() <= esperaMaximaMs) return;
    timer->stop();
    timer->deleteLater();
    if (modal) acao(modal);
  });
  timer->start(5);
}

}  // namespace teste

namespace teste {

void CancelaRespostasPendentes() {
  for (QTimer* timer : qApp->findChildren<QTimer*>(NomeResposta, Qt::FindDirectChildrenOnly)) delete timer;
}

}  // namespace teste
