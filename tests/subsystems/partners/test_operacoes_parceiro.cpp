/*
 * Tests that run the copy and adjustment operations directly, without windows, for each partner
 * kind, and check the item lists they leave in the store. M turns a number text into a money
 * value. Quando gives a fixed moment, so the timestamp the adjustment writes can be compared
 * exactly. ConfereFim checks after each run that the controllers were freed and that no message
 * was logged.
 */
#include <gtest/gtest.h>

#include "uBaseParceiros.h"
#include "uControllers.h"
#include "uCopiaParceiro.h"
#include "uReajusteParceiro.h"
#include "uTipoParceiro.h"

namespace {

// Dereferences the parse result; every text passed here is a plain number.
TMoeda M(const char* texto) { return *TMoeda::DeTexto(QString::fromLatin1(texto)); }

TDataHora Quando() { return TDataHora::DeQDateTime(QDateTime(QDate(2026, 3, 1), QTime(10, 11, 12))); }

class OperacoesParceiro : public BaseParceiros {
 protected:
  // The run freed the controllers it made and left nothing in the message log.
  void ConfereFim(const TParceiroTeste& p) {
    EXPECT_EQ(ControllerTBPRITE, nullptr);
    EXPECT_EQ(p.Tipo.Itens.Dao(), nullptr);
    EXPECT_TRUE(Base().Mensagens.isEmpty()) << Base().Mensagens.join('\n').toStdString();
  }
};

}  // namespace

// Overwriting copies all 5 table items: OLD is removed, and I1 takes the table's price.
TEST_F(OperacoesParceiro, CopiaSobrescrevendoDeixaExatamenteOsItensDaTabela) {
  for (const TParceiroTeste& p : ParceirosTeste()) {
    SCOPED_TRACE(p.Tabela);
    const QString outras = Outras(p);
    TCopiaParceiro copia(p.Tipo, "90000", p.Parceiro, true);
    ASSERT_TRUE(copia.Executa());
    EXPECT_EQ(copia.Copiados(), 5);
    EXPECT_EQ(Lista(p), ItensDaTabela());  // OLD gone, I1 at the table's price
    EXPECT_EQ(Outras(p), outras);
    ConfereFim(p);
  }
}

// Without overwriting, only I2 to I5 are copied (4 items); I1 keeps 9.00 and OLD stays, which
// gives 6 lines.
TEST_F(OperacoesParceiro, CopiaSemSobrescreverMantemOsItensDoParceiroEAcrescentaOsQueFaltam) {
  for (const TParceiroTeste& p : ParceirosTeste()) {
    SCOPED_TRACE(p.Tabela);
    const QString outras = Outras(p);
    const QString proprios = Lista(p);
    TCopiaParceiro copia(p.Tipo, "90000", p.Parceiro, false);
    ASSERT_TRUE(copia.Executa());
    EXPECT_EQ(copia.Copiados(), 4);
    const QStringList linhas = Lista(p).split(';');
    const QStringList tabela = ItensDaTabela().split(';');
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(linhas[0], proprios.split(';')[0]);  // I1 at its own 9.00
    EXPECT_TRUE(linhas[0].contains("|9.0000|")) << linhas[0].toStdString();
    EXPECT_EQ(linhas.mid(1, 4), tabela.mid(1, 4));  // I2 to I5 as the table has them
    EXPECT_EQ(linhas[5], proprios.split(';')[1]);   // OLD kept
    EXPECT_EQ(Outras(p), outras);
    ConfereFim(p);
  }
}

// Table 90002 has no items, so an overwriting copy copies 0 items and empties the partner's list.
TEST_F(OperacoesParceiro, CopiaDeTabelaSemItensSobrescrevendoEsvaziaALista) {
  for (const TParceiroTeste& p : ParceirosTeste()) {
    SCOPED_TRACE(p.Tabela);
    ASSERT_FALSE(Lista(p, "90002").isEmpty());
    TCopiaParceiro copia(p.Tipo, "90002", p.Parceiro, true);
    ASSERT_TRUE(copia.Executa());
    EXPECT_EQ(copia.Copiados(), 0);
    EXPECT_EQ(Lista(p, "90002"), "");
    ConfereFim(p);
  }
}

