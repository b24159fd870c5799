/*
 * Checks a combo box helper that fills a QComboBox and keeps a parallel list of codes, Values,
 * which Value and IndexItem read at the widget's current row. Loaders add entries to what is
 * already there, so each case calls Limpar first.
 */
#include <QComboBox>
#include <QDate>

#include "uComboBoxTalmo.h"
#include "uTesteComBase.h"

namespace {

// The demo data tree and a session of the persistence layer on it.
class ComboBoxTalmo : public TesteComDemo {
 protected:
  QComboBox FLista;
  TComboBoxTalmo FCombo{&FLista};
};

}  // namespace

TEST_F(ComboBoxTalmo, CadastrosComEntradaTodasECodigoDeCadaUma) {
  struct TCaso {
    void (TComboBoxTalmo::*carrega)(const QString&, bool);
    const char* todos;
  };
  const TCaso casos[] = {{&TComboBoxTalmo::CarregaTpItem, ""},
                         {&TComboBoxTalmo::CarregaMarcas, ""},
                         {&TComboBoxTalmo::CarregaFamilia, "%"},
                         {&TComboBoxTalmo::CarregaGrupos, ""},
                         {&TComboBoxTalmo::CarregaCores, ""}};
  for (const TCaso& c : casos) {
    FCombo.Limpar();
    (FCombo.*c.carrega)("Todas", true);
    ASSERT_GT(FLista.count(), 1);
    EXPECT_EQ(FLista.count(), FCombo.Values().size());
    EXPECT_EQ(FLista.itemText(0), "Todas");
    EXPECT_EQ(FCombo.IndexItem(), 0);
    EXPECT_EQ(FCombo.Value(), QString::fromLatin1(c.todos));
    // Each entry's text begins with its code, so the first word of row 1 equals the code stored
    // for that row.
    EXPECT_EQ(FLista.itemText(1).section(' ', 0, 0), FCombo.Values()[1]);
    // a code as ItemPadrao selects its entry; twice without Limpar lists everything twice
    const QString segundo = FCombo.Values()[1];
    const int quantos = FLista.count();
    (FCombo.*c.carrega)(segundo, false);
    // With the flag false, the second load adds one row per code and no leading entry. For
    // example, 6 rows become 2·6−1 = 11.
    EXPECT_EQ(FLista.count(), 2 * quantos - 1);
    EXPECT_EQ(FCombo.Value(), segundo);
  }
}

TEST_F(ComboBoxTalmo, CodigoInexistenteNaoSelecionaNada) {
  FCombo.CarregaFamilia("ZZZ", false);
  EXPECT_EQ(FCombo.IndexItem(), -1);
  EXPECT_EQ(FCombo.Value(), "");
}

TEST_F(ComboBoxTalmo, MesesEAnos) {
  FCombo.CarregaMes("Atual", "", true);
  EXPECT_EQ(FLista.count(), 13);
  EXPECT_EQ(FCombo.Value(), QStringLiteral("%1").arg(QDate::currentDate().month(), 2, 10, QLatin1Char('0')));
  FCombo.Limpar();
  FCombo.CarregaAno("Atual", "", false);
  // The current year and the thirty years before it give 31 rows, so the last code is the year
  // minus 30.
  EXPECT_EQ(FLista.count(), 31);
  EXPECT_EQ(FCombo.Value(), QString::number(QDate::currentDate().year()));
  EXPECT_EQ(FCombo.Values().last(), QString::number(QDate::currentDate().year() - 30));
  FCombo.Limpar();
  FCombo.CarregaMes("", "", false);
  EXPECT_EQ(FLista.itemText(0), "Janeiro");
  EXPECT_EQ(FCombo.Value(), "01");
}
