/*
 * Covers the DAOs behind the controllers: the column structure they read, the SQL lines they
 * build, and value conversion on the two write paths, cdsTabela and a model object. Also covered
 * are retries and logging when the store is locked, GetMax and NextNum, MontaLookup's copy of
 * fields between datasets, and writing texts straight from a dataset row. Statements are inspected
 * through the dao's Query. Stored values are read back through a second connection, so each test
 * checks what reached the store rather than what the dataset holds.
 */
#include <QFile>
#include <QRegularExpression>

#include "uBasePersistencia.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uEBancoDados.h"
#include "uModelos.h"
#include "uRegistroTecnico.h"
#include "uRotinasDados.h"

namespace {

// A double quote, used to build the quoted identifiers that the dao writes.
const QString Q = QStringLiteral("\"");

class Dao : public BasePersistencia {
 protected:
  // A price table header through cdsTabela, as the detail window writes it.
  void InsereCabecalho(TVEN_TBPRCABDaoBDE& dao, const QString& codigo, const QString& descricao) {
    // Inserts from cdsTabela first and only then posts the row with GravaRegistro, leaving the
    // dataset in browse state on the new header.
    TDadosMemoria& d = *dao.cdsTabela;
    d.Acrescenta();
    d.CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Propriedade).DefineTexto(codigo);
    d.CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Propriedade).DefineTexto(descricao);
    ASSERT_TRUE(dao.Inserir());
    GravaRegistro(d);
  }
};

TEST_F(Dao, EstruturaListaAsColunasComTipoETamanhoEMapeiaIdentificadores) {
  TVEN_TBPRITEController c;
  const QStringList& estrutura = c.daoTBPRITE->LtEstruturaTabela();
  ASSERT_EQ(estrutura.size(), 10);
  EXPECT_EQ(estrutura[0], "Codigo da Tabela=S(5)");
  EXPECT_EQ(estrutura[1], "Codigo do Item=S(10)");
  EXPECT_EQ(estrutura[5], "Preco Unitario=F");
  EXPECT_EQ(estrutura[6], "Data Ultimo Reajuste=D");
  TVEN_TBPRCPGController cpg;
  EXPECT_TRUE(cpg.daoTBPRCPG->LtEstruturaTabela().contains("Sequencia=I"));
  EXPECT_EQ(c.daoTBPRITE->NomeColuna(Col::TBPRITE::Codigo_da_Tabela.Propriedade), "Codigo da Tabela");
  EXPECT_EQ(c.daoTBPRITE->NomeColuna("codigo_da_tabela"), "");  // case-sensitive
  EXPECT_EQ(c.daoTBPRITE->NomeColuna("Inexistente"), "");
  TCampo& campo = c.daoTBPRITE->cdsTabela->CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Propriedade);
  EXPECT_EQ(campo.Tipo(), TTipoCampo::Texto);
  EXPECT_EQ(campo.Tamanho(), 5);
  EXPECT_EQ(c.daoTBPRITE->cdsTabela->CampoPorNome(Col::TBPRITE::Preco_Unitario.Propriedade).Tipo(),
            TTipoCampo::Real);
  EXPECT_EQ(c.daoTBPRITE->cdsTabela->CampoPorNome(Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade).Tipo(),
            TTipoCampo::Data);
}

