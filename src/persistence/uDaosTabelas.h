// clang-format off
// Written by cmake/GeraTabelas.cmake from cmake/Tabelas.cmake; edit that file, never this one.
#pragma once
#include "uDaoBDE.h"
#include "uTipoPessoaCodigo.h"

// One data access class per table, T<prefix>_<base>DaoBDE: it only fixes table and module.

class TCAD_CFODaoBDE : public TDaoBDE {
 public:
  // The qualified call runs this class's own Inicializar directly. The protected TDaoBDE
  // constructor used here leaves initializing to the per-table class, so without this call the
  // object would stay bound to the defaults set in TDaoBDE, table ttbVEN_TBPRCAB of module
  // tdVENDAS.
  TCAD_CFODaoBDE() { TCAD_CFODaoBDE::Inicializar(); }

 protected:
  // Module and table are set before TDaoBDE::Inicializar so that the base step works on this
  // table; in the other order it would run against whatever FTabela and FDataBase held before,
  // here the base defaults.
  void Inicializar() override {
    SetDataBase(tdCADASTRO);
    SetTabela(ttbCAD_CFO);
    // Apart from this override, every member comes unchanged from TDaoBDE: reading, writing,
    // lookups and the column helpers all act on the table fixed in this method.
    TDaoBDE::Inicializar();
  }
};

// The only per-table class with a member of its own; every other class here fixes table and module
// and nothing more.
class TCAD_DESTINATDaoBDE : public TDaoBDE {
 public:
  // Construction follows the same pattern as every class here: the constructor runs its own
  // Inicializar explicitly, which sets module, table, then the base step.
  TCAD_DESTINATDaoBDE() { TCAD_DESTINATDaoBDE::Inicializar(); }
  // The code comes from TGeraCodigo::Proximo_Codigo for the given person kind, not from NextNum
  // over a column of this table.
  QString GeraId(TTipoPessoaCodigo TipoPessoa);

 protected:
  void Inicializar() override {
    SetDataBase(tdCADASTRO);
    // ttbCAD_DESTINAT is bound to tdCADASTRO, like every table here whose name starts with CAD_.
    SetTabela(ttbCAD_DESTINAT);
    TDaoBDE::Inicializar();
  }
};

class TCAD_EMPRESASDaoBDE : public TDaoBDE {
 public:
  TCAD_EMPRESASDaoBDE() { TCAD_EMPRESASDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdCADASTRO);
    SetTabela(ttbCAD_EMPRESAS);
    TDaoBDE::Inicializar();
  }
};

class TCAD_P_DESTDaoBDE : public TDaoBDE {
 public:
  TCAD_P_DESTDaoBDE() { TCAD_P_DESTDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdCADASTRO);
    SetTabela(ttbCAD_P_DEST);
    TDaoBDE::Inicializar();
  }
};

class TCAD_REPRESENDaoBDE : public TDaoBDE {
 public:
  TCAD_REPRESENDaoBDE() { TCAD_REPRESENDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdCADASTRO);
    SetTabela(ttbCAD_REPRESEN);
    TDaoBDE::Inicializar();
  }
};

class TCAD_SYSTABLEDaoBDE : public TDaoBDE {
 public:
  TCAD_SYSTABLEDaoBDE() { TCAD_SYSTABLEDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdCADASTRO);
    SetTabela(ttbCAD_SYSTABLE);
    TDaoBDE::Inicializar();
  }
};

// Tables whose names start with EST_ are bound to tdESTOQUE, as CAD_ tables are to tdCADASTRO and
// VEN_ tables to tdVENDAS.
class TEST_CORESDaoBDE : public TDaoBDE {
 public:
  TEST_CORESDaoBDE() { TEST_CORESDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdESTOQUE);
    SetTabela(ttbEST_CORES);
    TDaoBDE::Inicializar();
  }
};

class TEST_FAMILIADaoBDE : public TDaoBDE {
 public:
  TEST_FAMILIADaoBDE() { TEST_FAMILIADaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdESTOQUE);
    SetTabela(ttbEST_FAMILIA);
    TDaoBDE::Inicializar();
  }
};

