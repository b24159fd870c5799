#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTest>

#include "uGrade.h"
#include "uGradeTeste.h"

namespace {

// A given width is a minimum: the caption (with its sort mark) and the usual values always fit.
TEST(LargurasGrade, ColunaNuncaMaisEstreitaQueLegendaEValores) {
  QStandardItemModel modelo;
  PreencheModelo(modelo);
  modelo.setHorizontalHeaderLabels({"Código", "Descrição", "Porcentagem 1", "Data Reajuste", "Preço"});
  TGrade grade;
  grade.resize(700, 300);
  grade.DefineModelo(&modelo);
  grade.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
  struct Caso {
    int coluna;
    int dada;
    QString tipico;
  };
  const Caso casos[] = {
      {0, 20, {}}, {1, 300, {}}, {2, 40, {}}, {3, 10, QStringLiteral("00/00/0000")}, {4, 0, {}}};
  for (const Caso& c : casos) {
    grade.AjustaLarguraColuna(c.coluna, c.dada, c.tipico);
    const int largura = grade.columnWidth(c.coluna);
    const QString legenda = modelo.horizontalHeaderItem(c.coluna)->text();
    EXPECT_GE(largura, c.dada) << c.coluna;
    EXPECT_GT(largura, grade.horizontalHeader()->fontMetrics().horizontalAdvance(legenda)) << c.coluna;
    EXPECT_GE(largura, grade.LarguraLegenda(c.coluna)) << c.coluna;
    EXPECT_GE(largura, grade.LarguraValores(c.coluna)) << c.coluna;
    if (!c.tipico.isEmpty()) EXPECT_GE(largura, grade.LarguraTexto(c.tipico)) << c.coluna;
  }
  // The codes are wider than their caption here: they show whole.
  EXPECT_GT(grade.columnWidth(0), grade.fontMetrics().horizontalAdvance("0000000001"));
  EXPECT_EQ(grade.columnWidth(1), 300) << "a wide given width stays as given";
}

}  // namespace
