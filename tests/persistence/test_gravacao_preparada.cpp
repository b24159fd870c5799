// Writes of the data access object on statements kept prepared per set of columns: what they store,
// how amounts reach the store, and that a statement whose building fails never runs.
#include "uBasePersistencia.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uModelos.h"
#include "uSessao.h"

namespace {

const QStringList ChaveItem{Col::TBPRITE::Codigo_da_Tabela.Nome, Col::TBPRITE::Codigo_do_Item.Nome};

class GravacaoPreparada : public BasePersistencia {
 protected:
  static TVEN_TBPRITE Item(const QString& tabela, const QString& codigo, TMoeda preco) {
    TVEN_TBPRITE item;
    item.SetCodigo_da_Tabela(tabela);
    item.SetCodigo_do_Item(codigo);
    item.SetDescricao_do_Item("item " + codigo);
    item.SetPreco_Unitario(preco);
    item.SetData_Ultimo_Reajuste(TDataHora::DeQDate(QDate(2026, 3, 1)));
    return item;
  }
  // Every column of every row of a table, in the store's own notation (quote()).
  QString Linhas(const QString& tabela) {
    return Base().Alheia()->Valor(
        "select group_concat(linha, ' | ') from (select quote(\"Codigo do Item\") || ',' || "
        "quote(\"Tipo do Item\") || ',' || quote(\"Descricao do Item\") || ',' || quote(\"Unidade Fiscal\") "
        "|| "
        "',' || quote(\"Preco Unitario\") || ',' || quote(\"Data Ultimo Reajuste\") || ',' || "
        "quote(\"Taxa Ultimo Reajuste\") || ',' || quote(\"Em Promocao\") || ',' || quote(\"Valor_Base\") as "
        "linha "
        "from TBPRITE where \"Codigo da Tabela\" = '" +
        tabela + "' order by \"Codigo do Item\")");
  }
  std::int64_t Preparacoes() { return Base().Sessao().Conexao().Preparacoes(); }
};

// Rows written one after another through one statement are the rows the same values give when each
// row's statement is written out in full by another program.
TEST_F(GravacaoPreparada, UmComandoPorConjuntoDeColunasGravaAsMesmasLinhas) {
  TVEN_TBPRITEController c;
  TVEN_TBPRITEDaoBDE& dao = *c.daoTBPRITE;
  const auto alheia = Base().Alheia();
  constexpr int Quantos = 40;
  std::int64_t depoisDaPrimeira = 0;
  for (int i = 0; i < Quantos; ++i) {
    const QString codigo = QStringLiteral("I%1").arg(i, 3, 10, QLatin1Char('0'));
    const TMoeda preco = TMoeda::DeBruto(123456 + 7919LL * i);
    ASSERT_TRUE(dao.Inserir(Item("00001", codigo, preco)));
    if (i == 0) depoisDaPrimeira = Preparacoes();
    alheia->Executa(
        "insert into TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", \"Descricao do Item\", "
        "\"Preco Unitario\", \"Data Ultimo Reajuste\", \"Taxa Ultimo Reajuste\", \"Valor_Base\") "
        "values ('00002', '" +
        codigo + "', 'ITEM " + codigo + "', '" + preco.ParaTexto(4) +
        "', '2026-03-01 00:00:00', '0.0000', '0.0000')");
  }
  EXPECT_EQ(Preparacoes(), depoisDaPrimeira);  // prepared for the first row only
  const QString inseridas = Linhas("00001");
  EXPECT_EQ(inseridas.count(u'|'), Quantos - 1);
  EXPECT_EQ(inseridas, Linhas("00002"));

  // the updates of the same rows, one statement for the same columns and keys (the first row's zero
  // base value is stored as NULL, and a server prepares again when a NULL parameter gets a number)
  const int PrimeiraComTodosOsValores = Base().NoServidor() ? 1 : 0;
  for (int i = 0; i < Quantos; ++i) {
    const QString codigo = QStringLiteral("I%1").arg(i, 3, 10, QLatin1Char('0'));
    const TMoeda preco = TMoeda::DeBruto(-98765 - 104729LL * i);
    TVEN_TBPRITE item = Item("00001", codigo, preco);
    item.SetValor_Base(TMoeda::DeInteiro(i));
    ASSERT_TRUE(dao.Atualizar(item, ChaveItem, {"00001", codigo}));
    if (i == PrimeiraComTodosOsValores) depoisDaPrimeira = Preparacoes();
    alheia->Executa("update TBPRITE set \"Preco Unitario\" = '" + preco.ParaTexto(4) +
                    "', \"Valor_Base\" = " + "'" + TMoeda::DeInteiro(i).ParaTexto(4) + "'" +
                    " where \"Codigo da Tabela\" = '00002' and \"Codigo do Item\" = '" + codigo + "'");
  }
  EXPECT_EQ(Preparacoes(), depoisDaPrimeira);
  EXPECT_EQ(Linhas("00001"), Linhas("00002"));
  EXPECT_TRUE(Base().Log.isEmpty()) << Base().Log.join('\n').toStdString();
}

// An amount reaches the store as the number its four decimals name: read back it is the same
// amount, and the store holds what it makes of the decimal text itself, sign and size included.
TEST_F(GravacaoPreparada, ValoresVaoComoNumerosComQuatroDecimais) {
  const std::int64_t casos[] = {1,
                                -1,
                                125000,
                                -123456,
                                10000,
                                -20000,
                                3,
                                1000000000001,
                                999999999999999,
                                -999999999999999,
                                1234567891,
                                7000000000,
                                -5};
  TVEN_TBPRITEController c;
  TVEN_TBPRITEDaoBDE& dao = *c.daoTBPRITE;
  const auto alheia = Base().Alheia();
  int n = 0;
  for (const std::int64_t bruto : casos) {
    const TMoeda valor = TMoeda::DeBruto(bruto);
    const QString codigo = QString::number(++n);
    SCOPED_TRACE(valor.ParaTexto(4).toStdString());
    ASSERT_TRUE(dao.Inserir(Item("00001", codigo, valor)));
    const QString onde =
        " from TBPRITE where \"Codigo da Tabela\" = '00001' and \"Codigo do Item\" = '" + codigo + "'";
    EXPECT_EQ(alheia->Valor("select printf('%.4f', \"Preco Unitario\")" + onde), valor.ParaTexto(4));
    EXPECT_EQ(alheia->Valor("select quote(\"Preco Unitario\")" + onde),
              alheia->Valor("select quote(cast('" + valor.ParaTexto(4) + "' as numeric))"));
    auto lido = dao.BuscaValor(ChaveItem, {"00001", codigo});
    EXPECT_EQ(static_cast<TVEN_TBPRITE&>(*lido).Preco_Unitario(), valor);
  }
}

// A statement whose building fails is never run: a value left bound from an earlier row must not
// name the row that gets written or deleted.
TEST_F(GravacaoPreparada, FalhaAoMontarNaoExecutaNada) {
  TVEN_TBPRITEController c;
  TVEN_TBPRITEDaoBDE& dao = *c.daoTBPRITE;
  for (const char* tabela : {"00001", "00002"})
    for (const char* codigo : {"A", "B"})
      ASSERT_TRUE(dao.Inserir(Item(tabela, codigo, TMoeda::DeInteiro(1))));
  const QStringList chaves{Col::TBPRITE::Codigo_da_Tabela.Nome, Col::TBPRITE::Data_Ultimo_Reajuste.Nome};
  const QVariant data = QVariant::fromValue(TDataHora::DeQDate(QDate(2026, 3, 1)));
  ASSERT_TRUE(dao.Excluir(chaves, {"00003", data}));  // no table 00003: nothing goes
  const int pausas = Base().Pausas.size();
  // the date of the first statement is still bound; the table code of the second already is
  EXPECT_ANY_THROW(dao.Excluir(chaves, {"00002", QStringLiteral("não é data")}));
  EXPECT_EQ(Base().Alheia()->Valor("select count(*) from TBPRITE"), "4");
  EXPECT_EQ(Base().Pausas.size(), pausas);  // not even attempted
  EXPECT_TRUE(Base().Log.isEmpty()) << Base().Log.join('\n').toStdString();

  // the same for a checked update and a plain update whose condition does not convert
  dao.BuscaValores({Col::TBPRITE::Codigo_da_Tabela.Nome}, {"00002"});
  const QVariantList lidos = dao.ValoresDoRegistro();
  dao.cdsTabela->Edita();
  dao.cdsTabela->CampoPorNome(Col::TBPRITE::Descricao_do_Item.Propriedade).DefineTexto("outra");
  EXPECT_ANY_THROW(dao.AtualizarSeInalterado(chaves, {"00002", QStringLiteral("x")}, lidos));
  EXPECT_ANY_THROW(dao.Atualizar(chaves, {"00002", QStringLiteral("x")}));
  EXPECT_EQ(Base().Alheia()->Valor("select count(*) from TBPRITE where \"Descricao do Item\" = 'OUTRA'"),
            "0");
}

}  // namespace
