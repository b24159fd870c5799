#pragma once
#include "uJanelaBasePesquisa.h"

struct TTipoParceiro;

// The lookup of a partner of one kind in its registry, from the partner detail's code field (F1):
// the opener gives the registry's dataset (its filter showing the kind's partners), the user picks
// a row, and the opener reads its code (Codigo) after an Ok.
class TJanelaConsultaParceiro : public TJanelaBasePesquisa {
  Q_OBJECT
 public:
  explicit TJanelaConsultaParceiro(const TTipoParceiro& tipo, QWidget* pai = nullptr);

  // Shows the registry, positioned on its first row.
  void MostraCadastro(TDadosMemoria* cadastro);
  const QString& Codigo() const { return Escolhido(); }

 private:
  const TTipoParceiro& FTipo;
};
