#include <gtest/gtest.h>

#include <QDateTimeEdit>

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
  ASSERT_TRUE(vinculo.GravaEditores());
  EXPECT_EQ(dados.CampoPorNome("Data").ComoDataHora().ParaQDateTime(), comHora);
  editor.setDate(QDate(2026, 3, 2));
  ASSERT_TRUE(vinculo.GravaEditores());
  EXPECT_EQ(dados.CampoPorNome("Data").ComoDataHora().ParaQDateTime(), QDateTime(QDate(2026, 3, 2), QTime()));
}

}  // namespace
