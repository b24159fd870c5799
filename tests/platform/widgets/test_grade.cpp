/*
 * Exercises TGrade, a table view over a source model. The tests cover its header of filter cells
 * with their operator menus, TFiltroLinhas's operators, the current row and its signals, the "n de
 * m" position text, grouping into captioned groups, editing limits, row colours, and sorting and
 * filtering of formatted amounts. The fixture loads a five-column QStandardItemModel through
 * PreencheModelo, hands it to the grid and shows it, so tests can click, type and measure
 * geometry. Counts come from grade.model(), which holds only the rows the filters leave plus any
 * group captions. LinhaFonte, LinhaAtual and DefineLinhaAtual speak in source rows.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "uCabecalhoFiltro.h"
#include "uCelulaFiltro.h"
#include "uGrade.h"
#include "uGradeTeste.h"
#include "uModeloAgrupado.h"
#include "uModeloDadosMemoria.h"

namespace {

class GradeTeste : public ::testing::Test {
 protected:
  // The grid is shown and exposed before each test, since tests click into it and measure its
  // cells.
  void SetUp() override {
    PreencheModelo(modelo);
    grade.resize(700, 400);
    grade.DefineModelo(&modelo);
    grade.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
  }
  // Counts the rows the grid shows, after filters and including group captions, not the rows of
  // modelo.
  int Visiveis() const { return grade.model()->rowCount(); }
  TCelulaFiltro* Celula(int c) const { return grade.Cabecalho()->Celula(c); }

  QStandardItemModel modelo;
  TGrade grade;
};

TEST_F(GradeTeste, FiltroDigitadoIgnoraCaixaEEsperaOUsuarioParar) {
  // One filter cell per column of the five-column model.
  ASSERT_EQ(grade.Cabecalho()->QuantidadeCelulas(), 5);
  QLineEdit* editor = Celula(1)->Editor();
  editor->setFocus();
  // Typed in capitals; one row still matches, so the match ignores case.
  QTest::keyClicks(editor, "PORCA");
  EXPECT_EQ(Visiveis(), 5) << "the filter waits for a pause in the typing";
  // The count drops only later, once the typing has paused.
  ASSERT_TRUE(Aguarda([&] { return Visiveis() == 1; }));
  // The one row left is source row 1.
  EXPECT_EQ(grade.LinhaFonte(0), 1);
  editor->clear();
  ASSERT_TRUE(Aguarda([&] { return Visiveis() == 5; }));
}

TEST_F(GradeTeste, OperadorEscolhidoNaCelulaValeNaHora) {
  Celula(0)->Editor()->setText("0000000003");
  ASSERT_TRUE(Aguarda([&] { return Visiveis() == 1; }));
  // The operator menu hangs on the cell's button, and the wanted action is found by its label.
  QMenu* menu = Celula(0)->BotaoOperador()->menu();
  ASSERT_NE(menu, nullptr);
  QAction* maiorIgual = nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == QString::fromUtf8("é maior que ou igual a")) maiorIgual = a;
  ASSERT_NE(maiorIgual, nullptr);
  maiorIgual->trigger();
  // Checked at once with no waiting: choosing an operator refilters immediately, unlike typing.
  EXPECT_EQ(Visiveis(), 3);
  EXPECT_EQ(Celula(0)->Operador(), TOperadorFiltro::MaiorIgual);
  // The chosen operator is held both by the cell and by the grid's filter.
  EXPECT_EQ(grade.Filtro()->Operador(0), TOperadorFiltro::MaiorIgual);
}

TEST_F(GradeTeste, FiltrosDeVariasColunasSeSomam) {
  // Filters on two columns combine: 3 rows match acme, and 2 of them also start with "fix".
  grade.DefineFiltro(2, TOperadorFiltro::Igual, "acme");
  EXPECT_EQ(Visiveis(), 3);
  grade.DefineFiltro(3, TOperadorFiltro::ComecaCom, "fix");
  EXPECT_EQ(Visiveis(), 2);
  // Setting a filter in code also writes its text into the header cell, and LimpaFiltros empties
  // both.
  EXPECT_EQ(Celula(3)->Editor()->text(), "fix");
  grade.LimpaFiltros();
  EXPECT_EQ(Visiveis(), 5);
  EXPECT_TRUE(Celula(3)->Editor()->text().isEmpty());
}

TEST(TFiltroLinhas, Operadores) {
  using O = TOperadorFiltro;
  struct Caso {
    O op;
    const char* filtro;
    QVariant valor;
    bool aceita;
  };
  const Caso casos[] = {
      {O::Contem, "AFUS", QString("Parafuso"), true},
      {O::NaoContem, "afus", QString("Parafuso"), false},
      {O::Igual, "parafuso", QString("PARAFUSO"), true},
      {O::Diferente, "parafuso", QString("Porca"), true},
      {O::Menor, "10", 9.5, true},
      {O::Menor, "10", 100, false},
      {O::MaiorIgual, "10,5", 10.5, true},
      {O::Maior, "b", QString("a"), false},
      {O::Maior, "5", QString(), false},
      {O::Parece, "par%o", QString("PARAFUSO"), true},
      {O::Parece, "p_rca", QString("porca"), true},
      {O::Parece, "p_rca", QString("porcas"), false},
      {O::NaoParece, "%a%", QString("xyz"), true},
      {O::ComecaCom, "PAR", QString("parafuso"), true},
      {O::NaoComecaCom, "par", QString("parafuso"), false},
      {O::TerminaCom, "SO", QString("parafuso"), true},
      {O::NaoTerminaCom, "so", QString("porca"), true},
      {O::EhBranco, "", QString("  "), true},
      {O::EhBranco, "", QString("x"), false},
      {O::NaoEhBranco, "", QVariant(), false},
      {O::Parece, "a.b", QString("axb"), false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(TFiltroLinhas::Aceita(c.op, QString::fromUtf8(c.filtro), c.valor), c.aceita)
        << static_cast<int>(c.op) << " " << c.filtro << " " << c.valor.toString().toStdString();
}

TEST_F(GradeTeste, BrancoFiltraSemTexto) {
  // Row 2's column 3 is emptied, and it is the only blank cell there, so EhBranco leaves one row.
  modelo.item(2, 3)->setText(QString());
  grade.DefineFiltro(3, TOperadorFiltro::EhBranco, QString());
  EXPECT_EQ(Visiveis(), 1);
}

TEST_F(GradeTeste, ColunaMaiusculaConverteODigitado) {
  grade.DefineColunaMaiuscula(1, true);
  const QModelIndex i = grade.model()->index(0, 1);
  grade.setCurrentIndex(i);
  grade.edit(i);
  // The cell editor is a child of the viewport, present once edit() has opened it.
  auto* editor = grade.viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // Selected first, so the typed letters replace the old text.
  editor->selectAll();
  QTest::keyClicks(editor, "prego");
  // Letters become capitals as they are typed, before anything is committed.
  EXPECT_EQ(editor->text(), "PREGO");
  QTest::keyClick(editor, Qt::Key_Return);
  // processEvents lets the commit made by Return reach modelo.
  QCoreApplication::processEvents();
  EXPECT_EQ(modelo.item(0, 1)->text(), "PREGO");
}

TEST_F(GradeTeste, ColunaSomenteLeituraNaoAbreEditor) {
  // The editable flag is removed from that column alone, and edit() then opens no editor.
  // DefineTudoSomenteLeitura removes it from every column.
  grade.DefineColunaSomenteLeitura(1, true);
  EXPECT_TRUE(grade.ColunaSomenteLeitura(1));
  EXPECT_FALSE(grade.model()->index(0, 1).flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(grade.model()->index(0, 2).flags() & Qt::ItemIsEditable);
  const QModelIndex i = grade.model()->index(0, 1);
  grade.setCurrentIndex(i);
  grade.edit(i);
  EXPECT_EQ(grade.viewport()->findChild<QLineEdit*>(), nullptr);
  grade.DefineTudoSomenteLeitura(true);
  EXPECT_FALSE(grade.model()->index(0, 2).flags() & Qt::ItemIsEditable);
}

TEST_F(GradeTeste, TeclaDeleteNaoApagaNada) {
  grade.DefineLinhaAtual(2);
  grade.setFocus();
  // Delete and Backspace, plain and with Ctrl, must leave the rows, their text and the current row
  // as they were.
  for (auto tecla : {Qt::Key_Delete, Qt::Key_Backspace}) {
    QTest::keyClick(&grade, tecla);
    QTest::keyClick(&grade, tecla, Qt::ControlModifier);
  }
  EXPECT_EQ(modelo.rowCount(), 5);
  EXPECT_EQ(modelo.item(2, 1)->text(), "Martelo unha");
  EXPECT_EQ(grade.LinhaAtual(), 2);
}

TEST_F(GradeTeste, LinhaAtualNosDoisSentidos) {
  QSignalSpy spy(&grade, &TGrade::LinhaAtualAlterada);
  EXPECT_EQ(grade.LinhaAtual(), 0) << "the first row is current after loading";
  // DefineLinhaAtual returns true when the row can be made current, and the signal carries the
  // source row.
  EXPECT_TRUE(grade.DefineLinhaAtual(3));
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.takeFirst().at(0).toInt(), 3);
  EXPECT_TRUE(grade.DefineLinhaAtual(3));
  EXPECT_EQ(spy.count(), 0) << "no signal when the row does not change";
  grade.setFocus();
  // Down moves from row 3 to row 4 and emits again.
  QTest::keyClick(&grade, Qt::Key_Down);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.takeFirst().at(0).toInt(), 4);
  grade.DefineFiltro(2, TOperadorFiltro::Igual, "BRAVA");
  // False both for a row the filter hides and for one out of range; in both cases the current row
  // stays.
  EXPECT_FALSE(grade.DefineLinhaAtual(0)) << "row 0 is filtered out";
  EXPECT_FALSE(grade.DefineLinhaAtual(99));
  EXPECT_EQ(grade.LinhaAtual(), 4);
}

TEST_F(GradeTeste, TextoDePosicaoSegueFiltroELinha) {
  QSignalSpy spy(&grade, &TGrade::PosicaoAlterada);
  // The current row's 1-based place among the visible rows, then the visible count.
  EXPECT_EQ(grade.TextoPosicao(), "1 de 5");
  grade.DefineLinhaAtual(3);
  EXPECT_EQ(grade.TextoPosicao(), "4 de 5");
  ASSERT_FALSE(spy.isEmpty());
  EXPECT_EQ(spy.last().at(0).toString(), "4 de 5");
  grade.DefineFiltro(2, TOperadorFiltro::Igual, "acme");
  // After the acme filter, the current row is the third of three.
  EXPECT_EQ(grade.TextoPosicao(), "3 de 3");
  grade.DefineFiltro(2, TOperadorFiltro::Igual, "nada");
  // With nothing visible the text is "0 de 0" and no row is current, so LinhaAtual is -1.
  EXPECT_EQ(grade.TextoPosicao(), "0 de 0");
  EXPECT_EQ(grade.LinhaAtual(), -1);
}

TEST_F(GradeTeste, RecarregarMantemARegistroAtual) {
  grade.DefineFiltro(2, TOperadorFiltro::Igual, "ACME");
  grade.DefineLinhaAtual(3);
  // The same model is refilled to stand for a reload; the filter and its cell's text must survive
  // it.
  PreencheModelo(modelo);  // a reload with the same columns
  EXPECT_EQ(Visiveis(), 3) << "the user's filter survives a reload";
  EXPECT_EQ(Celula(2)->Editor()->text(), "ACME");
}

TEST_F(GradeTeste, AgrupaComContagens) {
  grade.AgrupaPor({2});
  ASSERT_TRUE(grade.Agrupada());
  TModeloAgrupado* g = grade.Agrupamento();
  ASSERT_EQ(Visiveis(), 7);  // 2 captions + 5 rows
  EXPECT_TRUE(g->EhGrupo(0));
  // Captions read "column title: value (count)". Row 4 is BRAVA's caption because ACME's caption
  // is at 0 and its three rows at 1 to 3.
  EXPECT_EQ(g->Legenda(0), "Marca: ACME (3)");
  EXPECT_EQ(g->Legenda(4), "Marca: BRAVA (2)");
  EXPECT_EQ(grade.LinhaFonte(1), 0);
  // A caption has no source row, so LinhaFonte gives -1.
  EXPECT_EQ(grade.LinhaFonte(0), -1);
  // A caption spans all five columns.
  EXPECT_EQ(grade.columnSpan(0, 0), 5);

  grade.DefineLinhaAtual(4);  // "Arruela" is the second BRAVA row in source order
  // The position counts records, not captions, so the fifth of five.
  EXPECT_EQ(grade.TextoPosicao(), "5 de 5");

  // Nested grouping: each brand's caption is followed by its families in order, each with its own
  // count.
  grade.AgrupaPor({2, 3});
  std::vector<std::string> legendas;
  for (int l = 0; l < Visiveis(); ++l)
    if (g->EhGrupo(l)) legendas.push_back(g->Legenda(l).toStdString());
  const std::vector<std::string> esperadas = {"Marca: ACME (3)",         "Família: FERRAMENTA (1)",
                                              "Família: FIXACAO (2)",    "Marca: BRAVA (2)",
                                              "Família: FERRAMENTA (1)", "Família: FIXACAO (1)"};
  EXPECT_EQ(legendas, esperadas);

  grade.DefineFiltro(3, TOperadorFiltro::Igual, "fixacao");
  // Grouped counts follow the family filter: ACME drops to 2.
  EXPECT_EQ(g->Legenda(0), "Marca: ACME (2)") << "counts follow the filter";
  grade.AgrupaPor({});
  EXPECT_FALSE(grade.Agrupada());
  // Ungrouping keeps the family filter, leaving 3 rows.
  EXPECT_EQ(Visiveis(), 3);
  grade.AgrupaPor({});  // again: the grid keeps following its model
  grade.DefineFiltro(3, TOperadorFiltro::Igual, "");
  // With the filter text empty, all 5 rows come back.
  EXPECT_EQ(Visiveis(), 5);
}

TEST_F(GradeTeste, GrupoRecolheEExpande) {
  grade.AgrupaPor({2});
  TModeloAgrupado* g = grade.Agrupamento();
  // Clicking the first caption's first cell collapses ACME. ACME's caption, BRAVA's caption and
  // BRAVA's 2 rows make 4, and BRAVA's caption moves up to row 1.
  QTest::mouseClick(grade.viewport(), Qt::LeftButton, {},
                    grade.visualRect(grade.model()->index(0, 0)).center());
  EXPECT_FALSE(g->Expandido(0));
  EXPECT_EQ(Visiveis(), 4);
  EXPECT_EQ(g->Legenda(1), "Marca: BRAVA (2)");
  EXPECT_EQ(grade.columnSpan(1, 0), 5) << "captions keep spanning the row";
  // Source row 1 lies in the collapsed ACME group.
  EXPECT_TRUE(grade.DefineLinhaAtual(1)) << "selecting a hidden record opens its group";
  EXPECT_TRUE(g->Expandido(0));
  grade.RecolheTodos();
  // Collapsed, only the two captions show; expanded, all 7 rows return.
  EXPECT_EQ(Visiveis(), 2);
  grade.ExpandeTodos();
  EXPECT_EQ(Visiveis(), 7);
}

TEST_F(GradeTeste, TabCaminhaPelasCelulasDoFiltro) {
  // Column 1 is hidden before focusing, so Tab must skip its cell.
  grade.setColumnHidden(1, true);
  grade.activateWindow();
  grade.FocaFiltro(0);
  ASSERT_TRUE(Celula(0)->Editor()->hasFocus());
  QTest::keyClick(Celula(0)->Editor(), Qt::Key_Tab);
  EXPECT_TRUE(Celula(2)->Editor()->hasFocus()) << "hidden columns are skipped";
  QTest::keyClick(Celula(2)->Editor(), Qt::Key_Backtab);
  EXPECT_TRUE(Celula(0)->Editor()->hasFocus());
  // Backtab from the first cell wraps around to the last, cell 4.
  QTest::keyClick(Celula(0)->Editor(), Qt::Key_Backtab);
  EXPECT_TRUE(Celula(4)->Editor()->hasFocus()) << "wraps around";
}

TEST_F(GradeTeste, CelulasAcompanhamAsColunas) {
  grade.setColumnWidth(0, 120);
  grade.setColumnWidth(1, 200);
  // Each cell lies over its header section, with the same left edge and the same width.
  EXPECT_EQ(Celula(1)->geometry().left(), grade.Cabecalho()->sectionViewportPosition(1));
  EXPECT_EQ(Celula(1)->width(), 200);
  grade.setColumnHidden(3, true);
  // processEvents lets the cells follow hiding and resizing before they are checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(Celula(3)->isVisible());
  grade.setColumnWidth(0, 600);
  QCoreApplication::processEvents();
  // With column 0 at 600 wide and the bar at its end, column 0 starts left of the viewport, so its
  // cell's left edge is negative.
  grade.horizontalScrollBar()->setValue(grade.horizontalScrollBar()->maximum());
  EXPECT_EQ(Celula(1)->geometry().left(), grade.Cabecalho()->sectionViewportPosition(1));
  EXPECT_LT(Celula(0)->geometry().left(), 0);
  EXPECT_GT(grade.Cabecalho()->height(), Celula(0)->height());
}

TEST_F(GradeTeste, MenuDeContextoSelecionaALinha) {
  QSignalSpy spy(&grade, &TGrade::MenuContextoSolicitado);
  const QPoint ponto = grade.visualRect(grade.model()->index(2, 1)).center();
  // A context-menu event is sent straight to the viewport over row 2. The signal's second argument
  // is the row, and that row becomes current.
  QContextMenuEvent evento(QContextMenuEvent::Mouse, ponto, grade.viewport()->mapToGlobal(ponto));
  QCoreApplication::sendEvent(grade.viewport(), &evento);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.first().at(1).toInt(), 2);
  EXPECT_EQ(grade.LinhaAtual(), 2);
}

TEST_F(GradeTeste, DuploCliqueAtivaALinha) {
  grade.DefineTudoSomenteLeitura(true);  // lookups: a double click picks the row
  QSignalSpy spy(&grade, &TGrade::LinhaAtivada);
  const QPoint ponto = grade.visualRect(grade.model()->index(3, 0)).center();
  // A press and release come before the double click, as they would from a mouse. ASSERT_GE
  // because more than one activation may be emitted, and the first must name row 3.
  QTest::mousePress(grade.viewport(), Qt::LeftButton, {}, ponto);
  QTest::mouseRelease(grade.viewport(), Qt::LeftButton, {}, ponto);
  QTest::mouseDClick(grade.viewport(), Qt::LeftButton, {}, ponto);
  ASSERT_GE(spy.count(), 1);
  EXPECT_EQ(spy.first().at(0).toInt(), 3);
}

TEST(ZebraGrade, CoresPorPaletaEmQualquerTabela) {
  QTableView vista;
  // Works on any QTableView: it turns alternating colours on and sets Base and AlternateBase,
  // checked here in the Inactive group too.
  TGrade::AplicaCoresLinhas(&vista, Qt::white, QColor(191, 205, 219));
  EXPECT_TRUE(vista.alternatingRowColors());
  EXPECT_EQ(vista.palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(vista.palette().color(QPalette::Inactive, QPalette::AlternateBase), QColor(191, 205, 219));
  TGrade grade;
  // The first colour is the even rows' and the second the odd rows'.
  grade.DefineCoresLinhas(Qt::white, Qt::gray);
  EXPECT_EQ(grade.CorImpar(), QColor(Qt::gray));
  EXPECT_EQ(grade.CorPar(), QColor(Qt::white));
}

}  // namespace

namespace {

TEST_F(GradeTeste, LinhasNovasEntramNosGrupos) {
  grade.AgrupaPor({2});
  // One new row for an existing brand and one for a new brand.
  for (const char* marca : {"BRAVA", "CIMA"})
    modelo.appendRow({new QStandardItem("9"), new QStandardItem("Novo"), new QStandardItem(marca),
                      new QStandardItem("FIXACAO"), new QStandardItem("1")});
  // Appended rows arrive later, hence the wait. ACME's caption with 3 rows, BRAVA's with 3 and
  // CIMA's with 1 make 10.
  ASSERT_TRUE(Aguarda([&] { return Visiveis() == 10; }));
  EXPECT_EQ(grade.Agrupamento()->Legenda(4), "Marca: BRAVA (3)");
  EXPECT_EQ(grade.Agrupamento()->Legenda(8), "Marca: CIMA (1)");
  // 7 records in all, with the first still current.
  EXPECT_EQ(grade.TextoPosicao(), "1 de 7");
}

}  // namespace

// Amounts shown as Brazilian text in their column's pattern still sort and filter by their value.
TEST(GradeValores, ValoresFormatadosOrdenamEFiltramPeloValor) {
  TDadosMemoria dados;
  dados.AdicionaCampoTexto("Codigo", 1);
  dados.AdicionaCampoReal("Preco");
  dados.CriaDados();
  const std::pair<const char*, double> linhas[] = {{"A", 1234.5}, {"B", 94.3}, {"C", -2}, {"D", 300}};
  for (const auto& [codigo, preco] : linhas) {
    dados.Acrescenta();
    dados.CampoPorNome("Codigo").DefineTexto(codigo);
    dados.CampoPorNome("Preco").DefineReal(preco);
    dados.Grava();
  }
  TModeloDadosMemoria modelo(dados);
  // Positives are shown with a leading space and negatives after "- ", at three places, grouped
  // with '.' and with ',' before the decimals.
  modelo.DefineFormato(1, " ,0.000;- ,0.000");
  TGrade grade;
  grade.DefineModelo(&modelo);
  auto mostrados = [&] {
    QStringList textos;
    for (int l = 0; l < grade.model()->rowCount(); ++l)
      textos << grade.model()->index(l, 1).data().toString();
    return textos;
  };
  // Sorted by value. Compared as text, the space sorts before '-' and " 1" before " 9", which
  // would give " 1.234,500", " 300,000", " 94,300", "- 2,000".
  grade.sortByColumn(1, Qt::AscendingOrder);
  EXPECT_EQ(mostrados(), QStringList({"- 2,000", " 94,300", " 300,000", " 1.234,500"}));
  // Maior compares values: 94.3 itself is left out, and 300 and 1234.5 stay.
  grade.DefineFiltro(1, TOperadorFiltro::Maior, "94,3");
  EXPECT_EQ(mostrados(), QStringList({" 300,000", " 1.234,500"}));
  // Contem matches the shown text: "1.234" appears in " 1.234,500" but not in 1234.5 written
  // plainly.
  grade.DefineFiltro(1, TOperadorFiltro::Contem, "1.234");
  EXPECT_EQ(mostrados(), QStringList({" 1.234,500"}));
}