TEST_F(Dao, TextoDeCadaComandoLinhaALinha) {
  TVEN_TBPRCABController c;
  TVEN_TBPRCABDaoBDE& dao = *c.daoTBPRCAB;
  InsereCabecalho(dao, "00001", "Tabela");
  const QString ref = Q + ":N_VENDAS:TBPRCAB" + Q;
  const QString col = "TBPRCAB." + Q;

  // insert from cdsTabela: one line per written column, closed with ")"
  QStringList insercao = dao.Query->SQL;
  // There are 20 lines: the insert header, nine quoted columns (the last closed with ")"),
  // values(, and nine :a parameters. No literal value appears.
  ASSERT_EQ(insercao.size(), 20);
  EXPECT_EQ(insercao[0], "insert into " + ref + " (");
  EXPECT_EQ(insercao[1], col + "Codigo da Tabela" + Q + ", ");
  EXPECT_EQ(insercao[9], col + "Coluna_Indice" + Q + ") ");
  EXPECT_EQ(insercao[10], "values(");
  EXPECT_EQ(insercao[11], ":aCodigo_da_Tabela, ");
  EXPECT_EQ(insercao[19], ":aColuna_Indice) ");

  // the update of a header addressed by its key
  EditaRegistro(*dao.cdsTabela);
  // The update has 12 lines: a header, nine column assignments (the last without a comma), where,
  // and one condition. The condition binds the key to a :p parameter named after the column with
  // spaces turned into underscores.
  ASSERT_TRUE(dao.Atualizar({Col::TBPRITE::Codigo_da_Tabela.Nome}, {"00001"}));
  const QStringList atualizacao = dao.Query->SQL;
  ASSERT_EQ(atualizacao.size(), 12);
  EXPECT_EQ(atualizacao[0], "update " + ref + " Set ");
  EXPECT_EQ(atualizacao[1], col + "Codigo da Tabela" + Q + " =:aCodigo_da_Tabela, ");
  EXPECT_EQ(atualizacao[9], col + "Coluna_Indice" + Q + " =:aColuna_Indice  ");
  EXPECT_EQ(atualizacao[10], "where ");
  EXPECT_EQ(atualizacao[11],
            "(" + QString("TBPRCAB") + "." + Q + "Codigo da Tabela" + Q + " =:p" + "Codigo_da_Tabela" + ")");

  // select with two conditions
  dao.BuscaValores({Col::TBPRITE::Codigo_da_Tabela.Nome, Col::TBPRCAB::Flag.Nome}, {"00001", "X"});
  // Each condition is parenthesised and joined with " and ". The select takes every column of the
  // table.
  EXPECT_EQ(dao.Query->SQL, QStringList({"select TBPRCAB.* from " + ref + " ", "where ",
                                         "(" + col + "Codigo da Tabela" + Q + " =:pCodigo_da_Tabela) and ",
                                         "(" + col + "Flag" + Q + " =:pFlag)"}));
  // delete without condition: no where clause at all
  TVEN_TBPRCPGController cpg;
  // An empty column name drops the condition altogether, so the value passed is never used.
  ASSERT_TRUE(cpg.daoTBPRCPG->Excluir({""}, {"ignorado"}));
  EXPECT_EQ(cpg.daoTBPRCPG->Query->SQL, QStringList({"delete from " + Q + ":N_VENDAS:TBPRCPG" + Q + " "}));
  // the object path writes the same lines
  TVEN_TBPRCAB obj;
  obj.SetCodigo_da_Tabela("00002");
  ASSERT_TRUE(dao.Inserir(obj));
  // The lines carry only parameter names, so replacing the code changes nothing, and both write
  // paths must produce identical lines.
  EXPECT_EQ(dao.Query->SQL, insercao.replaceInStrings("00001", "00002"));
}