class TEST_GRUPOSDaoBDE : public TDaoBDE {
 public:
  TEST_GRUPOSDaoBDE() { TEST_GRUPOSDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdESTOQUE);
    SetTabela(ttbEST_GRUPOS);
    TDaoBDE::Inicializar();
  }
};

class TEST_ITENSDaoBDE : public TDaoBDE {
 public:
  TEST_ITENSDaoBDE() { TEST_ITENSDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdESTOQUE);
    SetTabela(ttbEST_ITENS);
    TDaoBDE::Inicializar();
  }
};

class TEST_MARCASDaoBDE : public TDaoBDE {
 public:
  TEST_MARCASDaoBDE() { TEST_MARCASDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdESTOQUE);
    SetTabela(ttbEST_MARCAS);
    TDaoBDE::Inicializar();
  }
};

class TEST_TPITEMDaoBDE : public TDaoBDE {
 public:
  TEST_TPITEMDaoBDE() { TEST_TPITEMDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdESTOQUE);
    SetTabela(ttbEST_TPITEM);
    TDaoBDE::Inicializar();
  }
};

// From here on, every class binds a VEN_ table to tdVENDAS.
class TVEN_CONDPGTODaoBDE : public TDaoBDE {
 public:
  TVEN_CONDPGTODaoBDE() { TVEN_CONDPGTODaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdVENDAS);
    SetTabela(ttbVEN_CONDPGTO);
    TDaoBDE::Inicializar();
  }
};

class TVEN_TBINDPRDaoBDE : public TDaoBDE {
 public:
  TVEN_TBINDPRDaoBDE() { TVEN_TBINDPRDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdVENDAS);
    SetTabela(ttbVEN_TBINDPR);
    TDaoBDE::Inicializar();
  }
};

// ttbVEN_TBPRCAB with tdVENDAS is also what TDaoBDE holds by default, so for this class alone a
// missing SetTabela or SetDataBase would go unnoticed.
class TVEN_TBPRCABDaoBDE : public TDaoBDE {
 public:
  TVEN_TBPRCABDaoBDE() { TVEN_TBPRCABDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdVENDAS);
    SetTabela(ttbVEN_TBPRCAB);
    TDaoBDE::Inicializar();
  }
};

class TVEN_TBPRCITDaoBDE : public TDaoBDE {
 public:
  TVEN_TBPRCITDaoBDE() { TVEN_TBPRCITDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdVENDAS);
    SetTabela(ttbVEN_TBPRCIT);
    TDaoBDE::Inicializar();
  }
};

class TVEN_TBPRCLIDaoBDE : public TDaoBDE {
 public:
  TVEN_TBPRCLIDaoBDE() { TVEN_TBPRCLIDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdVENDAS);
    SetTabela(ttbVEN_TBPRCLI);
    TDaoBDE::Inicializar();
  }
};

class TVEN_TBPRCPGDaoBDE : public TDaoBDE {
 public:
  TVEN_TBPRCPGDaoBDE() { TVEN_TBPRCPGDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdVENDAS);
    SetTabela(ttbVEN_TBPRCPG);
    TDaoBDE::Inicializar();
  }
};

class TVEN_TBPRITEDaoBDE : public TDaoBDE {
 public:
  TVEN_TBPRITEDaoBDE() { TVEN_TBPRITEDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdVENDAS);
    SetTabela(ttbVEN_TBPRITE);
    TDaoBDE::Inicializar();
  }
};

class TVEN_TBPRREPDaoBDE : public TDaoBDE {
 public:
  TVEN_TBPRREPDaoBDE() { TVEN_TBPRREPDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdVENDAS);
    SetTabela(ttbVEN_TBPRREP);
    TDaoBDE::Inicializar();
  }
};

class TVEN_TBPRRITDaoBDE : public TDaoBDE {
 public:
  TVEN_TBPRRITDaoBDE() { TVEN_TBPRRITDaoBDE::Inicializar(); }

 protected:
  void Inicializar() override {
    SetDataBase(tdVENDAS);
    SetTabela(ttbVEN_TBPRRIT);
    // The base step always comes last, after the module and table it depends on have been set.
    TDaoBDE::Inicializar();
  }
};
