/*
 * Checks that filter expressions nested deeper than TExpressaoFiltro::MaximoNiveis are refused,
 * both when a TExpressaoFiltro is built directly and when DefineFiltro is called on a dataset.
 * Refusals must raise EErroDados with a message that names the limit and stays short even for huge
 * inputs. Expressions exactly at the limit must be accepted and still filter the example data.
 */
#include <gtest/gtest.h>

#include "uDadosExemplo.h"
#include "uDadosMemoria.h"
#include "uErroDados.h"
#include "uExpressaoFiltro.h"

namespace {

QString Repete(const QString& pedaco, int vezes) { return pedaco.repeated(vezes); }

// `termos` comparisons joined by `juncao`.
QString Cadeia(const QString& juncao, int termos) {
  // The joining word and comparison are repeated termos - 1 times after the first comparison, so
  // Cadeia("and", 3) gives "Inativo='N' and Inativo='N' and Inativo='N'" and one term gives the
  // bare comparison.
  return QStringLiteral("Inativo='N'") + Repete(u' ' + juncao + QStringLiteral(" Inativo='N'"), termos - 1);
}

// Parenteses(2) gives "((Inativo='N'))", balanced on both sides.
QString Parenteses(int niveis) {
  return Repete(QStringLiteral("("), niveis) + QStringLiteral("Inativo='N'") +
         Repete(QStringLiteral(")"), niveis);
}

}  // namespace

TEST(TExpressaoFiltro, ExpressoesProfundasDemaisSaoRecusadas) {
  const int limite = TExpressaoFiltro::MaximoNiveis;
  const struct {
    const char* nome;
    QString texto;
  } casos[] = {
      {"parênteses", Parenteses(50000)},
      {"parênteses logo acima do limite", Parenteses(limite + 1)},
      {"Not", Repete(QStringLiteral("Not "), 50000) + QStringLiteral("Inativo='N'")},
      {"And", Cadeia(QStringLiteral("and"), 100000)},
      {"Or", Cadeia(QStringLiteral("Or"), 100000)},
      {"And logo acima do limite", Cadeia(QStringLiteral("AND"), limite + 1)},
      {"parênteses sem fechamento", Repete(QStringLiteral("("), 50000)},
      {"Not em parênteses", Repete(QStringLiteral("(Not "), 30000) + QStringLiteral("Inativo='N'") +
                                Repete(QStringLiteral(")"), 30000)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    try {
      TExpressaoFiltro expressao(c.texto, nullptr);
      // Reaching this line means the constructor accepted the text, which is the failure being
      // tested.
      ADD_FAILURE() << "aceita";
    } catch (const EErroDados& e) {
      EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("Expressão de filtro inválida"))) << e.what();
      EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("mais de %1 níveis").arg(limite))) << e.what();
      // Inputs here run to hundreds of thousands of characters, so a message this short shows that
      // only a prefix of the text is quoted.
      EXPECT_LT(e.Mensagem().size(), 400) << "the message quotes only the start of the text";
    }
    TDadosMemoria d;
    exemplo::Cria(d);
    EXPECT_THROW(d.DefineFiltro(c.texto), EErroDados);
    // A refused filter must leave the dataset's filter empty rather than half-applied.
    EXPECT_EQ(d.Filtro(), QString());
  }
}

TEST(TExpressaoFiltro, ExpressoesNoLimiteFiltram) {
  const int limite = TExpressaoFiltro::MaximoNiveis;
  const QString casos[] = {
      Parenteses(limite),
      Cadeia(QStringLiteral("and"), limite),
      Repete(QStringLiteral("not "), limite - 2) + QStringLiteral("Inativo='N'"),  // an even number of Not
      Repete(QStringLiteral("("), limite - 1) + Cadeia(QStringLiteral("or"), 1) +
          Repete(QStringLiteral(")"), limite - 1),
  };
  for (const QString& texto : casos) {
    SCOPED_TRACE(texto.left(60).toStdString());
    TDadosMemoria d;
    exemplo::Cria(d);
    d.DefineFiltro(texto);
    d.DefineFiltrado(true);
    // Three of the five example records have Inativo='N', so an expression at the limit must
    // behave like the plain comparison.
    EXPECT_EQ(d.QuantidadeRegistros(), 3);
  }
}