// One item is inserted from cdsTabela and one from a model object, and each column is read back.
// Text is stored in upper case and empty text as NULL. From cdsTabela, every zero amount and the
// empty date become NULL. From the object, only columns listed in ZeroComoNulo do, so Valor_Base
// keeps 0 there.
TEST_F(Dao, ValoresGravadosPelosDoisCaminhos) {
  TVEN_TBPRITEController c;
  TVEN_TBPRITEDaoBDE& dao = *c.daoTBPRITE;
  TDadosMemoria& d = *dao.cdsTabela;
  d.Acrescenta();
  d.CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Propriedade).DefineTexto("00001");
  d.CampoPorNome(Col::TBPRITE::Codigo_do_Item.Propriedade).DefineTexto("abc");
  d.CampoPorNome(Col::TBPRITE::Tipo_do_Item.Propriedade).DefineTexto("");
  d.CampoPorNome(Col::TBPRITE::Descricao_do_Item.Propriedade).DefineTexto("parafuso sextavado");
  d.CampoPorNome(Col::TBPRITE::Preco_Unitario.Propriedade).DefineReal(0);
  d.CampoPorNome(Col::TBPRITE::Valor_Base.Propriedade).DefineReal(0);
  d.CampoPorNome(Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade).DefineReal(2.5);
  d.CampoPorNome(Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade).DefineDataHora(TDataHora());
  ASSERT_TRUE(dao.Inserir());
  GravaRegistro(d);

  TVEN_TBPRITE obj;
  obj.SetCodigo_da_Tabela("00001");
  obj.SetCodigo_do_Item("def");
  obj.SetDescricao_do_Item("arruela");
  obj.SetData_Ultimo_Reajuste(TDataHora(45000.5));
  ASSERT_TRUE(dao.Inserir(obj));

  auto alheia = Base().Alheia();
  // Reads one column of the row with the given item code. The code must be in upper case, as the
  // insert stored it that way.
  auto valor = [&](const QString& item, const QString& coluna) {
    return alheia->Valor("select \"" + coluna + "\" from TBPRITE where \"Codigo do Item\" = '" + item + "'");
  };
  struct {
    const char* item;
    const char* coluna;
    const char* esperado;
  } casos[] = {
      {"ABC", Col::TBPRITE::Tipo_do_Item.Nome, "<NULL>"},                   // empty text
      {"ABC", Col::TBPRITE::Descricao_do_Item.Nome, "PARAFUSO SEXTAVADO"},  // upper case
      {"ABC", Col::TBPRITE::Preco_Unitario.Nome, "<NULL>"},                 // zero amount from cdsTabela
      {"ABC", Col::TBPRITE::Valor_Base.Propriedade, "<NULL>"},  // every zero amount from cdsTabela
      {"ABC", Col::TBPRITE::Taxa_Ultimo_Reajuste.Nome, "2.5"},
      {"ABC", Col::TBPRITE::Data_Ultimo_Reajuste.Nome, "<NULL>"},  // empty date
      {"ABC", Col::TBPRITE::Em_Promocao.Nome, "<NULL>"},           // NULL text
      {"DEF", Col::TBPRITE::Preco_Unitario.Nome, "<NULL>"},        // APRECO_UNITARIO is in ZeroComoNulo
      {"DEF", Col::TBPRITE::Valor_Base.Propriedade, "0"},          // AVALOR_BASE is not
      {"DEF", Col::TBPRITE::Taxa_Ultimo_Reajuste.Nome, "0"},
      {"DEF", Col::TBPRITE::Data_Ultimo_Reajuste.Nome, "2023-03-15 12:00:00"},
      {"DEF", Col::TBPRITE::Descricao_do_Item.Nome, "ARRUELA"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(valor(caso.item, caso.coluna), caso.esperado) << caso.item << " " << caso.coluna;

  // integers: 0 is NULL on both paths
  TCAD_DESTINATController parceiros;
  TDadosMemoria& p = *parceiros.daoDESTINAT->cdsTabela;
  p.Acrescenta();
  p.CampoPorNome(Col::DESTINAT::Codigo.Propriedade).DefineTexto("0001");
  p.CampoPorNome(Col::DESTINAT::Km_Frete.Propriedade).DefineInteiro(0);
  // Km_Frete set to 0 through cdsTabela and Km_Frete left unset on the object both arrive as NULL.
  ASSERT_TRUE(parceiros.daoDESTINAT->Inserir());
  TCAD_DESTINAT parceiro;
  parceiro.SetCodigo("0002");
  ASSERT_TRUE(parceiros.daoDESTINAT->Inserir(parceiro));
  EXPECT_EQ(Base().Alheia("CADASTRO")->Valor("select count(*) from DESTINAT where \"Km Frete\" is null"),
            "2");

  // conditions travel unchanged in case: a lower-case code finds nothing written by the framework
  auto achado = dao.BuscaValor({Col::TBPRITE::Codigo_do_Item.Nome}, {"abc"});
  EXPECT_EQ(static_cast<TVEN_TBPRITE&>(*achado).Codigo_do_Item(), "");
  achado = dao.BuscaValor({Col::TBPRITE::Codigo_do_Item.Nome}, {"ABC"});
  EXPECT_EQ(static_cast<TVEN_TBPRITE&>(*achado).Descricao_do_Item(), "PARAFUSO SEXTAVADO");
  EXPECT_EQ(static_cast<TVEN_TBPRITE&>(*achado).Taxa_Ultimo_Reajuste(), TMoeda::DeDouble(2.5));
  // a text typed by a user is only ever a parameter
  achado = dao.BuscaValor({Col::TBPRITE::Codigo_do_Item.Nome}, {"X' OR '1'='1"});
  EXPECT_EQ(static_cast<TVEN_TBPRITE&>(*achado).Codigo_do_Item(), "");
  // None of the searches, the quoted text included, produced a log line.
  EXPECT_TRUE(Base().Log.isEmpty());
}

TEST_F(Dao, BuscaValoresSubstituiAsLinhasEDeixaAUltimaComoAtual) {
  TVEN_TBPRCABController c;
  TVEN_TBPRCABDaoBDE& dao = *c.daoTBPRCAB;
  for (const char* codigo : {"00001", "00002", "00003"})
    InsereCabecalho(dao, codigo, QString("Tab ") + codigo);
  // An empty condition loads every row, replacing cdsTabela's contents and leaving the last row
  // read, 00003, as current.
  dao.BuscaValores({""}, {QVariant()});
  EXPECT_EQ(dao.cdsTabela->QuantidadeRegistros(), 3);
  EXPECT_EQ(dao.cdsTabela->CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Propriedade).ComoTexto(), "00003");
  QVariant dados;
  // With a condition, only 00002 remains. The variant receives non-empty bytes and the Query is
  // left closed. The description reads back in upper case because the insert stored it so.
  dao.BuscaValores({Col::TBPRITE::Codigo_da_Tabela.Nome}, {"00002"}, true, dados);
  EXPECT_EQ(dao.cdsTabela->QuantidadeRegistros(), 1);
  EXPECT_EQ(dao.cdsTabela->CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Propriedade).ComoTexto(),
            "TAB 00002");
  EXPECT_FALSE(dados.toByteArray().isEmpty());
  EXPECT_FALSE(dao.Query->Active());
}

