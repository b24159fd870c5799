#pragma once
#include <QString>
#include <QStringView>
#include <optional>

#include "uTabelasLista.h"

// The suite's modules and tables. Every table reference of the persistence framework
// is built from these two enumerations by fixed rules; nothing holds a table name as
// free text. Both are generated from the one list in uTabelasLista.h.

enum TDiretorios : int {
#define TABPRECOS_DIRETORIO_MEMBRO(M, A, P, C) td##M,
  TABPRECOS_DIRETORIOS(TABPRECOS_DIRETORIO_MEMBRO)
#undef TABPRECOS_DIRETORIO_MEMBRO
};

enum TTabelas : int {
#define TABPRECOS_TABELA_MEMBRO(P, B, C) ttb##P##_##B,
  TABPRECOS_TABELAS(TABPRECOS_TABELA_MEMBRO)
#undef TABPRECOS_TABELA_MEMBRO
};

inline constexpr int QuantidadeDiretorios = tdVENDAS + 1;
inline constexpr int QuantidadeTabelas = ttbVEN_VEICULOS + 1;

// The three mappings: "TBPRCAB", "N_VENDAS", "VEN_".
QString NomeBase(TTabelas tabela);
QString AliasDiretorio(TDiretorios diretorio);
QString PrefixoDiretorio(TDiretorios diretorio);

// The module a table lives in (given by its prefix).
TDiretorios DiretorioDaTabela(TTabelas tabela);
// Whether the start-up sequence creates the module's alias (9 of the 18 modules).
bool AliasCriadoNaPartida(TDiretorios diretorio);
// Whether a model class exists for the table (all but eleven).
bool TemClasseModelo(TTabelas tabela);

// Member names as written in the program: "tdVENDAS", "ttbVEN_TBPRCAB".
QString NomeMembro(TDiretorios diretorio);
QString NomeMembro(TTabelas tabela);
// The member with that name; nullopt for an unknown name.
std::optional<TTabelas> TabelaPorNome(QStringView nomeMembro);

// Names derived from a table; the forms with a module take prefix and alias from that module,
// as a data access object that keeps table and module apart does.
QString NomeTabela(TTabelas tabela);        // VEN_TBPRCAB
QString NomeClasseModelo(TTabelas tabela);  // TVEN_TBPRCAB
QString NomeClasseModelo(TDiretorios diretorio, TTabelas tabela);
QString NomeClasseDao(TTabelas tabela);         // TVEN_TBPRCABDaoBDE
QString NomeClasseController(TTabelas tabela);  // TVEN_TBPRCABController
QString NomeCampoDao(TTabelas tabela);          // daoTBPRCAB
QString ReferenciaTabela(TTabelas tabela);      // ":N_VENDAS:TBPRCAB" in double quotes
QString ReferenciaTabela(TDiretorios diretorio, TTabelas tabela);
QString ReferenciaColuna(TTabelas tabela, const QString& nomeColuna);  // TBPRCAB."Codigo da Tabela"
