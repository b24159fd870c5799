#pragma once
#include "uDaoBDE.h"
#include "uTipoPessoaCodigo.h"

// The tables this program reads and writes, with their modules: M(prefix, base name, module).
// clang-format off
#define TABPRECOS_TABELAS_PROGRAMA(M) \
  M(CAD, CFO, CADASTRO) \
  M(CAD, DESTINAT, CADASTRO) \
  M(CAD, EMPRESAS, CADASTRO) \
  M(CAD, P_DEST, CADASTRO) \
  M(CAD, REPRESEN, CADASTRO) \
  M(CAD, SYSTABLE, CADASTRO) \
  M(EST, CORES, ESTOQUE) \
  M(EST, FAMILIA, ESTOQUE) \
  M(EST, GRUPOS, ESTOQUE) \
  M(EST, ITENS, ESTOQUE) \
  M(EST, MARCAS, ESTOQUE) \
  M(EST, TPITEM, ESTOQUE) \
  M(VEN, CONDPGTO, VENDAS) \
  M(VEN, TBINDPR, VENDAS) \
  M(VEN, TBPRCAB, VENDAS) \
  M(VEN, TBPRCIT, VENDAS) \
  M(VEN, TBPRCLI, VENDAS) \
  M(VEN, TBPRCPG, VENDAS) \
  M(VEN, TBPRITE, VENDAS) \
  M(VEN, TBPRREP, VENDAS) \
  M(VEN, TBPRRIT, VENDAS)
// clang-format on

// One data access class per table, T<prefix>_<base>DaoBDE: it only fixes table and module.
#define TABPRECOS_DAO_CLASSE(P, B, M, EXTRA)               \
  class T##P##_##B##DaoBDE : public TDaoBDE {              \
   public:                                                 \
    T##P##_##B##DaoBDE() { T##P##_##B##DaoBDE::Inicializar(); } \
    EXTRA                                                  \
                                                           \
   protected:                                              \
    void Inicializar() override {                          \
      SetDataBase(td##M);                                  \
      SetTabela(ttb##P##_##B);                             \
      TDaoBDE::Inicializar();                              \
    }                                                      \
  };

#define TABPRECOS_DAO_SIMPLES(P, B, M) TABPRECOS_DAO_CLASSE(P, B, M, )

TABPRECOS_DAO_SIMPLES(CAD, CFO, CADASTRO)
// Partners: also proposes the next free partner code of a kind.
TABPRECOS_DAO_CLASSE(CAD, DESTINAT, CADASTRO, QString GeraId(TTipoPessoaCodigo TipoPessoa);)
TABPRECOS_DAO_SIMPLES(CAD, EMPRESAS, CADASTRO)
TABPRECOS_DAO_SIMPLES(CAD, P_DEST, CADASTRO)
TABPRECOS_DAO_SIMPLES(CAD, REPRESEN, CADASTRO)
TABPRECOS_DAO_SIMPLES(CAD, SYSTABLE, CADASTRO)
TABPRECOS_DAO_SIMPLES(EST, CORES, ESTOQUE)
TABPRECOS_DAO_SIMPLES(EST, FAMILIA, ESTOQUE)
TABPRECOS_DAO_SIMPLES(EST, GRUPOS, ESTOQUE)
TABPRECOS_DAO_SIMPLES(EST, ITENS, ESTOQUE)
TABPRECOS_DAO_SIMPLES(EST, MARCAS, ESTOQUE)
TABPRECOS_DAO_SIMPLES(EST, TPITEM, ESTOQUE)
TABPRECOS_DAO_SIMPLES(VEN, CONDPGTO, VENDAS)
TABPRECOS_DAO_SIMPLES(VEN, TBINDPR, VENDAS)
TABPRECOS_DAO_SIMPLES(VEN, TBPRCAB, VENDAS)
TABPRECOS_DAO_SIMPLES(VEN, TBPRCIT, VENDAS)
TABPRECOS_DAO_SIMPLES(VEN, TBPRCLI, VENDAS)
TABPRECOS_DAO_SIMPLES(VEN, TBPRCPG, VENDAS)
TABPRECOS_DAO_SIMPLES(VEN, TBPRITE, VENDAS)
TABPRECOS_DAO_SIMPLES(VEN, TBPRREP, VENDAS)
TABPRECOS_DAO_SIMPLES(VEN, TBPRRIT, VENDAS)

#undef TABPRECOS_DAO_SIMPLES
#undef TABPRECOS_DAO_CLASSE
