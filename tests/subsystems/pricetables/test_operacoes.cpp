// The data work of the main window: the cascade that deletes a price table and the run that adds
// the missing stock items to a table, on real store files.
#include <QRegularExpression>

#include "uBasePrecos.h"
#include "uCargaTabelas.h"
#include "uControllers.h"
#include "uExclusaoTabela.h"
#include "uNovosItens.h"

namespace {

// Contagens reads the row counts in this order, and the expected progress of a deletion has one
// step of ten for each of these seven tables.
const char* const TabelasCascata[] = {"TBPRITE", "TBPRCLI", "TBPRCIT", "TBPRREP",
                                      "TBPRRIT", "TBPRCPG", "TBPRCAB"};

// One row of table "%1" in each dependent table but TBPRCAB; INSERT OR IGNORE leaves a row that is
// already there as it is, so a fixture that already holds some of these keys still runs.
const char* const Insercoes[] = {
    "INSERT OR IGNORE INTO TBPRITE (\"Codigo da Tabela\",\"Codigo do Item\") VALUES ('%1','ZZ1')",
    "INSERT OR IGNORE INTO TBPRCLI (\"Codigo da Tabela\",\"Codigo\") VALUES ('%1','9999')",
    "INSERT OR IGNORE INTO TBPRCIT (\"Codigo da Tabela\",\"Codigo\",\"Codigo do Item\") VALUES "
    "('%1','9999','ZZ1')",
    "INSERT OR IGNORE INTO TBPRREP (\"Codigo da Tabela\",\"Codigo do Representante\") VALUES ('%1','9999')",
    "INSERT OR IGNORE INTO TBPRRIT (\"Codigo da Tabela\",\"Codigo do Representante\",\"Codigo do Item\") "
    "VALUES ('%1','9999','ZZ1')",
    "INSERT OR IGNORE INTO TBPRCPG (\"Codigo da Tabela\",\"Sequencia\") VALUES ('%1',99)"};

// Records the progress calls: maximo stays -1 if DefineMaximo is never called, and posicoes keeps
// each position in call order, duplicates included.
struct TProgressoAnotado : TBarraProgresso {
  void DefineMaximo(int m) override { maximo = m; }
  void DefinePosicao(int p) override { posicoes << p; }
  int maximo = -1;
  QList<int> posicoes;
};

}  // namespace

class Exclusao : public BaseTabelas {
 protected:
  void SetUp() override {
    BaseTabelas::SetUp();
    PreencheDependentes();
  }
  // Gives the two tables at least one row in each of the seven tables.
  void PreencheDependentes() {
    for (const char* tabela : {"00001", "00002"}) {
      const QString t = QString::fromLatin1(tabela);
      for (const char* comando : Insercoes) Base().Executa(QString::fromLatin1(comando).arg(t), "VENDAS");
    }
  }
  // The counts follow TabelasCascata, so two results compare table by table with one QList
  // comparison.
  QList<int> Contagens(const QString& codigo) {
    QList<int> n;
    for (const char* t : TabelasCascata) n << LinhasDaTabela(t, codigo);
    return n;
  }
};

TEST_F(Exclusao, ApagaATabelaDasSeteTabelasEmOrdemENadaDasOutras) {
  const QList<int> outra = Contagens("00002");
  // Precondition: without a row in each table, the seven zeros checked after the run would prove
  // nothing.
  for (int n : Contagens("00001")) ASSERT_GT(n, 0);
  TProgressoAnotado progresso;
  TExclusaoTabela::Executa("00001", &progresso);
  EXPECT_EQ(Contagens("00001"), QList<int>(7, 0));
  EXPECT_EQ(Contagens("00002"), outra);
  EXPECT_EQ(progresso.posicoes, (QList<int>{10, 20, 30, 40, 50, 60, 70}));
  // The run leaves the controllers it used released.
  EXPECT_EQ(ControllerTBPRITE, nullptr);
  EXPECT_EQ(ControllerTBPRCPG, nullptr);
}

