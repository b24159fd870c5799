#pragma once
#include "uDadosMemoria.h"

// Suspends a dataset's bound controls for the life of the object, so that a load or a
// long walk resumes them also when it fails.
class TControlesSuspensos {
 public:
  explicit TControlesSuspensos(TDadosMemoria& dados) : FDados(dados) { FDados.SuspendeControles(); }
  ~TControlesSuspensos() { FDados.RetomaControles(); }
  TControlesSuspensos(const TControlesSuspensos&) = delete;
  TControlesSuspensos& operator=(const TControlesSuspensos&) = delete;

 private:
  TDadosMemoria& FDados;
};
