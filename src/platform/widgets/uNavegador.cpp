/*
 * Builds a row of tool buttons from a table of definitions, one per TBotaoNavegador value, and
 * keeps them in hashes keyed by the enum's int value. Every click goes through Aciona. Aciona
 * moves the bound grid's current row, saves or restores a bookmark, or focuses the filter, and
 * then refreshes the enabled states. It emits Acionado for every button, including those it does
 * not act on. Enabled states follow the grid's position signals, and tool tips follow the shared
 * component texts.
 */
#include "uNavegador.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "uGrade.h"
#include "uTextosComponentes.h"

namespace {

struct TDefinicaoBotao {
  TBotaoNavegador botao;
  const char* simbolo;
  const char* chaveDica;
  bool visivel;
};

using namespace TextoComponente;

// The table's order is the layout order of the buttons; visivel is each button's initial
// visibility.
const TDefinicaoBotao Definicoes[] = {
    {TBotaoNavegador::Primeiro, "|◀", NavPrimeiro, true},
    {TBotaoNavegador::PaginaAnterior, "◀◀", NavPaginaAnterior, true},
    {TBotaoNavegador::Anterior, "◀", NavAnterior, true},
    {TBotaoNavegador::Proximo, "▶", NavProximo, true},
    {TBotaoNavegador::ProximaPagina, "▶▶", NavProximaPagina, true},
    {TBotaoNavegador::Ultimo, "▶|", NavUltimo, true},
    {TBotaoNavegador::Incluir, "+", NavIncluir, false},
    {TBotaoNavegador::Excluir, "−", NavExcluir, false},
    {TBotaoNavegador::Editar, "✎", NavEditar, false},
    {TBotaoNavegador::Gravar, "✓", NavGravar, false},
    {TBotaoNavegador::Cancelar, "✕", NavCancelar, false},
    {TBotaoNavegador::Atualizar, "⟳", NavAtualizar, false},
    {TBotaoNavegador::IrParaMarca, "↪", NavIrParaMarca, true},
    {TBotaoNavegador::SalvaMarca, "★", NavSalvaMarca, true},
    {TBotaoNavegador::Filtro, "⚲", NavFiltro, true},
};

const TDefinicaoBotao& Definicao(TBotaoNavegador botao) {
  for (const auto& d : Definicoes)
    if (d.botao == botao) return d;
  // An unknown value falls back to the first entry, so a lookup always yields a definition.
  return Definicoes[0];
}

}  // namespace

TNavegador::TNavegador(QWidget* pai) : QWidget(pai) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  for (const auto& d : Definicoes) {
    auto* b = new QToolButton(this);
    b->setText(QString::fromUtf8(d.simbolo));
    b->setAutoRaise(true);
    // Clicking never takes keyboard focus from the grid.
    b->setFocusPolicy(Qt::NoFocus);
    b->setVisible(d.visivel);
    const int chave = static_cast<int>(d.botao);
    // The requested visibility is kept apart, because isVisible is false whenever the navigator
    // itself is hidden.
    FVisiveis.insert(chave, d.visivel);
    connect(b, &QToolButton::clicked, this, [this, botao = d.botao] { Aciona(botao); });
    layout->addWidget(b);
    FBotoes.insert(chave, b);
  }
  layout->addStretch(1);
  connect(&TTextosComponentes::Instancia(), &TTextosComponentes::Alterados, this,
          &TNavegador::AtualizaTextos);
  AtualizaTextos();
  AtualizaEstado();
}

void TNavegador::DefineGrade(TGrade* grade) {
  // Only the links made to the previous grid are cut; other connections stay.
  for (const auto& l : FLigacoes) disconnect(l);
  FLigacoes.clear();
  FGrade = grade;
  // The bookmark belonged to the previous grid's model, so it is cleared.
  FMarca = QPersistentModelIndex();
  if (grade) {
    FLigacoes << connect(grade, &TGrade::PosicaoAlterada, this, &TNavegador::AtualizaEstado);
    FLigacoes << connect(grade, &TGrade::LinhaAtualAlterada, this, &TNavegador::AtualizaEstado);
  }
  AtualizaEstado();
}