TEST_F(Exclusao, UmaFalhaNoMeioNaoApagaNada) {
  // Another program of the suite refuses deleting representative items: the cascade stops there.
  Base().Executa("CREATE TRIGGER recusa BEFORE DELETE ON TBPRRIT BEGIN SELECT RAISE(ABORT, 'recusado'); END",
                 "VENDAS");
  const QList<int> antes = Contagens("00001");
  try {
    TExclusaoTabela::Executa("00001");
    FAIL() << "a falha não chegou ao chamador";
  } catch (const EExclusaoTabela& e) {
    EXPECT_TRUE(e.Mensagem().contains("VEN_TBPRRIT")) << e.what();
  }
  // All seven counts equal the ones before, so the deletes done before the failure were rolled
  // back too.
  EXPECT_EQ(Contagens("00001"), antes);
  // The same number of pauses as a single refused row means the failure was retried only for that
  // one statement, not for the whole cascade.
  EXPECT_EQ(Base().Pausas.size(), PausasDeUmaLinhaRecusada());  // the data access object's retries
  EXPECT_EQ(ControllerTBPRITE, nullptr);
  EXPECT_EQ(ControllerTBPRRIT, nullptr);
}

// --- New items.

class NovosItens : public BaseTabelasVazia {
 protected:
  void SetUp() override {
    BaseTabelasVazia::SetUp();
    // Gives the run table 00001 to add items to; with no site record the expected result is items
    // 1, 2 and 4, while 3 (D), 5 (no type), 6 (inactive) and 7 (lowercase p) stay out.
    Base().Executa("INSERT INTO TBPRCAB (\"Codigo da Tabela\",\"Descricao da Tabela\") VALUES ('00001','A')",
                   "VENDAS");
    // type P, T, D, a two-letter type beginning with P, empty, and an inactive P.
    Base().Executa(
        "INSERT INTO ITENS (\"Codigo do Item\",\"Descricao do Item\",\"Unidade Fiscal\",\"Tipo do "
        "Item\",\"Inativo\") "
        "VALUES "
        "('0000000001','UM','PC','P','N'),('0000000002','DOIS','KG','T','N'),('0000000003','TRES','PC','D','"
        "N'),"
        "('0000000004','QUATRO','PC','PA',NULL),('0000000005','CINCO','PC',NULL,'N'),"
        "('0000000006','SEIS','PC','P','S'),('0000000007','SETE','PC','p','N')",
        "ESTOQUE");
  }
  void Sistema(const QString& cliente, const QString& confeccao) {
    // the suite's own site records may hold a code padded beyond its size ("0003 ")
    Base().Executa(
        QStringLiteral("PRAGMA ignore_check_constraints = 1; INSERT INTO SYSTABLE VALUES ('%1','%2')")
            .arg(cliente, confeccao),
        "CADASTRO");
  }
  // The run reads the loaded controllers, so each call creates and reloads them first.
  int Executa() {
    TCargaTabelas::CriaControllers();
    TCargaTabelas::Recarrega();
    return TNovosItens::Executa("00001");
  }
  QString Incluidos() {
    // substr from position 10 keeps the last digit of each ten-digit code, so items 0000000001,
    // 0000000002 and 0000000004 read "124"; ifnull turns an empty table into "".
    return Base().Valor(
        "SELECT ifnull(group_concat(substr(\"Codigo do Item\",10),''), '') FROM "
        "(SELECT * FROM TBPRITE WHERE \"Codigo da Tabela\"='00001' ORDER BY 2)",
        "VENDAS");
  }
};

TEST_F(NovosItens, RegrasDeTipoEInativo) {
  struct {
    const char* cliente;
    const char* confeccao;
    const char* esperado;
  } casos[] = {{nullptr, nullptr, "124"}, {"0001", "0100", "124"}, {"0001", "0200", "2"},
               {"0003", "", "2"},         {"0001", "0171", "2"},   {"0003 ", "020", "124"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.esperado + std::string(" ") + (caso.cliente ? caso.cliente : "-"));
    // a server keeps a VARCHAR without the spaces beyond its size: no such code there
    if (Base().NoServidor() && caso.cliente && QByteArray(caso.cliente).endsWith(' ')) continue;
    // Both tables are cleared on each pass so one case's items and site record don't carry into
    // the next.
    Base().Executa("DELETE FROM TBPRITE", "VENDAS");
    Base().Executa("DELETE FROM SYSTABLE", "CADASTRO");
    if (caso.cliente) Sistema(caso.cliente, caso.confeccao);
    Executa();
    EXPECT_EQ(Incluidos(), QString::fromLatin1(caso.esperado));
    // Released so the next pass's CriaControllers starts from none.
    TCargaTabelas::LiberaControllers();
  }
}

