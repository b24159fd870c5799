/*
 * Checks TCopiaLinha, which copies the current row of an in-memory dataset into a model object by
 * matching each property to the field of the same name. A helper builds a one-row item dataset.
 * One test checks the copied text, money and date values and the properties that are kept. The
 * other checks that an object of a different class is refused with EModelo.
 */
#include <gtest/gtest.h>

#include "uColunas.h"
#include "uCopiaLinha.h"
#include "uDadosMemoria.h"
#include "uModelos.h"

namespace {

namespace I = Col::TBPRITE;

// A table item's record as the items dataset holds it, less the unit (a field the copy does not find).
void PreencheItem(TDadosMemoria& d) {
  d.AdicionaCampoTexto(I::Codigo_da_Tabela.Campo(), 5);
  d.AdicionaCampoTexto(I::Codigo_do_Item.Campo(), 10);
  d.AdicionaCampoTexto(I::Tipo_do_Item.Campo(), 2);
  d.AdicionaCampoTexto(I::Descricao_do_Item.Campo(), 60);
  d.AdicionaCampoReal(I::Preco_Unitario.Campo());
  d.AdicionaCampoData(I::Data_Ultimo_Reajuste.Campo());
  d.AdicionaCampoReal(I::Taxa_Ultimo_Reajuste.Campo());
  d.AdicionaCampoTexto(I::Em_Promocao.Campo(), 1);
  d.AdicionaCampoReal(I::Valor_Base.Campo());
  // CriaDados fixes the layout before Acrescenta opens the single row that Grava then stores.
  d.CriaDados();
  d.Acrescenta();
  d.CampoPorNome(I::Codigo_da_Tabela.Campo()).DefineTexto(QStringLiteral("00001"));
  d.CampoPorNome(I::Codigo_do_Item.Campo()).DefineTexto(QStringLiteral("A1"));
  d.CampoPorNome(I::Tipo_do_Item.Campo()).DefineTexto(QStringLiteral("PI"));
  d.CampoPorNome(I::Descricao_do_Item.Campo()).DefineTexto(QStringLiteral("CAMISA"));
  d.CampoPorNome(I::Preco_Unitario.Campo()).DefineMoeda(*TMoeda::DeTexto(u"12.3456"));
  d.CampoPorNome(I::Data_Ultimo_Reajuste.Campo())
      .DefineDataHora(*TDataHora::DeTextoIso(u"2024-01-31 10:00:00"));
  d.CampoPorNome(I::Taxa_Ultimo_Reajuste.Campo()).DefineMoeda(*TMoeda::DeTexto(u"2.5"));
  d.CampoPorNome(I::Em_Promocao.Campo()).DefineTexto(QStringLiteral("S"));
  d.CampoPorNome(I::Valor_Base.Campo()).DefineMoeda(*TMoeda::DeTexto(u"10"));
  d.Grava();
}

}  // namespace

// Every property takes its field; one left out and one without a field keep the object's value.
TEST(CopiaLinha, CadaPropriedadeDoCampoDeMesmoNome) {
  TDadosMemoria dados;
  PreencheItem(dados);
  TVEN_TBPRITE item;
  item.SetCodigo_da_Tabela(QStringLiteral("90000"));
  item.SetUnidade_Fiscal(QStringLiteral("UN"));
  // The list names the fields to leave out, so the table code keeps 90000. The fiscal unit has no
  // field in the dataset, so its UN stays as well.
  TCopiaLinha(dados, TVEN_TBPRITE::ClasseEstatica(), {I::Codigo_da_Tabela.Campo()}).Copia(item);
  EXPECT_EQ(item.Codigo_da_Tabela(), "90000");
  EXPECT_EQ(item.Unidade_Fiscal(), "UN");
  EXPECT_EQ(item.Codigo_do_Item(), "A1");
  EXPECT_EQ(item.Tipo_do_Item(), "PI");
  EXPECT_EQ(item.Descricao_do_Item(), "CAMISA");
  EXPECT_EQ(item.Preco_Unitario(), *TMoeda::DeTexto(u"12.3456"));
  EXPECT_EQ(item.Data_Ultimo_Reajuste(), *TDataHora::DeTextoIso(u"2024-01-31 10:00:00"));
  EXPECT_EQ(item.Taxa_Ultimo_Reajuste(), *TMoeda::DeTexto(u"2.5"));
  EXPECT_EQ(item.Em_Promocao(), "S");
  EXPECT_EQ(item.Valor_Base(), *TMoeda::DeTexto(u"10"));
}

TEST(CopiaLinha, ObjetoDeOutraClasseRecusado) {
  TDadosMemoria dados;
  PreencheItem(dados);
  TVEN_TBPRCAB cabecalho;
  // The copier is bound to the item class, so handing it a header object throws EModelo.
  EXPECT_THROW(TCopiaLinha(dados, TVEN_TBPRITE::ClasseEstatica()).Copia(cabecalho), EModelo);
}
