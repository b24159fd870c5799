#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>

#include "uAmbienteTeste.h"
#include "uEditorNumero.h"

namespace {

// A form with the number field first and another field after it, under the C locale of a fresh
// machine.
class EditorNumero : public ::testing::Test {
 protected:
  void SetUp() override {
    QLocale::setDefault(QLocale::c());
    auto* camadas = new QVBoxLayout(&janela);
    editor = new TEditorNumero(QStringLiteral(",0.00;-,0.00"), &janela);
    camadas->addWidget(editor);
    camadas->addWidget(new QLineEdit(&janela));
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  }
  void TearDown() override { QLocale::setDefault(QLocale::system()); }
  // Back into the field as a person does (Shift+Tab selects its text), types and leaves it.
  void DigitaESai(const QString& texto) {
    if (teste::Focado() != editor) teste::Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(teste::Focado(), editor);
    teste::Digita(texto);
    teste::Tecla(Qt::Key_Tab);
    ASSERT_NE(teste::Focado(), editor);
  }
  QWidget janela;
  TEditorNumero* editor = nullptr;
};

TEST_F(EditorNumero, VirgulaOuPontoSaoDecimaisEOQueNaoENumeroFicaMarcado) {
  EXPECT_EQ(editor->text(), "0");  // the field has the focus: the plain form
  struct Caso {
    const char* digitado;
    const char* valor;  // exact, "." as the point; nullptr: not a number
    const char* mostrado;
  };
  const Caso casos[] = {
      {"12,5", "12.5", "12,50"},
      {"12.5", "12.5", "12,50"},  // the keypad's decimal key on many keyboards
      {"1234,567", "1234.567", "1.234,57"},
      {"-0,125", "-0.125", "-0,12"},      // shown to two places, kept whole
      {"1.234,56", nullptr, "1,234,56"},  // "." is never grouping: two decimal separators
      {"abc", nullptr, "abc"},
      {"99", "99", "99,00"},
  };
  for (const Caso& c : casos) {
    DigitaESai(QString::fromLatin1(c.digitado));
    EXPECT_EQ(editor->text(), QString::fromLatin1(c.mostrado)) << c.digitado;
    if (c.valor) {
      EXPECT_EQ(editor->Valor(), TMoeda::DeTexto(QString::fromLatin1(c.valor))) << c.digitado;
      EXPECT_EQ(editor->Marca(), QString()) << c.digitado;
    } else {
      EXPECT_FALSE(editor->Valor()) << c.digitado;
      EXPECT_EQ(editor->Marca(), QStringLiteral("'%1' não é um número válido").arg(c.mostrado)) << c.digitado;
    }
  }
  // While typing the value shows plainly, without grouping.
  DigitaESai(QStringLiteral("1234,5"));
  teste::Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(editor->text(), "1234,5");
  EXPECT_EQ(editor->selectedText(), "1234,5");
  // The keypad's decimal key.
  teste::Digita(QStringLiteral("7"));
  teste::Tecla(Qt::Key_Period, Qt::KeypadModifier);
  teste::Digita(QStringLiteral("25"));
  teste::Tecla(Qt::Key_Tab);
  EXPECT_EQ(editor->Valor(), TMoeda::DeTexto(u"7.25"));
  EXPECT_EQ(editor->text(), "7,25");
}

}  // namespace