// A table's rows come in key order, as the lists show them, also after another program changed
// some of them (a server keeps an updated row elsewhere).
TEST_F(Dao, BuscaValoresNaOrdemDaChaveMesmoDepoisDeAlteracoes) {
  auto outro = Base().Alheia();
  for (const char* item : {"A1", "A2", "A3", "A4", "A5"})
    outro->Executa(
        QStringLiteral("INSERT INTO TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", \"Preco Unitario\") "
                       "VALUES ('00001', '%1', 1)")
            .arg(QLatin1String(item)));
  outro->Executa("UPDATE TBPRITE SET \"Preco Unitario\" = 2 WHERE \"Codigo do Item\" IN ('A1', 'A3')");
  outro->Executa("ANALYZE");  // the store knows the table is small: it reads it whole, where rows lie
  TVEN_TBPRITEController c;
  TVEN_TBPRITEDaoBDE& dao = *c.daoTBPRITE;
  dao.BuscaValores({Col::TBPRITE::Codigo_da_Tabela.Nome}, {"00001"}, true);
  QStringList ordem;
  TDadosMemoria& d = *dao.cdsTabela;
  for (d.Primeiro(); !d.Fim(); d.Proximo())
    ordem << d.CampoPorNome(Col::TBPRITE::Codigo_do_Item.Propriedade).ComoTexto();
  EXPECT_EQ(ordem.join(u' '), "A1 A2 A3 A4 A5");
}

// The hook commits the other connection's lock at the third pause. Attempts 0 to 2 each log a line
// numbered from 0, and the fourth attempt succeeds without logging. That gives three log lines and
// three pauses. The description is read back as B because text is stored in upper case.
TEST_F(Dao, TresFalhasEDepoisSucessoDeixamTresLinhasNoLog) {
  TVEN_TBPRCABController c;
  InsereCabecalho(*c.daoTBPRCAB, "00001", "A");
  auto outro = Base().Alheia();
  outro->Executa("BEGIN IMMEDIATE");  // another program holds the store
  Base().AoPausar = [&](int pausas) {
    if (pausas == 3) outro->Executa("COMMIT");
  };
  EditaRegistro(*c.daoTBPRCAB->cdsTabela);
  c.daoTBPRCAB->cdsTabela->CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Propriedade).DefineTexto("b");
  EXPECT_TRUE(c.daoTBPRCAB->Atualizar({Col::TBPRITE::Codigo_da_Tabela.Nome}, {"00001"}));
  ASSERT_EQ(Base().Log.size(), 3);
  for (int n = 0; n < 3; ++n)
    EXPECT_TRUE(Base().Log[n].startsWith("Executar comando: Tentativa " + QString::number(n) + " "))
        << Base().Log[n].toStdString();
  EXPECT_EQ(Base().Pausas.size(), 3);
  EXPECT_EQ(outro->Valor("select \"Descricao da Tabela\" from TBPRCAB"), "B");
}

