#pragma once
#include <utility>

#include "uControllersTabelas.h"

// The controller classes, one per table (T<prefix>_<base>Controller), are generated into
// uControllersTabelas.h from cmake/Tabelas.cmake.

// The controllers that several windows share: nil until a window or routine creates one, and nil
// again in the same step as it is freed (LiberaController).
extern TCAD_DESTINATController* ControllerDESTINAT;
extern TCAD_REPRESENController* ControllerREPRESEN;
extern TCAD_SYSTABLEController* ControllerSYSTABLE;
extern TEST_FAMILIAController* ControllerFAMILIA;
extern TEST_ITENSController* ControllerITENS;
extern TEST_MARCASController* ControllerMARCAS;
extern TVEN_CONDPGTOController* ControllerCONDPGTO;
extern TVEN_TBINDPRController* ControllerTBINDPR;
extern TVEN_TBPRCABController* ControllerTBPRCAB;
extern TVEN_TBPRCITController* ControllerTBPRCIT;
extern TVEN_TBPRCLIController* ControllerTBPRCLI;
extern TVEN_TBPRCPGController* ControllerTBPRCPG;
extern TVEN_TBPRITEController* ControllerTBPRITE;
extern TVEN_TBPRREPController* ControllerTBPRREP;
extern TVEN_TBPRRITController* ControllerTBPRRIT;

// Frees every program-wide controller (at the end of a session of work on a store).
void LiberaTodosControllers();

// Creates the controller of a program-wide reference that holds none; a failure leaves the
// reference as it was. Returns the controller the reference holds.
template <class T>
T* CriaController(T*& referencia) {
  if (!referencia) referencia = new T();
  return referencia;
}

// Frees the controller and sets the reference to nil in the same step; nil does nothing.
template <class T>
void LiberaController(T*& referencia) {
  delete std::exchange(referencia, nullptr);
}