TEST_F(NovosItens, NovoItemSemPrecoComOsDadosDoEstoque) {
  TProgressoAnotado progresso;
  TCargaTabelas::CriaControllers();
  TCargaTabelas::Recarrega();
  EXPECT_EQ(TNovosItens::Executa("00001", &progresso), 3);
  // The maximum and the positions count every stock item read, seven, not only the three included.
  EXPECT_EQ(progresso.maximo, 7);
  EXPECT_EQ(progresso.posicoes, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
  // The new row takes description, unit and type from stock; coalesce shows a missing price as 0.
  EXPECT_EQ(Base().Valor("SELECT \"Descricao do Item\"||'|'||\"Unidade Fiscal\"||'|'||\"Tipo do Item\"||'|'||"
                         "coalesce(\"Preco Unitario\",0) FROM TBPRITE WHERE \"Codigo do Item\"='0000000002'",
                         "VENDAS"),
            "DOIS|KG|T|0");
  EXPECT_EQ(ControllerTBPRITE, nullptr);
  EXPECT_EQ(ControllerSYSTABLE, nullptr);
}

TEST_F(NovosItens, SegundaExecucaoNaoIncluiNadaENaoMexeNosExistentes) {
  Base().Executa(
      "INSERT INTO TBPRITE (\"Codigo da Tabela\",\"Codigo do Item\",\"Preco Unitario\") "
      "VALUES ('00001','0000000001',12.5)",
      "VENDAS");
  // Item 1 already has a price, so only 2 and 4 are added; a second run finds nothing missing and
  // item 1 keeps 12.5.
  EXPECT_EQ(Executa(), 2);
  EXPECT_EQ(TNovosItens::Executa("00001"), 0);
  EXPECT_EQ(Incluidos(), "124");
  EXPECT_EQ(
      Base().Valor("SELECT \"Preco Unitario\" FROM TBPRITE WHERE \"Codigo do Item\"='0000000001'", "VENDAS"),
      "12.5");
}

TEST_F(NovosItens, UmaInclusaoRecusadaNaoIncluiNenhum) {
  // Only item 4 is refused, yet no item is left in the table and the failure names that item.
  Base().Executa(
      "CREATE TRIGGER recusa BEFORE INSERT ON TBPRITE WHEN NEW.\"Codigo do Item\"='0000000004' "
      "BEGIN SELECT RAISE(ABORT, 'recusado'); END",
      "VENDAS");
  try {
    Executa();
    ADD_FAILURE() << "no failure";
  } catch (const ENovosItens& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("o item 0000000004")) << e.what();
  }
  EXPECT_EQ(Incluidos(), "");
  EXPECT_EQ(Base().Pausas.size(), PausasDeUmaLinhaRecusada());
  EXPECT_EQ(ControllerTBPRITE, nullptr);
}

// Another program holds the store for the whole run: the failure names the lock, not the item
// that happened to come first.
TEST_F(NovosItens, BloqueioDeOutroProgramaNaoCulpaUmItem) {
  const auto alheia = Base().Alheia();
  TConexaoAlheia& outro = *alheia;
  // BEGIN IMMEDIATE on the other connection holds the store's write lock until the ROLLBACK below.
  outro.Executa("BEGIN IMMEDIATE");
  try {
    Executa();
    ADD_FAILURE() << "no failure";
  } catch (const ENovosItens& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(TextoDoBloqueio()))) << e.what();
    EXPECT_FALSE(QString::fromUtf8(e.what()).contains("o item")) << e.what();
  }
  // Released before Incluidos reads the table.
  outro.Executa("ROLLBACK");
  EXPECT_EQ(Incluidos(), "");
}

TEST_F(NovosItens, EstoqueVazioNaoIncluiNada) {
  Base().Executa("DELETE FROM ITENS", "ESTOQUE");
  // With no stock items there is nothing to add, and the run returns 0 instead of failing.
  EXPECT_EQ(Executa(), 0);
  EXPECT_EQ(Incluidos(), "");
}
