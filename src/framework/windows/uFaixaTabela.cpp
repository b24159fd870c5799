/*
 * Shows the current price-table row in three fields. The code and the flag have fixed widths, and
 * the description takes the room that is left.
 */
#include "uFaixaTabela.h"

#include <QLineEdit>

#include "uCampo.h"
#include "uColunas.h"
#include "uDadosMemoria.h"

TFaixaTabela::TFaixaTabela(QWidget* pai) : TFaixaCampos(pai) {
  setObjectName(QStringLiteral("faixaTabela"));
  FCodigo = Campo(QStringLiteral("Código"), 60);
  FDescricao = Campo(QStringLiteral("Descrição"), 0);
  FAtiva = Campo(QStringLiteral("Ativo"), 30);
}

// Reads the current row by its column names and shows each value as text.
void TFaixaTabela::Mostra(const TDadosMemoria& tabelas) {
  FCodigo->setText(tabelas.CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Campo()).ComoTexto());
  FDescricao->setText(tabelas.CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Campo()).ComoTexto());
  FAtiva->setText(tabelas.CampoPorNome(Col::TBPRCAB::Ativa.Campo()).ComoTexto());
}
