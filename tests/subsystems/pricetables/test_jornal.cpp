#include <gtest/gtest.h>

#include "uBasePrecos.h"
#include "uConsulta.h"
#include "uConsultaJornal.h"
#include "uDesfazExecucao.h"
#include "uExclusaoTabela.h"
#include "uInterfacePersistencia.h"
#include "uPreviaExecucao.h"
#include "uRegistroExecucao.h"
#include "uTransacao.h"

namespace {

// Runs on table "90000" (six items: 1, 4, 5 and 6 priced above zero, 2 at zero, 3 below), their
// entries in the journal and their undo.
class Jornal : public BasePrecos {
 protected:
  static bool Reajusta(const char* percentual) { return Reajusta90000(percentual); }
  QString Jornal_(const QString& sql) const { return Base().Valor(sql, QStringLiteral("TABPRECOS")); }
  int UltimaExecucao() const { return Jornal_("SELECT max(\"Numero\") FROM JOR_EXECUCOES").toInt(); }
  // "images before / after" of a run in a table of the journal.
  QString Imagens(int execucao, const char* tabela = "JOR_TBPRITE") const {
    return Jornal_(
        QStringLiteral("SELECT (SELECT count(*) FROM %1 WHERE \"Execucao\" = %2 AND \"Imagem\" = 'A') "
                       "|| '/' || (SELECT count(*) FROM %1 WHERE \"Execucao\" = %2 AND \"Imagem\" = 'D')")
            .arg(QLatin1String(tabela))
            .arg(execucao));
  }
  QString Campo(int execucao, const char* coluna) const {
    return Jornal_(
        QStringLiteral(
            "SELECT coalesce(CAST(\"%1\" AS VARCHAR(250)), '') FROM JOR_EXECUCOES WHERE \"Numero\" = %2")
            .arg(QLatin1String(coluna))
            .arg(execucao));
  }
};

TEST_F(Jornal, ExecucaoGuardaSoAsLinhasQueMudouEDesfazerRestauraTudo) {
  const QString antes = Conteudo("90000");
  ASSERT_TRUE(Reajusta("10"));
  const QString depois = Conteudo("90000");
  const int execucao = UltimaExecucao();
  // the four priced items changed; the two left alone are not in the journal
  EXPECT_EQ(Imagens(execucao), "4/4");
  EXPECT_EQ(Campo(execucao, "Linhas"), "4");
  EXPECT_EQ(Campo(execucao, "Tipo"), "Reajuste");
  EXPECT_EQ(Campo(execucao, "Descricao"), "Reajuste de 10% na tabela 90000");
  EXPECT_EQ(Campo(execucao, "Codigo da Tabela"), "90000");

  const int desfazer = TDesfazExecucao(execucao).Executa();
  EXPECT_EQ(Conteudo("90000"), antes);
  EXPECT_EQ(Campo(execucao, "Desfeita Por"), QString::number(desfazer));
  EXPECT_EQ(Campo(desfazer, "Desfaz"), QString::number(execucao));
  EXPECT_EQ(Imagens(desfazer), "4/4");
  EXPECT_THROW(TDesfazExecucao(execucao).Executa(), ETabPrecos);  // once only

  // the undo is a run of its own: undoing it puts the adjustment back
  TDesfazExecucao(desfazer).Executa();
  EXPECT_EQ(Conteudo("90000"), depois);
}

TEST_F(Jornal, UmaLinhaMudadaDepoisRecusaODesfazerENadaERestaurado) {
  ASSERT_TRUE(Reajusta("10"));
  const int execucao = UltimaExecucao();
  // another program changes one of the adjusted prices
  Base().Executa(
      "UPDATE TBPRITE SET \"Preco Unitario\" = 1 WHERE \"Codigo da Tabela\" = '90000' AND \"Codigo do Item\" "
      "= "
      "'T000000004'");
  const QString editado = Conteudo("90000");
  try {
    TDesfazExecucao(execucao).Executa();
    FAIL() << "undo over a changed row";
  } catch (const EConflitoDesfazer& e) {
    EXPECT_EQ(e.Linhas(), QStringList{"Item da tabela 90000 / T000000004"});
    EXPECT_TRUE(e.Mensagem().contains("1 linha(s)")) << e.Mensagem().toStdString();
  }
  EXPECT_EQ(Conteudo("90000"), editado);
  EXPECT_EQ(Campo(execucao, "Desfeita Por"), "");
}

TEST_F(Jornal, ExclusaoDeTabelaDesfeitaDevolveCabecalhoEItens) {
  const QString itens = Conteudo("90000");
  const int cabecalhos = LinhasDaTabela("TBPRCAB", "90000");
  TExclusaoTabela::Executa("90000");
  ASSERT_EQ(LinhasDaTabela("TBPRITE", "90000"), 0);
  const int execucao = UltimaExecucao();
  EXPECT_EQ(Imagens(execucao), "6/0");
  EXPECT_EQ(Imagens(execucao, "JOR_TBPRCAB"), "1/0");

  // an item of the deleted table made again by another program keeps the undo from running
  Base().Executa(
      "INSERT INTO TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\") VALUES ('90000', 'T000000002')");
  EXPECT_THROW(TDesfazExecucao(execucao).Executa(), EConflitoDesfazer);
  Base().Executa("DELETE FROM TBPRITE WHERE \"Codigo da Tabela\" = '90000'");

  TDesfazExecucao(execucao).Executa();
  EXPECT_EQ(Conteudo("90000"), itens);
  EXPECT_EQ(LinhasDaTabela("TBPRCAB", "90000"), cabecalhos);
}

TEST_F(Jornal, ExecucaoDesfeitaComSuaTransacaoNaoDeixaEntrada) {
  const QString antes = Jornal_("SELECT count(*) FROM JOR_EXECUCOES");
  TPreviaExecucao(ttbVEN_TBPRITE, "90000").Calcula([this] { return Reajusta("10"); });
  EXPECT_EQ(Jornal_("SELECT count(*) FROM JOR_EXECUCOES"), antes);
  EXPECT_EQ(Jornal_("SELECT count(*) FROM JOR_TBPRITE"), "0");
  EXPECT_TRUE(TJornal::Ativo());  // the preview turns the journal off for its run only
}

TEST_F(Jornal, DesligadoAExecucaoGravaSoSuasLinhas) {
  const QString antes = Conteudo("90000");
  {
    const TJornalLigado desligado(false);
    ASSERT_TRUE(Reajusta("10"));
  }
  EXPECT_NE(Conteudo("90000"), antes);
  EXPECT_EQ(Jornal_("SELECT count(*) FROM JOR_EXECUCOES"), "0");
}

TEST_F(Jornal, HistoricoDoPrecoDeUmItemELinhasDeUmaExecucao) {
  ASSERT_TRUE(Reajusta("10"));
  ASSERT_TRUE(Reajusta("10"));
  TDesfazExecucao(UltimaExecucao()).Executa();
  const auto M = [](const char* texto) { return *TMoeda::DeTexto(QString::fromLatin1(texto)); };
  const std::vector<TMudancaPreco> historico = TConsultaJornal::HistoricoPreco("90000", "T000000004");
  ASSERT_EQ(historico.size(), 3u);
  EXPECT_EQ(historico[0].Antes, M("20"));
  EXPECT_EQ(historico[0].Depois, M("22"));
  EXPECT_EQ(historico[0].Taxa, M("10"));
  EXPECT_EQ(historico[1].Depois, M("24.2"));
  EXPECT_EQ(historico[2].Antes, M("24.2"));  // the undo
  EXPECT_EQ(historico[2].Depois, M("22"));
  EXPECT_TRUE(historico[2].Descricao.startsWith("Desfeita a execução"))
      << historico[2].Descricao.toStdString();
  // an item at zero was never changed
  EXPECT_TRUE(TConsultaJornal::HistoricoPreco("90000", "T000000002").empty());

  const std::vector<TExecucaoJornal> execucoes = TConsultaJornal::Execucoes();
  ASSERT_GE(execucoes.size(), 3u);
  EXPECT_EQ(execucoes[0].Desfaz, execucoes[1].Numero);  // newest first
  EXPECT_EQ(execucoes[1].DesfeitaPor, execucoes[0].Numero);
  const std::vector<TLinhaJornal> linhas = TConsultaJornal::Linhas(execucoes[2].Numero);
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(linhas[2].Chave, QStringList({"90000", "T000000005"}));  // 1, 4, 5 and 6 in key order
  EXPECT_EQ(linhas[2].Antes, M("8"));
  EXPECT_EQ(linhas[2].Depois, M("8.8"));
}

// A run over two lists of one table (as "Aplicar Todos" writes five price tables) keeps the rows it
// changed in each, whichever list comes first.
TEST_F(Jornal, ExecucaoSobreDuasListasDaMesmaTabela) {
  const auto muda = [](const char* tabela, const char* item) {
    TConsulta consulta(&SessaoPersistencia());
    consulta.SQL << QStringLiteral(
        "update \":N_VENDAS:TBPRITE\" set \"Preco Unitario\" = 99 where \"Codigo da "
        "Tabela\" = :pTabela and \"Codigo do Item\" = :pItem");
    consulta.ParamByName("pTabela").DefineTexto(QString::fromLatin1(tabela));
    consulta.ParamByName("pItem").DefineTexto(QString::fromLatin1(item));
    ASSERT_EQ(consulta.ExecSQL(), 1);
  };
  const QString item00001 =
      Base().Valor("SELECT min(\"Codigo do Item\") FROM TBPRITE WHERE \"Codigo da Tabela\" = '00001'");
  TTransacao transacao;
  TRegistroExecucao jornal(
      {QStringLiteral("Teste"), QStringLiteral("duas listas"), QStringLiteral("90000")},
      {{ttbVEN_TBPRITE, {QStringLiteral("90000")}}, {ttbVEN_TBPRITE, {QStringLiteral("00001")}}});
  muda("90000", "T000000004");
  muda("00001", item00001.toLatin1().constData());
  EXPECT_EQ(jornal.Conclui(), 2);
  transacao.Confirma();
  EXPECT_EQ(Imagens(jornal.Numero()), "2/2");
}

// A reach limited to the items another table holds ("Aplicar Todos" in tables 00002 to 00005)
// keeps only those: a row outside it that the run wrote all the same is not the run's.
TEST_F(Jornal, AlcanceDosItensDeOutraTabela) {
  // two items of both tables; the second leaves "00001"
  const QString itens =
      "(SELECT \"Codigo do Item\" FROM TBPRITE WHERE \"Codigo da Tabela\" = '00002' AND \"Codigo do Item\" "
      "IN "
      "(SELECT \"Codigo do Item\" FROM TBPRITE WHERE \"Codigo da Tabela\" = '00001'))";
  const QString comum = Base().Valor("SELECT min(\"Codigo do Item\") FROM " + itens + " i");
  const QString fora = Base().Valor("SELECT max(\"Codigo do Item\") FROM " + itens + " i");
  ASSERT_NE(comum, fora);
  Base().Executa(
      QStringLiteral("DELETE FROM TBPRITE WHERE \"Codigo da Tabela\" = '00001' AND \"Codigo do Item\" = '%1'")
          .arg(fora),
      QStringLiteral("VENDAS"));
  TTransacao transacao;
  TRegistroExecucao jornal(
      {QStringLiteral("Teste"), QStringLiteral("itens de outra tabela"), QStringLiteral("00002")},
      {{ttbVEN_TBPRITE, {QStringLiteral("00002")}, QStringLiteral("00001")}});
  for (const QString& item : {comum, fora}) {
    TConsulta consulta(&SessaoPersistencia());
    consulta.SQL << QStringLiteral(
        "update \":N_VENDAS:TBPRITE\" set \"Preco Unitario\" = 99 where \"Codigo da Tabela\" = :pTabela and "
        "\"Codigo do Item\" = :pItem");
    consulta.ParamByName("pTabela").DefineTexto(QStringLiteral("00002"));
    consulta.ParamByName("pItem").DefineTexto(item);
    ASSERT_EQ(consulta.ExecSQL(), 1) << item.toStdString();
  }
  EXPECT_EQ(jornal.Conclui(), 1);
  transacao.Confirma();
  EXPECT_EQ(Imagens(jornal.Numero()), "1/1");
  const std::vector<TLinhaJornal> linhas = TConsultaJornal::Linhas(jornal.Numero());
  ASSERT_EQ(linhas.size(), 1u);
  EXPECT_EQ(linhas[0].Chave, QStringList({"00002", comum}));
}

TEST_F(Jornal, PodaTiraAsExecucoesMaisVelhasQueOPrazo) {
  ASSERT_TRUE(Reajusta("10"));
  const int velha = UltimaExecucao();
  ASSERT_TRUE(Reajusta("5"));
  Base().Executa(
      QStringLiteral("UPDATE JOR_EXECUCOES SET \"Data Hora\" = '2020-01-02 03:04:05' WHERE \"Numero\" = %1")
          .arg(velha),
      QStringLiteral("TABPRECOS"));
  EXPECT_EQ(TConsultaJornal::Poda(365), 1);
  EXPECT_EQ(Jornal_(QStringLiteral("SELECT count(*) FROM JOR_TBPRITE WHERE \"Execucao\" = %1").arg(velha)),
            "0");
  EXPECT_EQ(Imagens(UltimaExecucao()), "4/4");
  EXPECT_EQ(TConsultaJornal::Poda(0), 0);  // no limit set: everything stays
}

}  // namespace
