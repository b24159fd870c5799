#pragma once
#include "uJanelaBasePesquisa.h"

// "Consulta de Produtos": the stock items in a grid; the user picks one and the opener reads its
// code (FCodigo_do_Item) after an Ok. The opener gives the data (LigaDados) and frees the window.
class TfrmConsultaProduto : public TJanelaBasePesquisa {
  Q_OBJECT
 public:
  explicit TfrmConsultaProduto(QWidget* pai = nullptr);

  // Shows the stock items, positioned on the first.
  void MostraItens(TDadosMemoria* itensEstoque);
  const QString& Codigo_do_Item() const { return Escolhido(); }
};
