/*
 * Checks how controllers are created, released and opened, how nested transactions commit or roll
 * back, how SetComando retries, which code the generator proposes, and how the edit helpers move a
 * dataset between states. All tests run on the shared persistence fixture. Results are read back
 * through a second connection from Base().Alheia(). The fixture's pause, log, error and warning
 * lists are inspected after the calls.
 */
#include "uBasePersistencia.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uDados.h"
#include "uEBancoDados.h"
#include "uGeraCodigo.h"
#include "uInterfacePersistencia.h"
#include "uModelos.h"
#include "uRotinasDados.h"
#include "uTransacao.h"

namespace {

using Controllers = BasePersistencia;

// A new controller's dao is reached both through Dao() and through its member, and it already
// holds an open, empty table with its fields created.
TEST_F(Controllers, TabelaEmMemoriaVaziaLogoAposACriacao) {
  TEST_ITENSController c;
  EXPECT_EQ(c.Dao(), c.daoITENS);
  EXPECT_EQ(c.daoITENS->Tabela(), ttbEST_ITENS);
  EXPECT_EQ(c.daoITENS->DataBase(), tdESTOQUE);
  EXPECT_TRUE(c.daoITENS->cdsTabela->Ativo());
  EXPECT_TRUE(c.daoITENS->cdsTabela->Vazio());
  EXPECT_EQ(c.daoITENS->cdsTabela->QuantidadeCampos(), 83);
}

// CriaController builds a controller only when the pointer is null and otherwise returns the
// existing one. LiberaController sets the pointer back to null, and releasing an already null
// pointer is expected to leave it null.
TEST_F(Controllers, ReferenciaDoProgramaLiberadaDuasVezes) {
  ASSERT_EQ(ControllerTBPRCAB, nullptr);
  TVEN_TBPRCABController* criado = CriaController(ControllerTBPRCAB);
  EXPECT_EQ(CriaController(ControllerTBPRCAB), criado);  // at most one
  LiberaController(ControllerTBPRCAB);
  EXPECT_EQ(ControllerTBPRCAB, nullptr);
  LiberaController(ControllerTBPRCAB);
  EXPECT_EQ(ControllerTBPRCAB, nullptr);
}

// A construction that throws must leave the pointer null. The fixture's session is put back at the
// end.
TEST_F(Controllers, FalhaNaConstrucaoNaoEntregaController) {
  TSessao semModulos;  // no aliases: no table can be read
  semModulos.Abre();
  InterfacePersistencia().Sessao = &semModulos;
  EXPECT_THROW(CriaController(ControllerTBPRITE), EBancoDados);
  EXPECT_EQ(ControllerTBPRITE, nullptr);
  InterfacePersistencia().Sessao = &Base().Sessao();
}

// An outer transaction dropped without Confirma undoes both inserts. With inner and outer
// Confirma, both rows are kept. When an inner transaction ends unconfirmed, the outer Confirma
// throws, so the delete is rolled back and two rows remain.
TEST_F(Controllers, TransacaoConfirmaOuDesfazTudo) {
  TVEN_TBPRCPGController c;
  auto grava = [&](int sequencia) {
    TVEN_TBPRCPG obj;
    obj.SetCodigo_da_Tabela("00001");
    obj.SetSequencia(sequencia);
    return c.daoTBPRCPG->Inserir(obj);
  };
  {
    TTransacao t;
    ASSERT_TRUE(grava(1));
    ASSERT_TRUE(grava(2));
  }  // left without Confirma
  EXPECT_EQ(Base().Alheia()->Valor("select count(*) from TBPRCPG"), "0");
  {
    TTransacao t;
    ASSERT_TRUE(grava(1));
    {
      TTransacao interna;
      ASSERT_TRUE(grava(2));
      interna.Confirma();
    }
    t.Confirma();
  }
  EXPECT_EQ(Base().Alheia()->Valor("select count(*) from TBPRCPG"), "2");
  {
    TTransacao t;
    // An empty column name with a null value deletes with no where clause, so every row goes.
    ASSERT_TRUE(c.daoTBPRCPG->Excluir({""}, {QVariant()}));
    { TTransacao interna; }  // an inner part gives up
    EXPECT_THROW(t.Confirma(), EBancoDados);
  }
  EXPECT_EQ(Base().Alheia()->Valor("select count(*) from TBPRCPG"), "2");
  EXPECT_FALSE(TTransacao::EmAndamento());
}

using Dados = BasePersistencia;

// Another connection holds the write lock. Pauses are counted from 1: with liberaApos 4 the hook
// commits at the fourth pause and the fifth attempt succeeds. With 0 the lock is never released,
// all five attempts fail and SetComando returns false. In both rounds four pauses occur and
// nothing is logged.
TEST_F(Dados, SetComandoTentaCincoVezesComQuatroPausas) {
  auto outro = Base().Alheia();
  const QString comando = "delete from TBPRCAB";
  for (int liberaApos : {4, 0}) {
    outro->Executa("BEGIN IMMEDIATE");
    Base().Pausas.clear();
    Base().AoPausar = [&](int pausas) {
      if (pausas == liberaApos) outro->Executa("COMMIT");
    };
    EXPECT_EQ(TDados::SetComando(tdVENDAS, comando), liberaApos != 0);
    EXPECT_EQ(Base().Pausas.size(), 4);
    if (liberaApos == 0) outro->Executa("ROLLBACK");
  }
  EXPECT_TRUE(Base().Log.isEmpty());
  EXPECT_TRUE(Base().Erros.isEmpty());
}

// GetMax yields the maximum plus one as text: 1 on an empty table, and 42 once 41 is stored. A
// failed query leaves the dataset inactive and adds one error. GetMax on a missing table returns
// an empty string.
TEST_F(Dados, GetMaxEGetDados) {
  EXPECT_EQ(TDados::GetMax(tdVENDAS, "TBPRCPG", Col::TBPRCPG::Sequencia.Nome), "1");
  Base().Alheia()->Executa("insert into TBPRCPG (\"Codigo da Tabela\", Sequencia) values ('00001', 41)");
  EXPECT_EQ(TDados::GetMax(tdVENDAS, "TBPRCPG", Col::TBPRCPG::Sequencia.Nome), "42");
  TDados dados(tdVENDAS, "select * from TBPRCPG");
  EXPECT_TRUE(dados.GetDados()->Active());
  TDados falha(tdVENDAS, "select * from NAOEXISTE");
  EXPECT_FALSE(falha.GetDados()->Active());
  ASSERT_EQ(Base().Erros.size(), 1);
  EXPECT_TRUE(Base().Erros[0].startsWith("Não foi possível carregar a Query\r\n"));
  EXPECT_EQ(TDados::GetMax(tdVENDAS, "NAOEXISTE", "X"), "");
  EXPECT_EQ(Base().Erros.last(), "Não foi possível realizar a pesquisa");
}

using GeraCodigo = BasePersistencia;

// Without reuse, the code after the highest existing one is proposed whatever the interval: 0041
// gives 0042, 9999 gives A000, and Z999 gives 0000 plus the warning. With reuse, the lowest free
// code inside the interval is taken and codes outside it are ignored. A full interval gives 0000
// plus the warning.
TEST_F(GeraCodigo, CasosDoGerador) {
  struct {
    const char* reutiliza;
    const char* inicio;
    const char* fim;
    QStringList parceiros;
    const char* esperado;
    bool aviso;
  } casos[] = {
      {"N", "0100", "0199", {}, "0001", false},
      {"N", "0500", "0599", {"0001", "0002", "0041"}, "0042", false},
      {"N", "", "", {"9999"}, "A000", false},
      {"N", "", "", {"B123"}, "B124", false},
      {"N", "", "", {"B999"}, "C000", false},
      {"N", "", "", {"Z999"}, "0000", true},
      {"S", "0100", "0199", {"0100", "0101", "0103"}, "0102", false},
      {"S", "0100", "0199", {"0100"}, "0101", false},
      {"S", "0100", "0199", {"0001", "0150"}, "0100", false},
      {"S", "0100", "0199", {}, "0100", false},
      {"S", "0100", "0102", {"0100", "0101", "0102"}, "0000", true},
      {"S", "", "", {"0000"}, "0001", false},  // empty start: the interval 0000..0001
      {"S", "", "", {"0000", "0001"}, "0000", true},
  };
  auto cadastro = Base().Alheia("CADASTRO");
  for (const auto& caso : casos) {
    cadastro->Executa("delete from DESTINAT");
    cadastro->Executa("delete from P_DEST");
    cadastro->Executa(
        QString("insert into P_DEST (Reutiliza_Cod, Cliente_Inicial, Cliente_Final) values ('%1', %2, %3)")
            .arg(caso.reutiliza, *caso.inicio ? QString("'%1'").arg(caso.inicio) : "NULL",
                 *caso.fim ? QString("'%1'").arg(caso.fim) : "NULL"));
    for (const QString& codigo : caso.parceiros)
      cadastro->Executa("insert into DESTINAT (Codigo) values ('" + codigo + "')");
    Base().Avisos.clear();
    TCAD_DESTINATController destinat;
    EXPECT_EQ(destinat.daoDESTINAT->GeraId(pcCliente), caso.esperado)
        << caso.parceiros.join(",").toStdString();
    EXPECT_EQ(Base().Avisos, caso.aviso ? QStringList{"Fim dos códigos disponíveis!"} : QStringList{});
  }
}

// Digits sort before letters, so 9999 precedes A000. Eh_Menor is strict, while Eh_Menor_Igual also
// accepts equal codes.
TEST_F(GeraCodigo, OrdemDosCodigos) {
  EXPECT_TRUE(TGeraCodigo::Eh_Menor("9999", "A000"));
  EXPECT_FALSE(TGeraCodigo::Eh_Menor("B010", "B009"));
  EXPECT_TRUE(TGeraCodigo::Eh_Menor_Igual("B009", "B009"));
  EXPECT_FALSE(TGeraCodigo::Eh_Menor("B009", "B009"));
  EXPECT_TRUE(TGeraCodigo::Eh_Menor("0099", "0100"));
}

// GravaRegistro and CancelaRegistro do nothing in browse state. EditaRegistro on an empty table
// appends a record. Called again while editing, it keeps the pending change, which CancelaRegistro
// then discards.
TEST(RotinasDados, EstadosDeEdicao) {
  TDadosMemoria d;
  AdicionaCampoString(d, "Nome", 10);
  AdicionaCampoInteiro(d, "N");
  AdicionaCampoFloat(d, "V");
  AdicionaCampoData(d, "D");
  AdicionaCampoBoolean(d, "B");
  EXPECT_EQ(d.CampoPorNome("Nome").Tamanho(), 10);
  EXPECT_EQ(d.CampoPorNome("B").Tipo(), TTipoCampo::Logico);
  d.CriaDados();
  GravaRegistro(d);  // browse state: nothing
  CancelaRegistro(d);
  EditaRegistro(d);  // empty table: a new record
  d.CampoPorNome("Nome").DefineTexto("a");
  GravaRegistro(d);
  EXPECT_EQ(d.Estado(), TEstadoDados::Navegacao);
  EXPECT_EQ(d.QuantidadeRegistros(), 1);
  EditaRegistro(d);
  d.CampoPorNome("Nome").DefineTexto("b");
  EditaRegistro(d);  // already editing: the change stays
  CancelaRegistro(d);
  EXPECT_EQ(d.CampoPorNome("Nome").ComoTexto(), "a");
}

}  // namespace
