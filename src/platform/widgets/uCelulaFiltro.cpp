/*
 * Builds one filter cell from a tool button with an operator menu and a line edit, and reports
 * changes through Alterado. Typed text restarts a single-shot timer, so one report follows a pause
 * of EsperaMs, while choosing an operator reports at once. DefineFiltro sets both parts from
 * outside without reporting. The menu and tooltip texts come from TTextosComponentes and are
 * refilled whenever it signals Alterados.
 */
#include "uCelulaFiltro.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include "uTextosComponentes.h"

TCelulaFiltro::TCelulaFiltro(QWidget* pai)
    : QWidget(pai),
      FBotao(new QToolButton(this)),
      FEditor(new QLineEdit(this)),
      FEspera(new QTimer(this)),
      FGrupo(new QActionGroup(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(FBotao);
  layout->addWidget(FEditor, 1);

  FBotao->setPopupMode(QToolButton::InstantPopup);
  // With no focus policy the button stays out of the Tab chain, which the editor's event filter
  // takes over.
  FBotao->setFocusPolicy(Qt::NoFocus);
  FBotao->setAutoRaise(true);
  auto* menu = new QMenu(FBotao);
  for (const auto& d : OperadoresFiltro()) {
    QAction* a = menu->addAction(QString());
    a->setCheckable(true);
    // The operator travels in the action's data, so MostraOperador and AtualizaTextos can match
    // each action back to its operator; the group makes the checks exclusive.
    a->setData(static_cast<int>(d.operador));
    FGrupo->addAction(a);
    connect(a, &QAction::triggered, this, [this, op = d.operador] { EscolheOperador(op); });
  }
  FBotao->setMenu(menu);

  FEditor->setClearButtonEnabled(true);
  FEditor->installEventFilter(this);
  FEspera->setSingleShot(true);
  FEspera->setInterval(EsperaMs);
  // Each keystroke restarts the timer, so typing "abc" quickly gives a single Alterado 250 ms
  // after the last key.
  connect(FEditor, &QLineEdit::textChanged, FEspera, qOverload<>(&QTimer::start));
  connect(FEspera, &QTimer::timeout, this, &TCelulaFiltro::Alterado);
  connect(&TTextosComponentes::Instancia(), &TTextosComponentes::Alterados, this,
          &TCelulaFiltro::AtualizaTextos);
  AtualizaTextos();
  MostraOperador();
}

QString TCelulaFiltro::Texto() const { return FEditor->text(); }

void TCelulaFiltro::DefineFiltro(TOperadorFiltro operador, const QString& texto) {
  FOperador = operador;
  // setText would emit textChanged and start the timer; blocking that signal, and stopping any
  // pending wait, keeps a change made from outside from being reported back.
  const QSignalBlocker bloqueio(FEditor);
  FEditor->setText(texto);
  FEspera->stop();
  MostraOperador();
}

void TCelulaFiltro::EscolheOperador(TOperadorFiltro operador) {
  FOperador = operador;
  MostraOperador();
  // A pending text report is dropped, since the receiver of this report reads the current text
  // along with the operator.
  FEspera->stop();
  emit Alterado();
}

void TCelulaFiltro::MostraOperador() {
  const TDescricaoOperador& d = DescricaoOperador(FOperador);
  FBotao->setText(QString::fromUtf8(d.simbolo));
  FBotao->setToolTip(TTextosComponentes::Texto(d.chaveTexto));
  // Only the action whose data matches the current operator ends up checked.
  for (QAction* a : FGrupo->actions()) a->setChecked(a->data().toInt() == static_cast<int>(FOperador));
}

void TCelulaFiltro::AtualizaTextos() {
  for (QAction* a : FGrupo->actions())
    a->setText(TTextosComponentes::Texto(
        DescricaoOperador(static_cast<TOperadorFiltro>(a->data().toInt())).chaveTexto));
  FEditor->setToolTip(TTextosComponentes::Texto(TextoComponente::FiltroDica));
  MostraOperador();
}

bool TCelulaFiltro::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == FEditor && evento->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Shift+Tab may arrive as Backtab or as Tab with Shift, so both are tested before plain Tab;
    // consuming the key leaves the choice of the next cell to the owner.
    if (tecla->key() == Qt::Key_Backtab ||
        (tecla->key() == Qt::Key_Tab && (tecla->modifiers() & Qt::ShiftModifier))) {
      emit Caminhar(false);
      return true;
    }
    if (tecla->key() == Qt::Key_Tab) {
      emit Caminhar(true);
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}