// Results round to the cent with halves going to the even cent: 0.75 at 50% is 1.125, giving 1.12;
// 0.25 at 50% is 0.375, giving 0.38; 12.34 at -10% is 11.106, giving 11.11. Only A, the one
// positive price, is adjusted.
TEST_F(OperacoesParceiro, ReajusteArredondaAoCentavoComMetadesParaOPar) {
  const struct {
    const char* preco;
    const char* percentual;
    const char* esperado;
  } casos[] = {{"10", "10", "11.0000"},
               {"0.75", "50", "1.1200"},  // 1.125 to the even cent
               {"0.25", "50", "0.3800"},  // 0.375 to the even cent
               {"10", "-100", "0.0000"},
               {"12.34", "-10", "11.1100"}};
  for (const TParceiroTeste& p : ParceirosTeste()) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(p.Tabela) + " " + c.preco + " at " + c.percentual + "%");
      DefineLista(p, {{"A", c.preco}, {"Z", "0"}, {"N", "-3"}});
      const QStringList antes = Lista(p).split(';');
      TReajusteParceiro reajuste(p.Tipo, "90000", p.Parceiro, M(c.percentual), Quando());
      ASSERT_TRUE(reajuste.Executa());
      EXPECT_EQ(reajuste.Reajustados(), 1);
      const QStringList depois = Lista(p).split(';');
      ASSERT_EQ(depois.size(), 3);
      // The line holds the new price, the run's moment, the rate with 4 decimals, and N.
      EXPECT_EQ(depois[0], QStringLiteral("A|P|ITEM DO PARCEIRO A|PC|%1|2026-03-01 10:11:12|%2|N")
                               .arg(QString::fromLatin1(c.esperado), M(c.percentual).ParaTexto(4)));
      // Z (0) and N (-3) keep their price, rate and date.
      EXPECT_EQ(depois.mid(1), antes.mid(1));  // price 0 and below: price, rate and date stay
      ConfereFim(p);
    }
  }
}

// The store refuses one item (every attempt): the run is undone, the partner's list is as it was
// (with the overwriting copy, its old items included) and the message log says what happened.
TEST_F(OperacoesParceiro, FalhaNoMeioDeixaAListaComoEstava) {
  using TExecucao = bool (*)(const TParceiroTeste&);
  const struct {
    const char* nome;
    const char* recusado;
    TExecucao executa;
    const char* inicio;
  } casos[] = {
      {"copia sobrescrevendo", "I4",
       [](const TParceiroTeste& p) { return TCopiaParceiro(p.Tipo, "90000", p.Parceiro, true).Executa(); },
       "Cópia da tabela 90000 para o "},
      {"copia mantendo", "I4",
       [](const TParceiroTeste& p) { return TCopiaParceiro(p.Tipo, "90000", p.Parceiro, false).Executa(); },
       "Cópia da tabela 90000 para o "},
      {"reajuste", "I2",
       [](const TParceiroTeste& p) {
         return TReajusteParceiro(p.Tipo, "90000", p.Parceiro, M("10"), Quando()).Executa();
       },
       "Reajuste da tabela 90000 do "},
  };
  for (const TParceiroTeste& p : ParceirosTeste()) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(p.Tabela) + " " + c.nome);
      DefineLista(p, {{"I1", "9"}, {"I2", "2"}, {"OLD", "5"}});
      // The store refuses the given item on every attempt: I4 for the copies, I2 for the
      // adjustment.
      RecusaItem(p, c.recusado);
      const QString antes = Lista(p);
      // Cleared so that the last message comes from this run.
      Base().Mensagens.clear();
      EXPECT_FALSE(c.executa(p));
      EXPECT_EQ(Lista(p), antes);
      ASSERT_FALSE(Base().Mensagens.isEmpty());
      const QString ultima = Base().Mensagens.last();
      EXPECT_TRUE(
          ultima.startsWith(QString::fromUtf8(c.inicio) + p.Tipo.RotuloCodigo.toLower() + " " + p.Parceiro))
          << ultima.toStdString();
      // The message names the refused item.
      EXPECT_TRUE(ultima.contains(QStringLiteral("o item %1 não pôde ser").arg(c.recusado)))
          << ultima.toStdString();
      EXPECT_EQ(ControllerTBPRITE, nullptr);
      EXPECT_EQ(p.Tipo.Itens.Dao(), nullptr);
    }
  }
}
