// The item windows used by keyboard: shortcuts from inside the fields, the grid's focus, columns and
// the position among the rows the filter shows.
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>

#include "uBaseItens.h"
#include "uClassesUtil.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uEditorNumero.h"
#include "uGrade.h"
#include "uItensTabela.h"
#include "uTbPrIteDetalhe.h"
#include "uTbPrIteList.h"

namespace {

class TecladoItens : public BaseItens {
 protected:
  TDadosMemoria& Itens() { return *ControllerTBPRITE->daoTBPRITE->cdsTabela; }
  void CarregaItens(const QString& tabela) {
    SelecionaTabela(tabela);
    TItensTabela::AdicionaCamposMemoria(*CriaController(ControllerTBPRITE)->daoTBPRITE);
    TItensTabela::BuscaItens(*ControllerTBPRITE->daoTBPRITE, tabela);
    TItensTabela::ComplementaItens(*ControllerTBPRITE->daoTBPRITE, *ControllerITENS->daoITENS->cdsTabela);
  }
  // Shown, activated (its load done) and the active window, as a user sees it.
  static void Abre(TJanelaBase& janela) {
    janela.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return janela.Ativada() && !janela.EmEspera(); }, 10000));
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  }
  static QWidget* Campo() {
    QWidget* w = teste::Focado();
    if (w && qobject_cast<QAbstractSpinBox*>(w->parentWidget())) return w->parentWidget();
    return w;
  }
};

// Ctrl+E with the focus in "Código do Item" (a text field that would take it as end of line)
// starts editing; Ctrl+Z typed in the price discards the change.
TEST_F(TecladoItens, AlterarEDesfazerComFocoNosCampos) {
  CarregaItens("00001");
  const QString preco = Itens().CampoPorNome(Col::TBPRITE::Preco_Unitario.Propriedade).ComoTexto();
  TfrmTbPrIteDetalhe detalhe;
  Abre(detalhe);
  ASSERT_EQ(Campo(), detalhe.edCodigo_do_Item);
  EXPECT_EQ(detalhe.edDescricao_do_Item->cursorPosition(), 0) << "a description shows from its start";
  teste::Tecla(Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(Itens().Estado(), TEstadoDados::Edicao);
  EXPECT_EQ(Campo(), detalhe.cbEm_Promocao);
  teste::Tecla(Qt::Key_Tab);
  ASSERT_EQ(Campo(), detalhe.edPreco_Unitario);
  teste::Digita("7");
  teste::Tecla(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Itens().Estado(), TEstadoDados::Navegacao);
  EXPECT_EQ(Itens().CampoPorNome(Col::TBPRITE::Preco_Unitario.Propriedade).ComoTexto(), preco);
}

// Tab walks the item's fields as they are drawn, the date field included (Tab leaves it rather
// than walking its day, month and year), and comes back to the first.
TEST_F(TecladoItens, TabPercorreOsCamposDoDetalhe) {
  CarregaItens("00001");
  TfrmTbPrIteDetalhe detalhe;
  Abre(detalhe);
  const QList<QWidget*> ordem = {detalhe.edCodigo_do_Item,       detalhe.cbEm_Promocao,
                                 detalhe.edPreco_Unitario,       detalhe.edValor_Base,
                                 detalhe.edTaxa_Ultimo_Reajuste, detalhe.edData_Ultimo_Reajuste,
                                 detalhe.edCodigo_do_Item};
  QList<QWidget*> vistos{Campo()};
  for (int i = 1; i < ordem.size(); ++i) {
    teste::Tecla(Qt::Key_Tab);
    vistos << Campo();
  }
  EXPECT_EQ(vistos, ordem);
  teste::Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Campo(), detalhe.edData_Ultimo_Reajuste);
}

// The list opens with the grid focused; its columns fit captions and item codes; with a filter
// typed in the code column, the position counts the one row shown.
TEST_F(TecladoItens, ListaComFocoNaGradeColunasInteirasEPosicaoFiltrada) {
  SelecionaTabela("00001");
  TfrmTbPrIteList lista;
  Abre(lista);
  TGrade* grade = lista.Grade();
  EXPECT_EQ(QApplication::focusWidget(), grade);
  const int total = Itens().QuantidadeRegistros();
  ASSERT_GT(total, 1);
  for (int c = 0; c < Itens().QuantidadeCampos(); ++c) {
    if (grade->isColumnHidden(c)) continue;
    EXPECT_GE(grade->columnWidth(c), grade->LarguraLegenda(c)) << c;
    EXPECT_GE(grade->columnWidth(c), grade->LarguraValores(c)) << c;
  }
  const int codigo = Itens().CampoPorNome(Col::TBPRITE::Codigo_do_Item.Propriedade).Indice();
  const QString item = ItemAtivo("00001");
  EXPECT_GT(grade->columnWidth(codigo), grade->fontMetrics().horizontalAdvance(item));
  EXPECT_TRUE(lista.TextoPainel(0).endsWith(QStringLiteral(" de %1").arg(total)));

  grade->FocaFiltro(codigo);  // as a click in the filter cell
  teste::Digita(item);
  EXPECT_TRUE(QTest::qWaitFor([&] { return lista.TextoPainel(0) == "1 de 1"; }, 5000))
      << lista.TextoPainel(0).toStdString();
}

}  // namespace
