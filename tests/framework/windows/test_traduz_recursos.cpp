/*
 * Checks that TraduzRecursos fills the component texts with the Portuguese table. The first test
 * reads texts both by TextoComponente value and by "Recurso." key string, and asks for a minimum
 * number of keys. The second sets English texts first, then translates. It then shows that a grid
 * built afterwards takes the translated tooltips into its first filter cell, and that a second
 * translation leaves them as they are.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QToolButton>

#include "uCabecalhoFiltro.h"
#include "uCelulaFiltro.h"
#include "uGrade.h"
#include "uNavegador.h"
#include "uResorcePortugues.h"
#include "uTextosComponentes.h"

namespace {

TEST(TraduzRecursos, TextosDaTabela) {
  TraduzRecursos();
  const QStringList chaves = ChavesRecursos();
  // A lower bound rather than an exact count, so keys added to the table later do not fail the
  // test.
  EXPECT_GE(chaves.size(), 149);
  EXPECT_EQ(TTextosComponentes::Texto(TextoComponente::OperadorIgual), "igual");
  EXPECT_EQ(TTextosComponentes::Texto(TextoComponente::OperadorNaoParece), "não parece");
  EXPECT_EQ(TTextosComponentes::Texto(TextoComponente::FiltroTudo), "Tudo");
  EXPECT_EQ(TTextosComponentes::Texto(TextoComponente::GradeExcluirSelecionados),
            "Detele todos os registros selecionados?");
  EXPECT_EQ(TTextosComponentes::Texto(TextoComponente::Verdadeiro), "Verdadeiro");
  EXPECT_EQ(TTextosComponentes::Texto(QStringLiteral("Recurso.ConstrutorFiltro.21")), "Criar filtro para:");
  EXPECT_EQ(TTextosComponentes::Texto(QStringLiteral("Recurso.Operadores.22")), "is past");
  EXPECT_EQ(TTextosComponentes::Texto(QStringLiteral("Recurso.Operadores.47")), "(Modificar..)");
  EXPECT_EQ(TTextosComponentes::Texto(QStringLiteral("Recurso.Logicos.1")), "");
}

TEST(TraduzRecursos, TextosAparecemNaGrade) {
  // English texts are defined before the call so the checks below prove TraduzRecursos overwrites
  // them, whatever an earlier test left behind.
  TTextosComponentes::Define(TextoComponente::FiltroDica, "Click here to define a filter");
  TTextosComponentes::Define(TextoComponente::OperadorContem, "contains");
  TTextosComponentes::Define(TextoComponente::GradeSemRegistros, "<No data to display>");
  TraduzRecursos();
  QStandardItemModel modelo(2, 2);
  TGrade grade;
  grade.DefineModelo(&modelo);
  grade.show();
  // Lets the shown grid build its header cells; the ASSERT stops the test before Celula(0) is read
  // from an empty header.
  QApplication::processEvents();
  ASSERT_GT(grade.Cabecalho()->QuantidadeCelulas(), 0);
  TCelulaFiltro* celula = grade.Cabecalho()->Celula(0);
  EXPECT_EQ(celula->Editor()->toolTip(), "Clique aqui para definir um filtro");
  EXPECT_EQ(celula->BotaoOperador()->toolTip(), "contem");
  EXPECT_EQ(TTextosComponentes::Texto(TextoComponente::GradeSemRegistros), "<Sem registros para Exibir>");
  TraduzRecursos();  // repeated calls are harmless
  EXPECT_EQ(celula->BotaoOperador()->toolTip(), "contem");
}

}  // namespace
