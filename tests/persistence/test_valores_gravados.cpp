/*
 * Runs the data access object against stores another program wrote or changed. ValoresLongos
 * rebuilds TBPRITE without its length CHECKs and stores over-long values, then checks that loading
 * keeps them whole and logs each offending row, and that writing back refuses an over-long key
 * while writing over-long non-key values whole. AtualizacaoConferida checks that the checked
 * update writes only when the stored row still matches the values read at load. EstruturaDaBase
 * alters a module's table before it is opened and expects the first controller built on it to fail
 * with one EBancoDados message naming table and column, or to open when only a column was added.
 */
#include <QRegularExpression>

#include "uBasePersistencia.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uEBancoDados.h"
#include "uEsquemaBase.h"
#include "uModelos.h"
#include "uRotinasDados.h"

namespace {

// The TBPRITE key by column name, the condition of the updates below.
const QStringList ChaveItem{Col::TBPRITE::Codigo_da_Tabela.Coluna(), Col::TBPRITE::Codigo_do_Item.Coluna()};
const QString CodigoLongo = QStringLiteral("ABCDEFGHIJKLMNO");  // 15 characters in a VARCHAR(10)
// CodigoLongo cut to 10 characters, stored as a row of its own, so a cut key would name this other
// row.
const QString CodigoCortado = CodigoLongo.left(10);
const QString DescricaoLonga = QString(75, u'D');  // in a VARCHAR(60)

// A store made before its sizes were rules (no CHECK), written by a program that never heeded them.
class ValoresLongos : public BasePersistencia {
 protected:
  // Runs before the store is opened: takes the schema's CREATE command for TBPRITE, strips every
  // length CHECK and recreates the table, so the over-long rows of SetUp can be stored.
  void AntesDeAbrir() override {
    QString criacao = TEsquemaBase::ComandoCriacao(*TEsquemaBase::Tabela("VEN_TBPRITE"));
    // Matches e.g. ` CHECK (length("Codigo do Item") <= 10)`; [^)]* stops at the first closing
    // parenthesis, so only the length call's argument is spanned.
    criacao.remove(QRegularExpression(QStringLiteral(" CHECK \\(length\\([^)]*\\) <= \\d+\\)")));
    auto alheia = Base().Alheia();
    alheia->Executa("DROP TABLE TBPRITE");
    alheia->Executa(criacao);
  }
  void SetUp() override {
    BasePersistencia::SetUp();
    SO_EM_ARQUIVOS();  // a server's VARCHAR(n) itself refuses a longer value: such rows cannot exist there
    auto alheia = Base().Alheia();
    // With CHECK constraints ignored on this connection, the inserts below go in even if a length
    // rule remains.
    alheia->Executa("PRAGMA ignore_check_constraints = 1");
    // Three rows: the 15-character key, the row its 10-character cut names, and a short key with a
    // 75-character description.
    alheia->Executa(
        "INSERT INTO TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", \"Descricao do Item\", "
        "\"Preco Unitario\") VALUES ('00001', '" +
        CodigoLongo + "', 'LONGO', 10), ('00001', '" + CodigoCortado +
        "', 'CURTO', 20), "
        "('00001', 'X1', '" +
        DescricaoLonga + "', 30)");
  }
  // One column of the row with the given item code as the store returns it, e.g. "99" or "10".
  QString Armazenado(const QString& coluna, const QString& item) {
    return Base().Alheia()->Valor("SELECT \"" + coluna + "\" FROM TBPRITE WHERE \"Codigo do Item\" = '" +
                                  item + "'");
  }
};

// Loading table 00001 keeps both over-long values whole and logs each offending row once, naming
// the column and its length against the limit.
TEST_F(ValoresLongos, SaoLidosInteirosENomeadosNoLog) {
  TVEN_TBPRITEController c;
  c.daoTBPRITE->BuscaValores({Col::TBPRITE::Codigo_da_Tabela.Nome}, {"00001"});
  TDadosMemoria& d = *c.daoTBPRITE->cdsTabela;
  ASSERT_TRUE(d.Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, CodigoLongo));
  EXPECT_EQ(d.CampoPorNome(Col::TBPRITE::Descricao_do_Item.Propriedade).ComoTexto(), "LONGO");
  ASSERT_TRUE(d.Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, "X1"));
  EXPECT_EQ(d.CampoPorNome(Col::TBPRITE::Descricao_do_Item.Propriedade).ComoTexto(), DescricaoLonga);
  // Two lines: one per offending row, CodigoLongo and X1.
  ASSERT_EQ(Base().Log.size(), 2) << Base().Log.join('\n').toStdString();
  EXPECT_TRUE(Base().Log.filter("Codigo do Item \"" + CodigoLongo + "\"").size() == 1);
  EXPECT_TRUE(Base().Log.filter("a coluna \"Codigo do Item\" tem 15 caracteres, mais que os 10").size() == 1);
  EXPECT_TRUE(Base().Log.filter("a coluna \"Descricao do Item\" tem 75 caracteres, mais que os 60").size() ==
              1);
  EXPECT_TRUE(Base().Log.filter("Codigo do Item \"X1\"").size() == 1);
}

