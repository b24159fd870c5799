/*
 * Tests TConsulta and TSessao against SQLite store files kept in a temporary directory tree. The
 * fixture creates Sistemas/VENDAS with the TBPRCAB table and an empty Sistemas/CADASTRO. It then
 * registers three aliases (one with a store, one with only a directory, one with neither), opens
 * the session and adds two passwords. Its Executa runs one statement on N_VENDAS and returns the
 * changed-row count. TBancoBruto opens the same file through the raw SQLite API, acting as another
 * program: it seeds data, holds locks, installs triggers and checks what was really stored.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include "uAmbienteTeste.h"
#include "uConsulta.h"
#include "uEBancoDados.h"
#include "uSessao.h"

namespace {

// Each column type is chosen so that the query reports every column kind, BOOLEAN and TIMESTAMP
// included.
const char* const Esquema =
    "CREATE TABLE TBPRCAB (\"Codigo da Tabela\" VARCHAR(5) PRIMARY KEY, \"Descricao\" VARCHAR(70), "
    "\"Sequencia\" SMALLINT, \"Quantidade\" INTEGER, \"Taxa\" NUMERIC(15,4), \"Data Ultimo Reajuste\" DATE, "
    "\"Ativo\" BOOLEAN, \"Criado\" TIMESTAMP)";

// A raw connection to a store file, as another program of the suite would hold it.
class TBancoBruto {
 public:
  explicit TBancoBruto(const QString& arquivo) {
    // Opens the file, creating it if needed. A failure marks the test as failed, but construction
    // carries on.
    EXPECT_EQ(sqlite3_open(arquivo.toUtf8().constData(), &FBanco), SQLITE_OK);
  }
  ~TBancoBruto() { sqlite3_close(FBanco); }
  // Returns the raw SQLite result code. No error-message pointer is passed, so the text of any
  // failure is not kept.
  int Executa(const char* sql) { return sqlite3_exec(FBanco, sql, nullptr, nullptr, nullptr); }
  // Reads the first column of the first row as UTF-8 text. It returns an empty string when the
  // statement yields no row.
  QString Valor(const char* sql) {
    sqlite3_stmt* c = nullptr;
    sqlite3_prepare_v2(FBanco, sql, -1, &c, nullptr);
    QString valor;
    if (sqlite3_step(c) == SQLITE_ROW)
      valor = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(c, 0)));
    sqlite3_finalize(c);
    return valor;
  }

 private:
  sqlite3* FBanco = nullptr;
};

class Consulta : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir raiz(FDir.Caminho());
    for (const char* modulo : {"VENDAS", "CADASTRO"}) raiz.mkpath(QStringLiteral("Sistemas/") + modulo);
    // The temporary TBancoBruto creates VENDAS.sqlite3 with the schema and closes at the end of
    // this statement, before the session opens. Only VENDAS has a store file when Abre runs.
    TBancoBruto(ArquivoVendas()).Executa(Esquema);
    FSessao.DefineSomenteSessao(true);
    FSessao.DefineDiretorioRede(FDir.Caminho());
    FSessao.AdicionaAlias("N_VENDAS", Modulo("VENDAS"));
    FSessao.AdicionaAlias("N_CADASTRO", Modulo("CADASTRO"));  // directory without store
    FSessao.AdicionaAlias("N_ESTOQUE", Modulo("ESTOQUE"));    // no directory at all
    // Abre runs before any password is added. The first test confirms that both passwords are
    // still counted afterwards.
    FSessao.Abre();
    FSessao.AdicionaSenha("segredo1");
    FSessao.AdicionaSenha("segredo2");
  }

  QString Modulo(const char* nome) const { return FDir.Caminho() + QStringLiteral("/Sistemas/") + nome; }
  QString ArquivoVendas() const { return Modulo("VENDAS") + QStringLiteral("/VENDAS.sqlite3"); }

  // Builds a fresh TConsulta on N_VENDAS for each call and returns what ExecSQL reports as the
  // number of rows changed.
  std::int64_t Executa(const QString& sql) {
    TConsulta q(&FSessao);
    q.DatabaseName = "N_VENDAS";
    q.SQL << sql;
    return q.ExecSQL();
  }

  teste::TDiretorioTemporario FDir;
  TSessao FSessao;
};

// Writes the table as ":ALIAS:TABLE" and the values as colon-prefixed named parameters. The Ativo
// and Criado columns are left out, so they stay NULL.
const QString Insercao = QStringLiteral(
    "insert into \":N_VENDAS:TBPRCAB\" (TBPRCAB.\"Codigo da Tabela\", TBPRCAB.\"Descricao\", "
    "TBPRCAB.\"Sequencia\", TBPRCAB.\"Quantidade\", TBPRCAB.\"Taxa\", TBPRCAB.\"Data Ultimo Reajuste\") "
    "values(:aCodigo, :aDescricao, :aSequencia, :aQuantidade, :aTaxa, :aData)");

// The table is written as TbPrCab while the condition qualifies columns with TBPRCAB. The
// translator's cases show it upper-cases the table into the correlation name, so the two still
// match.
const QString SelecaoPorCodigo = QStringLiteral(
    "select TBPRCAB.* from \":N_VENDAS:TbPrCab\" where (TBPRCAB.\"Codigo da Tabela\" =:pCodigo)");

TEST_F(Consulta, SessaoAnexaSoOsModulosComBancoSemCriarArquivos) {
  EXPECT_TRUE(FSessao.Ativa());
  EXPECT_TRUE(FSessao.Anexado("N_VENDAS"));
  EXPECT_FALSE(FSessao.Anexado("N_CADASTRO"));
  EXPECT_FALSE(FSessao.Anexado("N_ESTOQUE"));
  EXPECT_FALSE(QFile::exists(Modulo("CADASTRO") + "/CADASTRO.sqlite3"));
  EXPECT_FALSE(QDir(Modulo("ESTOQUE")).exists());
  EXPECT_EQ(FSessao.QuantidadeSenhas(), 2);
  EXPECT_EQ(FSessao.DiretorioRede(), FDir.Caminho());
  // The store is found in WAL journal mode. The lock test relies on this, because it lets a reader
  // continue while another connection holds the write lock.
  EXPECT_EQ(TBancoBruto(ArquivoVendas()).Valor("PRAGMA journal_mode"), "wal");
  // A lower-case spelling of an existing alias is refused with EBancoDados, and so is a name
  // containing a space.
  EXPECT_THROW(FSessao.AdicionaAlias("n_vendas", Modulo("VENDAS")), EBancoDados);
  EXPECT_THROW(FSessao.AdicionaAlias("N VENDAS", Modulo("VENDAS")), EBancoDados);

  // closing keeps the configuration: reopening attaches again
  FSessao.Fecha();
  EXPECT_FALSE(FSessao.Anexado("N_VENDAS"));
  // After Fecha, Conexao throws instead of handing out a closed connection. The three aliases stay
  // registered, so the next Abre attaches N_VENDAS again.
  EXPECT_THROW(FSessao.Conexao(), EBancoDados);
  FSessao.Abre();
  EXPECT_TRUE(FSessao.Anexado("N_VENDAS"));
  EXPECT_EQ(FSessao.Aliases().size(), 3u);
}

// An unreachable module fails only when a statement reaches it, and the message names what is
// missing. It names the qualified table for a module with no directory, the expected file for one
// with no store, and the alias for one never registered.
TEST_F(Consulta, ModuloSemBancoFalhaNoPrimeiroUsoNomeandoATabela) {
  const struct {
    const char* sql;
    const char* trecho;
  } casos[] = {{"select ITENS.* from \":N_ESTOQUE:ITENS\"", ":N_ESTOQUE:ITENS"},
               {"select DESTINAT.* from \":N_CADASTRO:Destinat\"", "CADASTRO.sqlite3"},
               {"select TMP.* from \":N_CURTUME:TMP\"", "alias N_CURTUME"}};
  for (const auto& c : casos) {
    TConsulta q(&FSessao);
    q.SQL << QString::fromUtf8(c.sql);
    try {
      q.Open();
      ADD_FAILURE() << c.sql;
    } catch (const EBancoDados& e) {
      EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8(c.trecho))) << e.what();
    }
    // A failed Open leaves the query inactive, so the next case can use a fresh one without any
    // cleanup.
    EXPECT_FALSE(q.Active());
  }
  // None of the failed attempts created the missing store file.
  EXPECT_FALSE(QFile::exists(Modulo("CADASTRO") + "/CADASTRO.sqlite3"));

  // a store that appears later is attached when first reached
  TBancoBruto(Modulo("CADASTRO") + "/CADASTRO.sqlite3")
      .Executa("CREATE TABLE DESTINAT (\"Codigo\" VARCHAR(5))");
  TConsulta q(&FSessao);
  q.SQL << "select DESTINAT.* from \":N_CADASTRO:Destinat\"";
  // The store created after Abre is attached on this first use. Its table is empty, so the result
  // is at Eof straight away.
  q.Open();
  EXPECT_TRUE(q.Eof());
  EXPECT_TRUE(FSessao.Anexado("N_CADASTRO"));
}

TEST_F(Consulta, ParametrosDeCadaTipoVoltamComoForamGravados) {
  const TDataHora reajuste = *TDataHora::DeTextoIso(u"2024-01-31 10:20:30");
  TConsulta q(&FSessao);
  q.DatabaseName = "N_VENDAS";
  q.SQL << Insercao;
  q.ParamByName("aCodigo").DefineTexto("00001");
  // The accented letter and the embedded single quotes must come back unchanged from the store.
  q.ParamByName("aDescricao").DefineTexto(QStringLiteral("TABELA ÚNICA 'A'"));
  q.ParamByName("aSequencia").DefineSmallInt(-7);
  // 2000000000 is close to the 32-bit maximum of 2147483647, so any narrowing of the integer would
  // show here.
  q.ParamByName("aQuantidade").DefineInteiro(2000000000);
  q.ParamByName("aTaxa").DefineFloat(12.3456);
  q.ParamByName("AData").DefineDataHora(reajuste);  // names ignore case
  // ExecSQL reports one changed row for one insert.
  EXPECT_EQ(q.ExecSQL(), 1);

  // the same text again: values are kept until set again; typed NULLs and a date without time
  q.ParamByName("aCodigo").DefineTexto("00002");
  // Only aCodigo gets a new value. The other parameters are given NULLs of their own types, and
  // aData gets only the date part through DefineData.
  q.ParamByName("aDescricao").DefineNulo(TTipoParametro::Texto);
  q.ParamByName("aSequencia").DefineNulo(TTipoParametro::SmallInt);
  q.ParamByName("aQuantidade").DefineNulo(TTipoParametro::Inteiro);
  q.ParamByName("aTaxa").DefineNulo(TTipoParametro::Float);
  q.ParamByName("aData").DefineData(reajuste);
  EXPECT_EQ(q.ExecSQL(), 1);

  // Clearing SQL and loading the select gives the query a new text, so pCodigo must be set before
  // Open.
  q.SQL.clear();
  q.SQL << SelecaoPorCodigo;
  q.ParamByName("pCodigo").DefineTexto("00001");
  q.Open();
  ASSERT_FALSE(q.Eof());
  EXPECT_EQ(q.Texto(0), "00001");
  EXPECT_EQ(q.Texto(1), QStringLiteral("TABELA ÚNICA 'A'"));
  EXPECT_EQ(q.TextoUtf8(1), "TABELA ÚNICA 'A'");
  EXPECT_EQ(q.Inteiro(2), -7);
  EXPECT_EQ(q.Inteiro(3), 2000000000);
  EXPECT_DOUBLE_EQ(q.Float(4), 12.3456);
  // The date is stored as ISO text with a space separator and whole seconds, and DataHora parses
  // it back to the same value.
  EXPECT_EQ(q.Texto(5), "2024-01-31 10:20:30");
  EXPECT_EQ(q.DataHora(5), reajuste);
  // Ativo, column 6, was not in the insert's column list, so it reads back as NULL.
  EXPECT_TRUE(q.Nulo(6));
  q.Next();
  EXPECT_TRUE(q.Eof());

  q.ParamByName("pCodigo").DefineTexto("00002");
  q.Open();
  ASSERT_FALSE(q.Eof());
  // Columns 1 to 4 hold the four typed NULLs. Column 5 holds the date with its time set to
  // midnight.
  for (int coluna = 1; coluna <= 4; ++coluna) EXPECT_TRUE(q.Nulo(coluna)) << coluna;
  EXPECT_EQ(q.Texto(5), "2024-01-31 00:00:00");
  EXPECT_EQ(q.DataHora(5), reajuste.SoData());
  q.Close();

  // an empty date travels as NULL; the dates read back empty
  q.SQL.clear();
  q.SQL << "update \":N_VENDAS:TBPRCAB\" set TBPRCAB.\"Data Ultimo Reajuste\" = :aData";
  // A default TDataHora is empty and is bound as NULL. The update has no WHERE, so it changes both
  // rows and ExecSQL reports 2.
  q.ParamByName("aData").DefineDataHora(TDataHora());
  EXPECT_EQ(q.ExecSQL(), 2);
  q.SQL.clear();
  q.SQL << SelecaoPorCodigo;
  q.ParamByName("pCodigo").DefineTexto("00001");  // the update's text did not have it
  q.Open();
  EXPECT_TRUE(q.Nulo(5));
  EXPECT_TRUE(q.DataHora(5).Vazia());
}

// Name, type and size come from the declared column types, so the fields are described even though
// the (1=2) condition returns no rows.
TEST_F(Consulta, CamposComTipoETamanhoMesmoSemLinhas) {
  TConsulta q(&FSessao);
  q.DatabaseName = "N_VENDAS";
  q.SQL << "select TBPRCAB.* from \":N_VENDAS:TBPRCAB\" where (1=2)";
  q.Open();
  EXPECT_TRUE(q.Eof());
  const struct {
    const char* nome;
    TTipoColuna tipo;
    int tamanho;
  } esperados[] = {{"Codigo da Tabela", TTipoColuna::Texto, 5},
                   {"Descricao", TTipoColuna::Texto, 70},
                   {"Sequencia", TTipoColuna::Inteiro, 0},
                   {"Quantidade", TTipoColuna::Inteiro, 0},
                   {"Taxa", TTipoColuna::Float, 0},
                   {"Data Ultimo Reajuste", TTipoColuna::Data, 0},
                   {"Ativo", TTipoColuna::Outro, 0},
                   {"Criado", TTipoColuna::Data, 0}};
  // In the expected list, TIMESTAMP maps to Data just as DATE does, BOOLEAN maps to Outro, and
  // only the VARCHAR columns carry a size.
  ASSERT_EQ(q.FieldCount(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(q.Campo(i).Nome, QString::fromUtf8(esperados[i].nome));
    EXPECT_EQ(q.Campo(i).Tipo, esperados[i].tipo) << esperados[i].nome;
    EXPECT_EQ(q.Campo(i).Tamanho, esperados[i].tamanho) << esperados[i].nome;
  }
  // A text column reports the letter 'S'. The Outro column (Ativo) is not visible.
  EXPECT_EQ(q.Campo(0).Letra(), u'S');
  EXPECT_FALSE(q.Campo(6).Visivel());
  // IndiceCampo matches "taxa" to "Taxa" regardless of case and returns -1 for an unknown name.
  EXPECT_EQ(q.IndiceCampo("taxa"), 4);
  EXPECT_EQ(q.IndiceCampo("Inexistente"), -1);
}

// A size is read only from a number in parentheses after VARCHAR or CHAR, and spaces inside the
// parentheses are allowed. A non-numeric size, an empty type, TIME, BOOLEAN and BLOB all fall to
// Outro with size 0.
TEST(TCampoConsulta, TipoETamanhoDoTipoDeclarado) {
  const struct {
    const char* declarado;
    TTipoColuna tipo;
    int tamanho;
  } casos[] = {{"VARCHAR(120)", TTipoColuna::Texto, 120},
               {"char( 1 )", TTipoColuna::Texto, 1},
               {"TEXT", TTipoColuna::Texto, 0},
               {"SMALLINT", TTipoColuna::Inteiro, 0},
               {"integer", TTipoColuna::Inteiro, 0},
               {"NUMERIC(15,4)", TTipoColuna::Float, 0},
               {"DOUBLE PRECISION", TTipoColuna::Float, 0},
               {"DATE", TTipoColuna::Data, 0},
               {"TIMESTAMP", TTipoColuna::Data, 0},  // a server keeps dates as TIMESTAMP
               {"TIME", TTipoColuna::Outro, 0},
               {"BOOLEAN", TTipoColuna::Outro, 0},
               {"BLOB", TTipoColuna::Outro, 0},
               {"", TTipoColuna::Outro, 0},
               {"VARCHAR(x)", TTipoColuna::Outro, 0}};
  for (const auto& c : casos) {
    const TCampoConsulta campo = TCampoConsulta::DeTipoDeclarado("c", QString::fromUtf8(c.declarado));
    EXPECT_EQ(campo.Tipo, c.tipo) << c.declarado;
    EXPECT_EQ(campo.Tamanho, c.tamanho) << c.declarado;
  }
}

TEST_F(Consulta, NavegaPeloResultadoEReexecutaNoFirst) {
  for (const char* codigo : {"00001", "00002", "00003"})
    Executa(QStringLiteral("insert into \":N_VENDAS:TBPRCAB\" (TBPRCAB.\"Codigo da Tabela\") values('%1')")
                .arg(codigo));
  TConsulta q(&FSessao);
  q.DatabaseName = "N_VENDAS";
  q.SQL << "select TBPRCAB.\"Codigo da Tabela\" from \":N_VENDAS:TBPRCAB\""
        << "order by 1 desc";
  q.Open();
  QStringList lidos;
  for (; !q.Eof(); q.Next()) lidos << q.Texto(0);
  EXPECT_EQ(lidos, QStringList({"00003", "00002", "00001"}));
  q.Next();  // past the end stays there
  EXPECT_TRUE(q.Eof());
  // First goes back to the first row even after Next has moved past Eof.
  q.First();
  EXPECT_EQ(q.Texto(0), "00003");

  q.SQL.clear();
  q.SQL << "SELECT MAX(TBPRCAB.\"Codigo da Tabela\") FROM TBPRCAB";  // bare table: the statement's alias
  // Open with a new text on an already-open query replaces the result without a Close in between.
  q.Open();
  EXPECT_EQ(q.Texto(0), "00003");
  // The MAX column has no declared type, so, like the empty case in the type mapping, it is Outro
  // and not visible.
  EXPECT_FALSE(q.Campo(0).Visivel());
  // With no WHERE, all three inserted rows are deleted and ExecSQL reports 3.
  EXPECT_EQ(Executa("delete from \":N_VENDAS:TBPRCAB\" "), 3);
}

TEST_F(Consulta, ErrosClaros) {
  TConsulta q(&FSessao);
  q.DatabaseName = "N_VENDAS";
  q.SQL << SelecaoPorCodigo;
  try {
    q.Open();
    ADD_FAILURE();
  } catch (const EBancoDados& e) {
    // Opening while pCodigo has never been set fails, and the message names the missing parameter.
    EXPECT_TRUE(e.Mensagem().contains("pCodigo")) << e.what();
  }
  // ParamByName throws for a name that does not occur in the current text; it does not create the
  // parameter.
  EXPECT_THROW(q.ParamByName("pOutro"), EBancoDados);
  q.SQL.clear();
  q.SQL << "delete from \":N_VENDAS:TBPRCAB\"";
  EXPECT_THROW(q.Open(), EBancoDados);  // not a SELECT
  q.SQL.clear();
  q.SQL << "select TBPRCAB.\"Nao Existe\" from \":N_VENDAS:TBPRCAB\"";
  try {
    q.Open();
    ADD_FAILURE();
  } catch (const EBancoBloqueado&) {
    // The EBancoBloqueado handler must come before EBancoDados. A lock is caught as a kind of
    // EBancoDados, as the dynamic_cast in the session tests also shows.
    ADD_FAILURE() << "not a lock";
  } catch (const EBancoDados& e) {
    // The store's own error text goes to Detalhe. Mensagem stays a general message that does not
    // contain the column name.
    EXPECT_TRUE(e.Detalhe().contains("Nao Existe")) << e.Detalhe().toStdString();
    EXPECT_FALSE(e.Mensagem().contains("Nao Existe")) << e.what();
  }
  // an insert that breaks the key is an error too, not a lock
  Executa("insert into \":N_VENDAS:TBPRCAB\" (TBPRCAB.\"Codigo da Tabela\") values('1')");
  try {
    // A duplicate primary key must raise plain EBancoDados and never the lock subclass.
    Executa("insert into \":N_VENDAS:TBPRCAB\" (TBPRCAB.\"Codigo da Tabela\") values('1')");
    ADD_FAILURE();
  } catch (const EBancoBloqueado&) {
    ADD_FAILURE() << "not a lock";
  } catch (const EBancoDados&) {
  }
  TSessao fechada;
  TConsulta semSessao(&fechada);
  semSessao.SQL << "select T.* from \":N_VENDAS:TBPRCAB\" T";
  // A session that was never opened makes Open throw.
  EXPECT_THROW(semSessao.Open(), EBancoDados);
}

TEST_F(Consulta, BancoBloqueadoDaUmErroDistinguivelEOComandoSegueUtilizavel) {
  Executa(
      "insert into \":N_VENDAS:TBPRCAB\" (TBPRCAB.\"Codigo da Tabela\", TBPRCAB.\"Taxa\") values('00001', "
      "1)");
  TBancoBruto outro(ArquivoVendas());
  // BEGIN IMMEDIATE takes the write lock, and the transaction left open keeps it. The session's
  // update therefore cannot write.
  ASSERT_EQ(outro.Executa("BEGIN IMMEDIATE; UPDATE TBPRCAB SET \"Taxa\" = 2"), SQLITE_OK);

  TConsulta q(&FSessao);
  q.DatabaseName = "N_VENDAS";
  q.SQL << "update \":N_VENDAS:TBPRCAB\" set TBPRCAB.\"Taxa\" = :aTaxa";
  q.ParamByName("aTaxa").DefineFloat(3);
  try {
    q.ExecSQL();
    ADD_FAILURE() << "no lock";
  } catch (const EBancoBloqueado& e) {
    // Detalhe carries the store's "locked" text, while Mensagem carries the fixed phrase about use
    // by another program.
    EXPECT_TRUE(e.Detalhe().contains("locked")) << e.Detalhe().toStdString();
    EXPECT_TRUE(e.Mensagem().contains("em uso por outro programa")) << e.what();
  }
  // The failed query is left inactive but still usable: after COMMIT the same q, with the same
  // parameter, runs again.
  EXPECT_FALSE(q.Active());

  // readers are not held up by the writer (WAL)
  TConsulta leitura(&FSessao);
  leitura.SQL << "select TBPRCAB.\"Taxa\" from \":N_VENDAS:TBPRCAB\" ";
  leitura.Open();
  // In WAL mode the reader sees the last committed value, 1. The other connection's uncommitted 2
  // is not visible.
  EXPECT_DOUBLE_EQ(leitura.Float(0), 1);
  leitura.Close();

  ASSERT_EQ(outro.Executa("COMMIT"), SQLITE_OK);
  EXPECT_EQ(q.ExecSQL(), 1);  // the retry succeeds
  leitura.Open();
  // The retry wrote 3 over the other program's committed 2.
  EXPECT_DOUBLE_EQ(leitura.Float(0), 3);
}

TEST_F(Consulta, ReusaComandosPreparadosQuandoOTextoSeRepete) {
  Executa("insert into \":N_VENDAS:TBPRCAB\" (TBPRCAB.\"Codigo da Tabela\") values('00001')");
  Executa("insert into \":N_VENDAS:TBPRCAB\" (TBPRCAB.\"Codigo da Tabela\") values('00002')");
  // Preparacoes counts the statements the connection has prepared. The tests compare against this
  // baseline because the fixture's own work may already have added some.
  const std::int64_t antes = FSessao.Conexao().Preparacoes();
  TConsulta q(&FSessao);
  q.DatabaseName = "N_VENDAS";
  for (const char* codigo : {"00001", "00002", "00003"}) {
    q.SQL.clear();
    q.SQL << SelecaoPorCodigo;  // rebuilt each time, as the data access object does
    q.ParamByName("pCodigo").DefineTexto(codigo);
    q.Open();
    // Only 00003 was never inserted, so only that lookup comes back empty.
    EXPECT_EQ(q.Eof(), QString(codigo) == "00003");
    q.Close();
  }
  // Three opens of the same text cost a single preparation: each Open after a Close reuses the
  // statement prepared the first time.
  EXPECT_EQ(FSessao.Conexao().Preparacoes(), antes + 1);

  // two statement objects open at once on the same text each get their own statement
  TConsulta outra(&FSessao);
  outra.SQL << SelecaoPorCodigo;
  outra.ParamByName("pCodigo").DefineTexto("00002");
  q.ParamByName("pCodigo").DefineTexto("00001");
  q.Open();
  outra.Open();
  // q takes the cached statement, while outra, open at the same time, needs its own. The count
  // therefore rises by one and not two.
  EXPECT_EQ(FSessao.Conexao().Preparacoes(), antes + 2);
  EXPECT_EQ(q.Texto(0), "00001");
  EXPECT_EQ(outra.Texto(0), "00002");
  q.Close();
  outra.Close();

  FSessao.DerrubaConexoes();
  q.Open();
  // After DerrubaConexoes the next Open prepares again, so the cached statement did not survive
  // it.
  EXPECT_EQ(FSessao.Conexao().Preparacoes(), antes + 3);
  // closing the session under an open statement object is safe
  FSessao.Fecha();
  EXPECT_FALSE(FSessao.Ativa());
  // Close is called on a query whose session is already closed, and any exception here would fail
  // the test.
  q.Close();
}

TEST_F(Consulta, ComandosQueSoDiferemNosLiteraisPreparamUmaVez) {
  const std::int64_t antes = FSessao.Conexao().Preparacoes();
  // "O''B" is written as an SQL literal with a doubled quote. The three texts differ only inside
  // the literal, yet they count as one preparation.
  for (const char* codigo : {"00001", "O''B", "00003"})
    EXPECT_EQ(Executa(QStringLiteral(
                          "insert into \":N_VENDAS:TBPRCAB\" (TBPRCAB.\"Codigo da Tabela\") values('%1')")
                          .arg(QString::fromUtf8(codigo))),
              1);
  EXPECT_EQ(FSessao.Conexao().Preparacoes(), antes + 1);
  // the literals are stored as written, the doubled quote as one quote
  EXPECT_EQ(TBancoBruto(ArquivoVendas())
                .Valor("select group_concat(\"Codigo da Tabela\", '|') from "
                       "(select \"Codigo da Tabela\" from TBPRCAB order by 1)"),
            "00001|00003|O'B");
}

}  // namespace

// A trigger's RAISE(ROLLBACK) ends the transaction as a full disk does: the failing statement says
// so, and nothing runs afterwards (each statement would commit alone) until the owner ends it.
TEST_F(Consulta, TransacaoDesfeitaPeloBancoRecusaOsComandosSeguintes) {
  Executa("insert into \":N_VENDAS:TBPRCAB\" (TBPRCAB.\"Codigo da Tabela\") values('00001')");
  TBancoBruto outro(ArquivoVendas());
  // The trigger raises ROLLBACK on any UPDATE of TBPRCAB. This undoes the whole open transaction,
  // including the insert of 00002.
  ASSERT_EQ(outro.Executa("CREATE TRIGGER desfaz BEFORE UPDATE ON TBPRCAB BEGIN "
                          "SELECT RAISE(ROLLBACK, 'sem espaço'); END"),
            SQLITE_OK);
  TConexaoBanco& conexao = FSessao.Conexao();
  // The explicit transaction keeps the insert of 00002 uncommitted until the update fails.
  conexao.IniciaTransacao();
  EXPECT_EQ(Executa("insert into \":N_VENDAS:TBPRCAB\" (TBPRCAB.\"Codigo da Tabela\") values('00002')"), 1);
  try {
    Executa("update \":N_VENDAS:TBPRCAB\" set TBPRCAB.\"Taxa\" = 1");
    ADD_FAILURE() << "the update ran";
  } catch (const ETransacaoDesfeita& e) {
    EXPECT_TRUE(e.Detalhe().contains("sem espaço")) << e.Detalhe().toStdString();
  }
  // Once the store has undone the transaction, every further statement on the session throws
  // ETransacaoDesfeita, whether it writes or reads.
  EXPECT_THROW(Executa("insert into \":N_VENDAS:TBPRCAB\" (TBPRCAB.\"Codigo da Tabela\") values('00003')"),
               ETransacaoDesfeita);
  TConsulta leitura(&FSessao);
  leitura.SQL << "select count(*) from \":N_VENDAS:TBPRCAB\" ";
  EXPECT_THROW(leitura.Open(), ETransacaoDesfeita);
  // The other connection sees only 00001, because 00002 was undone together with the transaction.
  EXPECT_EQ(outro.Valor("SELECT group_concat(\"Codigo da Tabela\") FROM TBPRCAB"), "00001");
  conexao.DesfazTransacao();  // no ROLLBACK left to run
  // After DesfazTransacao, statements commit one by one again, so the other connection sees 00003
  // straight away.
  EXPECT_EQ(Executa("insert into \":N_VENDAS:TBPRCAB\" (TBPRCAB.\"Codigo da Tabela\") values('00003')"), 1);
  EXPECT_EQ(outro.Valor("SELECT group_concat(\"Codigo da Tabela\") FROM TBPRCAB"), "00001,00003");
}

// A transaction that read before another program's commit cannot write until it starts again.
TEST_F(Consulta, LeituraSuperadaPorOutroProgramaDaUmErroProprio) {
  Executa(
      "insert into \":N_VENDAS:TBPRCAB\" (TBPRCAB.\"Codigo da Tabela\", TBPRCAB.\"Taxa\") values('00001', "
      "1)");
  TBancoBruto outro(ArquivoVendas());
  TConexaoBanco& conexao = FSessao.Conexao();
  const QString atualizacao = "update \":N_VENDAS:TBPRCAB\" set TBPRCAB.\"Taxa\" = 3";
  // The read inside the transaction fixes its snapshot. The other program's commit that follows
  // makes that snapshot stale for writing.
  conexao.IniciaTransacao();
  TConsulta leitura(&FSessao);
  leitura.SQL << "select TBPRCAB.\"Taxa\" from \":N_VENDAS:TBPRCAB\" ";
  leitura.Open();
  leitura.Close();
  // Outside any transaction, the other program's update commits at once.
  ASSERT_EQ(outro.Executa("UPDATE TBPRCAB SET \"Taxa\" = 2"), SQLITE_OK);
  try {
    Executa(atualizacao);
    ADD_FAILURE() << "the update ran";
  } catch (const EConflitoAlteracao& e) {
    EXPECT_TRUE(e.Mensagem().contains("Outro programa alterou os dados")) << e.what();
    // 517 is SQLite's extended result code SQLITE_BUSY_SNAPSHOT. It is carried in Detalhe, while
    // Mensagem holds the readable explanation.
    EXPECT_TRUE(e.Detalhe().contains("517")) << e.Detalhe().toStdString();
  }
  EXPECT_THROW(Executa(atualizacao), EConflitoAlteracao);  // the same transaction never clears it
  conexao.DesfazTransacao();
  conexao.IniciaTransacao();
  // A new transaction takes a fresh snapshot, so the same update now changes its one row.
  EXPECT_EQ(Executa(atualizacao), 1);
  conexao.ConfirmaTransacao();
  EXPECT_EQ(outro.Valor("SELECT \"Taxa\" FROM TBPRCAB"), "3");
}
