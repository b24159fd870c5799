#pragma once

// Progress of a long walk over an in-memory table, as the data work reports it. A window wraps its
// progress bar in one and decides there what users see meanwhile: the bar, the busy cursor between
// Inicia and Termina, pending events let through on each position.
class TBarraProgresso {
 public:
  virtual ~TBarraProgresso() = default;
  virtual void DefineMaximo(int maximo) = 0;
  virtual void DefinePosicao(int posicao) = 0;
  // A walk begins and ends (always paired, also when the walk fails).
  virtual void Inicia() {}
  virtual void Termina() {}
};