// Writing a loaded row back: an over-long key is refused (cut, it names another row); an over-long
// value that is not a key goes back whole; the row the cut key names is never touched.
TEST_F(ValoresLongos, GravacaoDeVoltaNuncaCortaNemAlcancaOutraLinha) {
  struct TCaso {
    QString Item;
    bool Gravado;
    QString DescricaoArmazenada;
  };
  // Per case: the item updated, whether Atualizar reports a write, and the description stored
  // afterwards.
  const TCaso casos[] = {{CodigoLongo, false, "LONGO"}, {"X1", true, DescricaoLonga}};
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.Item.toStdString());
    Base().Log.clear();
    TVEN_TBPRITEController c;
    TVEN_TBPRITEDaoBDE& dao = *c.daoTBPRITE;
    dao.BuscaValores({Col::TBPRITE::Codigo_da_Tabela.Nome}, {"00001"});
    TDadosMemoria& d = *dao.cdsTabela;
    ASSERT_TRUE(d.Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, caso.Item));
    // Cleared after the load, so only the write's messages are counted.
    Base().Log.clear();
    EditaRegistro(d);
    d.CampoPorNome(Col::TBPRITE::Preco_Unitario.Propriedade).DefineReal(99);
    // For CodigoLongo the key cut to 10 characters would name the CodigoCortado row, so nothing is
    // written and false comes back; for X1 the key fits and the row is written with its
    // 75-character description whole.
    EXPECT_EQ(dao.Atualizar(ChaveItem, {"00001", caso.Item}), caso.Gravado);
    GravaRegistro(d);
    EXPECT_EQ(Armazenado(Col::TBPRITE::Descricao_do_Item.Nome, caso.Item), caso.DescricaoArmazenada);
    EXPECT_EQ(Armazenado(Col::TBPRITE::Preco_Unitario.Nome, caso.Item), caso.Gravado ? "99" : "10");
    // The row the cut key names keeps CURTO and 20 in both cases.
    EXPECT_EQ(Armazenado(Col::TBPRITE::Descricao_do_Item.Nome, CodigoCortado), "CURTO");
    EXPECT_EQ(Armazenado(Col::TBPRITE::Preco_Unitario.Nome, CodigoCortado), "20");
    if (!caso.Gravado) {
      ASSERT_EQ(Base().Log.size(), 1);
      EXPECT_TRUE(Base().Log[0].contains("Codigo do Item \"" + CodigoLongo + "\": não gravada"));
      EXPECT_TRUE(Base().Log[0].contains("coluna \"Codigo do Item\" tem 15 caracteres, mais que os 10"));
      // No pause recorded: the refusal does not wait and retry.
      EXPECT_EQ(Base().Pausas.size(), 0);  // refused at once, not retried
    } else {
      EXPECT_TRUE(Base().Log.isEmpty()) << Base().Log.join('\n').toStdString();
    }
  }
}

// Another program changes a row between the load and the write: the checked update leaves it.
class AtualizacaoConferida : public BasePersistencia {
 protected:
  // A1 has a lower-case description, NULL promotion and a date; A2 has 'N' promotion and a NULL
  // date, so the comparison meets NULLs and case differences.
  void SetUp() override {
    BasePersistencia::SetUp();
    Base().Alheia()->Executa(
        "INSERT INTO TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", \"Descricao do Item\", \"Em "
        "Promocao\", "
        "\"Preco Unitario\", \"Data Ultimo Reajuste\") VALUES "
        "('00001', 'A1', 'camisa', NULL, 10, '2024-03-15 00:00:00'), ('00001', 'A2', 'CALCA', 'N', 20.5, "
        "NULL)");
  }
};

