/*
 * Exercises the base window. Each standard command gets a fixed name, caption, tips and shortcut,
 * and status-bar panels depend on the window kind. AtivaActions switches a chosen set of commands,
 * and the wait helpers show a bar and an hourglass, then undo both even when the step throws and
 * log the error. A command exists only after CriaComando, and asking again returns the same
 * QAction.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <stdexcept>

#include "uJanelaBase.h"
#include "uLogTeste.h"
#include "uTratadorErros.h"

namespace {

// longa is the status-bar text, which for every standard command here is the shortcut written out.
struct TCasoComando {
  TComando comando;
  const char* nome;
  const char* legenda;
  const char* dica;
  const char* longa;
  QKeySequence atalho;
};

class ComandosPadrao : public ::testing::TestWithParam<TCasoComando> {};

TEST_P(ComandosPadrao, LegendaDicaEAtalho) {
  const TCasoComando c = GetParam();
  TJanelaBase janela(TTipoJanela::Lista);
  QAction* a = janela.CriaComando(c.comando);
  // A second CriaComando must return the existing action, not add a duplicate.
  EXPECT_EQ(janela.CriaComando(c.comando), a);
  EXPECT_EQ(janela.Comando(c.comando), a);
  EXPECT_EQ(a->objectName(), c.nome);
  EXPECT_EQ(a->text(), c.legenda);
  EXPECT_EQ(a->toolTip(), c.dica);
  EXPECT_EQ(a->statusTip(), c.longa);
  EXPECT_EQ(a->shortcut(), c.atalho);
  // A QAction's shortcut only fires once the action belongs to a widget, so the window itself must
  // hold it.
  EXPECT_TRUE(janela.actions().contains(a));
}

INSTANTIATE_TEST_SUITE_P(
    Janela, ComandosPadrao,
    ::testing::Values(
        TCasoComando{TComando::Atualizar, "actAtualizar", "Atualizar", "Atualizar", "F5", QKeySequence("F5")},
        TCasoComando{TComando::Fechar, "actFechar", "Fechar", "Fechar", "Alt+F4", QKeySequence("Alt+F4")},
        TCasoComando{TComando::Detalhe, "actDetalhe", "Detalhe", "Detalhe", "Ctrl+D", QKeySequence("Ctrl+D")},
        TCasoComando{TComando::Excluir, "actExcluir", "Excluir", "Excluir", "Ctrl+Del",
                     QKeySequence("Ctrl+Del")},
        TCasoComando{TComando::Novo, "actNovo", "Novo", "Novo", "Ctrl+N", QKeySequence("Ctrl+N")},
        TCasoComando{TComando::Alterar, "actAlterar", "Alterar", "Alterar", "Ctrl+E", QKeySequence("Ctrl+E")},
        TCasoComando{TComando::Salvar, "actSalvar", "Salvar", "Salvar", "Ctrl+S", QKeySequence("Ctrl+S")},
        TCasoComando{TComando::Desfazer, "actDesfazer", "Desfazer", "Desfazer", "Ctrl+Z",
                     QKeySequence("Ctrl+Z")},
        TCasoComando{TComando::Itens, "actItens", "Itens", "Itens", "Ctrl+I", QKeySequence("Ctrl+I")},
        TCasoComando{TComando::Copiar, "actCopiar", "Copiar", "Copiar", "F4", QKeySequence("F4")},
        TCasoComando{TComando::Reajuste, "actReajuste", "Reajuste", "Reajuste", "F6", QKeySequence("F6")}));

TEST(JanelaBase, SoExistemOsComandosCriados) {
  TJanelaBase janela(TTipoJanela::Lista);
  janela.CriaComando(TComando::Fechar);
  EXPECT_EQ(janela.Comando(TComando::Novo), nullptr);
  EXPECT_NE(janela.Comando(TComando::Fechar), nullptr);
}

TEST(JanelaBase, PaineisPorTipo) {
  struct {
    TTipoJanela tipo;
    // These are the expected widths of the panels in order; the detail kind has no panels.
    QList<int> larguras;
  } casos[] = {{TTipoJanela::Principal, {100, 200}},
               {TTipoJanela::Lista, {100, 150}},
               {TTipoJanela::Detalhe, {}},
               {TTipoJanela::Operacao, {200}},
               {TTipoJanela::Pesquisa, {100, 150}}};
  for (const auto& c : casos) {
    TJanelaBase janela(c.tipo);
    ASSERT_EQ(janela.QuantidadePaineis(), c.larguras.size());
    for (int i = 0; i < c.larguras.size(); ++i) EXPECT_EQ(janela.Painel(i)->width(), c.larguras[i]);
    EXPECT_TRUE(janela.BarraProgresso()->isHidden());
  }
}

TEST(JanelaBase, AtivaActionsCobreFecharDetalheAtualizarEOsIncluidos) {
  TJanelaBase janela(TTipoJanela::Lista);
  QAction* fechar = janela.CriaComando(TComando::Fechar);
  QAction* detalhe = janela.CriaComando(TComando::Detalhe);
  QAction* atualizar = janela.CriaComando(TComando::Atualizar);
  QAction* novo = janela.CriaComando(TComando::Novo);
  QAction* propria = janela.CriaAcao("actPropria", "Própria", "Própria|F9", QKeySequence("F9"));
  janela.IncluiNoInterruptor(propria);
  // Novo is outside the switched set, so it stays on while the base three and the one joined by
  // IncluiNoInterruptor go off.
  janela.AtivaActions(false);
  for (QAction* a : {fechar, detalhe, atualizar, propria})
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  EXPECT_TRUE(novo->isEnabled());
  janela.AtivaActions(true);
  for (QAction* a : {fechar, detalhe, atualizar, propria})
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
}

TEST(JanelaBase, EsperaMostraProgressoECursorEDesfazTudo) {
  TJanelaBase janela(TTipoJanela::Lista);
  QAction* atualizar = janela.CriaComando(TComando::Atualizar);
  janela.DefineTextoPainel(1, "antes");
  bool viuEspera = false;
  // The trailing "depois" ends up in panel 1 once the wait is over, replacing the "Aguarde..."
  // shown during the step.
  const bool ok = janela.ExecutaComEspera(
      "Aguarde...", 3,
      [&] {
        // The wait state is sampled from inside the step because it is all undone before the call
        // returns. The maximum of 3 comes from the second argument.
        viuEspera = janela.EmEspera() && !atualizar->isEnabled() && !janela.BarraProgresso()->isHidden() &&
                    janela.BarraProgresso()->maximum() == 3 && janela.TextoPainel(1) == "Aguarde..." &&
                    QApplication::overrideCursor() &&
                    QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        janela.AvancaEspera(2);
        EXPECT_EQ(janela.BarraProgresso()->value(), 2);
      },
      1, 0, "depois");
  EXPECT_TRUE(ok);
  EXPECT_TRUE(viuEspera);
  EXPECT_FALSE(janela.EmEspera());
  EXPECT_TRUE(atualizar->isEnabled());
  EXPECT_TRUE(janela.BarraProgresso()->isHidden());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(janela.TextoPainel(1), "depois");
}

TEST(JanelaBase, EsperaDesfeitaQuandoUmPassoFalhaEOErroVaiAoLog) {
  teste::TLogTeste log;
  TJanelaBase janela(TTipoJanela::Lista);
  QAction* fechar = janela.CriaComando(TComando::Fechar);
  // A throwing step makes the call return false instead of propagating. The commands, bar and
  // cursor are still restored afterwards.
  const bool ok = janela.CarregaComEspera(5, [] { throw std::runtime_error("tabela inexistente"); });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(fechar->isEnabled());
  EXPECT_TRUE(janela.BarraProgresso()->isHidden());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Log lines carry the "Erro" tag padded to a fixed width before the colon.
  EXPECT_TRUE(log.Contem("Erro   : tabela inexistente"));
}

TEST(JanelaBase, ExecutaProtegidoLevaOErroAoLog) {
  teste::TLogTeste log;
  EXPECT_TRUE(ExecutaProtegido([] {}));
  // Success maps to true; a thrown exception maps to false plus a log line.
  EXPECT_FALSE(ExecutaProtegido([] { throw std::runtime_error("sem conexão"); }));
  EXPECT_TRUE(log.Contem("Erro   : sem conexão"));
}

TEST(JanelaBase, ComandoComErroNoTratadorVaiAoLog) {
  teste::TLogTeste log;
  TJanelaBase janela(TTipoJanela::Lista);
  QAction* itens = janela.CriaComando(TComando::Itens);
  janela.AoExecutar(itens, [] { throw std::runtime_error("itens indisponíveis"); });
  // The handler's exception does not escape trigger; it reaches the log instead.
  itens->trigger();
  EXPECT_TRUE(log.Contem("Erro   : itens indisponíveis"));
}

TEST(JanelaBase, BarraDeComandosComMenuSuspenso) {
  TJanelaBase janela(TTipoJanela::Lista);
  QAction* fechar = janela.CriaComando(TComando::Fechar);
  QMenu menu;
  QAction* copiar = menu.addAction("Copiar");
  // The menu is attached as a drop-down entry of the command bar, and its own items are not
  // checked here.
  janela.AdicionaMenuSuspenso("Funções", "Funções", &menu);
  janela.AdicionaSeparador();
  janela.AdicionaNaBarra(fechar);
  EXPECT_TRUE(janela.BarraComandos()->actions().contains(fechar));
  EXPECT_EQ(janela.BarraComandos()->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
  EXPECT_EQ(janela.BarraComandos()->iconSize(), QSize(16, 16));
  EXPECT_FALSE(janela.BarraComandos()->isMovable());
  (void)copiar;
}

TEST(JanelaBase, AtivacaoUmaVezPorAbertura) {
  // The subclass counts FormActivate calls to show that activation runs on the first show only,
  // not again after a hide and show.
  struct TJanela : TJanelaBase {
    int ativacoes = 0;
    TJanela() : TJanelaBase(TTipoJanela::Lista) {}
    void FormActivate() override { ++ativacoes; }
  } janela;
  janela.show();
  QApplication::processEvents();
  janela.hide();
  janela.show();
  QApplication::processEvents();
  EXPECT_EQ(janela.ativacoes, 1);
  EXPECT_TRUE(janela.Ativada());
}

}  // namespace
