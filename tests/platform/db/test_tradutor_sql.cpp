/*
 * Tests the SQL translator and tokenizer. Statements that name tables as ":ALIAS:TABLE" must come
 * out as "ALIAS"."TABLE", with an AS correlation name where one is needed, and with their named
 * parameters listed. Text the translator does not support is refused, with the reason in Detalhe.
 * Casos pairs each input with its exact expected text and parameter list. The other tests check
 * the reported tables and statement kind, that the tokenizer splits text without losing anything,
 * and that TSessao's cached translation equals the direct one for alias names containing quotes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "uEBancoDados.h"
#include "uSessao.h"
#include "uTokenizadorSql.h"
#include "uTradutorSql.h"

namespace {

struct CasoTraducao {
  const char* nome;
  const char* local;
  const char* esperado;
  const char* parametros;  // names joined by ','
  // The statement's own database, used to qualify a bare table name. An empty value means there is
  // none.
  const char* aliasPadrao = "";
};

// The expected texts show several rules. The alias and table are upper-cased and quoted, and AS
// plus the upper-case table name is added only when the statement gives no correlation name.
// Target columns in INSERT lists and UPDATE SET lose their qualifier, while qualifiers elsewhere
// stay as written. Literals and comments that contain ":ALIAS:TABLE" or ":p" are left untouched.
const CasoTraducao Casos[] = {
    {"estrutura", R"(select TBPRCAB.* from ":N_VENDAS:TBPRCAB" where (1=2))",
     R"(select TBPRCAB.* from "N_VENDAS"."TBPRCAB" AS TBPRCAB where (1=2))", ""},
    {"selecao com condicoes",
     "select TBPRCAB.* from \":N_VENDAS:TBPRCAB\" \nwhere \n(TBPRCAB.\"Codigo da Tabela\" "
     "=:pCodigo_da_Tabela) and "
     "\n(TBPRCAB.\"Descricao\" =:pDescricao)",
     "select TBPRCAB.* from \"N_VENDAS\".\"TBPRCAB\" AS TBPRCAB \nwhere \n(TBPRCAB.\"Codigo da Tabela\" "
     "=:pCodigo_da_Tabela) and \n(TBPRCAB.\"Descricao\" =:pDescricao)",
     "pCodigo_da_Tabela,pDescricao"},
    {"insercao",
     "insert into \":N_VENDAS:TBPRCAB\" (\nTBPRCAB.\"Codigo da Tabela\", \nTBPRCAB.\"Descricao\")\nvalues(\n"
     ":aCodigo_da_Tabela, \n:aDescricao)",
     "insert into \"N_VENDAS\".\"TBPRCAB\" (\n\"Codigo da Tabela\", \n\"Descricao\")\nvalues(\n"
     ":aCodigo_da_Tabela, \n:aDescricao)",
     "aCodigo_da_Tabela,aDescricao"},
    {"atualizacao",
     "update \":N_VENDAS:TBPRCAB\" Set \nTBPRCAB.\"Descricao\" =:aDescricao, \nTBPRCAB.\"Taxa\" =:aTaxa "
     "\nwhere "
     "\n(TBPRCAB.\"Codigo da Tabela\" =:pCodigo_da_Tabela)",
     "update \"N_VENDAS\".\"TBPRCAB\" AS TBPRCAB Set \n\"Descricao\" =:aDescricao, \n\"Taxa\" =:aTaxa "
     "\nwhere "
     "\n(TBPRCAB.\"Codigo da Tabela\" =:pCodigo_da_Tabela)",
     "aDescricao,aTaxa,pCodigo_da_Tabela"},
    {"exclusao", R"(delete from ":N_VENDAS:TBPRCAB" where (TBPRCAB."Codigo da Tabela" =:pCodigo_da_Tabela))",
     R"(delete from "N_VENDAS"."TBPRCAB" AS TBPRCAB where (TBPRCAB."Codigo da Tabela" =:pCodigo_da_Tabela))",
     "pCodigo_da_Tabela"},
    {"exclusao sem condicao", R"(delete from ":N_VENDAS:TBPRCAB" )",
     R"(delete from "N_VENDAS"."TBPRCAB" AS TBPRCAB )", ""},
    {"maximo", R"(SELECT MAX(TBPRCPG."Sequencia") FROM ":N_VENDAS:TBPRCPG" )",
     R"(SELECT MAX(TBPRCPG."Sequencia") FROM "N_VENDAS"."TBPRCPG" AS TBPRCPG )", ""},
    {"propagacao com literais e nome em caixa mista",
     R"(Update ":N_VENDAS:TbPrIte" set TbPrIte."Preco Unitario" = '12.5' Where (TbPrIte."Codigo da Tabela" = 'O''B') And (TbPrIte."Codigo do Item" = 'I'))",
     R"(Update "N_VENDAS"."TBPRITE" AS TBPRITE set "Preco Unitario" = '12.5' Where (TbPrIte."Codigo da Tabela" = 'O''B') And (TbPrIte."Codigo do Item" = 'I'))",
     ""},
    {"gerador de codigos",
     R"(select Destinat."Codigo" From ":N_CADASTRO:Destinat" Order by Destinat."Codigo")",
     R"(select Destinat."Codigo" From "N_CADASTRO"."DESTINAT" AS DESTINAT Order by Destinat."Codigo")", ""},
    {"like e upper", R"(select ITENS.* from ":N_ESTOQUE:ITENS" where UPPER(ITENS."Descricao") LIKE :pDesc)",
     R"(select ITENS.* from "N_ESTOQUE"."ITENS" AS ITENS where UPPER(ITENS."Descricao") LIKE :pDesc)",
     "pDesc"},
    {"textos e comentarios intactos",
     "select TBPRCAB.* from \":N_VENDAS:TBPRCAB\" /* :x */ where TBPRCAB.\"Descricao\" = ':N_VENDAS:TBPRCAB "
     ":p'",
     "select TBPRCAB.* from \"N_VENDAS\".\"TBPRCAB\" AS TBPRCAB /* :x */ where TBPRCAB.\"Descricao\" = "
     "':N_VENDAS:TBPRCAB :p'",
     ""},
    {"tabela sem alias no banco do comando", R"(SELECT MAX(TBPRCPG."Sequencia") FROM TBPRCPG)",
     R"(SELECT MAX(TBPRCPG."Sequencia") FROM "N_VENDAS"."TBPRCPG" AS TBPRCPG)", "", "N_VENDAS"},
    {"nome de correlacao explicito", R"(select I."Codigo", I."Preco" * 1.5 from ":N_ESTOQUE:ITENS" I)",
     R"(select I."Codigo", I."Preco" * 1.5 from "N_ESTOQUE"."ITENS" I)", ""},
    {"juncao",
     R"(select C.*, I."Preco" from ":N_VENDAS:TBPRCAB" AS C join ":N_VENDAS:TBPRITE" I on I."K" = C."K")",
     R"(select C.*, I."Preco" from "N_VENDAS"."TBPRCAB" AS C join "N_VENDAS"."TBPRITE" I on I."K" = C."K")",
     ""},
    {"parametro repetido", R"(select T.* from ":N_VENDAS:TBPRCAB" T where T."A" = :pX or T."B" <> :PX)",
     R"(select T.* from "N_VENDAS"."TBPRCAB" T where T."A" = :pX or T."B" <> :PX)", "pX,PX"},
};

