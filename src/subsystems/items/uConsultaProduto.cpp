/*
 * Builds the product lookup window and fills its grid with the stock-item columns, each with its
 * caption and minimum width, then gives the conversion factor a five-decimal display.
 */
#include "uConsultaProduto.h"

#include "uColunas.h"
#include "uColunasGrade.h"
#include "uDadosMemoria.h"
#include "uGrade.h"

TfrmConsultaProduto::TfrmConsultaProduto(QWidget* pai) : TJanelaBasePesquisa(pai) {
  setObjectName(QStringLiteral("frmConsultaProduto"));
  setWindowTitle(QStringLiteral("Consulta de Produtos"));
  resize(753, 441);
}

void TfrmConsultaProduto::MostraItens(TDadosMemoria* itensEstoque) {
  // The array is static, so it is built once and reused by every call.
  static const TColunaGrade colunas[] = {
      {Col::ITENS::Codigo_do_Item.Propriedade, "Código do Item", 80},
      {Col::ITENS::Descricao_do_Item.Propriedade, "Descrição do Item", 250},
      {Col::ITENS::Unidade_Fiscal.Propriedade, "UF", 35},
      {Col::ITENS::Unidade_Interna.Propriedade, "UI", 35},
      {Col::ITENS::Fator_de_Conversao.Propriedade, "Ft de Conversão", 100},
      {Col::ITENS::Tipo_do_Item.Propriedade, "T", 25},
      {Col::ITENS::Codigo_da_Familia.Propriedade, "Família", 50},
      {Col::ITENS::Codigo_do_Grupo.Propriedade, "Grupo", 50},
      {Col::ITENS::Codigo_da_Marca.Propriedade, "Marca", 50},
      {Col::ITENS::Codigo_da_Cor_Tecido.Propriedade, "Cor", 50}};
  // When MostraNaGrade returns false, the grid is left without the amount format.
  if (!MostraNaGrade(itensEstoque, colunas, Col::ITENS::Codigo_do_Item.Campo())) return;
  // Five decimals with thousands separators; negative values appear in parentheses.
  FormataColunasGrade(*Grade(), *itensEstoque,
                      {{Col::ITENS::Fator_de_Conversao.Propriedade, ",0.00000;(,0.00000)"}});
}
