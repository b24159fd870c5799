/*
 * Derives data-set field names from a table's store key columns, "Codigo da Tabela" giving
 * "Codigo_da_Tabela", and keeps one shared VEN_TBPRITE description.
 */
#include "uTabelaItens.h"

#include "uColunas.h"

QStringList TTabelaItens::CamposChave() const {
  QStringList campos;
  for (const QString& coluna : ColunasChave) campos << QString(coluna).replace(u' ', u'_');
  return campos;
}

const TTabelaItens& TTabelaItens::DaTabela() {
  static const TTabelaItens tabela{
      .ColunasChave = {Col::TBPRITE::Codigo_da_Tabela.Coluna(), Col::TBPRITE::Codigo_do_Item.Coluna()},
      .ZeraValores = true};
  return tabela;
}
