// clang-format off
// Written by cmake/GeraTabelas.cmake from cmake/Tabelas.cmake; edit that file, never this one.
#pragma once
#include <memory>

#include "uBaseController.h"
#include "uDaosTabelas.h"

// One controller per table, T<prefix>_<base>Controller, whose public field dao<base> is the
// table's data access object (the same object as Dao()).

class TCAD_CFOController : public TBaseController {
 public:
  // The qualified call runs this class's AfterConstruction without virtual dispatch; inside a
  // constructor, dispatch would reach no further than this class anyway.
  TCAD_CFOController() { TCAD_CFOController::AfterConstruction(); }
  // This pointer does not own the Dao. It points at the object that SetDao takes over, so it stays
  // valid while the controller keeps that Dao, and it is nullptr only before AfterConstruction
  // runs.
  TCAD_CFODaoBDE* daoCFO = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TCAD_CFODaoBDE>();
    // The pointer is taken before the move, because after SetDao(std::move(dao)) the local
    // unique_ptr is empty and dao.get() would give nullptr.
    daoCFO = dao.get();
    // Ownership passes to the base controller here; the typed field keeps access to the derived
    // Dao type without casting Dao().
    SetDao(std::move(dao));
    // The base step runs last, once the Dao is already in place.
    TBaseController::AfterConstruction();
  }
};

class TCAD_DESTINATController : public TBaseController {
 public:
  // Made on demand through CriaController(ControllerDESTINAT), and freed by LiberaController,
  // which resets the shared reference in the same step.
  TCAD_DESTINATController() { TCAD_DESTINATController::AfterConstruction(); }
  TCAD_DESTINATDaoBDE* daoDESTINAT = nullptr;