TEST_F(AtualizacaoConferida, SoGravaALinhaQueAindaEstaComoFoiLida) {
  using R = TDaoBDE::TResultadoAtualizacao;
  struct TCaso {
    const char* Nome;
    QString Alteracao;  // by the other program, after the load
    QString Item;
    R Esperado;
  };
  // No change, each column changed, NULL to a value and back, a change only of case that still
  // counts as unchanged, a deleted row, and a change to another row, which does not stop the
  // write.
  const TCaso casos[] = {
      {"sem alteracao, texto em minusculas e NULL", "", "A1", R::Gravado},
      {"sem alteracao, data nula", "", "A2", R::Gravado},
      {"descricao",
       "UPDATE TBPRITE SET \"Descricao do Item\" = 'CAMISA NOVA' WHERE \"Codigo do Item\" = 'A1'", "A1",
       R::AlteradoPorOutro},
      {"promocao de NULL para S", "UPDATE TBPRITE SET \"Em Promocao\" = 'S' WHERE \"Codigo do Item\" = 'A1'",
       "A1", R::AlteradoPorOutro},
      {"promocao de N para NULL", "UPDATE TBPRITE SET \"Em Promocao\" = NULL WHERE \"Codigo do Item\" = 'A2'",
       "A2", R::AlteradoPorOutro},
      {"preco", "UPDATE TBPRITE SET \"Preco Unitario\" = 11 WHERE \"Codigo do Item\" = 'A1'", "A1",
       R::AlteradoPorOutro},
      {"data",
       "UPDATE TBPRITE SET \"Data Ultimo Reajuste\" = '2024-03-16 00:00:00' WHERE \"Codigo do Item\" = 'A1'",
       "A1", R::AlteradoPorOutro},
      {"mesma descricao em maiusculas, como este programa a grava",
       "UPDATE TBPRITE SET \"Descricao do Item\" = 'CAMISA' WHERE \"Codigo do Item\" = 'A1'", "A1",
       R::Gravado},
      {"linha excluida", "DELETE FROM TBPRITE WHERE \"Codigo do Item\" = 'A2'", "A2", R::AlteradoPorOutro},
      {"outra linha", "UPDATE TBPRITE SET \"Descricao do Item\" = 'X' WHERE \"Codigo do Item\" = 'A2'", "A1",
       R::Gravado},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.Nome);
    auto alheia = Base().Alheia();
    alheia->Executa("BEGIN");
    TVEN_TBPRITEController c;
    TVEN_TBPRITEDaoBDE& dao = *c.daoTBPRITE;
    dao.BuscaValores({Col::TBPRITE::Codigo_da_Tabela.Nome}, {"00001"});
    TDadosMemoria& d = *dao.cdsTabela;
    ASSERT_TRUE(d.Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, caso.Item));
    // The row as loaded, before the other program's change; AtualizarSeInalterado compares the
    // stored row with these values.
    const QVariantList lidos = dao.ValoresDoRegistro();
    if (!caso.Alteracao.isEmpty()) alheia->Executa(caso.Alteracao);
    const QString antes = alheia->Valor(
        "SELECT group_concat(\"Descricao do Item\" || '/' || "
        "coalesce(\"Em Promocao\", '-') || '/' || \"Preco Unitario\") FROM TBPRITE");
    // The other program's change is committed before the update, so the checked update meets it in
    // the store.
    alheia->Executa("COMMIT");
    EditaRegistro(d);
    d.CampoPorNome(Col::TBPRITE::Preco_Unitario.Propriedade).DefineReal(77);
    // Only Preco Unitario is edited, to 77: Gravado when the stored row still matches lidos,
    // AlteradoPorOutro otherwise.
    EXPECT_EQ(dao.AtualizarSeInalterado(ChaveItem, {"00001", caso.Item}, lidos), caso.Esperado);
    // The in-memory edit is dropped after the update.
    CancelaRegistro(d);
    const QString depois = Base().Alheia()->Valor(
        "SELECT group_concat(\"Descricao do Item\" || '/' || "
        "coalesce(\"Em Promocao\", '-') || '/' || \"Preco Unitario\") FROM TBPRITE");
    if (caso.Esperado == R::Gravado) {
      EXPECT_EQ(Base().Alheia()->Valor("SELECT \"Preco Unitario\" FROM TBPRITE WHERE \"Codigo do Item\" = '" +
                                       caso.Item + "'"),
                "77");
    } else {
      EXPECT_EQ(depois, antes);  // the other program's values stay
    }
    // back to the starting rows for the next case
    alheia->Executa("DELETE FROM TBPRITE");
    alheia->Executa(
        "INSERT INTO TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", \"Descricao do Item\", \"Em "
        "Promocao\", "
        "\"Preco Unitario\", \"Data Ultimo Reajuste\") VALUES "
        "('00001', 'A1', 'camisa', NULL, 10, '2024-03-15 00:00:00'), ('00001', 'A2', 'CALCA', 'N', 20.5, "
        "NULL)");
  }
  // No case logs anything, the refused updates included.
  EXPECT_TRUE(Base().Log.isEmpty()) << Base().Log.join('\n').toStdString();
}

}  // namespace

