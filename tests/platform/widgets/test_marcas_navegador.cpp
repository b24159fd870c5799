/*
 * Tests for two screen aids and a shared text table. TMarcasCampos keeps at most one TMarcaCampo
 * sign per control; the sign sits inside the control, carries the message as its tooltip, follows
 * the control's moves and visibility, and is removed by Desmarca, by Limpa, by destroying the
 * collection or by deleting the control. TNavegador is bound to a TGrade with DefineGrade and
 * moves its current row: its buttons' enabled state follows the position, a saved bookmark can be
 * returned to, and group captions are skipped. Editing buttons only emit Acionado.
 * TTextosComponentes holds the default Portuguese texts; overriding one updates widgets already on
 * screen, while a window's own hint takes precedence.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "uCabecalhoFiltro.h"
#include "uCelulaFiltro.h"
#include "uGrade.h"
#include "uGradeTeste.h"
#include "uMarcaCampo.h"
#include "uMarcasCampos.h"
#include "uNavegador.h"
#include "uTextosComponentes.h"

namespace {

// Both edits are children of janela, so the window owns and deletes them. Their fixed geometries
// give the placement test known rectangles.
class MarcasTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    janela.resize(300, 200);
    codigo = new QLineEdit(&janela);
    codigo->setGeometry(10, 10, 100, 22);
    descricao = new QLineEdit(&janela);
    descricao->setGeometry(10, 50, 150, 22);
    // The window is shown because the tests check isVisible on the marks, and a widget in a hidden
    // window never reports visible.
    janela.show();
  }
  QWidget janela;
  QLineEdit* codigo = nullptr;
  QLineEdit* descricao = nullptr;
};

TEST_F(MarcasTeste, UmaMarcaPorControleComAMensagem) {
  TMarcasCampos marcas;
  EXPECT_FALSE(marcas.AlgumaMarca());
  marcas.Marca(codigo, "Informe o código");
  marcas.Marca(descricao, "Informe a descrição");
  // A second Marca on the same control must replace its sign, not add one. Quantidade stays 2 and
  // the child count below confirms it, while the message and tooltip take the newest text.
  marcas.Marca(codigo, "Código já existe");
  EXPECT_EQ(marcas.Quantidade(), 2);
  EXPECT_EQ(janela.findChildren<TMarcaCampo*>().size(), 2) << "marking again replaces the mark";
  EXPECT_EQ(marcas.Mensagem(codigo), QString::fromUtf8("Código já existe"));
  EXPECT_EQ(marcas.Marca(codigo)->toolTip(), QString::fromUtf8("Código já existe"));
  EXPECT_TRUE(marcas.Marca(descricao)->isVisible());

  // Desmarca removes only codigo's mark, so AlgumaMarca stays true until Limpa removes descricao's
  // mark too, along with every sign widget.
  marcas.Desmarca(codigo);
  EXPECT_FALSE(marcas.Marcado(codigo));
  EXPECT_TRUE(marcas.AlgumaMarca());
  marcas.Limpa();
  EXPECT_FALSE(marcas.AlgumaMarca());
  EXPECT_TRUE(janela.findChildren<TMarcaCampo*>().isEmpty());
}

// The sign lies inside the control it marks: it follows it and covers no neighbour, whose
// edge may touch the control; the control's text makes room for it and gets its room back.
TEST_F(MarcasTeste, MarcaDentroDoControleSemCobrirVizinhos) {
  auto* vizinho = new QLineEdit(&janela);
  // QRect::right() is left + width - 1, so the neighbour starts on the first pixel after codigo.
  // With x 10 and width 100, right() is 109 and the neighbour starts at 110: touching, not
  // overlapping.
  vizinho->setGeometry(codigo->geometry().right() + 1, 10, 80, 22);
  vizinho->show();
  const QMargins antes = codigo->textMargins();
  TMarcasCampos marcas;
  marcas.Marca(codigo, "Informe o código");
  TMarcaCampo* marca = marcas.Marca(codigo);
  // Maps the mark's origin into janela's coordinates so its rectangle can be compared with the
  // edits' geometry(), which is relative to janela.
  const auto naJanela = [&] { return QRect(marca->mapTo(&janela, QPoint(0, 0)), marca->size()); };
  EXPECT_TRUE(codigo->geometry().contains(naJanela()));
  EXPECT_FALSE(vizinho->geometry().intersects(naJanela()));
  // The right text margin reserves at least the sign's size, so typed text never runs under the
  // sign.
  EXPECT_GE(codigo->textMargins().right(), TMarcaCampo::Tamanho);
  // The same containment check is repeated after a move and a resize, so the mark must follow the
  // control's geometry and not keep its first position.
  codigo->move(40, 100);
  codigo->resize(180, 22);
  EXPECT_TRUE(codigo->geometry().contains(naJanela()));
  codigo->hide();
  EXPECT_FALSE(marca->isVisible());
  codigo->show();
  EXPECT_TRUE(marca->isVisible());
  marcas.Limpa();
  // Limpa must give back exactly the margins recorded before the first mark.
  EXPECT_EQ(codigo->textMargins(), antes);
}

TEST_F(MarcasTeste, LiberarAColecaoTiraAsMarcas) {
  {
    TMarcasCampos marcas;
    marcas.Marca(codigo, "a");
    marcas.Marca(descricao, "b");
  }
  EXPECT_TRUE(janela.findChildren<TMarcaCampo*>().isEmpty());
}

TEST_F(MarcasTeste, ControleDestruidoLevaAMarca) {
  TMarcasCampos marcas;
  marcas.Marca(codigo, "a");
  // Deleting the control drops its entry at once. The sign widget disappears only when deferred
  // deletions run, which is why they are sent before the children are counted.
  delete codigo;
  EXPECT_FALSE(marcas.AlgumaMarca());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(janela.findChildren<TMarcaCampo*>().isEmpty());
}

// Five-row model, grade and navigator are stacked in one layout. modelo is declared before janela,
// so janela, and with it the grade, is destroyed first and the model outlives the view that uses
// it.
class NavegadorTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    PreencheModelo(modelo);
    auto* layout = new QVBoxLayout(&janela);
    grade = new TGrade(&janela);
    navegador = new TNavegador(&janela);
    layout->addWidget(grade);
    layout->addWidget(navegador);
    grade->DefineModelo(&modelo);
    navegador->DefineGrade(grade);
    janela.resize(600, 400);
    janela.show();
  }
  // Clicks the real button, so a disabled button ignores the click, just as it would for a user.
  void Clica(TBotaoNavegador b) { QTest::mouseClick(navegador->Botao(b), Qt::LeftButton); }
  bool Ativo(TBotaoNavegador b) const { return navegador->Botao(b)->isEnabled(); }

  QStandardItemModel modelo;
  QWidget janela;
  TGrade* grade = nullptr;
  TNavegador* navegador = nullptr;
};

// Starting on row 0, Primeiro and Anterior are disabled. In this five-row model, Ultimo reaches
// row 4, and a page step lands on the first or last row.
TEST_F(NavegadorTeste, MoveALinhaDaGrade) {
  using B = TBotaoNavegador;
  EXPECT_FALSE(Ativo(B::Primeiro));
  EXPECT_FALSE(Ativo(B::Anterior));
  EXPECT_TRUE(Ativo(B::Proximo));
  Clica(B::Proximo);
  EXPECT_EQ(grade->LinhaAtual(), 1);
  Clica(B::Ultimo);
  EXPECT_EQ(grade->LinhaAtual(), 4);
  EXPECT_FALSE(Ativo(B::Proximo));
  EXPECT_FALSE(Ativo(B::ProximaPagina));
  EXPECT_TRUE(Ativo(B::Primeiro));
  Clica(B::Anterior);
  EXPECT_EQ(grade->LinhaAtual(), 3);
  Clica(B::PaginaAnterior);
  EXPECT_EQ(grade->LinhaAtual(), 0);
  Clica(B::ProximaPagina);
  EXPECT_EQ(grade->LinhaAtual(), 4);
  Clica(B::Primeiro);
  EXPECT_EQ(grade->LinhaAtual(), 0);
}

// IrParaMarca stays disabled until SalvaMarca has stored a row. After jumping to the end, it
// returns to the saved row 2.
TEST_F(NavegadorTeste, MarcaGuardaERetornaARegistro) {
  using B = TBotaoNavegador;
  EXPECT_FALSE(Ativo(B::IrParaMarca));
  grade->DefineLinhaAtual(2);
  Clica(B::SalvaMarca);
  EXPECT_TRUE(Ativo(B::IrParaMarca));
  Clica(B::Ultimo);
  Clica(B::IrParaMarca);
  EXPECT_EQ(grade->LinhaAtual(), 2);
}

// Grouping by brand puts ACME rows 0, 1 and 3 ahead of BRAVA rows 2 and 4. Proximo from row 3
// passes the BRAVA caption and lands on model row 2, so LinhaAtual reports model rows.
TEST_F(NavegadorTeste, PulaLegendasDeGrupo) {
  grade->AgrupaPor({2});
  grade->DefineLinhaAtual(3);  // last ACME row
  navegador->Aciona(TBotaoNavegador::Proximo);
  EXPECT_EQ(grade->LinhaAtual(), 2) << "the BRAVA caption is skipped";
  navegador->Aciona(TBotaoNavegador::Primeiro);
  EXPECT_EQ(grade->LinhaAtual(), 0);
}

// Editing buttons start hidden. Once Excluir is made visible, clicking it only emits Acionado with
// its identifier, and the model still has all five rows.
TEST_F(NavegadorTeste, BotoesDeEdicaoOcultosENaoApagam) {
  using B = TBotaoNavegador;
  for (B b : {B::Incluir, B::Excluir, B::Editar, B::Gravar, B::Cancelar, B::Atualizar})
    EXPECT_FALSE(navegador->Visivel(b)) << static_cast<int>(b);
  for (B b : {B::Primeiro, B::PaginaAnterior, B::Anterior, B::Proximo, B::ProximaPagina, B::Ultimo,
              B::IrParaMarca, B::SalvaMarca, B::Filtro})
    EXPECT_TRUE(navegador->Visivel(b)) << static_cast<int>(b);
  QSignalSpy spy(navegador, &TNavegador::Acionado);
  navegador->DefineVisivel(B::Excluir, true);
  Clica(B::Excluir);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.first().at(0).value<B>(), B::Excluir);
  EXPECT_EQ(modelo.rowCount(), 5);
}

// The window must be active, or hasFocus stays false. With the current cell in column 2, the
// filter button focuses that column's header filter editor.
TEST_F(NavegadorTeste, FiltroLevaAoFiltroDaColunaAtual) {
  janela.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  grade->setCurrentIndex(grade->model()->index(0, 2));
  Clica(TBotaoNavegador::Filtro);
  EXPECT_TRUE(grade->Cabecalho()->Celula(2)->Editor()->hasFocus());
}

// The texts table is shared by every widget, so RestauraPadroes at the end puts the defaults back
// for the tests that follow.
TEST(TTextosComponentes, PadroesEmPortuguesESubstituicao) {
  TNavegador navegador;
  TCelulaFiltro celula;
  QAction* igual = nullptr;
  // The Igual entry is found by its data value, the operator's integer, so the lookup does not
  // depend on the text being checked.
  for (QAction* a : celula.BotaoOperador()->menu()->actions())
    if (a->data().toInt() == static_cast<int>(TOperadorFiltro::Igual)) igual = a;
  ASSERT_NE(igual, nullptr);
  EXPECT_EQ(igual->text(), "igual");
  EXPECT_EQ(navegador.Botao(TBotaoNavegador::Primeiro)->toolTip(), "Primeiro registro");
  EXPECT_EQ(navegador.Botao(TBotaoNavegador::SalvaMarca)->toolTip(), "Salva marca");
  EXPECT_EQ(celula.Editor()->toolTip(), "Clique aqui para definir um filtro");

  TTextosComponentes::Define(TextoComponente::OperadorIgual, "é igual a");
  TTextosComponentes::Define(TextoComponente::NavPrimeiro, "Início");
  TTextosComponentes::Define(TextoComponente::GradePosicaoSeparador, " / ");
  EXPECT_EQ(igual->text(), QString::fromUtf8("é igual a")) << "widgets on screen follow";
  EXPECT_EQ(navegador.Botao(TBotaoNavegador::Primeiro)->toolTip(), QString::fromUtf8("Início"));
  // MontaTextoPosicao joins position and total with the separator text: 3, " / ", 10 gives "3 /
  // 10", and the default separator gives "3 de 10".
  EXPECT_EQ(MontaTextoPosicao(3, 10), "3 / 10");

  // A window's own hint wins over the table ("Salvar marca" in the main window).
  navegador.DefineDica(TBotaoNavegador::SalvaMarca, "Salvar marca");
  EXPECT_EQ(navegador.Botao(TBotaoNavegador::SalvaMarca)->toolTip(), "Salvar marca");

  TTextosComponentes::RestauraPadroes();
  EXPECT_EQ(igual->text(), "igual");
  EXPECT_EQ(MontaTextoPosicao(3, 10), "3 de 10");
  EXPECT_EQ(TTextosComponentes::Texto(TextoComponente::GradeSemRegistros), "<Sem registros para Exibir>");
  EXPECT_EQ(TTextosComponentes::Padrao(TextoComponente::NavUltimo), QString::fromUtf8("Último registro"));
}

}  // namespace
