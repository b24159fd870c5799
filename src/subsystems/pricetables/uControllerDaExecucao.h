#pragma once
#include "uControllers.h"

// The table-item controller of a whole-table run: the program-wide one, created for the run
// when nobody holds it and freed (reference cleared) at its end, also on failure.
class TControllerDaExecucao {
 public:
  TControllerDaExecucao() : FCriado(ControllerTBPRITE == nullptr) { CriaController(ControllerTBPRITE); }
  ~TControllerDaExecucao() {
    if (FCriado) LiberaController(ControllerTBPRITE);
  }
  TControllerDaExecucao(const TControllerDaExecucao&) = delete;
  TControllerDaExecucao& operator=(const TControllerDaExecucao&) = delete;
  TVEN_TBPRITEDaoBDE& Dao() const { return *ControllerTBPRITE->daoTBPRITE; }

 private:
  bool FCriado;
};