namespace {

// A store whose layout another program changed: the table fails when it is first opened, with one
// message naming table and column, instead of reading empty codes or no rows.
struct TCasoEstrutura {
  // Also names each instance through the generator below.
  const char* Nome;
  const char* Modulo;
  // SQL run on the module's store before it is opened; one case passes two statements separated by
  // ';'.
  const char* Alteracao;
  const char* Mensagem;  // empty: the table opens
};

class EstruturaDaBase : public BasePersistencia, public ::testing::WithParamInterface<TCasoEstrutura> {
 protected:
  // Alters the named module's store before the fixture opens it.
  void AntesDeAbrir() override {
    Base().Alheia(QString::fromLatin1(GetParam().Modulo))->Executa(GetParam().Alteracao);
  }
};

// Constructing the controller opens the altered table: ITENS for ESTOQUE, TBPRCAB when the
// alteration names it, TBPRITE otherwise. The caught message, or an empty one when nothing throws,
// is compared with the case.
TEST_P(EstruturaDaBase, ConferidaAoAbrirATabela) {
  const TCasoEstrutura& c = GetParam();
  QString mensagem;
  try {
    if (QLatin1String(c.Modulo) == QLatin1String("ESTOQUE"))
      TEST_ITENSController controller;
    else if (QString::fromLatin1(c.Alteracao).contains("TBPRCAB"))
      TVEN_TBPRCABController controller;
    else
      TVEN_TBPRITEController controller;
  } catch (const EBancoDados& e) {
    mensagem = e.Mensagem();
  }
  // An empty expected message means construction must not throw.
  EXPECT_EQ(mensagem, QString::fromUtf8(c.Mensagem));
}

// A renamed text column of ITENS, a renamed key column of TBPRCAB, Preco Unitario replaced by a
// VARCHAR(15) column, and an added column that is accepted.
INSTANTIATE_TEST_SUITE_P(
    Casos, EstruturaDaBase,
    ::testing::Values(
        TCasoEstrutura{
            "ItensCodigoRenomeado", "ESTOQUE",
            "ALTER TABLE ITENS RENAME COLUMN \"Codigo do Item\" TO \"Cod Item\"",
            "A tabela ITENS do banco de dados N_ESTOQUE não tem a coluna \"Codigo do Item\" (texto), de "
            "que o programa precisa. Confira a estrutura da tabela."},
        TCasoEstrutura{
            "CabecalhoChaveRenomeada", "VENDAS",
            "ALTER TABLE TBPRCAB RENAME COLUMN \"Codigo da Tabela\" TO \"Codigo_Tabela\"",
            "A tabela TBPRCAB do banco de dados N_VENDAS não tem a coluna \"Codigo da Tabela\" (texto), "
            "de que o programa precisa. Confira a estrutura da tabela."},
        TCasoEstrutura{
            "PrecoComoTexto", "VENDAS",
            "ALTER TABLE TBPRITE RENAME COLUMN \"Preco Unitario\" TO \"Preco Antigo\"; "
            "ALTER TABLE TBPRITE ADD COLUMN \"Preco Unitario\" VARCHAR(15)",
            "A tabela TBPRITE do banco de dados N_VENDAS tem a coluna \"Preco Unitario\" declarada como "
            "VARCHAR(15); o programa precisa dela como valor. Confira a estrutura da tabela."},
        TCasoEstrutura{"ColunaAMaisEAceita", "VENDAS",
                       "ALTER TABLE TBPRITE ADD COLUMN \"Observacao\" VARCHAR(40)", ""}),
    [](const ::testing::TestParamInfo<TCasoEstrutura>& info) { return std::string(info.param.Nome); });

}  // namespace
