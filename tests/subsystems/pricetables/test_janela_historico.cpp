#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "uBasePrecos.h"
#include "uDesfazExecucao.h"
#include "uGrade.h"
#include "uJanelaHistorico.h"

namespace {

using teste::Digita;
using teste::Tecla;

// The history window over runs on table "90000", used by keys.
class JanelaHistorico : public BasePrecos {
 protected:
  static void Reajusta(const char* percentual) { ASSERT_TRUE(Reajusta90000(percentual)); }
  void Abre() {
    FJanela = std::make_unique<TJanelaHistorico>();
    FJanela->show();
    QApplication::setActiveWindow(FJanela.get());
    ASSERT_TRUE(QTest::qWaitFor([this] { return FJanela->isAncestorOf(QApplication::focusWidget()); }));
  }
  QTableWidget& Linhas() const { return *FJanela->findChild<QTableWidget*>("grdLinhas"); }
  TGrade& Execucoes() const { return *FJanela->findChild<TGrade*>("grdExecucoes"); }
  QString Celula(int linha, int coluna) const { return Linhas().item(linha, coluna)->text(); }
  // Answers the next question or warning by its keys, keeping its text.
  void Responde(int tecla, QString* texto = nullptr) {
    teste::QuandoModalAparecer([tecla, texto](QWidget* modal) {
      if (texto)
        if (auto* rotulo = modal->findChild<QLabel*>("lbl_Texto_Mensagem")) *texto = rotulo->text();
      // the keys go where the focus is: into the dialog once it has it
      QApplication::setActiveWindow(modal);
      EXPECT_TRUE(QTest::qWaitFor([modal] { return modal->isAncestorOf(QApplication::focusWidget()); }));
      Tecla(tecla, tecla == Qt::Key_Return ? Qt::NoModifier : Qt::AltModifier);
    });
  }
  // Alt+D, the question answered with `tecla`; returns its text once the dialog is gone.
  QString DesfazPorTeclado(int tecla) {
    QString pergunta;
    Responde(tecla, &pergunta);
    Tecla(Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&pergunta] { return !pergunta.isEmpty(); }, 5000));
    EsperaSemModal();
    return pergunta;
  }
  void EsperaSemModal() {
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 3000));
    QApplication::setActiveWindow(FJanela.get());
  }

  std::unique_ptr<TJanelaHistorico> FJanela;
};

TEST_F(JanelaHistorico, MostraAsLinhasDaExecucaoEDesfazPeloTeclado) {
  const QString antes = Conteudo("90000");
  Reajusta("10");
  Abre();
  // the newest run is current, its rows below, before -> after in Brazilian form
  ASSERT_EQ(Linhas().rowCount(), 4);
  EXPECT_EQ(Celula(0, 1), "90000 / T000000001");
  EXPECT_EQ(Celula(0, 2), "12,34");
  EXPECT_EQ(Celula(0, 3), "13,57");

  const QString pergunta = DesfazPorTeclado(Qt::Key_N);  // "Não": nothing happens
  EXPECT_TRUE(pergunta.startsWith("Desfazer a execução")) << pergunta.toStdString();
  EXPECT_NE(Conteudo("90000"), antes);

  DesfazPorTeclado(Qt::Key_S);
  ASSERT_TRUE(QTest::qWaitFor([this] { return FJanela->Desfez(); }, 3000));
  EXPECT_EQ(Conteudo("90000"), antes);
  // the undo is the newest run now; the adjustment says who undid it
  EXPECT_EQ(Execucoes().Modelo()->index(0, 2).data().toString(), "Desfazer");
  EXPECT_TRUE(Execucoes().Modelo()->index(1, 9).data().toString().startsWith("desfeita pela"));
}

TEST_F(JanelaHistorico, ConflitoListaAsLinhasENaoDesfaz) {
  Reajusta("10");
  Base().Executa(
      "UPDATE TBPRITE SET \"Preco Unitario\" = 1 WHERE \"Codigo da Tabela\" = '90000' AND \"Codigo do Item\" "
      "= "
      "'T000000005'");
  const QString editado = Conteudo("90000");
  Abre();
  // "Sim" to the question, then the warning with the changed row, closed with Enter
  QString aviso;
  teste::QuandoModalAparecer([this, &aviso](QWidget* pergunta) {
    QApplication::setActiveWindow(pergunta);
    EXPECT_TRUE(QTest::qWaitFor([pergunta] { return pergunta->isAncestorOf(QApplication::focusWidget()); }));
    Responde(Qt::Key_Return, &aviso);
    Tecla(Qt::Key_S, Qt::AltModifier);
  });
  Tecla(Qt::Key_D, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&aviso] { return !aviso.isEmpty(); }, 5000));
  EsperaSemModal();
  EXPECT_TRUE(aviso.contains("1 linha(s) foram alteradas depois dela")) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains("Item da tabela 90000 / T000000005")) << aviso.toStdString();
  EXPECT_EQ(Conteudo("90000"), editado);
  EXPECT_FALSE(FJanela->Desfez());
}

TEST_F(JanelaHistorico, FiltroDaGradeEscolheAsExecucoes) {
  Reajusta("10");
  Reajusta("5");
  Abre();
  ASSERT_EQ(Execucoes().Total(), 2);
  Tecla(Qt::Key_F, Qt::ControlModifier);  // the number's filter cell, then date, type, description
  for (int i = 0; i < 3; ++i) Tecla(Qt::Key_Tab);
  Digita("5%");
  EXPECT_TRUE(QTest::qWaitFor([this] { return Execucoes().Total() == 1; }, 2000));
  EXPECT_EQ(Execucoes().Modelo()->index(Execucoes().LinhaAtual(), 3).data().toString(),
            "Reajuste de 5% na tabela 90000");
}

}  // namespace
