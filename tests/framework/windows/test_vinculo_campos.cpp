#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QTest>

#include "uAmbienteTeste.h"
#include "uDadosMemoria.h"
#include "uVinculoCampos.h"

namespace {

// A date field shown without its time: leaving it unchanged keeps the time of day the record
// holds; a new day typed replaces the date.
TEST(VinculoCampos, DataSemHoraMantemAHoraDoRegistro) {
  TDadosMemoria dados;
  dados.AdicionaCampoData("Data");
  dados.CriaDados();
  dados.Acrescenta();
  const QDateTime comHora(QDate(2026, 3, 1), QTime(10, 11, 12));
  dados.CampoPorNome("Data").DefineDataHora(TDataHora::DeQDateTime(comHora));
  dados.Grava();
  QDateEdit editor;
  editor.setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  TVinculoCampos vinculo;
  vinculo.Liga(&editor, QStringLiteral("Data"));
  vinculo.DefineDados(&dados);
  dados.Edita();
  editor.show();
  ASSERT_TRUE(vinculo.GravaEditores());  // as a save hands every editor over
  EXPECT_EQ(dados.CampoPorNome("Data").ComoDataHora().ParaQDateTime(), comHora);
  editor.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  editor.setFocus(Qt::TabFocusReason);
  teste::Tecla(Qt::Key_Home);  // the day section
  teste::Tecla(Qt::Key_Up);    // one day later
  ASSERT_TRUE(vinculo.GravaEditores());
  EXPECT_EQ(dados.CampoPorNome("Data").ComoDataHora().ParaQDateTime(), QDateTime(QDate(2026, 3, 2), QTime()));
}

}  // namespace
