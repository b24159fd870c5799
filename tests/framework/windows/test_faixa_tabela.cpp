/*
 * Fills an in-memory table with two price tables and puts the strip on a list window. It then
 * checks that Mostra shows the current record, 00002 after the loop, in read-only fields placed
 * above the grid in the same container.
 */
#include <gtest/gtest.h>

#include <QLayout>
#include <QLineEdit>

#include "uDadosMemoria.h"
#include "uFaixaTabela.h"
#include "uGrade.h"
#include "uJanelaBaseLista.h"

// The strip shows the current price table above the list's grid and stays out of the tab order.
TEST(FaixaTabela, MostraATabelaAtualAcimaDaGrade) {
  TDadosMemoria tabelas;
  tabelas.AdicionaCampoTexto("Codigo_da_Tabela", 5);
  tabelas.AdicionaCampoTexto("Descricao_da_Tabela", 70);
  tabelas.AdicionaCampoTexto("Ativa", 1);
  tabelas.CriaDados();
  for (const char* codigo : {"00001", "00002"}) {
    tabelas.Acrescenta();
    tabelas.CampoPorNome("Codigo_da_Tabela").DefineTexto(codigo);
    tabelas.CampoPorNome("Descricao_da_Tabela").DefineTexto(QStringLiteral("TABELA ") + codigo);
    tabelas.CampoPorNome("Ativa").DefineTexto("S");
    tabelas.Grava();
  }
  TJanelaBaseLista janela;
  auto* faixa = new TFaixaTabela(&janela);
  janela.DefineFaixa(faixa);
  faixa->Mostra(tabelas);
  EXPECT_EQ(faixa->Codigo()->text(), "00002");
  EXPECT_EQ(faixa->Descricao()->text(), "TABELA 00002");
  EXPECT_EQ(faixa->Ativa()->text(), "S");
  EXPECT_EQ(faixa->parentWidget(), janela.Grade()->parentWidget());
  const QLayout* camadas = janela.Grade()->parentWidget()->layout();
  // In the shared layout a lower index means higher on screen, so the strip must come before the
  // grid.
  EXPECT_LT(camadas->indexOf(faixa), camadas->indexOf(janela.Grade()));
  for (QLineEdit* campo : {faixa->Codigo(), faixa->Descricao(), faixa->Ativa()}) {
    EXPECT_TRUE(campo->isReadOnly());
    EXPECT_FALSE(janela.ParadasTabulacao().contains(campo));
  }
}
