#pragma once
#include "uJornal.h"

// The journal of runs on or off for a while (a preview's run that is undone, a measure), as it was
// again afterwards.
class TJornalLigado {
 public:
  explicit TJornalLigado(bool ligado) : FAntes(TJornal::Ativo()) { TJornal::DefineAtivo(ligado); }
  ~TJornalLigado() { TJornal::DefineAtivo(FAntes); }
  TJornalLigado(const TJornalLigado&) = delete;
  TJornalLigado& operator=(const TJornalLigado&) = delete;

 private:
  bool FAntes;
};
