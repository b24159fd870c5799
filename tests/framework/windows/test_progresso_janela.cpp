#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QTimer>

#include "uJanelaBase.h"
#include "uProgressoJanela.h"

namespace {

bool CursorDeEspera() {
  return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

}  // namespace

// A long walk reported row by row: the window handles its events while it runs, the bar moves a
// bounded number of times and ends on the last row, and the hourglass shows only meanwhile.
TEST(ProgressoJanela, PercursoLongoMantemAJanelaViva) {
  TJanelaBase janela(TTipoJanela::Lista);
  janela.BarraProgresso()->show();
  int movimentos = 0;
  QObject::connect(janela.BarraProgresso(), &QProgressBar::valueChanged, [&] { ++movimentos; });
  bool eventoTratado = false;
  QTimer::singleShot(0, [&] { eventoTratado = true; });
  constexpr int linhas = 200000;
  bool cursorDuranteOPercurso = false;
  {
    TProgressoJanela progresso(janela);
    progresso.DefineMaximo(linhas);
    for (int i = 1; i <= linhas; ++i) progresso.DefinePosicao(i);
    cursorDuranteOPercurso = CursorDeEspera();
  }
  EXPECT_TRUE(eventoTratado);
  EXPECT_TRUE(cursorDuranteOPercurso);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(janela.BarraProgresso()->value(), linhas);
  EXPECT_GT(movimentos, 10);
  EXPECT_LE(movimentos, 700);
}

// Inside the window's wait state the hourglass is the wait state's; a second walk with the same
// adapter starts over and shows its first rows.
TEST(ProgressoJanela, NaEsperaDaJanelaENovoPercurso) {
  TJanelaBase janela(TTipoJanela::Lista);
  janela.ExecutaComEspera("Aguarde...", 10, [&] {
    TProgressoJanela progresso(janela);
    progresso.DefineMaximo(1000);
    for (int i = 1; i <= 1000; ++i) progresso.DefinePosicao(i);
    EXPECT_EQ(janela.BarraProgresso()->value(), 1000);
    progresso.DefineMaximo(1000);
    progresso.DefinePosicao(2);
    EXPECT_EQ(janela.BarraProgresso()->value(), 2);
    QApplication::restoreOverrideCursor();  // only the wait state's own was set
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  });
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
