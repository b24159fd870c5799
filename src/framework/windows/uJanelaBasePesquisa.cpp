/*
 * Builds the lookup window: CriaAreaGrade's grid and navigator with striped rows, over a rule and
 * the Ok and Cancelar buttons. MostraNaGrade binds the opener's dataset and columns and records
 * which field to take. Ok runs the virtual Confirma inside ExecutaProtegido and closes only when
 * it returns true. Enter and Esc are caught in the window and, through an event filter, on the
 * grid itself. The first status panel follows the grid's position text.
 */
#include "uJanelaBasePesquisa.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "uDadosMemoria.h"
#include "uGrade.h"
#include "uJanelaBaseLista.h"
#include "uJanelas.h"
#include "uModeloDadosMemoria.h"
#include "uNavegador.h"
#include "uResorcePortugues.h"
#include "uTratadorErros.h"

TJanelaBasePesquisa::TJanelaBasePesquisa(QWidget* pai) : TJanelaBase(TTipoJanela::Pesquisa, pai) {
  // The Portuguese component texts are set before CriaAreaGrade builds the grid.
  TraduzRecursos();
  QWidget* area = CriaAreaGrade(this, QStringLiteral("grdPesquisa"), FGrade, FNavegador);
  ZebraGrade(FGrade);
  DefineConteudo(MontaConteudo(area));
  // Enter and Esc reach the window before the grid or its filter row can take them.
  FGrade->installEventFilter(this);
  // A row activation confirms just like the Ok button.
  connect(FGrade, &TGrade::LinhaAtivada, this, [this](int) { Ok(); });
  connect(FGrade, &TGrade::PosicaoAlterada, this, [this](const QString&) { AtualizaPosicao(); });
}

TJanelaBasePesquisa::~TJanelaBasePesquisa() = default;

QWidget* TJanelaBasePesquisa::MontaConteudo(QWidget* areaGrade) {
  auto* conteudo = new QWidget;
  auto* vertical = new QVBoxLayout(conteudo);
  vertical->addWidget(areaGrade, 1);
  auto* linha = new QFrame;
  linha->setFrameShape(QFrame::HLine);
  vertical->addWidget(linha);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  btnOk = new QPushButton(QStringLiteral("&Ok"));
  btnOk->setToolTip(QStringLiteral("Confirmar"));
  btnCancelar = new QPushButton(QStringLiteral("&Cancelar"));
  btnCancelar->setToolTip(QStringLiteral("Cancelar"));
  for (QPushButton* b : {btnOk, btnCancelar}) {
    b->setFixedSize(75, 25);
    botoes->addWidget(b);
  }
  vertical->addLayout(botoes);
  connect(btnOk, &QPushButton::clicked, this, [this] { Ok(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
  return conteudo;
}

void TJanelaBasePesquisa::LigaDados(TDadosMemoria* dados) {
  // MostraDadosNaGrade frees the previous model and returns the new one, which is nullptr when
  // dados is nullptr.
  FModelo = MostraDadosNaGrade(FGrade, FModelo, dados, this);
  FDados = dados;
  AtualizaPosicao();
}

void TJanelaBasePesquisa::AtualizaPosicao() { DefineTextoPainel(0, FGrade->TextoPosicao()); }

QWidget* TJanelaBasePesquisa::PrimeiroCampo() const { return FGrade; }

bool TJanelaBasePesquisa::MostraNaGrade(TDadosMemoria* dados, std::span<const TColunaGrade> colunas,
                                        const QString& campoEscolhido) {
  FCampoEscolhido = campoEscolhido;
  // Moves to the first record before binding, so the grid opens on it; an empty dataset is left as
  // is.
  if (dados && !dados->Vazio()) dados->Primeiro();
  LigaDados(dados);
  // With nullptr the grid stays detached and no columns are configured.
  if (!dados) return false;
  ConfiguraColunasGrade(*FGrade, *dados, colunas);
  return true;
}

bool TJanelaBasePesquisa::Confirma() {
  const int linha = FGrade->LinhaAtual();
  // A row of -1 means there is no current row: confirmation is refused and the window stays open.
  if (linha < 0) return false;
  // LinhaFisica maps the grid row to the dataset's row, so the value comes from the row the user
  // sees even under a filter. Without a chosen field, FEscolhido keeps its previous value.
  if (FDados && !FCampoEscolhido.isEmpty())
    FEscolhido = FDados->CampoPorNome(FCampoEscolhido).TextoNa(FDados->LinhaFisica(linha));
  return true;
}

void TJanelaBasePesquisa::Ok() {
  // An exception from Confirma is logged, and the window stays open.
  ExecutaProtegido([this] {
    if (Confirma()) FechaOk();
  });
}

void TJanelaBasePesquisa::Cancelar() { FechaCancelar(); }

void TJanelaBasePesquisa::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      Ok();
      return;
    case Qt::Key_Escape:
      Cancelar();
      return;
    default:
      TJanelaBase::keyPressEvent(evento);
  }
}

bool TJanelaBasePesquisa::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == FGrade && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // Only plain or keypad keys are taken, since keypad Enter carries KeypadModifier; combinations
    // such as Ctrl+Enter still reach the grid.
    if (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier) {
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        Ok();
        // Returning true consumes the key, so neither the grid nor its filter row sees it.
        return true;
      }
      if (k->key() == Qt::Key_Escape) {
        Cancelar();
        return true;
      }
    }
  }
  return TJanelaBase::eventFilter(objeto, evento);
}
