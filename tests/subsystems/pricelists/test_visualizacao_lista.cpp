#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QProcess>
#include <QTest>

#include "uAmbienteTeste.h"
#include "uComandosListaPrecos.h"
#include "uListasExemplo.h"
#include "uMensagensTalmo.h"
#include "uVisualizacaoLista.h"

namespace {

QString TextoDoPdf(const QString& arquivo) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(30000)) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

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

TEST(VisualizacaoLista, CtrlSSalvaOPdfOndeSeDigitaEPerguntaAntesDeSubstituir) {
  teste::TDiretorioTemporario dir;
  const QString arquivo = dir.Arquivo(QStringLiteral("lista_cliente.pdf"));
  TComandosListaPrecos::PastaDosArquivos() = dir.Caminho();  // the dialog opens there
  TVisualizacaoLista janela(TListasExemplo::DuasMarcas());
  EXPECT_EQ(janela.NomeSugerido(), QStringLiteral("Tabela_00001.pdf"));
  Abre(janela);
  // the file name field offers the suggested name; the person types a path over it
  bool perguntou = false;
  const auto salvaComo = [&arquivo, perguntaFeita = &perguntou](bool substitui, QString* oferecido) {
    teste::QuandoModalAparecer([=](QWidget* modal) {
      (void)QTest::qWaitFor([modal] { return modal->isAncestorOf(teste::Focado()); }, 2000);
      if (qobject_cast<QFileDialog*>(modal)) *oferecido = teste::Focado()->property("text").toString();
      if (substitui)
        teste::QuandoModalAparecer([perguntaFeita](QWidget* pergunta) {
          (void)QTest::qWaitFor([pergunta] { return pergunta->isAncestorOf(teste::Focado()); }, 2000);
          *perguntaFeita = qobject_cast<TMensagens*>(pergunta) != nullptr;
          teste::Tecla(Qt::Key_Return);  // "Sim"
        });
      teste::Tecla(Qt::Key_A, Qt::ControlModifier);
      teste::Digita(QFileInfo(arquivo).fileName());
      teste::Tecla(Qt::Key_Return);
    });
    teste::Tecla(Qt::Key_S, Qt::ControlModifier);
  };
  QString oferecido;
  salvaComo(false, &oferecido);
  EXPECT_EQ(oferecido, QStringLiteral("Tabela_00001.pdf"));
  ASSERT_TRUE(QFileInfo(arquivo).isFile());
  EXPECT_TRUE(TextoDoPdf(arquivo).contains(QStringLiteral("Marca 01 - MARCA 01")));

  // in code order, over the same file: asked, answered "Sim", replaced; the preview active again as a
  // desktop makes it once the dialogs are gone
  QApplication::setActiveWindow(&janela);
  teste::Tecla(Qt::Key_O, Qt::AltModifier);
  teste::Tecla(Qt::Key_Down);
  ASSERT_EQ(janela.Ordem(), TOrdemLista::Codigo);
  salvaComo(true, &oferecido);
  EXPECT_TRUE(perguntou);
  const QString texto = TextoDoPdf(arquivo);
  EXPECT_TRUE(texto.contains(QStringLiteral("Total geral")));
  EXPECT_FALSE(texto.contains(QStringLiteral("Marca 01 - MARCA 01")));
  EXPECT_TRUE(janela.isVisible());  // saving leaves the preview open
}
