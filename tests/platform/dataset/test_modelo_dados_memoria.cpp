/*
 * Exercises TModeloDadosMemoria, the Qt item model that presents a TDadosMemoria dataset as rows
 * and columns. The tests cover headers, display and edit roles, the structural signals the model
 * emits as the dataset inserts, edits, deletes, reorders, filters and reloads records, and setData
 * writing back into the dataset. They also check that the model's current row and the dataset's
 * current record follow each other. TEspiaoModelo records those signals with QSignalSpy so each
 * step can be checked in isolation, and a final test runs Qt's QAbstractItemModelTester over the
 * same operations.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "uControlesSuspensos.h"
#include "uDadosExemplo.h"
#include "uModeloDadosMemoria.h"

namespace {

// Records every structural signal of a model, in order.
struct TEspiaoModelo {
  // Spies connect at construction, so they record only signals emitted after the spy object
  // exists.
  explicit TEspiaoModelo(QAbstractItemModel& m)
      : reinicio(&m, &QAbstractItemModel::modelReset),
        antesReinicio(&m, &QAbstractItemModel::modelAboutToBeReset),
        inseridas(&m, &QAbstractItemModel::rowsInserted),
        removidas(&m, &QAbstractItemModel::rowsRemoved),
        movidas(&m, &QAbstractItemModel::rowsMoved),
        alterados(&m, &QAbstractItemModel::dataChanged),
        layout(&m, &QAbstractItemModel::layoutChanged),
        antesLayout(&m, &QAbstractItemModel::layoutAboutToBeChanged) {}
  // Called between steps so each count reflects only the operation that follows.
  void Limpa() {
    for (QSignalSpy* s :
         {&reinicio, &antesReinicio, &inseridas, &removidas, &movidas, &alterados, &layout, &antesLayout})
      s->clear();
  }
  QSignalSpy reinicio, antesReinicio, inseridas, removidas, movidas, alterados, layout, antesLayout;
};

}  // namespace

TEST(TModeloDadosMemoria, LinhasColunasCabecalhoEPapeis) {
  TDadosMemoria d;
  exemplo::Cria(d);
  d.CampoPorNome("Preco_Unitario").DefineRotulo("Vr Unitário");
  TModeloDadosMemoria m(d);
  EXPECT_EQ(m.rowCount(), 5);
  EXPECT_EQ(m.columnCount(), 8);
  // A field with a label shows the label in the header; column 0 has none and shows the field
  // name.
  EXPECT_EQ(m.headerData(4, Qt::Horizontal).toString(), "Vr Unitário");
  EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Codigo_do_Item");
  struct Caso {
    int linha, coluna, papel;
    QVariant esperado;
  };
  const Caso casos[] = {
      {0, 1, Qt::DisplayRole, QString("Parafuso")},
      {0, 4, Qt::DisplayRole, QString("1,5")},  // Brazilian, whatever the machine's locale
      {0, 4, Qt::EditRole, 1.5},
      {1, 5, Qt::DisplayRole, QString("5")},
      {0, 6, Qt::DisplayRole, QString("15/03/2023")},
      {0, 6, Qt::EditRole, QDateTime(QDate(2023, 3, 15), QTime(0, 0))},
      {0, 7, Qt::DisplayRole, true},
      {3, 3, Qt::DisplayRole, QVariant()},
      {0, 4, Qt::TextAlignmentRole, QVariant(Qt::AlignRight | Qt::AlignVCenter)},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(m.data(m.index(c.linha, c.coluna), c.papel), c.esperado) << c.linha << "," << c.coluna;
  }
  // The part before ';' formats positive values and the part after formats negatives, so 1.5
  // displays as " 1,500".
  m.DefineFormato(4, " ,0.000;- ,0.000");
  EXPECT_EQ(m.data(m.index(0, 4)).toString(), " 1,500");
  // Reordering the dataset reorders the model's rows in place; "Alicate" sorts first.
  d.DefineOrdem("Descricao_do_Item");
  EXPECT_EQ(m.data(m.index(0, 1)).toString(), "Alicate");
  EXPECT_TRUE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
  m.DefineSomenteLeitura(true);
  EXPECT_FALSE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
}

TEST(TModeloDadosMemoria, SinaisDeAcrescimoEdicaoExclusaoERetomada) {
  TDadosMemoria d;
  exemplo::Cria(d);
  TModeloDadosMemoria m(d);
  TEspiaoModelo e(m);

  d.Acrescenta();
  ASSERT_EQ(e.inseridas.count(), 1);
  // Argument 1 of rowsInserted is the first new row: the appended record lands at row 5, after the
  // five existing ones.
  EXPECT_EQ(e.inseridas.at(0).at(1).toInt(), 5);
  EXPECT_EQ(m.rowCount(), 6);
  d.CampoPorNome("Descricao_do_Item").DefineTexto("Serrote");
  ASSERT_EQ(e.alterados.count(), 1);
  // Setting a field on the pending record reports just that one cell, at row 5, column 1.
  EXPECT_EQ(e.alterados.at(0).at(0).toModelIndex(), m.index(5, 1));
  d.Grava();
  EXPECT_EQ(m.data(m.index(5, 1)).toString(), "Serrote");
  EXPECT_EQ(e.reinicio.count() + e.removidas.count() + e.movidas.count(), 0);

  e.Limpa();
  // Record numbers are 1-based, so record 2 is model row 1; saving the edit reports only cell (1,
  // 4).
  d.DefineNumeroRegistro(2);
  d.Edita();
  d.CampoPorNome("Preco_Unitario").DefineReal(9);
  d.Grava();
  ASSERT_EQ(e.alterados.count(), 1);
  EXPECT_EQ(e.alterados.at(0).at(0).toModelIndex(), m.index(1, 4));
  EXPECT_EQ(e.inseridas.count() + e.removidas.count() + e.reinicio.count(), 0);

  e.Limpa();
  d.Exclui();
  ASSERT_EQ(e.removidas.count(), 1);
  // Exclui removes the current record, which is still model row 1.
  EXPECT_EQ(e.removidas.at(0).at(1).toInt(), 1);
  EXPECT_EQ(m.rowCount(), 5);

  e.Limpa();
  d.Acrescenta();
  d.Cancela();
  // Appending and then cancelling shows the row and takes it away again, leaving five rows.
  EXPECT_EQ(e.inseridas.count(), 1);
  EXPECT_EQ(e.removidas.count(), 1);
  EXPECT_EQ(m.rowCount(), 5);

  e.Limpa();
  d.SuspendeControles();
  d.Esvazia();
  exemplo::Preenche(d);
  // While controls are suspended, the model keeps reporting the old row count and still answers
  // reads.
  EXPECT_EQ(m.rowCount(), 5);                    // views keep the old shape meanwhile
  EXPECT_FALSE(m.data(m.index(4, 0)).isNull());  // and reads stay safe
  d.RetomaControles();
  // Resuming replaces everything with one reset pair and no row or layout signals.
  EXPECT_EQ(e.antesReinicio.count(), 1);
  EXPECT_EQ(e.reinicio.count(), 1);
  EXPECT_EQ(e.inseridas.count() + e.removidas.count() + e.alterados.count(), 0);
  EXPECT_EQ(m.rowCount(), 5);
  EXPECT_EQ(e.layout.count() + e.antesLayout.count(), 0);
}

TEST(TModeloDadosMemoria, GravarEmOrdemMoveALinhaEFiltroARemove) {
  TDadosMemoria d;
  exemplo::Cria(d);
  d.DefineOrdem("Codigo_do_Item");
  d.DefineFiltro("Inativo='N'");
  d.DefineFiltrado(true);
  TModeloDadosMemoria m(d);
  TEspiaoModelo e(m);
  // The filter leaves the records with codes 1, 3 and 4, in code order.
  ASSERT_EQ(m.rowCount(), 3);  // 1, 3, 4
  d.Primeiro();
  d.Edita();
  d.CampoPorNome("Codigo_do_Item").DefineTexto("0000000009");
  d.Grava();
  ASSERT_EQ(e.movidas.count(), 1);
  EXPECT_EQ(e.movidas.at(0).at(1).toInt(), 0);
  // Arguments 1 and 4 are the source start and the destination row. Qt counts the destination
  // before removal, so moving row 0 to the end gives 3, and the row ends up at index 2.
  EXPECT_EQ(e.movidas.at(0).at(4).toInt(), 3);
  EXPECT_EQ(m.data(m.index(2, 0)).toString(), "0000000009");
  EXPECT_EQ(m.LinhaAtual(), 2);
  e.Limpa();
  d.Edita();
  d.CampoPorNome("Inativo").DefineTexto("S");
  d.Grava();
  // A saved record that no longer passes the filter is removed as a row, with no layout change.
  EXPECT_EQ(e.removidas.count(), 1);
  EXPECT_EQ(m.rowCount(), 2);
  EXPECT_EQ(e.layout.count(), 0);
}

TEST(TModeloDadosMemoria, SetDataGravaNoConjuntoERecusaValorInvalido) {
  TDadosMemoria d;
  exemplo::Cria(d);
  TModeloDadosMemoria m(d);
  TEspiaoModelo e(m);
  // Comma-decimal text is converted and saved immediately: the dataset goes back to Navegacao on
  // record 3, which is model row 2.
  EXPECT_TRUE(m.setData(m.index(2, 4), QString("3,75")));
  EXPECT_EQ(d.Estado(), TEstadoDados::Navegacao);
  EXPECT_EQ(d.NumeroRegistro(), 3);
  EXPECT_DOUBLE_EQ(d.CampoPorNome("Preco_Unitario").ComoReal(), 3.75);
  EXPECT_EQ(e.alterados.count(), 1);
  EXPECT_TRUE(m.setData(m.index(0, 6), QString("31/01/2024 10:30:00")));
  // Display shows only the date, while EditRole keeps the time that was written.
  EXPECT_EQ(m.data(m.index(0, 6)).toString(), "31/01/2024");
  EXPECT_EQ(m.data(m.index(0, 6), Qt::EditRole), QDateTime(QDate(2024, 1, 31), QTime(10, 30)));
  EXPECT_FALSE(m.setData(m.index(0, 8), 1));  // no such column
  EXPECT_FALSE(m.setData(m.index(2, 5), QString("muitos")));
  EXPECT_EQ(d.Estado(), TEstadoDados::Navegacao);
  // The rejected text leaves no pending edit, and Quantidade keeps 0.
  EXPECT_EQ(d.CampoPorNome("Quantidade").ComoInteiro(), 0);
}

TEST(TModeloDadosMemoria, SegueORegistroAtualNosDoisSentidos) {
  TDadosMemoria d;
  exemplo::Cria(d);
  TModeloDadosMemoria m(d);
  QSignalSpy atual(&m, &TModeloDadosMemoria::LinhaAtualMudou);
  d.Primeiro();
  d.Proximo();
  ASSERT_GE(atual.count(), 2);
  // The signal carries the 0-based row, so the second record is reported as 1.
  EXPECT_EQ(atual.last().at(0).toInt(), 1);
  m.TornaAtual(3);
  // TornaAtual(3) selects dataset record 4, since record numbers are 1-based.
  EXPECT_EQ(d.NumeroRegistro(), 4);
  EXPECT_EQ(atual.last().at(0).toInt(), 3);
  EXPECT_EQ(m.LinhaAtual(), 3);
  d.Fecha();
  EXPECT_EQ(m.rowCount(), 0);
  d.Abre();
  EXPECT_EQ(m.rowCount(), 5);
}

// Qt's own model checker watches every signal and query while the dataset goes
// through the operations the windows use.
TEST(TModeloDadosMemoria, ConsistenteParaOVerificadorDoQt) {
  TDadosMemoria d;
  exemplo::Cria(d);
  TModeloDadosMemoria m(d);
  // Fatal mode stops the test at the first inconsistency the tester finds.
  QAbstractItemModelTester verificador(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
  d.DefineOrdem("Descricao_do_Item");
  d.DefineFiltro("Inativo='N'");
  d.DefineFiltrado(true);
  d.Acrescenta();
  d.CampoPorNome("Descricao_do_Item").DefineTexto("Broca");
  d.CampoPorNome("Inativo").DefineTexto("N");
  d.Grava();  // moves into order
  d.Ultimo();
  d.Edita();
  d.CampoPorNome("Descricao_do_Item").DefineTexto("Aaa");
  d.Grava();  // moves to the top
  d.Edita();
  d.CampoPorNome("Inativo").DefineTexto("S");
  d.Grava();  // leaves the filter
  d.Primeiro();
  d.Exclui();
  {
    // The scoped object limits the suspension to this block, so the model catches up when it ends.
    TControlesSuspensos suspensos(d);
    d.DefineFiltrado(false);
    d.Esvazia();
    exemplo::Preenche(d);
  }
  d.AdicionaCampoInteiro("Extra");
  EXPECT_EQ(m.columnCount(), 9);
  // Adding a field to the dataset adds column 8, which now accepts setData.
  EXPECT_TRUE(m.setData(m.index(0, 8), 5));
  d.Fecha();
  d.Abre();
  EXPECT_EQ(m.rowCount(), 5);
}