TEST(TTradutorSql, TraduzOsComandosDoSistema) {
  for (const CasoTraducao& c : Casos) {
    SCOPED_TRACE(c.nome);
    // Parametros lists the names in the order they appear. A repeat spelled in a different case,
    // such as pX and PX, is kept as a second entry.
    const TTraducaoSql t = TTradutorSql::Traduz(QString::fromUtf8(c.local), QString::fromUtf8(c.aliasPadrao));
    EXPECT_EQ(t.Texto, QString::fromUtf8(c.esperado));
    EXPECT_EQ(t.Parametros.join(u','), QString::fromUtf8(c.parametros));
    // Every accepted case reports at least one table.
    ASSERT_FALSE(t.Tabelas.empty());
  }
}

TEST(TTradutorSql, InformaTabelasETipoDeComando) {
  const TTraducaoSql selecao = TTradutorSql::Traduz(
      R"(select C.* from ":n_vendas:TbPrCab" C join ":N_ESTOQUE:itens" I on I."K" = C."K")");
  ASSERT_EQ(selecao.Tabelas.size(), 2u);
  EXPECT_EQ(selecao.Tabelas[0].Alias, "N_VENDAS");
  EXPECT_EQ(selecao.Tabelas[0].Base, "TBPRCAB");
  EXPECT_EQ(selecao.Tabelas[1].Base, "ITENS");
  EXPECT_TRUE(selecao.Selecao);
  EXPECT_FALSE(TTradutorSql::Traduz(R"(delete from ":N_VENDAS:TBPRCAB")").Selecao);
}

