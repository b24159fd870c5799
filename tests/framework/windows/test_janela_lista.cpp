/*
 * Opens the list example window and checks several behaviours. Row commands follow the row count,
 * shortcuts are ignored during a load, and a failing load is logged while the window recovers. The
 * grid and context menu setup are checked too. Each opening runs one load, counted in Cargas, and
 * PassoCarga runs inside the load.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProgressBar>
#include <QTest>

#include "uGrade.h"
#include "uJanelasExemplo.h"
#include "uLogTeste.h"

namespace {

using exemplo::TfrmListaExemplo;

// Activation and its first load come through the event loop, so events are processed up to ten
// times until Ativada reports it.
void AbreEspera(TfrmListaExemplo& janela) {
  janela.show();
  for (int i = 0; i < 10 && !janela.Ativada(); ++i) QApplication::processEvents();
}

TEST(JanelaLista, ComandosDeLinhaSeguemOsDados) {
  // With zero rows only Excluir goes off; Detalhe, Atualizar and Fechar stay on.
  for (int linhas : {0, 3}) {
    TfrmListaExemplo janela;
    janela.Linhas = linhas;
    AbreEspera(janela);
    ASSERT_EQ(janela.Cargas, 1);
    EXPECT_EQ(janela.Comando(TComando::Excluir)->isEnabled(), linhas > 0) << linhas;
    EXPECT_TRUE(janela.Comando(TComando::Detalhe)->isEnabled());
    EXPECT_TRUE(janela.Comando(TComando::Atualizar)->isEnabled());
    EXPECT_TRUE(janela.Comando(TComando::Fechar)->isEnabled());
    EXPECT_EQ(janela.Grade()->Total(), linhas);
  }
}

TEST(JanelaLista, ExcluirAUltimaLinhaDesligaOsComandosDeLinha) {
  TfrmListaExemplo janela;
  janela.Linhas = 2;
  AbreEspera(janela);
  QAction* excluir = janela.Comando(TComando::Excluir);
  // Each trigger deletes one row, so the second one empties the table and turns Excluir off.
  // Appending a row turns it back on without a reload.
  excluir->trigger();
  EXPECT_TRUE(excluir->isEnabled());
  excluir->trigger();
  EXPECT_FALSE(excluir->isEnabled());
  janela.Tabelas.Acrescenta();
  janela.Tabelas.CampoPorNome("Codigo_da_Tabela").DefineTexto("00009");
  janela.Tabelas.Grava();
  EXPECT_TRUE(excluir->isEnabled());
}

TEST(JanelaLista, AtivaActionsDesligaTambemOsDeLinha) {
  TfrmListaExemplo janela;
  AbreEspera(janela);
  janela.AtivaActions(false);
  for (TComando c : {TComando::Excluir, TComando::Detalhe, TComando::Atualizar, TComando::Fechar})
    EXPECT_FALSE(janela.Comando(c)->isEnabled());
  janela.AtivaActions(true);
  for (TComando c : {TComando::Excluir, TComando::Detalhe, TComando::Atualizar, TComando::Fechar})
    EXPECT_TRUE(janela.Comando(c)->isEnabled());
}

TEST(JanelaLista, DuranteACargaAtalhosNaoFazemNada) {
  TfrmListaExemplo janela;
  AbreEspera(janela);
  bool fechou = false;
  int cargasDentro = -1;
  janela.PassoCarga = [&] {
    // F5 and Alt+F4 sent during the load are dropped, so Cargas stays at 2 and the window remains
    // shown.
    QTest::keyClick(&janela, Qt::Key_F5);
    QTest::keyClick(&janela, Qt::Key_F4, Qt::AltModifier);
    fechou = !janela.isVisible();
    cargasDentro = janela.Cargas;
  };
  janela.Comando(TComando::Atualizar)->trigger();
  EXPECT_FALSE(fechou);
  EXPECT_EQ(cargasDentro, 2);
  EXPECT_EQ(janela.Cargas, 2);
  janela.PassoCarga = nullptr;
  // Once the load ends F5 works again and a third load runs.
  QTest::keyClick(&janela, Qt::Key_F5);
  EXPECT_EQ(janela.Cargas, 3);
}

TEST(JanelaLista, FalhaNaCargaVaiAoLogEAJanelaVolta) {
  teste::TLogTeste log;
  TfrmListaExemplo janela;
  janela.PassoCarga = [] { throw std::runtime_error("arquivo em uso"); };
  AbreEspera(janela);
  EXPECT_TRUE(log.Contem("Erro   : arquivo em uso"));
  EXPECT_TRUE(janela.Comando(TComando::Atualizar)->isEnabled());
  EXPECT_TRUE(janela.BarraProgresso()->isHidden());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(JanelaLista, GradeSomenteLeituraEMenuDeContextoComOsComandos) {
  TfrmListaExemplo janela;
  AbreEspera(janela);
  EXPECT_TRUE(janela.Grade()->ColunaSomenteLeitura(0));
  EXPECT_TRUE(janela.Grade()->ColunaMaiuscula(1));
  EXPECT_FALSE(janela.Grade()->ColunaMaiuscula(2));
  const QList<QAction*> menu = janela.MenuContexto()->actions();
  ASSERT_EQ(menu.size(), 4);
  EXPECT_EQ(menu[0], janela.Comando(TComando::Detalhe));
  EXPECT_TRUE(menu[2]->isSeparator());
  // The grid and the window share one menu object.
  EXPECT_EQ(janela.Grade()->MenuContexto(), janela.MenuContexto());
}

TEST(JanelaLista, FecharFechaAJanela) {
  TfrmListaExemplo janela;
  AbreEspera(janela);
  QTest::keyClick(&janela, Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(janela.isVisible());
}

}  // namespace
