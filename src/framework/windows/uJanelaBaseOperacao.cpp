/*
 * Builds the operation dialog's frame once: a header row with the table's label and text, a
 * stretching field layout that subclasses fill, a sunken rule, and the two buttons. Clicks reach
 * the virtual Confirma and Cancela through ExecutaProtegido, so an exception in either is logged
 * instead of leaving the event loop. OrdenaTabulacao later moves both buttons to the end of the
 * tab chain.
 */
#include "uJanelaBaseOperacao.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "uJanelas.h"
#include "uTratadorErros.h"

namespace {
// With auto-default off, a button that merely has the focus does not become the default button.
QPushButton* NovoBotao(const QString& legenda, const QString& dica, QWidget* pai) {
  auto* b = new QPushButton(legenda, pai);
  b->setFixedSize(75, 25);
  b->setToolTip(dica);
  b->setAutoDefault(false);
  return b;
}
}  // namespace

TJanelaBaseOperacao::TJanelaBaseOperacao(QWidget* pai) : TJanelaBase(TTipoJanela::Operacao, pai) {
  auto* area = new QWidget(this);
  auto* camadas = new QVBoxLayout(area);
  auto* cabecalho = new QHBoxLayout;
  FRotuloTabela = new QLabel(QStringLiteral("Tabela selecionada: "), area);
  QFont negrito = FRotuloTabela->font();
  negrito.setBold(true);
  FRotuloTabela->setFont(negrito);
  FTextoTabela = new QLabel(area);
  FTextoTabela->setObjectName("lblTabela");
  cabecalho->addWidget(FRotuloTabela);
  cabecalho->addWidget(FTextoTabela, 1);
  camadas->addLayout(cabecalho);
  FCampos = new QVBoxLayout;
  // Stretch factor 1 gives any extra height to the fields, while the header, rule and buttons keep
  // their natural size.
  camadas->addLayout(FCampos, 1);
  auto* regua = new QFrame(area);
  regua->setFrameShape(QFrame::HLine);
  regua->setFrameShadow(QFrame::Sunken);
  camadas->addWidget(regua);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch(1);
  FOk = NovoBotao(QStringLiteral("&Ok"), QStringLiteral("Confirmar"), area);
  FOk->setObjectName("btnOk");
  FCancelar = NovoBotao(QStringLiteral("&Cancelar"), QStringLiteral("Cancelar"), area);
  FCancelar->setObjectName("btnCancelar");
  botoes->addWidget(FOk);
  botoes->addWidget(FCancelar);
  camadas->addLayout(botoes);
  DefineConteudo(area);
  connect(FOk, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { Confirma(); }); });
  connect(FCancelar, &QPushButton::clicked, this, [this] { ExecutaProtegido([this] { Cancela(); }); });
  InstalaTeclaNavegacao(this);
}

void TJanelaBaseOperacao::DefineTabela(const QString& codigo, const QString& descricao) {
  FTextoTabela->setText(codigo + QStringLiteral(" - ") + descricao);
}

void TJanelaBaseOperacao::AtivaActions(bool ativa) {
  TJanelaBase::AtivaActions(ativa);
  FOk->setEnabled(ativa);
  FCancelar->setEnabled(ativa);
}

void TJanelaBaseOperacao::OrdenaTabulacao() {
  // Disabled fields count too: a window may switch its fields off while it loads.
  QWidget* ultimo = nullptr;
  // Walks the focus chain and keeps the last widget of this window that takes Tab focus, would be
  // visible and is neither a button nor a focus delegator. For example, the chain name → value →
  // Ok → Cancelar gives value.
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
    if (w->window() == this && w != FOk && w != FCancelar && !w->focusProxy() && w->isVisibleTo(this) &&
        (w->focusPolicy() & Qt::TabFocus))
      ultimo = w;
  // With no such field, the default tab order stays.
  if (!ultimo) return;
  // Chaining last field → Ok → Cancelar puts both buttons after every field.
  setTabOrder(ultimo, FOk);
  setTabOrder(FOk, FCancelar);
}