// Each refusal must throw EBancoDados whose Detalhe holds the reason, while Mensagem never
// mentions the table. The empty text, for example, is refused as "vazio".
TEST(TTradutorSql, RecusaOQueNaoEntende) {
  const struct {
    const char* local;
    const char* motivo;
  } recusas[] = {
      {"create table X (a int)", "só SELECT"},
      {"", "vazio"},
      {R"(select * from ":N_VENDAS")", ":ALIAS:TABELA"},
      {R"(select * from ":N_VENDAS:TB:X")", ":ALIAS:TABELA"},
      {R"(select TBPRCAB.* from ":N_VENDAS:TBPRCAB" where X."a" = 1)", "qualificador 'X'"},
      {R"(select * from TBPRCAB)", "sem alias"},
      {R"(select 'abc from ":N_VENDAS:TBPRCAB")", "sem fim"},
      {R"(select "abc from ":N_VENDAS:TBPRCAB")", "sem fim"},
      {R"(select T.* from ":N_VENDAS:TBPRCAB" T; delete from ":N_VENDAS:TBPRCAB")", "';'"},
      {R"(update ":N_VENDAS:TBPRCAB" set TBPRITE."x" = 1)", "qualificador"},
      {R"(update ":N_VENDAS:TBPRCAB" set TBPRCAB."x" + 1)", "'='"},
      {R"(insert into ":N_VENDAS:TBPRCAB" (TBPRITE."x") values (1))", "qualificador"},
      {R"(select ":N_VENDAS:TBPRCAB" from ":N_VENDAS:TBPRCAB")", "fora de FROM"},
      {R"(select x from (select 1))", "referência de tabela esperada"},
      {R"(select T.a from ":N_VENDAS:TBPRCAB" T where T.a = ?)", "'?'"},
      {R"(select T.a from ":N_VENDAS:TBPRCAB" T where (T.a = 1)))", "')' sem '('"},
      {R"(select T.a from ":N_VENDAS:TBPRCAB" T where (T.a = 1)", "parênteses"},
      {R"(select T.a from ":N_VENDAS:TBPRCAB" T where T.a = : p)", "parâmetro"},
      {R"(insert ":N_VENDAS:TBPRCAB" values (1))", "INSERT sem INTO"},
  };
  for (const auto& r : recusas) {
    SCOPED_TRACE(r.local);
    try {
      TTradutorSql::Traduz(QString::fromUtf8(r.local));
      ADD_FAILURE() << "aceito";
    } catch (const EBancoDados& e) {
      EXPECT_TRUE(e.Detalhe().contains(QString::fromUtf8(r.motivo))) << e.Detalhe().toStdString();
      EXPECT_FALSE(e.Mensagem().contains("TBPRCAB")) << e.what();
    }
  }
}

