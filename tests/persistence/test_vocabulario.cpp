/*
 * Checks the table vocabulary from uTabelas.h. It covers the counts and end members of the module
 * enum (TDiretorios) and the table enum (TTabelas), and every name derived from a table or module:
 * alias, prefix, class names and quoted references. It also checks the lookup of a table by its
 * member name, and that tables sit in contiguous blocks per module with unique full names. Each
 * test calls only free functions, so the tests need no setup and can run in any order.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "uTabelas.h"

TEST(Vocabulario, QuantidadesEExtremos) {
  // The fixed ordinals pin the first and last member of module blocks. Inserting or removing a
  // table shifts every ordinal after it, and these checks show where.
  EXPECT_EQ(QuantidadeDiretorios, 18);
  EXPECT_EQ(QuantidadeTabelas, 628);
  EXPECT_EQ(int(tdCADASTRO), 0);
  EXPECT_EQ(int(tdVENDAS), 17);
  EXPECT_EQ(int(ttbCAD_AREA), 0);
  EXPECT_EQ(int(ttbCAD_USUARIOS), 54);
  EXPECT_EQ(int(ttbAOP_EMPREGAD), 55);
  EXPECT_EQ(int(ttbEST_NOTAEIA), 213);
  EXPECT_EQ(int(ttbIPI_TPIMPOST), 467);
  EXPECT_EQ(int(ttbVEN_AA), 471);
  EXPECT_EQ(int(ttbVEN_TBPRCAB), 608);
  EXPECT_EQ(int(ttbVEN_VEICULOS), 627);
}

TEST(Vocabulario, Diretorios) {
  struct Caso {
    TDiretorios diretorio;
    const char* membro;
    const char* alias;
    const char* prefixo;
    bool criado;
  };
  const Caso casos[] = {
      {tdCADASTRO, "tdCADASTRO", "N_CADASTRO", "CAD_", true},
      {tdCARTAOP, "tdCARTAOP", "N_CARTAOP", "AOP_", false},
      {tdCONSIGNA, "tdCONSIGNA", "N_CONSIGNA", "SIG_", false},
      {tdCTACOR, "tdCTACOR", "N_CTACOR", "COR_", true},
      {tdICMS_IPI, "tdICMS_IPI", "N_ICMS_IPI", "IPI_", true},
      {tdOS, "tdOS", "N_OS", "OSE_", false},
      {tdVENDAS, "tdVENDAS", "N_VENDAS", "VEN_", true},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(NomeMembro(c.diretorio), c.membro);
    EXPECT_EQ(AliasDiretorio(c.diretorio), c.alias);
    EXPECT_EQ(PrefixoDiretorio(c.diretorio), c.prefixo);
    EXPECT_EQ(AliasCriadoNaPartida(c.diretorio), c.criado) << c.membro;
  }
  int criados = 0;
  // Walks the modules by ordinal, which relies on TDiretorios running without gaps from 0 to
  // QuantidadeDiretorios - 1. Nine of the 18 modules have their alias created at startup; four of
  // those nine are among the cases above.
  for (int i = 0; i < QuantidadeDiretorios; ++i) criados += AliasCriadoNaPartida(TDiretorios(i)) ? 1 : 0;
  EXPECT_EQ(criados, 9);
}

TEST(Vocabulario, NomesDerivados) {
  EXPECT_EQ(NomeBase(ttbVEN_TBPRCAB), "TBPRCAB");
  EXPECT_EQ(DiretorioDaTabela(ttbVEN_TBPRCAB), tdVENDAS);
  EXPECT_EQ(NomeMembro(ttbVEN_TBPRCAB), "ttbVEN_TBPRCAB");
  EXPECT_EQ(NomeTabela(ttbVEN_TBPRCAB), "VEN_TBPRCAB");
  EXPECT_EQ(NomeClasseModelo(ttbVEN_TBPRCAB), "TVEN_TBPRCAB");
  EXPECT_EQ(NomeClasseDao(ttbVEN_TBPRCAB), "TVEN_TBPRCABDaoBDE");
  EXPECT_EQ(NomeClasseController(ttbVEN_TBPRCAB), "TVEN_TBPRCABController");
  EXPECT_EQ(NomeCampoDao(ttbVEN_TBPRCAB), "daoTBPRCAB");
  // Worked example: module VENDAS gives alias N_VENDAS, and with base TBPRCAB the reference is
  // ":N_VENDAS:TBPRCAB" inside double quotes. A column reference is the base name, a dot and the
  // column name in double quotes.
  EXPECT_EQ(ReferenciaTabela(ttbVEN_TBPRCAB), "\":N_VENDAS:TBPRCAB\"");
  EXPECT_EQ(ReferenciaColuna(ttbVEN_TBPRCAB, "Codigo da Tabela"), "TBPRCAB.\"Codigo da Tabela\"");
  // Table and module kept apart: the module gives prefix and alias.
  EXPECT_EQ(NomeClasseModelo(tdESTOQUE, ttbVEN_TBPRCAB), "TEST_TBPRCAB");
  EXPECT_EQ(ReferenciaTabela(tdESTOQUE, ttbVEN_TBPRCAB), "\":N_ESTOQUE:TBPRCAB\"");
  // Base names with their own underscore or digits still come back whole after the module prefix.
  EXPECT_EQ(NomeTabela(ttbCAD_P_DEST), "CAD_P_DEST");
  EXPECT_EQ(NomeTabela(ttbCAD_C_CLIEAV), "CAD_C_CLIEAV");
  EXPECT_EQ(NomeTabela(ttbIPI_SPPCD509), "IPI_SPPCD509");
  EXPECT_EQ(DiretorioDaTabela(ttbAOP_EMPREGAD), tdCARTAOP);
  EXPECT_EQ(DiretorioDaTabela(ttbIPI_APEPC), tdICMS_IPI);
}

TEST(Vocabulario, ExclusaoEExculsaoSaoDuasTabelas) {
  EXPECT_NE(ttbCAD_EXCLUSAO, ttbCAD_EXCULSAO);
  EXPECT_EQ(int(ttbCAD_EXCLUSAO), 25);
  EXPECT_EQ(int(ttbCAD_EXCULSAO), 26);
  EXPECT_EQ(NomeBase(ttbCAD_EXCLUSAO), "EXCLUSAO");
  EXPECT_EQ(NomeBase(ttbCAD_EXCULSAO), "EXCULSAO");
}

TEST(Vocabulario, MembrosUnicosEGruposPorModulo) {
  QSet<QString> nomes;
  int ultimoDiretorio = 0;
  for (int i = 0; i < QuantidadeTabelas; ++i) {
    const TTabelas t = TTabelas(i);
    nomes.insert(NomeTabela(t));
    // The module never decreases along the enum, so each module's tables form one contiguous
    // block. ultimoDiretorio carries the previous table's module.
    EXPECT_GE(int(DiretorioDaTabela(t)), ultimoDiretorio) << NomeTabela(t).toStdString();
    ultimoDiretorio = DiretorioDaTabela(t);
    // No base name is longer than 8 characters.
    EXPECT_LE(NomeBase(t).size(), 8);
    // Round trip: the member name of each table leads back to the same table. An unknown member
    // name gives an empty result, as shown below.
    EXPECT_EQ(TabelaPorNome(NomeMembro(t)), t);
  }
  // The set only reaches QuantidadeTabelas if no two tables share a full table name.
  EXPECT_EQ(nomes.size(), QuantidadeTabelas);
  EXPECT_FALSE(TabelaPorNome(u"ttbVEN_NADA"));
  // Modules without tables.
  for (int i = 0; i < QuantidadeTabelas; ++i) {
    EXPECT_NE(DiretorioDaTabela(TTabelas(i)), tdCOBRANCA);
    EXPECT_NE(DiretorioDaTabela(TTabelas(i)), tdCONSIGNA);
    EXPECT_NE(DiretorioDaTabela(TTabelas(i)), tdOS);
  }
  // Base names repeat across modules.
  EXPECT_EQ(NomeBase(ttbPAG_TOOLS), NomeBase(ttbVEN_TOOLS));
}
