/*
 * Defines the program-wide controller references, each nil at start, and frees them all in one
 * fixed order. The freeing goes through LiberaController, which also resets each reference to nil,
 * so a later CriaController builds a fresh controller.
 */
#include "uControllers.h"

TCAD_DESTINATController* ControllerDESTINAT = nullptr;
TCAD_REPRESENController* ControllerREPRESEN = nullptr;
TCAD_SYSTABLEController* ControllerSYSTABLE = nullptr;
TEST_FAMILIAController* ControllerFAMILIA = nullptr;
TEST_ITENSController* ControllerITENS = nullptr;
TEST_MARCASController* ControllerMARCAS = nullptr;
TVEN_CONDPGTOController* ControllerCONDPGTO = nullptr;
TVEN_TBINDPRController* ControllerTBINDPR = nullptr;
TVEN_TBPRCABController* ControllerTBPRCAB = nullptr;
TVEN_TBPRCITController* ControllerTBPRCIT = nullptr;
TVEN_TBPRCLIController* ControllerTBPRCLI = nullptr;
TVEN_TBPRCPGController* ControllerTBPRCPG = nullptr;
TVEN_TBPRITEController* ControllerTBPRITE = nullptr;
TVEN_TBPRREPController* ControllerTBPRREP = nullptr;
TVEN_TBPRRITController* ControllerTBPRRIT = nullptr;

void LiberaTodosControllers() {
  // the detail tables before their price tables, the registers last
  LiberaController(ControllerTBPRRIT);
  LiberaController(ControllerTBPRREP);
  LiberaController(ControllerTBPRCIT);
  LiberaController(ControllerTBPRCLI);
  LiberaController(ControllerTBPRCPG);
  LiberaController(ControllerTBINDPR);
  LiberaController(ControllerTBPRITE);
  LiberaController(ControllerTBPRCAB);
  LiberaController(ControllerCONDPGTO);
  LiberaController(ControllerREPRESEN);
  LiberaController(ControllerDESTINAT);
  LiberaController(ControllerSYSTABLE);
  LiberaController(ControllerFAMILIA);
  LiberaController(ControllerMARCAS);
  // Calling this twice does no harm: after the first pass every reference is nil, and freeing nil
  // does nothing.
  LiberaController(ControllerITENS);
}