 protected:
  // Every class here follows the same steps: make the Dao, keep its typed pointer, hand it to
  // SetDao, then run the base step. A new table must keep that order.
  void AfterConstruction() override {
    auto dao = std::make_unique<TCAD_DESTINATDaoBDE>();
    daoDESTINAT = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TCAD_EMPRESASController : public TBaseController {
 public:
  // No program-wide reference in uControllers holds this class, so LiberaTodosControllers never
  // frees one; its lifetime is up to whoever creates it.
  TCAD_EMPRESASController() { TCAD_EMPRESASController::AfterConstruction(); }
  TCAD_EMPRESASDaoBDE* daoEMPRESAS = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TCAD_EMPRESASDaoBDE>();
    daoEMPRESAS = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TCAD_P_DESTController : public TBaseController {
 public:
  TCAD_P_DESTController() { TCAD_P_DESTController::AfterConstruction(); }
  TCAD_P_DESTDaoBDE* daoP_DEST = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TCAD_P_DESTDaoBDE>();
    daoP_DEST = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TCAD_REPRESENController : public TBaseController {
 public:
  // LiberaTodosControllers frees this one after CONDPGTO and before DESTINAT.
  TCAD_REPRESENController() { TCAD_REPRESENController::AfterConstruction(); }
  TCAD_REPRESENDaoBDE* daoREPRESEN = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TCAD_REPRESENDaoBDE>();
    daoREPRESEN = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TCAD_SYSTABLEController : public TBaseController {
 public:
  // LiberaTodosControllers frees this one after DESTINAT and before FAMILIA.
  TCAD_SYSTABLEController() { TCAD_SYSTABLEController::AfterConstruction(); }
  TCAD_SYSTABLEDaoBDE* daoSYSTABLE = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TCAD_SYSTABLEDaoBDE>();
    daoSYSTABLE = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TEST_CORESController : public TBaseController {
 public:
  // Like CFO, EMPRESAS, P_DEST, GRUPOS and TPITEM, this controller has no shared reference and is
  // not part of LiberaTodosControllers.
  TEST_CORESController() { TEST_CORESController::AfterConstruction(); }
  TEST_CORESDaoBDE* daoCORES = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TEST_CORESDaoBDE>();
    daoCORES = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TEST_FAMILIAController : public TBaseController {
 public:
  // LiberaTodosControllers frees this one after SYSTABLE and before MARCAS.
  TEST_FAMILIAController() { TEST_FAMILIAController::AfterConstruction(); }
  TEST_FAMILIADaoBDE* daoFAMILIA = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TEST_FAMILIADaoBDE>();
    daoFAMILIA = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TEST_GRUPOSController : public TBaseController {
 public:
  TEST_GRUPOSController() { TEST_GRUPOSController::AfterConstruction(); }
  TEST_GRUPOSDaoBDE* daoGRUPOS = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TEST_GRUPOSDaoBDE>();
    daoGRUPOS = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TEST_ITENSController : public TBaseController {
 public:
  // LiberaTodosControllers frees the shared ITENS controller last of all.
  TEST_ITENSController() { TEST_ITENSController::AfterConstruction(); }
  TEST_ITENSDaoBDE* daoITENS = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TEST_ITENSDaoBDE>();
    daoITENS = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TEST_MARCASController : public TBaseController {
 public:
  TEST_MARCASController() { TEST_MARCASController::AfterConstruction(); }
  TEST_MARCASDaoBDE* daoMARCAS = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TEST_MARCASDaoBDE>();
    daoMARCAS = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TEST_TPITEMController : public TBaseController {
 public:
  TEST_TPITEMController() { TEST_TPITEMController::AfterConstruction(); }
  TEST_TPITEMDaoBDE* daoTPITEM = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TEST_TPITEMDaoBDE>();
    daoTPITEM = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TVEN_CONDPGTOController : public TBaseController {
 public:
  // LiberaTodosControllers frees this one right after TBPRCAB, once every price-table controller
  // is gone.
  TVEN_CONDPGTOController() { TVEN_CONDPGTOController::AfterConstruction(); }
  TVEN_CONDPGTODaoBDE* daoCONDPGTO = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TVEN_CONDPGTODaoBDE>();
    daoCONDPGTO = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TVEN_TBINDPRController : public TBaseController {
 public:
  // LiberaTodosControllers frees this one after the detail controllers TBPRRIT, TBPRREP, TBPRCIT,
  // TBPRCLI and TBPRCPG, and before TBPRITE.
  TVEN_TBINDPRController() { TVEN_TBINDPRController::AfterConstruction(); }
  TVEN_TBINDPRDaoBDE* daoTBINDPR = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TVEN_TBINDPRDaoBDE>();
    daoTBINDPR = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TVEN_TBPRCABController : public TBaseController {
 public:
  // LiberaTodosControllers frees this one after TBPRITE and before CONDPGTO.
  TVEN_TBPRCABController() { TVEN_TBPRCABController::AfterConstruction(); }
  TVEN_TBPRCABDaoBDE* daoTBPRCAB = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TVEN_TBPRCABDaoBDE>();
    daoTBPRCAB = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TVEN_TBPRCITController : public TBaseController {
 public:
  TVEN_TBPRCITController() { TVEN_TBPRCITController::AfterConstruction(); }
  TVEN_TBPRCITDaoBDE* daoTBPRCIT = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TVEN_TBPRCITDaoBDE>();
    daoTBPRCIT = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TVEN_TBPRCLIController : public TBaseController {
 public:
  TVEN_TBPRCLIController() { TVEN_TBPRCLIController::AfterConstruction(); }
  TVEN_TBPRCLIDaoBDE* daoTBPRCLI = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TVEN_TBPRCLIDaoBDE>();
    daoTBPRCLI = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TVEN_TBPRCPGController : public TBaseController {
 public:
  TVEN_TBPRCPGController() { TVEN_TBPRCPGController::AfterConstruction(); }
  TVEN_TBPRCPGDaoBDE* daoTBPRCPG = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TVEN_TBPRCPGDaoBDE>();
    daoTBPRCPG = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TVEN_TBPRITEController : public TBaseController {
 public:
  // LiberaTodosControllers frees this one after TBINDPR and before TBPRCAB.
  TVEN_TBPRITEController() { TVEN_TBPRITEController::AfterConstruction(); }
  TVEN_TBPRITEDaoBDE* daoTBPRITE = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TVEN_TBPRITEDaoBDE>();
    daoTBPRITE = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TVEN_TBPRREPController : public TBaseController {
 public:
  TVEN_TBPRREPController() { TVEN_TBPRREPController::AfterConstruction(); }
  TVEN_TBPRREPDaoBDE* daoTBPRREP = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TVEN_TBPRREPDaoBDE>();
    daoTBPRREP = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};

class TVEN_TBPRRITController : public TBaseController {
 public:
  // LiberaTodosControllers frees the shared TBPRRIT controller first.
  TVEN_TBPRRITController() { TVEN_TBPRRITController::AfterConstruction(); }
  // This stays valid until LiberaController deletes the controller; a copy taken from
  // ControllerTBPRRIT->daoTBPRRIT dangles after that.
  TVEN_TBPRRITDaoBDE* daoTBPRRIT = nullptr;

 protected:
  void AfterConstruction() override {
    auto dao = std::make_unique<TVEN_TBPRRITDaoBDE>();
    daoTBPRRIT = dao.get();
    SetDao(std::move(dao));
    TBaseController::AfterConstruction();
  }
};