TEST_F(Dao, CincoFalhasDevolvemFalsoSemExcecao) {
  TVEN_TBPRCABController c;
  auto outro = Base().Alheia();
  outro->Executa("BEGIN IMMEDIATE");
  TVEN_TBPRCAB obj;
  obj.SetCodigo_da_Tabela("00009");
  // The technical log file is set only around this insert and cleared right after it.
  TRegistroTecnico::DefineArquivo(Base().Raiz() + "/Logs/tabprecos.log");
  // The lock is never released, so all five attempts fail. Inserir returns false instead of
  // throwing, and each attempt adds one log line.
  EXPECT_FALSE(c.daoTBPRCAB->Inserir(obj));
  TRegistroTecnico::DefineArquivo(QString());
  EXPECT_EQ(Base().Log.size(), 5);
  // The log says what happened in a person's words; the statement and the store's own message
  // go to the technical log file only.
  EXPECT_EQ(Base().Log.last(),
            "Executar comando: Tentativa 4 Os dados estão em uso por outro programa. "
            "Tente novamente em instantes.");
  for (const QString& linha : Base().Log) EXPECT_FALSE(linha.contains("INSERT", Qt::CaseInsensitive));
  QFile tecnico(Base().Raiz() + "/Logs/tabprecos.log");
  ASSERT_TRUE(tecnico.open(QIODevice::ReadOnly));
  const QString detalhe = QString::fromUtf8(tecnico.readAll());
  EXPECT_EQ(detalhe.count("Executar comando: Tentativa"), 5);
  // The store's own lock message differs depending on NoServidor.
  EXPECT_TRUE(detalhe.contains(Base().NoServidor() ? "lock timeout" : "database is locked"))
      << detalhe.toStdString();
  EXPECT_TRUE(detalhe.contains("insert into", Qt::CaseInsensitive)) << detalhe.toStdString();
  // After the other connection rolls back, the count shows the failed insert left no row.
  outro->Executa("ROLLBACK");
  EXPECT_EQ(outro->Valor("select count(*) from TBPRCAB"), "0");
}

TEST_F(Dao, MaximoNumaTabelaVaziaENaPreenchida) {
  TVEN_TBPRCPGController c;
  TVEN_TBPRCPGDaoBDE& dao = *c.daoTBPRCPG;
  // On an empty table GetMax returns a null variant and NextNum gives 1.
  EXPECT_TRUE(dao.GetMax(Col::TBPRCPG::Sequencia.Nome, {""}, {QVariant()}).isNull());
  EXPECT_EQ(dao.NextNum(Col::TBPRCPG::Sequencia.Nome), 1);
  EXPECT_FALSE(dao.Query->SQL.join("").contains("MAX"));  // the maximum runs on a statement of its own
  for (int s : {3, 7}) {
    TVEN_TBPRCPG obj;
    obj.SetCodigo_da_Tabela("00001");
    obj.SetSequencia(s);
    ASSERT_TRUE(dao.Inserir(obj));
  }
  // After sequences 3 and 7 are stored, GetMax returns 7 even with a condition on another table
  // code, and NextNum gives 8. For a missing column, each call throws EBancoDados whose message
  // starts with a fixed text followed by the store's original message.
  EXPECT_EQ(
      dao.GetMax(Col::TBPRCPG::Sequencia.Nome, {Col::TBPRITE::Codigo_da_Tabela.Nome}, {"outra"}).toInt(),
      7);  // conditions ignored
  EXPECT_EQ(dao.NextNum(Col::TBPRCPG::Sequencia.Nome), 8);
  try {
    dao.GetMax("Nao Existe", {""}, {QVariant()});
    ADD_FAILURE();
  } catch (const EBancoDados& e) {
    EXPECT_TRUE(e.Mensagem().startsWith("Falha na função GetMax \r\nMensagem original: "));
  }
  try {
    dao.NextNum("Nao Existe");
    ADD_FAILURE();
  } catch (const EBancoDados& e) {
    EXPECT_TRUE(e.Mensagem().startsWith("Falha gerar próximo ID\r\nMensagem original: "));
  }
}

