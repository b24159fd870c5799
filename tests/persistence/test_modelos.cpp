/*
 * Checks the model registry and the model classes built from it. The registry must list 617
 * classes in strictly ascending table order, find each by its exact name and create it by name,
 * while the eleven tables in SemClasse have no class and creating one throws EModelo with a fixed
 * message. For concrete classes it then checks property lists and per-kind counts, default values,
 * reads and writes by name with conversion from text, numbers and NULL, the messages of refused
 * accesses, and a JSON round trip. Every test builds fresh objects, with no store behind them.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "uColunas.h"
#include "uModelos.h"
#include "uRegistroModelos.h"
#include "uRotinas.h"

namespace {

// The table names that have no model class. OnzeTabelasSemClasseFalham requires every classless
// table to be in this list and their number to be 11, so adding or removing a class means editing
// this list.
const QStringList SemClasse = {"COR_GR_0001A", "FUN_GR_0001", "FUN_GR_0001A", "FUN_GR_0004",
                               "VEN_GR_0004B", "VEN_GR_0012", "VEN_GR_0012A", "VEN_GR_0013",
                               "VEN_GR_0013A", "VEN_GR_0014", "VEN_STRUCT"};

// Renders each property as "Nome:tipo" in declaration order, e.g. "Sequencia:Integer", so a whole
// property list is compared with one QStringList equality and a failure shows the entries that
// differ.
QStringList NomesETipos(const TClasseBase& objeto) {
  QStringList lista;
  for (const TPropriedade& p : objeto.Propriedades()) lista << p.Nome + u':' + p.NomeTipo();
  return lista;
}

}  // namespace

TEST(RegistroModelos, SeiscentasEDezesseteClassesNaOrdemDasTabelas) {
  const auto& classes = RegistroModelos::Classes();
  ASSERT_EQ(classes.size(), 617u);
  EXPECT_EQ(classes.front()->Nome(), "TCAD_AREA");
  EXPECT_EQ(classes.back()->Nome(), "TVEN_VEICULOS");
  // Starts at -1 so the first table passes the strictly-greater check; strict ordering also rules
  // out two classes for the same table.
  int anterior = -1;
  for (const TClasseModelo* c : classes) {
    EXPECT_GT(int(c->Tabela()), anterior);
    anterior = c->Tabela();
    // The class name must match the name derived from its table, and lookup and creation by that
    // name must return this class and an object reporting it.
    EXPECT_EQ(c->Nome(), NomeClasseModelo(c->Tabela()));
    EXPECT_EQ(RegistroModelos::Procura(c->Nome()), c);
    EXPECT_EQ(RegistroModelos::CriaObjeto(c->Nome())->ClassName(), c->Nome());
  }
  // Two names that differ only in the order of two letters are distinct registered classes: lookup
  // is by exact name.
  EXPECT_NE(RegistroModelos::Procura("TCAD_EXCLUSAO"), RegistroModelos::Procura("TCAD_EXCULSAO"));
  // Lookup is case-sensitive: the lower-case name of an existing class finds nothing.
  EXPECT_EQ(RegistroModelos::Procura("tven_tbprcab"), nullptr);
}

TEST(RegistroModelos, OnzeTabelasSemClasseFalham) {
  int semClasse = 0;
  for (int i = 0; i < QuantidadeTabelas; ++i) {
    if (TemClasseModelo(TTabelas(i))) continue;
    ++semClasse;
    EXPECT_TRUE(SemClasse.contains(NomeTabela(TTabelas(i)))) << NomeTabela(TTabelas(i)).toStdString();
  }
  EXPECT_EQ(semClasse, 11);
  // Each classless table prefixed with T must be absent from lookup and make CriaObjeto throw
  // EModelo with the exact text "Classe T<tabela> não encontrada".
  for (const QString& tabela : SemClasse) {
    const QString nome = u'T' + tabela;
    EXPECT_EQ(RegistroModelos::Procura(nome), nullptr);
    try {
      RegistroModelos::CriaObjeto(nome);
      // Reached only when CriaObjeto returned instead of throwing.
      ADD_FAILURE() << "no failure for " << nome.toStdString();
    } catch (const EModelo& e) {
      EXPECT_EQ(e.Mensagem(), "Classe " + nome + " não encontrada");
    }
  }
  // Creation by table value fails the same way for a classless table and an out-of-range value,
  // and an empty name fails too.
  EXPECT_THROW(RegistroModelos::CriaObjeto(ttbVEN_STRUCT), EModelo);
  EXPECT_THROW(RegistroModelos::CriaObjeto(TTabelas(-1)), EModelo);
  EXPECT_THROW(RegistroModelos::CriaObjeto(""), EModelo);
}

TEST(Modelos, ListaDePropriedades) {
  const auto tbprite = RegistroModelos::CriaObjeto(ttbVEN_TBPRITE);
  // Properties follow column order; NomeTipo gives string, Currency, TDateTime or Integer by kind.
  EXPECT_EQ(NomesETipos(*tbprite),
            QStringList({"Codigo_da_Tabela:string", "Codigo_do_Item:string", "Tipo_do_Item:string",
                         "Descricao_do_Item:string", "Unidade_Fiscal:string", "Preco_Unitario:Currency",
                         "Data_Ultimo_Reajuste:TDateTime", "Taxa_Ultimo_Reajuste:Currency",
                         "Em_Promocao:string", "Valor_Base:Currency"}));
  const auto tbprcpg = RegistroModelos::CriaObjeto("TVEN_TBPRCPG");
  EXPECT_EQ(NomesETipos(*tbprcpg),
            QStringList({"Codigo_da_Tabela:string", "Sequencia:Integer", "Condicao_de_Pagamento:string",
                         "Descricao_CondPagto:string", "Taxa_Financeira:Currency"}));
  // Index 6 is Data_Ultimo_Reajuste in the list above; its column name keeps the spaces the
  // property name replaces with underscores.
  const auto& p = tbprite->Propriedades()[6];
  EXPECT_EQ(p.Campo.Name(), "Data Ultimo Reajuste");
  EXPECT_EQ(p.Campo.Titulo(), "Data Ultimo Reajuste");
  EXPECT_FALSE(p.Campo.Chave());
  const auto condpgto = RegistroModelos::CriaObjeto(ttbVEN_CONDPGTO);
  // A column name is kept as it stands, underscores included, rather than rebuilt from the
  // property name.
  EXPECT_EQ(condpgto->Propriedades()[11].Campo.Name(), "Utiliza_TalmoPedidos");
  // Generic classes carry no properties.
  EXPECT_TRUE(RegistroModelos::CriaObjeto(ttbCAD_AREA)->Propriedades().empty());
}

TEST(Modelos, QuantidadesETiposDasVinteEUmaTabelas) {
  struct Caso {
    TTabelas tabela;
    int propriedades, moedas, datas, inteiros;
  };
  // Each case gives the total properties and how many are Moeda, DataHora and Inteiro; the
  // remainder are Texto.
  const Caso casos[] = {
      {ttbCAD_CFO, 3, 0, 0, 0},       {ttbCAD_DESTINAT, 68, 1, 2, 1}, {ttbCAD_EMPRESAS, 19, 0, 0, 0},
      {ttbCAD_P_DEST, 11, 0, 0, 0},   {ttbCAD_REPRESEN, 33, 1, 1, 0}, {ttbCAD_SYSTABLE, 2, 0, 0, 0},
      {ttbEST_CORES, 3, 0, 0, 0},     {ttbEST_FAMILIA, 3, 0, 0, 0},   {ttbEST_GRUPOS, 3, 0, 0, 0},
      {ttbEST_ITENS, 83, 22, 3, 0},   {ttbEST_MARCAS, 5, 1, 0, 0},    {ttbEST_TPITEM, 4, 0, 0, 0},
      {ttbVEN_CONDPGTO, 13, 2, 0, 1}, {ttbVEN_TBINDPR, 7, 5, 0, 0},   {ttbVEN_TBPRCAB, 9, 0, 0, 0},
      {ttbVEN_TBPRCIT, 10, 2, 1, 0},  {ttbVEN_TBPRCLI, 3, 0, 0, 0},   {ttbVEN_TBPRCPG, 5, 1, 0, 1},
      {ttbVEN_TBPRITE, 10, 3, 1, 0},  {ttbVEN_TBPRREP, 3, 0, 0, 0},   {ttbVEN_TBPRRIT, 10, 2, 1, 0}};
  for (const auto& c : casos) {
    const TClasseModelo& classe = RegistroModelos::Classe(c.tabela);
    int moedas = 0, datas = 0, inteiros = 0;
    for (const TPropriedade& p : classe.Propriedades()) {
      // A bool adds as 0 or 1, so each kind is counted in one pass.
      moedas += p.Tipo == TTipoPropriedade::Moeda;
      datas += p.Tipo == TTipoPropriedade::DataHora;
      inteiros += p.Tipo == TTipoPropriedade::Inteiro;
      // Each property name must be NomeIdentificador of its column name, e.g. "Data Ultimo
      // Reajuste" gives "Data_Ultimo_Reajuste".
      EXPECT_EQ(NomeIdentificador(p.Campo.Name()), p.Nome) << classe.Nome().toStdString();
    }
    EXPECT_EQ(int(classe.Propriedades().size()), c.propriedades) << classe.Nome().toStdString();
    EXPECT_EQ(moedas, c.moedas) << classe.Nome().toStdString();
    EXPECT_EQ(datas, c.datas) << classe.Nome().toStdString();
    EXPECT_EQ(inteiros, c.inteiros) << classe.Nome().toStdString();
  }
}

// A new object read through the generic reader holds its kind's default: a null QString for text,
// zero amount, empty date, integer 0.
TEST(Modelos, NovoObjetoTemValoresPadrao) {
  for (TTabelas t : {ttbEST_ITENS, ttbCAD_DESTINAT, ttbVEN_TBPRCPG}) {
    const auto objeto = RegistroModelos::CriaObjeto(t);
    for (const TPropriedade& p : objeto->Propriedades()) {
      const QVariant v = p.Le(*objeto);
      switch (p.Tipo) {
        case TTipoPropriedade::Texto:
          EXPECT_EQ(v, QVariant(QString()));
          break;
        case TTipoPropriedade::Moeda:
          EXPECT_TRUE(v.value<TMoeda>().Zero());
          break;
        case TTipoPropriedade::DataHora:
          EXPECT_TRUE(v.value<TDataHora>().Vazia());
          break;
        case TTipoPropriedade::Inteiro:
          EXPECT_EQ(v, QVariant(0));
          break;
      }
    }
  }
}

// Writing by name converts the value: a TMoeda as is, the double 10.5, the text "1,25" with a
// comma as decimal mark, and ISO date-time text.
TEST(Modelos, LeEGravaPorNome) {
  auto objeto = RegistroModelos::CriaObjeto("TVEN_TBPRITE");
  objeto->GravaPropriedade(Col::TBPRITE::Codigo_da_Tabela.Propriedade, QString("00001"));
  objeto->GravaPropriedade(Col::TBPRITE::Preco_Unitario.Propriedade,
                           QVariant::fromValue(*TMoeda::DeTexto(u"12.3456")));
  objeto->GravaPropriedade(Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade, 10.5);
  objeto->GravaPropriedade(Col::TBPRITE::Valor_Base.Propriedade, QString("1,25"));
  objeto->GravaPropriedade(Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade, QString("2024-01-31 10:00:00"));
  const auto* item = dynamic_cast<TVEN_TBPRITE*>(objeto.get());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Codigo_da_Tabela(), "00001");
  // Amounts keep four decimals, so raw is value times 10000: 12.3456 gives 123456, 10.5 gives
  // 105000, 1,25 gives 12500.
  EXPECT_EQ(item->Preco_Unitario().Bruto(), 123456);
  EXPECT_EQ(item->Taxa_Ultimo_Reajuste().Bruto(), 105000);
  EXPECT_EQ(item->Valor_Base().Bruto(), 12500);
  EXPECT_EQ(item->Data_Ultimo_Reajuste().ParaQDateTime(), QDateTime(QDate(2024, 1, 31), QTime(10, 0)));
  EXPECT_EQ(objeto->LePropriedade(Col::TBPRITE::Codigo_da_Tabela.Propriedade), QVariant(QString("00001")));
  EXPECT_EQ(objeto->LePropriedade(Col::TBPRITE::Preco_Unitario.Propriedade).value<TMoeda>().Bruto(), 123456);
  // NULL writes the default.
  objeto->GravaPropriedade(Col::TBPRITE::Preco_Unitario.Propriedade, QVariant());
  EXPECT_TRUE(item->Preco_Unitario().Zero());

  TVEN_TBPRCPG cond;
  // An integer property takes a qlonglong that fits and text with surrounding spaces; " 12 " reads
  // back as the int QVariant 12.
  cond.GravaPropriedade(Col::TBPRCPG::Sequencia.Propriedade, qlonglong(7));
  EXPECT_EQ(cond.Sequencia(), 7);
  cond.GravaPropriedade(Col::TBPRCPG::Sequencia.Propriedade, QString(" 12 "));
  EXPECT_EQ(cond.LePropriedade(Col::TBPRCPG::Sequencia.Propriedade), QVariant(12));
  cond.SetTaxa_Financeira(TMoeda::DeInteiro(3));
  // IndicePropriedade is the position in the property list, 4 for Taxa_Financeira per the list
  // checked above, and -1 for an unknown name; reading by index gives the same value.
  const int indice = cond.Classe().IndicePropriedade(Col::TBPRCPG::Taxa_Financeira.Propriedade);
  EXPECT_EQ(indice, 4);
  EXPECT_EQ(cond.LePropriedade(indice).value<TMoeda>(), TMoeda::DeInteiro(3));
  EXPECT_EQ(cond.Classe().IndicePropriedade("Campo_Inexistente"), -1);
}

// Each refused write must throw EModelo with a non-empty message: unknown property, non-numeric
// text, 2^40 too large for an integer, malformed amount text, infinity, and a date value for an
// amount.
TEST(Modelos, FalhasDeAcessoTrazemMensagem) {
  TVEN_TBPRCPG cond;
  struct Caso {
    QString propriedade;
    QVariant valor;
  };
  const Caso casos[] = {
      {"Nao_Existe", QVariant(1)},
      {Col::TBPRCPG::Sequencia.Propriedade, QVariant(QString("doze"))},
      {Col::TBPRCPG::Sequencia.Propriedade, QVariant(qlonglong(1) << 40)},
      {Col::TBPRCPG::Taxa_Financeira.Propriedade, QVariant(QString("1.2.3"))},
      {Col::TBPRCPG::Taxa_Financeira.Propriedade, QVariant(std::numeric_limits<double>::infinity())},
      {Col::TBPRCPG::Taxa_Financeira.Propriedade, QVariant::fromValue(TDataHora(1.0))}};
  for (const auto& c : casos) {
    try {
      cond.GravaPropriedade(c.propriedade, c.valor);
      // Reached only when the write was accepted.
      ADD_FAILURE() << "accepted " << c.propriedade.toStdString() << " = "
                    << c.valor.toString().toStdString();
    } catch (const EModelo& e) {
      EXPECT_FALSE(e.Mensagem().isEmpty());
    }
  }
  EXPECT_THROW(cond.LePropriedade("Nao_Existe"), EModelo);
  // TVEN_TBPRCPG has five properties, so indices 5 and -1 are out of range.
  EXPECT_THROW(cond.LePropriedade(5), EModelo);
  EXPECT_THROW(cond.LePropriedade(-1), EModelo);
  TVEN_TBPRITE item;
  // Date text is taken in the ISO form used above; day/month/year text is refused.
  EXPECT_THROW(item.GravaPropriedade(Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade, QString("31/01/2024")),
               EModelo);
}

// Text, amount and date survive serialising to JSON and reading it into a fresh object.
TEST(Modelos, JsonIdaEVolta) {
  TVEN_TBPRITE item;
  item.SetCodigo_do_Item("0000000001");
  item.SetPreco_Unitario(*TMoeda::DeTexto(u"9.99"));
  item.SetData_Ultimo_Reajuste(TDataHora::DeQDate(QDate(2024, 2, 1)));
  TVEN_TBPRITE copia;
  copia.JSONToObject(item.ObjectToJSON());
  EXPECT_EQ(copia.Codigo_do_Item(), "0000000001");
  EXPECT_EQ(copia.Preco_Unitario(), item.Preco_Unitario());
  EXPECT_EQ(copia.Data_Ultimo_Reajuste(), item.Data_Ultimo_Reajuste());
}
