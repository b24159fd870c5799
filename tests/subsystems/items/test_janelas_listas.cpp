// Price lists out of the items list and prices back in, by keyboard alone.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTest>

#include "uBaseItens.h"
#include "uColunas.h"
#include "uComandosListaPrecos.h"
#include "uControllers.h"
#include "uGrade.h"
#include "uLeitorCsv.h"
#include "uTbPrIteList.h"
#include "uVisualizacaoLista.h"

namespace {

// Keys go to a window once it holds the focus, as a person's would. The offscreen platform gives a
// window back its activation after a dialog closed only when asked, as a desktop does by itself.
void EsperaFoco(QWidget* dialogo) {
  if (!dialogo->isActiveWindow() && !QApplication::activeModalWidget())
    QApplication::setActiveWindow(dialogo);
  ASSERT_TRUE(
      QTest::qWaitFor([dialogo] { return dialogo->isAncestorOf(QApplication::focusWidget()); }, 5000));
}

class JanelasListas : public BaseItens {
 protected:
  teste::TDiretorioTemporario Pasta;
  // the file dialogs open in the test's folder, where a person types a file's name
  void SetUp() override {
    BaseItens::SetUp();
    TComandosListaPrecos::PastaDosArquivos() = Pasta.Caminho();
  }

  // The file dialog that opens next takes `caminho` as typed into its name field, then Enter; the
  // message that follows (if any) is answered with Enter and its text kept in Mensagem.
  void AoPedirArquivo(const QString& caminho) {
    teste::QuandoModalAparecer([this, caminho](QWidget* dialogo) {
      ASSERT_NE(qobject_cast<QFileDialog*>(dialogo), nullptr) << dialogo->metaObject()->className();
      teste::QuandoModalAparecer([this](QWidget* mensagem) {
        EsperaFoco(mensagem);
        Mensagem.clear();
        const auto rotulos = mensagem->findChildren<QLabel*>();
        for (const QLabel* r : rotulos) Mensagem += r->text() + '\n';
        teste::Tecla(Qt::Key_Return);
      });
      EsperaFoco(dialogo);
      teste::Digita(caminho);
      teste::Tecla(Qt::Key_Return);
    });
  }
  QString Mensagem;
};

TEST_F(JanelasListas, ExportaOQueAGradeMostraEImprimeNaVisualizacao) {
  SelecionaTabela("00001");
  TfrmTbPrIteList lista;
  teste::EsperaAtivar(lista);
  EsperaFoco(&lista);
  const int linhas = lista.Grade()->model()->rowCount();
  ASSERT_GT(linhas, 0);

  const QString csv = Pasta.Arquivo("itens.csv");
  ASSERT_TRUE(QDir(Pasta.Caminho()).exists()) << Pasta.Caminho().toStdString();
  AoPedirArquivo("itens.csv");
  teste::Tecla(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(QFile::exists(csv));
  EXPECT_TRUE(Mensagem.contains(QStringLiteral("(%1 itens)").arg(linhas))) << Mensagem.toStdString();
  EXPECT_EQ(static_cast<int>(TLeitorCsv::DoArquivo(csv).Linhas().size()), linhas + 1);  // and the heading

  EsperaFoco(&lista);
  int paginas = 0;
  teste::QuandoModalAparecer([&paginas](QWidget* janela) {
    auto* visualizacao = qobject_cast<TVisualizacaoLista*>(janela);
    ASSERT_NE(visualizacao, nullptr) << janela->metaObject()->className();
    EsperaFoco(visualizacao);
    paginas = visualizacao->QuantidadePaginas();
    teste::Tecla(Qt::Key_PageDown);
    EXPECT_EQ(visualizacao->PaginaAtual(), std::min(2, paginas));
    teste::Tecla(Qt::Key_Escape);
  });
  teste::Tecla(Qt::Key_P, Qt::ControlModifier);
  EXPECT_GT(paginas, 0);
  EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(JanelasListas, ImportaPrecosConferidosEGravados) {
  const QString item = ItemAtivo("00001");
  SelecionaTabela("00001");
  TfrmTbPrIteList lista;
  teste::EsperaAtivar(lista);
  const QString csv = Pasta.Arquivo("precos.csv");
  {
    QFile arquivo(csv);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(
        ("Código;Descrição;Preço\r\n" + item + ";QUALQUER;1.234,50\r\nNAOEXISTE;X;1,00\r\n").toUtf8());
  }
  bool conferido = false;
  teste::QuandoModalAparecer([&](QWidget* dialogo) {
    ASSERT_NE(qobject_cast<QFileDialog*>(dialogo), nullptr);
    teste::QuandoModalAparecer([&](QWidget* importacao) {
      EXPECT_EQ(importacao->windowTitle(), "Importar preços - Tabela 00001");
      EsperaFoco(importacao);
      teste::Tecla(Qt::Key_G, Qt::AltModifier);  // nothing compared yet: nothing to write
      QTest::qWait(300);
      EXPECT_EQ(QApplication::activeModalWidget(), importacao);
      teste::Tecla(Qt::Key_F, Qt::AltModifier);
      const auto* resumo = importacao->findChild<QLabel*>("lbResumo");
      ASSERT_NE(resumo, nullptr);
      // a button's mnemonic clicks it a moment later, as its press shows on screen
      QTest::qWaitFor([resumo] { return resumo->text().startsWith("Alterados"); }, 2000);
      conferido = resumo->text().startsWith("Alterados: 1   Iguais: 0   Códigos fora da tabela: 1");
      EXPECT_TRUE(conferido) << resumo->text().toStdString();
      teste::QuandoModalAparecer([](QWidget* mensagem) {  // "1 preço gravado na tabela 00001."
        EsperaFoco(mensagem);
        teste::Tecla(Qt::Key_Return);
      });
      teste::Tecla(Qt::Key_G, Qt::AltModifier);
    });
    EsperaFoco(dialogo);
    teste::Digita("precos.csv");
    teste::Tecla(Qt::Key_Return);
  });
  EsperaFoco(&lista);
  teste::Tecla(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(conferido);
  EXPECT_EQ(Preco("00001", item), "1234.50");
  // the list shows the new price after the import
  TDadosMemoria& itens = *ControllerTBPRITE->daoTBPRITE->cdsTabela;
  ASSERT_TRUE(itens.Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, item));
  EXPECT_EQ(itens.CampoPorNome(Col::TBPRITE::Preco_Unitario.Propriedade).ComoMoeda(),
            *TMoeda::DeTexto(u"1234.50"));
}

}  // namespace
