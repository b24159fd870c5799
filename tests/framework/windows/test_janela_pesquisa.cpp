/*
 * Opens the search example modally and ends it with Enter, Esc or a double click on the grid. The
 * checks cover which gestures accept and which record ends current. The position text "n de m" in
 * the first panel is also checked, and it counts only rows the filter leaves.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "uAmbienteTeste.h"
#include "uGrade.h"
#include "uJanelas.h"
#include "uJanelasExemplo.h"
#include "uLogTeste.h"

namespace {

using exemplo::TfrmPesquisaExemplo;

enum class TGesto { Enter, Esc, DuploClique };

int Abre(TDadosMemoria& dados, TGesto gesto) {
  // The callback acts on the window once it has shown modally.
  teste::QuandoModalAparecer([gesto](QWidget* w) {
    auto* j = static_cast<TfrmPesquisaExemplo*>(w);
    TGrade* g = j->Grade();
    g->setFocus();
    switch (gesto) {
      case TGesto::Enter:
        QTest::keyClick(g, Qt::Key_Return);
        break;
      case TGesto::Esc:
        QTest::keyClick(g, Qt::Key_Escape);
        break;
      case TGesto::DuploClique: {
        // Press and release come before the double click, as a real mouse sends them. The target
        // is the second visible row, so the final check expects record 00002.
        const QPoint p = g->visualRect(g->model()->index(g->LinhaVista(1), 0)).center();
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
        break;
      }
    }
    if (j->isVisible()) j->FechaCancelar();  // the gesture failed: end the test, not hang
  });
  return AbreModal<TfrmPesquisaExemplo>([&dados](TfrmPesquisaExemplo& j) { j.LigaDados(&dados); }).Resultado;
}

TEST(JanelaPesquisa, EnterEOkEscECancelarDuploCliqueEOk) {
  TDadosMemoria dados;
  exemplo::CriaTabelas(dados, 3);
  EXPECT_EQ(Abre(dados, TGesto::Enter), ResultadoOk);
  EXPECT_NE(Abre(dados, TGesto::Esc), ResultadoOk);
  EXPECT_EQ(Abre(dados, TGesto::DuploClique), ResultadoOk);
  EXPECT_EQ(dados.CampoPorNome("Codigo_da_Tabela").ComoTexto(), "00002");
}

TEST(JanelaPesquisa, PosicaoNoPrimeiroPainel) {
  TDadosMemoria dados;
  exemplo::CriaTabelas(dados, 3);
  dados.Localiza("Codigo_da_Tabela", "00002");
  TfrmPesquisaExemplo janela(&dados);
  janela.show();
  QApplication::processEvents();
  EXPECT_EQ(janela.TextoPainel(0), "2 de 3");
  janela.Grade()->Ultimo();
  EXPECT_EQ(janela.TextoPainel(0), "3 de 3");
}

// The grid has the focus when the window opens; the position counts the rows the filter shows.
TEST(JanelaPesquisa, GradeComFocoEPosicaoEntreAsLinhasFiltradas) {
  TDadosMemoria dados;
  exemplo::CriaTabelas(dados, 12);
  TfrmPesquisaExemplo janela(&dados);
  janela.show();
  // Both waits give the window time to become active, because keyboard focus goes only to an
  // active window.
  ASSERT_TRUE(QTest::qWaitFor([&] { return janela.Ativada(); }, 5000));
  janela.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  EXPECT_EQ(QApplication::focusWidget(), janela.Grade());
  EXPECT_EQ(janela.TextoPainel(0), "1 de 12");
  janela.Grade()->FocaFiltro(0);  // as a click in the code's filter cell
  teste::Digita("00011");
  // The filter may not apply at once, so the panel text is polled for up to five seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return janela.TextoPainel(0) == "1 de 1"; }, 5000))
      << janela.TextoPainel(0).toStdString();
}

}  // namespace
