#pragma once
#include "uGuardaController.h"

// The table-item controller of a whole-table run: the program-wide one, created for the run
// when nobody holds it and freed (reference cleared) at its end, also on failure.
class TControllerDaExecucao {
 public:
  TControllerDaExecucao() { FItens.Usa(); }
  TVEN_TBPRITEDaoBDE& Dao() const { return *FItens->daoTBPRITE; }

 private:
  TGuardaController<TVEN_TBPRITEController> FItens{ControllerTBPRITE};
};
