#include "uMarcaCampo.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// The editable text of a control: the control itself, or the line edit inside a spin box,
// a date editor or an editable combo box.
QLineEdit* TextoDe(QWidget* controle) {
  if (auto* e = qobject_cast<QLineEdit*>(controle)) return e;
  return controle->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

constexpr int Folga = 2;

}  // namespace

TMarcaCampo::TMarcaCampo(QWidget* controle, const QString& mensagem)
    : QWidget(controle), FControle(controle) {
  setFixedSize(Tamanho, Tamanho);
  setObjectName(QStringLiteral("MarcaCampo"));
  DefineMensagem(mensagem);
  // The sign lies inside the control it marks, so it never covers a neighbour and never
  // leaves the window; the text of the control gives way to it.
  if (QLineEdit* texto = TextoDe(controle)) {
    FTexto = texto;
    FMargens = texto->textMargins();
    QMargins margens = FMargens;
    margens.setRight(margens.right() + Tamanho + Folga);
    texto->setTextMargins(margens);
  }
  controle->installEventFilter(this);
  Acompanha();
  show();
}

TMarcaCampo::~TMarcaCampo() {
  if (FControle) FControle->removeEventFilter(this);
}

// Not in the destructor: a sign also goes with its control, when the control is half destroyed.
void TMarcaCampo::DevolveMargens() {
  if (FTexto) FTexto->setTextMargins(FMargens);
  FTexto = nullptr;
}

void TMarcaCampo::DefineMensagem(const QString& mensagem) {
  FMensagem = mensagem;
  setToolTip(mensagem);
  setAccessibleDescription(mensagem);
}

bool TMarcaCampo::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == FControle && (evento->type() == QEvent::Resize || evento->type() == QEvent::LayoutRequest))
    Acompanha();
  return QWidget::eventFilter(objeto, evento);
}

// Vertically centred at the right end of the control's text, or left of a combo box's arrow.
void TMarcaCampo::Acompanha() {
  if (!FControle) return;
  int direita = FControle->width() - Folga - 1;
  if (FTexto && FTexto != FControle) {
    direita = FTexto->geometry().right() - Folga;
  } else if (auto* combo = qobject_cast<QComboBox*>(FControle.data())) {
    QStyleOptionComboBox opcao;
    opcao.initFrom(combo);
    opcao.editable = combo->isEditable();
    const QRect seta =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxArrow, combo);
    if (seta.isValid()) direita = seta.left() - Folga;
  } else if (FTexto) {
    direita = FControle->width() - Folga - 3;
  }
  move(direita - Tamanho + 1, (FControle->height() - Tamanho) / 2);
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
