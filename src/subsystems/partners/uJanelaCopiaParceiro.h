#pragma once
#include "uJanelaOperacaoParceiro.h"

// "Copiar tabela" of a partner's price list: fills the list from the price table's items, after
// asking whether the items the partner has already are overwritten ("Sim": the list becomes the
// table's items) or kept ("Não": only the missing items are added).
class TJanelaCopiaParceiro : public TJanelaOperacaoParceiro {
  Q_OBJECT
 public:
  explicit TJanelaCopiaParceiro(const TTipoParceiro& tipo, QWidget* pai = nullptr);

  void Confirma() override;
};
