#pragma once
#include "uDaoBDE.h"

class TJanelaBase;

// The progress of a data run shown in a window's wait state: the bar's maximum and position,
// repainting after each step.
class TProgressoJanela : public TBarraProgresso {
 public:
  explicit TProgressoJanela(TJanelaBase& janela) : FJanela(janela) {}
  void DefineMaximo(int maximo) override;
  void DefinePosicao(int posicao) override;

 private:
  TJanelaBase& FJanela;
};