// An unknown column in a condition only fails when the statement runs. Excluir retries five times,
// logging each attempt, and returns false, while BuscaValores throws EBancoDados.
TEST_F(Dao, CondicaoSobreColunaDesconhecidaFalhaAoExecutar) {
  TVEN_TBPRCABController c;
  EXPECT_FALSE(c.daoTBPRCAB->Excluir({"Nao Existe"}, {"1"}));
  EXPECT_EQ(Base().Log.size(), 5);
  EXPECT_THROW(c.daoTBPRCAB->BuscaValores({"Nao Existe"}, {"1"}), EBancoDados);
}

// Items get an extra Marca field and five rows out of order. MontaLookup copies Marca where an
// item's code is found in estoque: 001, 003 and 004 get M1, M3 and M4, while 005 and 009 keep old.
// Estoque's 002 has no item and is unused. Items keep their order, no edit is pending, no sort
// order is set, and the progress maximum is the item count, 5.
TEST_F(Dao, MontaLookupCopiaCamposEDeixaChavesAusentesComoEstao) {
  TVEN_TBPRITEController c;
  TDadosMemoria& itens = *c.daoTBPRITE->cdsTabela;
  c.daoTBPRITE->AddFieldString("Marca", 3);
  const char* codigos[] = {"005", "001", "003", "009", "004"};
  for (const char* codigo : codigos) {
    itens.Acrescenta();
    itens.CampoPorNome(Col::TBPRITE::Codigo_do_Item.Propriedade).DefineTexto(codigo);
    itens.CampoPorNome("Marca").DefineTexto("old");
    itens.Grava();
  }
  TDadosMemoria estoque;
  AdicionaCampoString(estoque, Col::TBPRITE::Codigo_do_Item.Propriedade, 10);
  AdicionaCampoString(estoque, "Marca", 3);
  estoque.CriaDados();
  for (const char* codigo : {"003", "001", "004", "002"}) {
    estoque.Acrescenta();
    estoque.CampoPorNome(Col::TBPRITE::Codigo_do_Item.Propriedade).DefineTexto(codigo);
    estoque.CampoPorNome("Marca").DefineTexto(QString("M") + codigo[2]);
    estoque.Grava();
  }
  // Records the maximum and position that MontaLookup reports to the progress bar.
  struct TBarra : TBarraProgresso {
    int maximo = 0, posicao = 0;
    void DefineMaximo(int m) override { maximo = m; }
    void DefinePosicao(int p) override { posicao = p; }
  } barra;
  c.daoTBPRITE->MontaLookup(estoque, {Col::TBPRITE::Codigo_do_Item.Propriedade}, {"Marca"}, &barra);
  EXPECT_EQ(barra.maximo, 5);
  EXPECT_FALSE(itens.Editando());
  EXPECT_EQ(itens.Ordem(), "");
  QStringList marcas;
  for (itens.Primeiro(); !itens.Fim(); itens.Proximo())
    marcas << itens.CampoPorNome(Col::TBPRITE::Codigo_do_Item.Propriedade).ComoTexto() + "=" +
                  itens.CampoPorNome("Marca").ComoTexto();
  EXPECT_EQ(marcas, QStringList({"005=old", "001=M1", "003=M3", "009=old", "004=M4"}));
}

