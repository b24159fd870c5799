/*
 * Drives the detail and operation example windows through commands and keys against an in-memory
 * table. The fixture builds three price tables, moves to 00002 and shows the window, so every case
 * starts browsing that record. The table's state (Navegacao, Edicao or Insercao) decides which
 * commands are on, whether the key field is enabled and whether editors are read-only. Salvar
 * validates before writing, while Desfazer and closing discard pending changes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "uAmbienteTeste.h"
#include "uJanelasExemplo.h"
#include "uMarcasCampos.h"

namespace {

using exemplo::TfrmDetalheExemplo;

class JanelaDetalhe : public ::testing::Test {
 protected:
  // The window is made active so that keyboard focus and QTest key clicks reach its widgets.
  void SetUp() override {
    exemplo::CriaTabelas(Tabelas, 3);
    Tabelas.Localiza("Codigo_da_Tabela", "00002");
    Janela = std::make_unique<TfrmDetalheExemplo>(&Tabelas);
    Janela->show();
    QApplication::setActiveWindow(Janela.get());
    QApplication::processEvents();
  }
  // Comando returns null for a command never created, so pass only commands the example window
  // makes.
  bool Habilitado(TComando c) const { return Janela->Comando(c)->isEnabled(); }

  TDadosMemoria Tabelas;
  std::unique_ptr<TfrmDetalheExemplo> Janela;
};

TEST_F(JanelaDetalhe, MostraORegistroAtualSomenteLeitura) {
  EXPECT_EQ(Janela->edtCodigo->text(), "00002");
  EXPECT_EQ(Janela->edtDescricao->text(), "tabela 2");
  EXPECT_DOUBLE_EQ(Janela->edtTaxa->value(), 3.0);
  EXPECT_TRUE(Janela->chkAtivo->isChecked());
  EXPECT_TRUE(Janela->edtDescricao->isReadOnly());
  EXPECT_TRUE(Habilitado(TComando::Novo));
  EXPECT_TRUE(Habilitado(TComando::Alterar));
  EXPECT_FALSE(Habilitado(TComando::Salvar));
  EXPECT_FALSE(Habilitado(TComando::Desfazer));
  // Moving the table's cursor refreshes the editors without any call on the window.
  Tabelas.Proximo();
  EXPECT_EQ(Janela->edtCodigo->text(), "00003");
}

TEST_F(JanelaDetalhe, AlterarDesligaAChaveESalvarGravaNoRegistro) {
  // Editing disables the key field and puts focus on the first editable field, the description.
  Janela->Comando(TComando::Alterar)->trigger();
  EXPECT_EQ(Tabelas.Estado(), TEstadoDados::Edicao);
  EXPECT_FALSE(Janela->edtCodigo->isEnabled());
  EXPECT_FALSE(Janela->edtDescricao->isReadOnly());
  EXPECT_EQ(QApplication::focusWidget(), Janela->edtDescricao);
  EXPECT_FALSE(Habilitado(TComando::Novo));
  EXPECT_TRUE(Habilitado(TComando::Salvar));
  Janela->edtDescricao->setText("nova descricao");
  Janela->edtTaxa->setValue(7.25);
  Janela->chkAtivo->setChecked(false);
  // Ctrl+S reaches the Salvar command. The unchecked box is stored as "N" in the text field Ativo.
  QTest::keyClick(Janela.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Tabelas.Estado(), TEstadoDados::Navegacao);
  EXPECT_EQ(Janela->Gravacoes, 1);
  EXPECT_EQ(Tabelas.CampoPorNome("Descricao").ComoTexto(), "nova descricao");
  EXPECT_DOUBLE_EQ(Tabelas.CampoPorNome("Taxa").ComoReal(), 7.25);
  EXPECT_EQ(Tabelas.CampoPorNome("Ativo").ComoTexto(), "N");
  EXPECT_TRUE(Janela->edtCodigo->isEnabled());
  EXPECT_TRUE(Janela->edtDescricao->isReadOnly());
}

TEST_F(JanelaDetalhe, NovoComRegraFalhandoMarcaENaoGrava) {
  const int antes = Tabelas.QuantidadeRegistros();
  Janela->Comando(TComando::Novo)->trigger();
  EXPECT_EQ(Tabelas.Estado(), TEstadoDados::Insercao);
  EXPECT_TRUE(Janela->edtCodigo->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), Janela->edtCodigo);
  EXPECT_TRUE(Janela->chkAtivo->isChecked());  // the window's default
  // An empty new record breaks both rules, so the save is refused and two editors are marked.
  EXPECT_FALSE(Janela->Salvar());
  ASSERT_NE(Janela->Valida(), nullptr);
  EXPECT_EQ(Janela->Valida()->Marcas().Quantidade(), 2);
  EXPECT_EQ(Janela->Valida()->Marcas().Mensagem(Janela->edtCodigo), "Informe o código");
  EXPECT_EQ(Janela->Valida()->Marcas().Mensagem(Janela->edtDescricao), "Informe a descrição");
  EXPECT_EQ(Janela->Gravacoes, 0);
  Janela->edtCodigo->setText("00010");
  // Filling the code clears only its own mark, leaving the description's mark as the single one.
  EXPECT_FALSE(Janela->Salvar());
  EXPECT_EQ(Janela->Valida()->Marcas().Quantidade(), 1);
  Janela->edtDescricao->setText("outra");
  EXPECT_TRUE(Janela->Salvar());
  EXPECT_EQ(Tabelas.QuantidadeRegistros(), antes + 1);
  EXPECT_EQ(Tabelas.CampoPorNome("Codigo_da_Tabela").ComoTexto(), "00010");
}

TEST_F(JanelaDetalhe, DesfazerDescartaAlteracao) {
  Janela->Alterar();
  Janela->edtDescricao->setText("xyz");
  // GravaEditores pushes the editors into the record, so Desfazer has a real change to throw away,
  // and both record and editor return to the old text.
  Janela->Vinculo().GravaEditores();
  Janela->Comando(TComando::Desfazer)->trigger();
  EXPECT_EQ(Tabelas.Estado(), TEstadoDados::Navegacao);
  EXPECT_EQ(Tabelas.CampoPorNome("Descricao").ComoTexto(), "tabela 2");
  EXPECT_EQ(Janela->edtDescricao->text(), "tabela 2");
}

TEST_F(JanelaDetalhe, EscVoltaOFocoENaoFecha) {
  Janela->Alterar();
  Janela->edtTaxa->setFocus();
  // Esc in an editing field moves focus back one field without closing the window, and Enter then
  // moves it forward again.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(Janela->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Janela->edtDescricao);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Janela->edtTaxa);
}

TEST_F(JanelaDetalhe, EnterNoBotaoAciona) {
  Janela->btnAcao->setFocus();
  QTest::keyClick(Janela->btnAcao, Qt::Key_Return);
  EXPECT_EQ(Janela->Acionamentos, 1);
  EXPECT_TRUE(Janela->isVisible());
}

TEST_F(JanelaDetalhe, FecharDuranteInclusaoDescartaSemPerguntar) {
  const int antes = Tabelas.QuantidadeRegistros();
  Janela->Novo();
  Janela->edtCodigo->setText("00099");
  Janela->Vinculo().GravaEditores();
  // Alt+F4 during an insertion closes without asking and cancels the pushed record, so neither the
  // count nor a lookup finds it.
  QTest::keyClick(Janela.get(), Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(Janela->isVisible());
  EXPECT_EQ(Tabelas.Estado(), TEstadoDados::Navegacao);
  EXPECT_EQ(Tabelas.QuantidadeRegistros(), antes);
  EXPECT_FALSE(Tabelas.Localiza("Codigo_da_Tabela", "00099"));
}

TEST_F(JanelaDetalhe, FecharDuranteAlteracaoDescarta) {
  Janela->Alterar();
  Janela->edtDescricao->setText("perdida");
  Janela->Vinculo().GravaEditores();
  Janela->close();
  EXPECT_EQ(Tabelas.Estado(), TEstadoDados::Navegacao);
  // close() also cancels an edit in progress, so the stored description is unchanged.
  EXPECT_EQ(Tabelas.CampoPorNome("Descricao").ComoTexto(), "tabela 2");
}

TEST(JanelaOperacao, BotoesCabecalhoETeclas) {
  exemplo::TfrmOperacaoExemplo janela;
  janela.show();
  QApplication::setActiveWindow(&janela);
  QApplication::processEvents();
  EXPECT_EQ(janela.BotaoOk()->text(), "&Ok");
  EXPECT_EQ(janela.BotaoOk()->toolTip(), "Confirmar");
  EXPECT_EQ(janela.BotaoCancelar()->text(), "&Cancelar");
  EXPECT_EQ(janela.BotaoOk()->size(), QSize(75, 25));
  EXPECT_EQ(janela.RotuloTabela()->text(), "Tabela selecionada: ");
  EXPECT_TRUE(janela.RotuloTabela()->font().bold());
  EXPECT_EQ(janela.TextoTabela()->text(), "00001 - TABELA PADRAO");
  // Enter in a field moves on; Esc moves back and does not close.
  janela.edtPercentual->setFocus();
  QTest::keyClick(janela.edtPercentual, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), janela.edtOutro);
  QTest::keyClick(janela.edtOutro, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), janela.edtPercentual);
  EXPECT_TRUE(janela.isVisible());
  // Enter on Ok presses it: the empty field is marked, the window stays.
  janela.BotaoOk()->setFocus();
  QTest::keyClick(janela.BotaoOk(), Qt::Key_Return);
  // The ASSERT stops the case before the dereference below if the Ok press never validated.
  ASSERT_NE(janela.Valida, nullptr);
  EXPECT_TRUE(janela.Valida->Marcas().Marcado(janela.edtPercentual));
  EXPECT_TRUE(janela.isVisible());
}

}  // namespace

// A value that is no value of its field's kind is not dropped: the save stops, the editor carries a
// mark saying why and keeps the typing, and the record gets nothing until the value is good.
TEST_F(JanelaDetalhe, ValorQueNaoConverteMarcaOEditorENadaGrava) {
  // An editor added at run time joins the form and is bound to Sequencia, which holds 2 for this
  // record.
  auto* edtSequencia = new QLineEdit(Janela->centralWidget());
  edtSequencia->setObjectName("edtSequencia");
  static_cast<QFormLayout*>(Janela->centralWidget()->layout())->addRow("Sequência", edtSequencia);
  Janela->Vinculo().Liga(edtSequencia, "Sequencia");
  const auto vaiParaSequencia = [&] {
    // Tab is pressed at most 12 times. A failing ASSERT inside a lambda returns only from the
    // lambda, though the failure is still recorded.
    for (int i = 0; i < 12 && teste::Focado() != edtSequencia; ++i) teste::Tecla(Qt::Key_Tab);
    ASSERT_EQ(teste::Focado(), edtSequencia);
  };
  teste::Tecla(Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(Tabelas.Estado(), TEstadoDados::Edicao);
  vaiParaSequencia();
  teste::Digita("abc");
  teste::Tecla(Qt::Key_S, Qt::ControlModifier);

  // The failed conversion quotes the typed text in the editor's mark and leaves the text in place
  // for correction.
  EXPECT_EQ(Janela->Vinculo().Marcas().Mensagem(edtSequencia), "'abc' não é um valor válido");
  EXPECT_EQ(edtSequencia->text(), "abc");
  EXPECT_EQ(Janela->Gravacoes, 0);
  EXPECT_EQ(Tabelas.Estado(), TEstadoDados::Edicao);
  EXPECT_EQ(Tabelas.CampoPorNome("Sequencia").ComoInteiro(), 2);

  vaiParaSequencia();
  // Tabbing into a line edit selects its text, so typing 7 replaces "abc" instead of appending to
  // it.
  teste::Digita("7");
  teste::Tecla(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(Janela->Vinculo().Marcas().Marcado(edtSequencia));
  EXPECT_EQ(Janela->Gravacoes, 1);
  EXPECT_EQ(Tabelas.Estado(), TEstadoDados::Navegacao);
  EXPECT_EQ(Tabelas.CampoPorNome("Sequencia").ComoInteiro(), 7);
}
