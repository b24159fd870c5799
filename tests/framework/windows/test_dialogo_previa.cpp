// The preview dialog of a whole-table run: its texts in Brazilian form and its keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "uAmbienteTeste.h"
#include "uDialogoPrevia.h"

namespace {

// The parsed optional is dereferenced unchecked, so every literal passed here must be a valid
// amount.
TMoeda M(const char* texto) { return *TMoeda::DeTexto(QString::fromLatin1(texto)); }

// 20,018 rows of two tables: a rise, a fall to four places, an insertion and a deletion.
TResumoPrevia Resumo() {
  TResumoPrevia r;
  r.Alteradas = 2;
  r.Incluidas = 1;
  r.Excluidas = 1;
  r.Inalteradas = 20014;
  r.SomaAntes = M("1234567.89");
  r.SomaDepois = M("1234600.1234");
  r.Listas = 2;
  // Each row holds the item code, the price before, the price after and the table code. nullopt
  // before marks an insertion, and nullopt after marks a deletion.
  const TLinhaPrevia alta{"0000000001", M("10"), M("11.5"), "00002"};
  const TLinhaPrevia baixa{"0000000002", M("2000"), M("1999.9875"), "00002"};
  const TLinhaPrevia nova{"0000000003", std::nullopt, M("5"), "00003"};
  const TLinhaPrevia velha{"0000000004", M("7.25"), std::nullopt, "00003"};
  r.Primeiras = {alta, baixa, nova, velha};
  // Insertion +5,00 outranks +1,50 among the rises, and deletion −7,25 outranks −0,0125 among the
  // falls.
  r.MaioresAltas = {nova, alta};
  r.MaioresBaixas = {velha, baixa};
  return r;
}

}  // namespace

TEST(DialogoPrevia, TotaisELinhasEmFormaBrasileira) {
  TDialogoPrevia d("Aplicar Todos", "Tabela: 00001", Resumo());
  EXPECT_EQ(d.windowTitle(), "Prévia - Aplicar Todos");
  // Counts group thousands with a dot, so 20014 becomes 20.014. Amounts show at least two decimals
  // and keep a fourth place when the value has one, as in 1.234.600,1234.
  EXPECT_EQ(d.Totais(),
            QStringList({"Preços alterados: 2", "Itens incluídos: 1", "Itens excluídos: 1",
                         "Sem alteração: 20.014", "Soma dos preços: 1.234.567,89 → 1.234.600,1234"}));
  // With two lists each row begins with its table code. The difference is after minus before, and
  // a missing side shows as a dash and counts as zero.
  EXPECT_EQ(
      d.Linhas("Primeiras"),
      QStringList({"00002|0000000001|10,00 → 11,50|+1,50", "00002|0000000002|2.000,00 → 1.999,9875|-0,0125",
                   "00003|0000000003|— → 5,00|+5,00", "00003|0000000004|7,25 → —|-7,25"}));
  EXPECT_EQ(d.Linhas("Altas").size(), 2);
  EXPECT_EQ(d.Linhas("Baixas").front(), "00003|0000000004|7,25 → —|-7,25");
  EXPECT_EQ(d.findChild<QLabel*>("lblNada"), nullptr);
}

TEST(DialogoPrevia, UmaListaSemTabelaENadaAMudarDitoAssim) {
  TResumoPrevia r;
  r.Inalteradas = 3;
  // No changed, added or removed rows with equal sums is the case that builds the notice label
  // instead of the tabs.
  r.SomaAntes = r.SomaDepois = M("30");
  TDialogoPrevia d("Novos Itens", "Tabela: 00001", r);
  d.show();
  const QLabel* nada = d.findChild<QLabel*>("lblNada");
  ASSERT_NE(nada, nullptr);
  EXPECT_EQ(nada->text(), "Nenhum preço será alterado.");
  // The earlier show() is what lets isVisible report true, because a child of a hidden window is
  // never visible.
  EXPECT_TRUE(nada->isVisible());
  EXPECT_FALSE(d.findChild<QTabWidget*>("tabPrevia")->isVisible());
  EXPECT_TRUE(d.Totais().contains("Soma dos preços: 30,00 → 30,00"));
  TResumoPrevia uma = Resumo();
  uma.Listas = 1;
  // With Listas at 1, each row drops its leading table column.
  EXPECT_EQ(TDialogoPrevia("Reajuste", "", uma).Linhas("Primeiras").front(),
            "0000000001|10,00 → 11,50|+1,50");
}

// Opened, the focus is on Confirmar: Enter confirms; Esc and Alt+V go back; Alt+C confirms from
// wherever the focus is.
TEST(DialogoPrevia, TeclasConfirmamOuVoltam) {
  const struct {
    int tecla;
    Qt::KeyboardModifiers modificadores;
    int resultado;
  } casos[] = {{Qt::Key_Return, Qt::NoModifier, QDialog::Accepted},
               {Qt::Key_Escape, Qt::NoModifier, QDialog::Rejected},
               {Qt::Key_V, Qt::AltModifier, QDialog::Rejected},
               {Qt::Key_C, Qt::AltModifier, QDialog::Accepted}};
  for (const auto& c : casos) {
    // Every case shares one body, so the key code is attached to any failure.
    SCOPED_TRACE(c.tecla);
    TDialogoPrevia d("Reajuste", "Tabela: 00001", Resumo());
    bool focoNoConfirmar = false;
    // The callback records whether Confirmar holds focus once the dialog is up inside exec.
    teste::RespondeComTecla(c.tecla, c.modificadores, [&](QWidget*) {
      focoNoConfirmar = teste::Focado() == d.BotaoConfirmar();
      if (c.modificadores) teste::Tecla(Qt::Key_Tab);  // the letter works away from the button too
    });
    EXPECT_EQ(d.exec(), c.resultado);
    // exec returns only after the key has closed the dialog with the expected result.
    EXPECT_TRUE(focoNoConfirmar);
  }
}
