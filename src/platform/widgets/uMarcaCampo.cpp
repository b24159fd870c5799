#include "uMarcaCampo.h"

#include <QEvent>
#include <QPainter>

TMarcaCampo::TMarcaCampo(QWidget* controle, const QString& mensagem)
    : QWidget(controle->parentWidget() ? controle->parentWidget() : controle), FControle(controle) {
  setFixedSize(Tamanho, Tamanho);
  setObjectName(QStringLiteral("MarcaCampo"));
  DefineMensagem(mensagem);
  controle->installEventFilter(this);
  // A control that goes away takes its sign with it.
  connect(controle, &QObject::destroyed, this, &QObject::deleteLater);
  Acompanha();
}

TMarcaCampo::~TMarcaCampo() {
  if (FControle) FControle->removeEventFilter(this);
}

void TMarcaCampo::DefineMensagem(const QString& mensagem) {
  FMensagem = mensagem;
  setToolTip(mensagem);
  setAccessibleDescription(mensagem);
}

bool TMarcaCampo::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == FControle) {
    switch (evento->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ParentChange:
        Acompanha();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

// Right of the control, vertically centred; inside the control's right edge when
// the control has no parent to hold the sign.
void TMarcaCampo::Acompanha() {
  if (!FControle) return;
  if (FControle->parentWidget() && parentWidget() != FControle->parentWidget()) {
    setParent(FControle->parentWidget());
  }
  const QRect r = parentWidget() == FControle ? FControle->rect() : FControle->geometry();
  const int x = parentWidget() == FControle ? r.right() - Tamanho : r.right() + 3;
  move(x, r.top() + (r.height() - Tamanho) / 2);
  setVisible(!FControle->isHidden());
  raise();
}

void TMarcaCampo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(215, 30, 30));
  p.drawEllipse(rect().adjusted(1, 1, -1, -1));
  QFont f = font();
  f.setBold(true);
  f.setPixelSize(Tamanho - 4);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(rect(), Qt::AlignCenter, QStringLiteral("!"));
}
