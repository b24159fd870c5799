#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QProcess>
#include <QTest>

#include "uAmbienteTeste.h"
#include "uListasExemplo.h"
#include "uVisualizacaoLista.h"

namespace {

void Abre(TVisualizacaoLista& janela) {
  janela.show();
  janela.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  ASSERT_TRUE(QTest::qWaitFor([] { return teste::Focado() != nullptr; }));
}

}  // namespace

TEST(VisualizacaoLista, PaginasZoomOrdemEEscPeloTeclado) {
  TVisualizacaoLista janela(TListasExemplo::Demonstracao());
  Abre(janela);
  EXPECT_EQ(janela.windowTitle(), QStringLiteral("Visualizar impressão"));
  const int paginas = janela.QuantidadePaginas();
  ASSERT_GE(paginas, 3);
  EXPECT_EQ(janela.PaginaAtual(), 1);

  teste::Tecla(Qt::Key_PageDown);
  EXPECT_EQ(janela.PaginaAtual(), 2);
  teste::Tecla(Qt::Key_PageUp);
  EXPECT_EQ(janela.PaginaAtual(), 1);
  teste::Tecla(Qt::Key_PageUp);  // already on the first
  EXPECT_EQ(janela.PaginaAtual(), 1);
  teste::Tecla(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(janela.PaginaAtual(), paginas);
  teste::Tecla(Qt::Key_PageDown);  // already on the last
  EXPECT_EQ(janela.PaginaAtual(), paginas);

  const qreal zoom = janela.Zoom();
  teste::Tecla(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_GT(janela.Zoom(), zoom);
  teste::Tecla(Qt::Key_Minus, Qt::ControlModifier);
  teste::Tecla(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_LT(janela.Zoom(), zoom);
  EXPECT_EQ(janela.PaginaAtual(), paginas);  // zoom keeps the page

  // Alt+O reaches the order; Down picks "Código" and the list is laid out again from its first page
  teste::Tecla(Qt::Key_O, Qt::AltModifier);
  teste::Tecla(Qt::Key_Down);
  EXPECT_EQ(janela.Ordem(), TOrdemLista::Codigo);
  EXPECT_EQ(janela.PaginaAtual(), 1);
  EXPECT_LT(janela.QuantidadePaginas(), paginas);  // no group headings nor totals

  teste::Tecla(Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&janela] { return !janela.isVisible(); }, 2000));
  EXPECT_EQ(janela.result(), QDialog::Rejected);
}

TEST(VisualizacaoLista, CtrlSSalvaOPdfOndeSeDigita) {
  teste::TDiretorioTemporario dir;
  const QString arquivo = dir.Arquivo(QStringLiteral("lista_cliente.pdf"));
  TVisualizacaoLista janela(TListasExemplo::DuasMarcas());
  EXPECT_EQ(janela.NomeSugerido(), QStringLiteral("Tabela_00001.pdf"));
  Abre(janela);
  bool sugeriu = false;
  teste::QuandoModalAparecer([&](QWidget* modal) {
    // the file name field has the focus and offers the suggested name; the person types over it
    (void)QTest::qWaitFor([modal] { return modal->isAncestorOf(teste::Focado()); }, 2000);
    sugeriu = qobject_cast<QFileDialog*>(modal) && modal->isAncestorOf(teste::Focado()) &&
              teste::Focado()->property("text").toString().contains(QStringLiteral("Tabela_00001.pdf"));
    teste::Tecla(Qt::Key_A, Qt::ControlModifier);
    teste::Digita(arquivo);
    teste::Tecla(Qt::Key_Return);
  });
  teste::Tecla(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(sugeriu);
  ASSERT_TRUE(QTest::qWaitFor([&arquivo] { return QFileInfo(arquivo).isFile(); }, 5000));
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
  ASSERT_TRUE(pdftotext.waitForFinished(30000));
  EXPECT_TRUE(QString::fromUtf8(pdftotext.readAllStandardOutput()).contains(QStringLiteral("Total geral")));
  EXPECT_TRUE(janela.isVisible());  // saving leaves the preview open
}
