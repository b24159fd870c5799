#pragma once
#include "uJanelaBasePesquisa.h"

// "Consulta de Condição de pagamento": the suite's register of payment conditions in a grid; the
// user picks one and the opener reads its code (Condicao_de_Pagamento) after an Ok. The opener
// gives the data and frees the window.
class TfrmConsultaCondPgto : public TJanelaBasePesquisa {
  Q_OBJECT
 public:
  explicit TfrmConsultaCondPgto(QWidget* pai = nullptr);

  // Shows the register, positioned on its first row.
  void MostraCondicoes(TDadosMemoria* condicoes);

  // The code of the row picked by the last Ok.
  const QString& Condicao_de_Pagamento() const { return Escolhido(); }
};