QToolButton* TNavegador::Botao(TBotaoNavegador botao) const { return FBotoes.value(static_cast<int>(botao)); }

void TNavegador::DefineVisivel(TBotaoNavegador botao, bool visivel) {
  FVisiveis.insert(static_cast<int>(botao), visivel);
  Botao(botao)->setVisible(visivel);
}

bool TNavegador::Visivel(TBotaoNavegador botao) const { return FVisiveis.value(static_cast<int>(botao)); }

void TNavegador::DefineDica(TBotaoNavegador botao, const QString& dica) {
  FDicasProprias.insert(static_cast<int>(botao), dica);
  AtualizaTextos();
}

QString TNavegador::Dica(TBotaoNavegador botao) const {
  const auto propria = FDicasProprias.constFind(static_cast<int>(botao));
  if (propria != FDicasProprias.constEnd()) return *propria;
  return TTextosComponentes::Texto(Definicao(botao).chaveDica);
}

void TNavegador::DefineDicasVisiveis(bool visiveis) {
  FDicasVisiveis = visiveis;
  AtualizaTextos();
}

void TNavegador::AtualizaTextos() {
  // With hints off, tool tips are emptied, but the window's own hints stay stored for when they
  // are turned back on.
  for (const auto& d : Definicoes) Botao(d.botao)->setToolTip(FDicasVisiveis ? Dica(d.botao) : QString());
}

void TNavegador::Aciona(TBotaoNavegador botao) {
  if (FGrade) {
    switch (botao) {
      case TBotaoNavegador::Primeiro:
        FGrade->Primeiro();
        break;
      case TBotaoNavegador::PaginaAnterior:
        FGrade->PaginaAnterior();
        break;
      case TBotaoNavegador::Anterior:
        FGrade->Anterior();
        break;
      case TBotaoNavegador::Proximo:
        FGrade->Proximo();
        break;
      case TBotaoNavegador::ProximaPagina:
        FGrade->ProximaPagina();
        break;
      case TBotaoNavegador::Ultimo:
        FGrade->Ultimo();
        break;
      case TBotaoNavegador::SalvaMarca:
        if (FGrade->Modelo() && FGrade->LinhaAtual() >= 0)
          FMarca = QPersistentModelIndex(FGrade->Modelo()->index(FGrade->LinhaAtual(), 0));
        break;
      case TBotaoNavegador::IrParaMarca:
        // The bookmark is used only while the grid still shows the model it was taken from.
        if (FMarca.isValid() && FMarca.model() == FGrade->Modelo()) FGrade->DefineLinhaAtual(FMarca.row());
        break;
      case TBotaoNavegador::Filtro:
        FGrade->FocaFiltro();
        break;
      // Insert, delete, edit, post, cancel and refresh do nothing here; only the signal below
      // reports them.
      default:
        break;
    }
  }
  AtualizaEstado();
  emit Acionado(botao);
}

void TNavegador::AtualizaEstado() {
  const bool temGrade = FGrade && FGrade->Modelo();
  // Without a grid that has a model, both ends count as reached, so every movement button is
  // disabled.
  const bool inicio = !temGrade || FGrade->NoInicio();
  const bool fim = !temGrade || FGrade->NoFim();
  for (auto b : {TBotaoNavegador::Primeiro, TBotaoNavegador::PaginaAnterior, TBotaoNavegador::Anterior})
    Botao(b)->setEnabled(!inicio);
  for (auto b : {TBotaoNavegador::Proximo, TBotaoNavegador::ProximaPagina, TBotaoNavegador::Ultimo})
    Botao(b)->setEnabled(!fim);
  Botao(TBotaoNavegador::SalvaMarca)->setEnabled(temGrade && FGrade->LinhaAtual() >= 0);
  Botao(TBotaoNavegador::IrParaMarca)->setEnabled(temGrade && FMarca.isValid());
  Botao(TBotaoNavegador::Filtro)->setEnabled(temGrade);
}
