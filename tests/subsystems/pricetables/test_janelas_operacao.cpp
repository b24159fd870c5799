/*
 * Tests the copy, adjustment and filtered adjustment dialogs against table 90000 from the
 * BasePrecos store. Each dialog is opened modally through Abre, which first registers a handler
 * for the next modal window and then calls AbreModal. The handler waits until the dialog is ready,
 * runs the test's own steps on it, and cancels it if those steps left it open. The outcome is then
 * checked in the store through Conteudo and Item, the latter giving price|base|rate|date of one
 * item.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "uBasePrecos.h"
#include "uClassesUtil.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uEditorNumero.h"
#include "uEscolhaArredondamento.h"
#include "uJanelas.h"
#include "uMarcasCampos.h"
#include "uPreferencias.h"
#include "uTbPrCabCopiaTabela.h"
#include "uTbPrCabReajuste.h"
#include "uTbPrCabReajusteII.h"

namespace {

// Opens the dialog through AbreModal and lets `usuario` work on it once it is shown.
template <class T>
bool Abre(const std::function<void(T&)>& usuario) {
  // The handler is registered before AbreModal runs, because AbreModal does not return until the
  // dialog closes; the test's steps can only run from inside this callback.
  teste::QuandoModalAparecer([usuario](QWidget* janela) {
    auto* dialogo = qobject_cast<T*>(janela);
    ASSERT_NE(dialogo, nullptr);
    // Waits up to 10 s until the dialog reports it is activated and no longer busy, so its lists
    // and editors are filled before `usuario` touches them.
    ASSERT_TRUE(QTest::qWaitFor([dialogo] { return dialogo->Ativada() && !dialogo->EmEspera(); }, 10000));
    usuario(*dialogo);
    // Steps that leave the dialog open still let AbreModal return: cancelling makes Ok() false,
    // which the caller can check.
    if (dialogo->isVisible()) dialogo->FechaCancelar();
  });
  return AbreModal<T>().Ok();
}

using JanelasOperacao = BasePrecos;

}  // namespace

TEST_F(JanelasOperacao, CopiaRecusaCodigoExistenteEDepoisCopia) {
  // Taken before the copy, so the new table 90009 can be compared against it item for item.
  const QString origem = Conteudo("90000");
  EXPECT_TRUE(Abre<TfrmTbPrCabCopiaTabela>([&](TfrmTbPrCabCopiaTabela& d) {
    EXPECT_EQ(d.windowTitle(), "Copiar tabela");
    EXPECT_EQ(d.TextoTabela()->text(), "90000 - TABELA DE TESTE");
    // First attempt: code 00001 already exists and the description is empty, so both are marked
    // and the dialog stays open; Base().Mensagens lists the description's message before the
    // code's.
    d.edtTabela->setText("00001");
    d.BotaoOk()->click();
    ASSERT_NE(d.Valida(), nullptr);
    EXPECT_EQ(d.Valida()->Marcas().Mensagem(d.edtTabela), "Código já cadastrado no sistema");
    EXPECT_EQ(d.Valida()->Marcas().Mensagem(d.edtDescricao), "Informe a descrição da tabela");
    EXPECT_EQ(Base().Mensagens,
              QStringList({"Informe a descrição da tabela", "Código já cadastrado no sistema"}));
    EXPECT_TRUE(d.isVisible());
    d.edtTabela->setText("90009");
    d.edtDescricao->setText("NOVA");
    // Registered before the click, because the click brings up the preview, which Enter confirms.
    teste::RespondeComTecla(Qt::Key_Return);  // the preview: "Confirmar"
    d.BotaoOk()->click();
  }));
  EXPECT_EQ(Conteudo("90009"), origem);
  // The copy leaves the list's current row on the source table, not on the new one.
  EXPECT_EQ(ControllerTBPRCAB->daoTBPRCAB->cdsTabela->CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Propriedade)
                .ComoTexto(),
            "90000");
}

TEST_F(JanelasOperacao, ReajusteRecusaZeroEDepoisReajusta) {
  EXPECT_TRUE(Abre<TfrmTbPrCabReajuste>([&](TfrmTbPrCabReajuste& d) {
    EXPECT_EQ(d.windowTitle(), "Reajuste Itens/Tabela");
    // Ok with no percentage typed is refused with the zero mark, and the dialog stays open.
    d.BotaoOk()->click();
    EXPECT_EQ(d.Valida()->Marcas().Mensagem(d.edtPercentual),
              "O percentual de reajuste não pode ser 0(Zero)");
    EXPECT_TRUE(d.isVisible());
    teste::DigitaNoCampo(d.edtPercentual, "10");
    teste::RespondeComTecla(Qt::Key_Return);
    d.BotaoOk()->click();
    EXPECT_EQ(d.TextoPainel(0), "Tabela reajustada...");
  }));
  // 12.34 + 10 % = 13.574, stored as 13.57; the base goes from 10 to 11, and the rate is 10.
  EXPECT_TRUE(Item("90000", "T000000001").startsWith("13.5700|11.0000|10.0000|"))
      << Item("90000", "T000000001").toStdString();
}

// On a fresh machine (C locale) the percentage is still read the Brazilian way, "." taken as the
// decimal separator; what is not a number is marked and nothing is adjusted.
TEST_F(JanelasOperacao, PercentualDigitadoEmFormaBrasileira) {
  // The C locale becomes the default for the dialogs built below; it is set back to the system
  // locale after the loop.
  QLocale::setDefault(QLocale::c());
  struct Caso {
    const char* digitado;
    const char* item;  // price|base|rate| of T000000001 afterwards; nullptr: refused
    const char* marca;
  };
  const Caso casos[] = {
      {"1.234,5", nullptr, "'1,234,5' não é um número válido"},
      {"dez", nullptr, "'dez' não é um número válido"},
      {"12,5", "13.8800|11.2500|12.5000|", ""},  // 12.34 + 1.5425 -> 13.88; 10 + 1.25
      {"2.5", "14.2300|11.5300|2.5000|", ""},    // 13.88 + 0.347 -> 14.23; 11.25 + 0.28125 -> 11.53
  };
  for (const Caso& c : casos) {
    const QString antes = Item("90000", "T000000001");
    QString marca, mostrado;
    const bool ok = Abre<TfrmTbPrCabReajuste>([&](TfrmTbPrCabReajuste& d) {
      // Tabs at most ten times until the percentage editor has the focus, as a user would reach
      // it.
      for (int i = 0; i < 10 && teste::Focado() != d.edtPercentual; ++i) teste::Tecla(Qt::Key_Tab);
      ASSERT_EQ(teste::Focado(), d.edtPercentual);
      teste::Digita(QString::fromUtf8(c.digitado));
      // Only a valid number brings up a preview; a refused entry gets no handler, so nothing
      // answers a dialog that never comes.
      if (c.item) teste::RespondeComTecla(Qt::Key_Return);  // a number: its preview comes
      QTest::mouseClick(d.BotaoOk(), Qt::LeftButton);
      marca = d.edtPercentual->Marca();
      mostrado = d.edtPercentual->text();
    });
    EXPECT_EQ(ok, c.item != nullptr) << c.digitado;
    EXPECT_EQ(marca, QString::fromUtf8(c.marca)) << c.digitado;
    if (c.item) {
      EXPECT_TRUE(Item("90000", "T000000001").startsWith(QString::fromLatin1(c.item)))
          << c.digitado << ": " << Item("90000", "T000000001").toStdString();
      // The editor shows the value with ',' and two decimal places, e.g. "12,5" as "12,50" and
      // "2.5" as "2,50".
      EXPECT_EQ(mostrado, QString::fromLatin1(c.digitado).replace(u'.', u',') + "0") << "shown to two places";
    } else {
      EXPECT_EQ(Item("90000", "T000000001"), antes) << c.digitado;
    }
  }
  QLocale::setDefault(QLocale::system());
}

TEST_F(JanelasOperacao, ReajusteComFiltroDeFamiliaNaDataEscolhida) {
  EXPECT_TRUE(Abre<TfrmTbprCabReajusteII>([&](TfrmTbprCabReajusteII& d) {
    EXPECT_EQ(d.windowTitle(), "Reajuste com filtro");
    for (QComboBox* lista : {d.cxcbTpItem, d.cxcbMarcas, d.cxcbFamilia, d.cxcbGrupos, d.cxcbCores})
      EXPECT_EQ(lista->currentText(), "Todas") << lista->objectName().toStdString();
    // Only the F1 family is chosen; the other filters stay "Todas", and index 0 is taken to be
    // "Todas", hence the check that a real entry was found.
    d.cxcbFamilia->setCurrentIndex(d.cxcbFamilia->findText("F1 FAMILIA UM"));
    ASSERT_GT(d.cxcbFamilia->currentIndex(), 0);
    d.edtData->setDate(QDate(2026, 3, 1));
    EXPECT_EQ(d.edtData->text(), "01/03/2026");
    teste::DigitaNoCampo(d.edtPercentual, "10");
    teste::RespondeComTecla(Qt::Key_Return);
    d.BotaoOk()->click();
  }));
  // family F1 only: items 1 to 3 (the zero price stays), at midnight of the chosen day
  EXPECT_EQ(Item("90000", "T000000003"), "-11.0000|3.0000|10.0000|2026-03-01 00:00:00");
  EXPECT_EQ(Item("90000", "T000000001"), "13.5700|10.0000|10.0000|2026-03-01 00:00:00");
  // Item 5 lies outside family F1, so its price, base, rate and 2020 date stay as they were.
  EXPECT_TRUE(Item("90000", "T000000005").startsWith("8.0000|4.0000|2.5000|2020"))
      << Item("90000", "T000000005").toStdString();
}

// The rounding chosen by keyboard in the adjustment dialog applies to the new price (12,34 + 7 % =
// 13,20, to the next multiple of 0,50: 13,50), the base value keeps the plain rule, and the next
// opening shows the same choice.
TEST_F(JanelasOperacao, ArredondamentoEscolhidoPeloTecladoELembrado) {
  // The preferences go to a file under the test's root, so the chosen rounding survives into the
  // second opening; the file is cleared at the end.
  TPreferencias::DefineArquivo(Base().Raiz() + "/preferencias.ini");
  const bool ok = Abre<TfrmTbPrCabReajuste>([&](TfrmTbPrCabReajuste& d) {
    ASSERT_EQ(teste::Focado(), d.edtPercentual);
    teste::Digita("7");
    teste::Tecla(Qt::Key_Tab);
    ASSERT_EQ(teste::Focado(), d.edtArredondamento->cbModo);
    teste::Tecla(Qt::Key_Down);  // "Múltiplo de"
    teste::Tecla(Qt::Key_Tab);
    teste::Tecla(Qt::Key_Down);  // 0,05 -> 0,10
    teste::Tecla(Qt::Key_Down);  // 0,50
    teste::Tecla(Qt::Key_Tab);
    teste::Tecla(Qt::Key_Down);  // "mais próximo" -> "para cima"
    teste::Tecla(Qt::Key_Tab);
    ASSERT_EQ(teste::Focado(), d.BotaoOk());
    // The preview's answer is registered before Enter on the focused Ok button brings the preview
    // up.
    teste::RespondeComTecla(Qt::Key_Return);
    teste::Tecla(Qt::Key_Return);
  });
  EXPECT_TRUE(ok);
  // 12.34 × 1.07 = 13.2038, raised to the next multiple of 0.50, 13.50; the base 10 × 1.07 = 10.70
  // keeps the plain rounding.
  EXPECT_TRUE(Item("90000", "T000000001").startsWith("13.5000|10.7000|7.0000|"))
      << Item("90000", "T000000001").toStdString();
  // This second opening only reads the editor's state; Abre then cancels the dialog, so nothing is
  // adjusted again.
  Abre<TfrmTbPrCabReajuste>([](TfrmTbPrCabReajuste& d) {
    EXPECT_EQ(d.edtArredondamento->Politica().Descricao(), "Múltiplo de 0,50 para cima");
    EXPECT_EQ(d.edtArredondamento->cbValor->currentText(), "0,50");
  });
  TPreferencias::DefineArquivo(QString());
}