// The copy on stored rows must leave values and both current records exactly as the
// record-by-record walk does; a change handler on a copied field forces that walk.
TEST_F(Dao, MontaLookupSemObservadoresIgualAoRegistroARegistro) {
  struct TCaso {
    std::vector<const char*> itens, estoque;  // keys; "-" = NULL
  } casos[] = {
      {{"005", "001", "003", "009", "004"}, {"003", "001", "004", "002"}},
      {{"000", "001", "001", "002", "007"}, {"001", "001", "002"}},  // duplicated keys
      {{"-", "", "003", "002"}, {"", "-", "002"}},                   // NULL and empty keys
      {{"009", "008"}, {"001"}},                                     // none found
      {{"001", "002"}, {"002", "003", "004", "005"}},                // ends before the other
  };
  // Builds a controller and a stock dataset for one case and runs MontaLookup over Marca and Peso.
  // Returns the record number and edge flags of both datasets, then each item row with NULL told
  // apart from empty text. With observado set, a change handler on Marca counts its changes.
  auto monta = [](const TCaso& caso, bool observado, int& avisos) {
    auto c = std::make_unique<TVEN_TBPRITEController>();
    TDadosMemoria& itens = *c->daoTBPRITE->cdsTabela;
    c->daoTBPRITE->AddFieldString("Marca", 3);
    c->daoTBPRITE->AddFieldInteger("Peso");
    for (const char* codigo : caso.itens) {
      itens.Acrescenta();
      if (QString(codigo) != "-")
        itens.CampoPorNome(Col::TBPRITE::Codigo_do_Item.Propriedade).DefineTexto(codigo);
      itens.CampoPorNome("Marca").DefineTexto("old");
      itens.Grava();
    }
    auto estoque = std::make_unique<TDadosMemoria>();
    AdicionaCampoString(*estoque, Col::TBPRITE::Codigo_do_Item.Propriedade, 10);
    AdicionaCampoString(*estoque, "Marca", 3);
    AdicionaCampoInteiro(*estoque, "Peso");
    estoque->CriaDados();
    int n = 0;
    for (const char* codigo : caso.estoque) {
      estoque->Acrescenta();
      if (QString(codigo) != "-")
        estoque->CampoPorNome(Col::TBPRITE::Codigo_do_Item.Propriedade).DefineTexto(codigo);
      // Stock rows vary by index n: n%3 of 1 gives an empty Marca, 2 gives M followed by n, and 0
      // leaves it NULL. Even n sets Peso to n. So row 0 has NULL Marca and Peso 0, row 1 has empty
      // Marca and NULL Peso, and row 2 has M2 and Peso 2.
      if (n % 3 == 1) estoque->CampoPorNome("Marca").DefineTexto(QStringLiteral(""));
      if (n % 3 == 2) estoque->CampoPorNome("Marca").DefineTexto(QString("M%1").arg(n));
      if (n % 2 == 0) estoque->CampoPorNome("Peso").DefineInteiro(n);
      estoque->Grava();
      ++n;
    }
    // The stock's position is part of the compared state, so both runs start it on the first
    // record.
    estoque->Primeiro();
    if (observado) itens.CampoPorNome("Marca").DefineAoMudar([&avisos](TCampo&) { ++avisos; });
    c->daoTBPRITE->MontaLookup(*estoque, {Col::TBPRITE::Codigo_do_Item.Propriedade}, {"Marca", "Peso"});
    QStringList estado{
        QString("itens %1 %2 %3").arg(itens.NumeroRegistro()).arg(itens.Fim()).arg(itens.Inicio()),
        QString("estoque %1 %2 %3")
            .arg(estoque->NumeroRegistro())
            .arg(estoque->Fim())
            .arg(estoque->Inicio())};
    for (itens.Primeiro(); !itens.Fim(); itens.Proximo()) {
      QStringList linha;
      for (const char* campo : {Col::TBPRITE::Codigo_do_Item.Propriedade, "Marca", "Peso"}) {
        const TCampo& f = itens.CampoPorNome(campo);
        linha << (f.Nulo() ? "NULL" : "'" + f.ComoTexto() + "'");
      }
      estado << linha.join(' ');
    }
    return estado;
  };
  int avisos = 0, semAvisos = 0;
  for (const TCaso& caso : casos) {
    const QStringList esperado = monta(caso, true, avisos);
    EXPECT_EQ(monta(caso, false, semAvisos), esperado) << esperado.join(" | ").toStdString();
  }
  // Checks that the handler fired at least once, so the observed runs did change copied values.
  EXPECT_GT(avisos, 0);
}

class DaoColunaLogica : public BasePersistencia {
 protected:
  // Adds two columns to TBPRCAB before the fixture opens, so the dao meets them when it reads the
  // table.
  void AntesDeAbrir() override {
    Base().Executa("ALTER TABLE TBPRCAB ADD COLUMN \"Usa Web\" BOOLEAN");
    // a kind the program does not know
    Base().Executa(QStringLiteral("ALTER TABLE TBPRCAB ADD COLUMN \"Criada\" %1")
                       .arg(TBaseDados::NoServidor() ? "BYTEA" : "BLOB"));
  }
};

