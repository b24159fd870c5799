/*
 * Lookup window over the register of payment conditions. The opener builds it and fills its grid
 * with MostraCondicoes, and after an Ok it reads the picked code that the base search window
 * keeps.
 */
#include "uConsultaCondPgto.h"

#include "uColunas.h"
#include "uColunasGrade.h"
#include "uDadosMemoria.h"
#include "uGrade.h"

TfrmConsultaCondPgto::TfrmConsultaCondPgto(QWidget* pai) : TJanelaBasePesquisa(pai) {
  setObjectName(QStringLiteral("frmConsultaCondPgto"));
  setWindowTitle(QStringLiteral("Consulta de Condição de pagamento"));
  resize(753, 441);
}

void TfrmConsultaCondPgto::MostraCondicoes(TDadosMemoria* condicoes) {
  // The array is static, so the column list is built once and shared by every lookup opened.
  static const TColunaGrade colunas[] = {
      {Col::CONDPGTO::Condicao_de_Pagamento.Propriedade, "Código", 40},
      {Col::CONDPGTO::Descricao_CondPagto.Propriedade, "Descrição", 250},
      {Col::CONDPGTO::Numero_de_Parcelas.Propriedade, "Parcelas", 50},
      {Col::CONDPGTO::Tipo_de_Pagamento.Propriedade, "Tp. Pagto", 55},
      {Col::CONDPGTO::Composicao_de_Dias.Propriedade, "Composição de dias", 200},
      {Col::CONDPGTO::Taxa_Financeira.Propriedade, "% Financeira", 70},
      {Col::CONDPGTO::Taxa_Desconto.Propriedade, "% Desconto", 70}};
  // When the grid was not filled, nothing is formatted.
  if (!MostraNaGrade(condicoes, colunas, Col::CONDPGTO::Condicao_de_Pagamento.Campo())) return;
  // Both rates take the two-decimal mask, which has a separate section for negative values.
  FormataColunasGrade(*Grade(), *condicoes,
                      {{Col::CONDPGTO::Taxa_Financeira.Propriedade, ",0.00;-,0.00"},
                       {Col::CONDPGTO::Taxa_Desconto.Propriedade, ",0.00;-,0.00"}});
}