TEST(TTokenizadorSql, DevolveOTextoIntacto) {
  const QString sql =
      QStringLiteral("select T.\"a \"\"b\"\"\", 'x''y' , 1.25,.5 from \":A:B\" T -- fim\nwhere a<>:p1");
  QString junto;
  // Joining every token's Texto rebuilds the input exactly, including spacing, the line comment,
  // doubled quotes and the number without a leading digit.
  for (const TToken& t : TTokenizadorSql::Divide(sql)) junto += t.Texto;
  EXPECT_EQ(junto, sql);
  const auto tokens = TTokenizadorSql::Divide(QStringLiteral("\"a \"\"b\"\"\""));
  ASSERT_EQ(tokens.size(), 1u);
  // SemAspas removes the outer quotes and turns each doubled quote back into one.
  EXPECT_EQ(tokens[0].SemAspas(), "a \"b\"");
}

// A statement's database name is written as a quoted identifier with any quote inside it doubled:
// the name stays one identifier, and the session's cached translation (literals emptied, then put
// back) equals the direct one.
TEST(TTradutorSql, AliasComAspasTraduzIgualComESemCache) {
  // every name of up to four characters made of a letter, a quote and an apostrophe, with each
  // statement; and a pair a fuzzer found, where the cached translation put a literal elsewhere
  QStringList aliases{QString()};
  // Each round extends only the names of the current length. Iterating over a copy lets the loop
  // append safely, which gives 3 + 9 + 27 + 81 = 120 names.
  for (int tamanho = 0; tamanho < 4; ++tamanho)
    for (const QString& a : QStringList(aliases))
      if (a.size() == tamanho)
        for (QChar c : {u'A', u'"', u'\''}) aliases << a + c;
  // Drops the empty seed name, so every alias has one to four characters.
  aliases.removeFirst();
  const char* const comandos[] = {
      R"(select T.* from TBPRCAB T where T."x" = 'v' and T."y" = 'w''z')",
      R"(insert into TBPRCAB ("a", "b") values ('1', '"'))",
      R"(update TBPRCAB set "a" = 'x' where "b" = 'y')",
      R"(select A.* from TBPRCAB A, TBPRITE B, ITENS C where A.x = 'v' and B.y = 'w' and C.z = '')",
  };
  std::vector<std::pair<QString, QString>> casos;
  for (const QString& alias : aliases)
    for (const char* comando : comandos) casos.emplace_back(alias, QString::fromUtf8(comando));
  casos.emplace_back(QStringLiteral("N_= 'v'rom TBA\"BP"),
                     QStringLiteral("select TC = 'v'rom 2BPRCAB T w'v'rom TBhere T.\"x\"ect* from TBPRCAB T "
                                    "=RRCAB T w'v'rom TBhere T.\"x\"ect* from T "));
  // The session caches translations, so the second Traduz call with the same pair is answered from
  // the cache.
  TSessao sessao;
  for (const auto& [alias, sql] : casos) {
    SCOPED_TRACE((alias + QStringLiteral(" | ") + sql).toStdString());
    const TTraducaoSql direta = TTradutorSql::Traduz(sql, alias);
    EXPECT_EQ(sessao.Traduz(sql, alias).Texto, direta.Texto);
    EXPECT_EQ(sessao.Traduz(sql, alias).Texto, direta.Texto) << "from the cache";
    // the name stays one identifier of the statement
    std::vector<TToken> tokens;
    EXPECT_NO_THROW(tokens = TTokenizadorSql::Divide(direta.Texto));
    // Exactly this alias, upper-cased, must appear as one quoted-identifier token, which shows
    // that any quote inside it did not split the name.
    EXPECT_TRUE(std::any_of(tokens.begin(), tokens.end(), [&alias](const TToken& t) {
      return t.Tipo == TTipoToken::IdentificadorAspas && t.SemAspas() == alias.toUpper();
    }));
  }
  // Identificador doubles an inner quote and wraps the name in quotes.
  EXPECT_EQ(TTradutorSql::Identificador(QStringLiteral("A\"B")), QStringLiteral("\"A\"\"B\""));
}

}  // namespace