// The structure leaves both added columns out: nine entries, no Usa_Web field and no column name.
// An added field of that name is not written, so the column stays NULL and never appears in the
// SQL.
TEST_F(DaoColunaLogica, ColunaLogicaEInvisivel) {
  TVEN_TBPRCABController c;
  EXPECT_EQ(c.daoTBPRCAB->LtEstruturaTabela().size(), 9);
  EXPECT_EQ(c.daoTBPRCAB->cdsTabela->ProcuraCampo("Usa_Web"), nullptr);
  EXPECT_EQ(c.daoTBPRCAB->NomeColuna("Usa_Web"), "");
  c.daoTBPRCAB->AddFieldBoolean("Usa_Web");  // a field of the same name is never written
  TDadosMemoria& d = *c.daoTBPRCAB->cdsTabela;
  d.Acrescenta();
  d.CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Propriedade).DefineTexto("00001");
  d.CampoPorNome("Usa_Web").DefineLogico(true);
  ASSERT_TRUE(c.daoTBPRCAB->Inserir());
  EXPECT_EQ(Base().Alheia()->Valor("select \"Usa Web\" from TBPRCAB"), "<NULL>");
  EXPECT_FALSE(c.daoTBPRCAB->Query->SQL.join("").contains("Usa Web"));
}

}  // namespace

// Texts a write takes straight from a dataset row's bytes are stored as the same texts taken from a
// model object: upper case (accented letters too), an empty text and a NULL as NULL.
TEST_F(Dao, TextosDaLinhaGravamComoOsDoObjeto) {
  namespace I = Col::TBPRITE;
  // Six descriptions are each written twice: once through TTextosDaLinha, which reads the listed
  // fields from the row's bytes, and once from a model object. Both must read back the same,
  // upper-cased including accented letters, with empty and null text both stored as NULL.
  const QStringList descricoes{"CAMISA", "camisa azul", "Calção de banho", "AÇÃO Ü", "", QString()};
  TDadosMemoria origem;
  origem.AdicionaCampoTexto(I::Codigo_do_Item.Campo(), 10);
  origem.AdicionaCampoTexto(I::Descricao_do_Item.Campo(), 60);
  origem.CriaDados();
  for (const QString& descricao : descricoes) {
    origem.Acrescenta();
    origem.CampoPorNome(I::Codigo_do_Item.Campo())
        .DefineTexto("b" + QString::number(origem.QuantidadeRegistros()));
    if (!descricao.isNull()) origem.CampoPorNome(I::Descricao_do_Item.Campo()).DefineTexto(descricao);
    origem.Grava();
  }
  TVEN_TBPRITEController c;
  TDaoBDE& dao = *c.daoTBPRITE;
  TTextosDaLinha textos(origem, TVEN_TBPRITE::ClasseEstatica(),
                        {I::Codigo_do_Item.Campo(), I::Descricao_do_Item.Campo()});
  for (int linha = 0; linha < origem.QuantidadeRegistros(); ++linha) {
    TVEN_TBPRITE porBytes;
    porBytes.SetCodigo_da_Tabela("00001");
    porBytes.SetDescricao_do_Item("NAO LIDA");  // the row's text is the one written
    textos.DefineLinha(origem.LinhaFisica(linha));
    // Inserir with the reader takes the listed fields from the row and the table code from the
    // object.
    ASSERT_TRUE(dao.Inserir(porBytes, textos));
    TVEN_TBPRITE porObjeto;
    porObjeto.SetCodigo_da_Tabela("00002");
    porObjeto.SetCodigo_do_Item(
        origem.CampoPorNome(I::Codigo_do_Item.Campo()).TextoNa(origem.LinhaFisica(linha)));
    porObjeto.SetDescricao_do_Item(descricoes[linha]);
    ASSERT_TRUE(dao.Inserir(porObjeto));
  }
  const QStringList esperadas{"CAMISA", "CAMISA AZUL", "CALÇÃO DE BANHO", "AÇÃO Ü", "<nulo>", "<nulo>"};
  const QString consulta = QStringLiteral(
      "SELECT coalesce(\"Descricao do Item\", '<nulo>') FROM TBPRITE "
      "WHERE \"Codigo da Tabela\" = '%1' AND \"Codigo do Item\" = 'B%2'");
  for (int linha = 0; linha < esperadas.size(); ++linha) {
    EXPECT_EQ(Base().Valor(consulta.arg("00001").arg(linha + 1)), esperadas[linha]);
    EXPECT_EQ(Base().Valor(consulta.arg("00002").arg(linha + 1)), esperadas[linha]);
  }
  // Listing a money field makes the reader's constructor throw EModelo.
  EXPECT_THROW(TTextosDaLinha(origem, TVEN_TBPRITE::ClasseEstatica(), {I::Preco_Unitario.Campo()}), EModelo);
}
