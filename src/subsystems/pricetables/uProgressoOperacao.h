#pragma once
#include "uDaoBDE.h"

class TJanelaBase;

// The progress of a data run shown in a window's wait state: the bar's maximum and position,
// repainting after each step.
class TProgressoOperacao : public TBarraProgresso {
 public:
  explicit TProgressoOperacao(TJanelaBase& janela) : FJanela(janela) {}
  void DefineMaximo(int maximo) override;
  void DefinePosicao(int posicao) override;

 private:
  TJanelaBase& FJanela;
};
