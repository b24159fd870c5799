/*
 * Exercises TDadosMemoria, an in-memory dataset of typed fields. It covers field definition, value
 * conversion on write, the current record and its browse, edit and insert states, ordering, text
 * filters, locate, bookmarks, lookup fields read from another dataset, change handlers and Qt
 * signals, bulk loading by field index, and the packed form. Most tests start from the
 * uDadosExemplo sample, with eight fields and five rows, and compare whole columns read through
 * exemplo::Coluna. A field reference taken from CampoPorNome stays usable across record moves and
 * edits, so tests keep one across calls.
 */
#include <gtest/gtest.h>

#include <QDataStream>
#include <QIODevice>
#include <QSignalSpy>

#include "uDadosExemplo.h"
#include "uDadosMemoria.h"

using exemplo::Coluna;

namespace {

// Builds a QStringList from UTF-8 literals, to compare with a column.
QStringList Lista(std::initializer_list<const char*> itens) {
  QStringList l;
  for (const char* i : itens) l << QString::fromUtf8(i);
  return l;
}

}  // namespace

TEST(TDadosMemoria, CamposPorNomeSemCaixaEPorIndice) {
  TDadosMemoria d;
  exemplo::DefineCampos(d);
  // Names are matched without case. An index past the last field throws, and adding "INATIVO"
  // throws because the name already exists in another case.
  EXPECT_EQ(d.QuantidadeCampos(), 8);
  EXPECT_EQ(&d.CampoPorNome("codigo_do_item"), &d.Campo(0));
  EXPECT_EQ(d.CampoPorNome("PRECO_UNITARIO").Tipo(), TTipoCampo::Real);
  EXPECT_EQ(d.Campo(0).Tamanho(), 10);
  EXPECT_EQ(d.Campo(4).Indice(), 4);
  EXPECT_EQ(d.ProcuraCampo("Nada"), nullptr);
  EXPECT_THROW(d.CampoPorNome("Nada"), EErroDados);
  EXPECT_THROW(d.Campo(8), EErroDados);
  EXPECT_THROW(d.AdicionaCampoInteiro("INATIVO"), EErroDados);
  d.Campo(0).DefineRotulo("Código");
  EXPECT_EQ(d.Campo(0).Rotulo(), "Código");
  // A field with no label set shows its name as the label.
  EXPECT_EQ(d.Campo(1).Rotulo(), "Descricao_do_Item");
}

TEST(TDadosMemoria, ValoresTipadosEConversoes) {
  TDadosMemoria d;
  exemplo::DefineCampos(d);
  // CriaDados must come before Acrescenta. The new row is in insert state, so every DefineValor
  // below is allowed.
  d.CriaDados();
  d.Acrescenta();
  struct Caso {
    const char* campo;
    QVariant entrada;
    QVariant lido;
    const char* texto;
  };
  // Text is converted to the field's type on write. " 42 " is trimmed to an integer, "12,5" with a
  // comma becomes a real, Brazilian and ISO dates both parse, and "S" becomes true. An empty
  // string on a real field becomes NULL.
  const Caso casos[] = {
      // kept whole beyond the size: a cut code would be another item's
      {"Codigo_do_Item", QString("12345678901234"), QString("12345678901234"), "12345678901234"},
      {"Descricao_do_Item", QString("Ação ç"), QString("Ação ç"), "Ação ç"},
      {"Quantidade", QString(" 42 "), qlonglong(42), "42"},
      {"Quantidade", 7.0, qlonglong(7), "7"},
      {"Preco_Unitario", QString("12,5"), 12.5, "12.5"},
      {"Preco_Unitario", 0.1, 0.1, "0.1"},
      {"Data_Ultimo_Reajuste", QString("31/01/2024"), QDateTime(QDate(2024, 1, 31), QTime(0, 0)),
       "31/01/2024"},
      {"Data_Ultimo_Reajuste", QString("2024-01-31 10:30:00"), QDateTime(QDate(2024, 1, 31), QTime(10, 30)),
       "31/01/2024 10:30:00"},
      {"Em_Promocao", QString("S"), true, "True"},
      {"Em_Promocao", false, false, "False"},
      {"Quantidade", QVariant(), QVariant(), ""},
      {"Preco_Unitario", QString(""), QVariant(), ""},
  };
  for (const Caso& c : casos) {
    TCampo& campo = d.CampoPorNome(c.campo);
    campo.DefineValor(c.entrada);
    EXPECT_EQ(campo.Valor(), c.lido) << c.campo << " " << c.entrada.toString().toStdString();
    EXPECT_EQ(campo.ComoTexto(), QString::fromUtf8(c.texto)) << c.campo;
    EXPECT_EQ(campo.Nulo(), !c.lido.isValid()) << c.campo;
  }
  // Text that is not a whole number is rejected; "1.5" throws rather than being truncated.
  for (const char* ruim : {"abc", "1.5"}) {
    EXPECT_THROW(d.CampoPorNome("Quantidade").DefineValor(QString(ruim)), EErroDados) << ruim;
  }
  EXPECT_THROW(d.CampoPorNome("Data_Ultimo_Reajuste").DefineValor(QString("32/13/2024")), EErroDados);
  d.CampoPorNome("Preco_Unitario").DefineMoeda(*TMoeda::DeTexto(u"2.3456"));
  EXPECT_EQ(d.CampoPorNome("Preco_Unitario").ComoMoeda().Bruto(), 23456);
  d.CampoPorNome("Data_Ultimo_Reajuste").DefineDataHora(TDataHora(45322.5));
  EXPECT_EQ(d.CampoPorNome("Data_Ultimo_Reajuste").ComoDataHora().Dias(), 45322.5);
  d.Grava();
  // After Grava the dataset is browsing, and writing throws until Edita.
  EXPECT_THROW(d.CampoPorNome("Quantidade").DefineInteiro(1), EErroDados);  // browse state
}

TEST(TDadosMemoria, NavegacaoEFimInicio) {
  TDadosMemoria d;
  exemplo::DefineCampos(d);
  d.CriaDados();
  // An empty dataset is at both ends, and its record number is 0.
  EXPECT_TRUE(d.Vazio());
  EXPECT_TRUE(d.Fim());
  EXPECT_TRUE(d.Inicio());
  EXPECT_EQ(d.NumeroRegistro(), 0);
  exemplo::Preenche(d);
  EXPECT_EQ(d.QuantidadeRegistros(), 5);
  // Record numbers start at 1. After the fill, the current record is the last one posted.
  EXPECT_EQ(d.NumeroRegistro(), 5);  // the last posted record
  d.Primeiro();
  QStringList percorridos;
  while (!d.Fim()) {
    percorridos << d.CampoPorNome("Codigo_do_Item").ComoTexto().right(1);
    d.Proximo();
  }
  // With no order set, rows keep insertion order. The last digit of each code shows it: 3, 1, 5,
  // 2, 4.
  EXPECT_EQ(percorridos, Lista({"3", "1", "5", "2", "4"}));
  // Proximo past the last row sets Fim but keeps number 5, so Anterior from there reaches 4.
  EXPECT_EQ(d.NumeroRegistro(), 5);
  d.Anterior();
  EXPECT_EQ(d.NumeroRegistro(), 4);
  EXPECT_FALSE(d.Fim());
  d.Primeiro();
  EXPECT_TRUE(d.Inicio());
  // Anterior on the first row stays at record 1, with Inicio still true.
  d.Anterior();
  EXPECT_TRUE(d.Inicio());
  EXPECT_EQ(d.NumeroRegistro(), 1);
  d.DefineNumeroRegistro(3);
  EXPECT_EQ(d.CampoPorNome("Descricao_do_Item").ComoTexto(), "Porca");
  // Valid numbers run from 1 to QuantidadeRegistros; 6 is past the end.
  EXPECT_THROW(d.DefineNumeroRegistro(6), EErroDados);
}

// Cancela restores each field as it was when the edit began, whatever kind it is and however often
// it was written since; an earlier posted edit of the same row stays.
TEST(TDadosMemoria, CancelaDesfazCadaCampoEscritoNaEdicao) {
  TDadosMemoria d;
  exemplo::Cria(d);
  d.Primeiro();
  d.Edita();
  d.CampoPorNome("Descricao_do_Item").DefineTexto("Gravado");
  // This edit is posted, and the values are captured after it. Cancela must therefore bring back
  // "Gravado", not the sample text.
  d.Grava();

  const QStringList campos{"Codigo_do_Item", "Descricao_do_Item", "Tipo_do_Item",         "Inativo",
                           "Preco_Unitario", "Quantidade",        "Data_Ultimo_Reajuste", "Em_Promocao"};
  QList<QVariant> antes;
  for (const QString& nome : campos) antes << d.CampoPorNome(nome).Valor();
  d.Edita();
  // Repeated writes and NULL followed by a value: Cancela must restore the value held at Edita,
  // not the one after the first write.
  d.CampoPorNome("Descricao_do_Item").DefineTexto("Primeira");
  d.CampoPorNome("Descricao_do_Item").DefineTexto("Segunda");
  d.CampoPorNome("Inativo").DefineNulo();
  d.CampoPorNome("Preco_Unitario").DefineReal(9.99);
  d.CampoPorNome("Quantidade").DefineNulo();
  d.CampoPorNome("Quantidade").DefineInteiro(77);
  d.CampoPorNome("Data_Ultimo_Reajuste").DefineDataHora(TDataHora(1));
  d.CampoPorNome("Em_Promocao").DefineLogico(false);
  d.Cancela();
  for (qsizetype i = 0; i < campos.size(); ++i) {
    EXPECT_EQ(d.CampoPorNome(campos[i]).Valor(), antes[i]) << campos[i].toStdString();
  }
  EXPECT_EQ(d.CampoPorNome("Descricao_do_Item").ComoTexto(), "Gravado");
}

TEST(TDadosMemoria, EdicaoGravaCancelaExclui) {
  TDadosMemoria d;
  exemplo::Cria(d);
  TCampo& descricao = d.CampoPorNome("Descricao_do_Item");
  d.Primeiro();
  d.Edita();
  EXPECT_EQ(d.Estado(), TEstadoDados::Edicao);
  descricao.DefineTexto("Outro");
  // Cancela restores the field and returns the dataset to browsing.
  d.Cancela();
  EXPECT_EQ(d.Estado(), TEstadoDados::Navegacao);
  EXPECT_EQ(descricao.ComoTexto(), "Parafuso");

  d.Edita();
  descricao.DefineTexto("Parafuso sextavado");
  d.Proximo();  // moving posts the pending change
  EXPECT_EQ(d.Estado(), TEstadoDados::Navegacao);
  d.Primeiro();
  EXPECT_EQ(descricao.ComoTexto(), "Parafuso sextavado");

  d.Acrescenta();
  EXPECT_EQ(d.Estado(), TEstadoDados::Insercao);
  // Acrescenta counts the new row at once, and Cancela removes it again.
  EXPECT_EQ(d.QuantidadeRegistros(), 6);
  d.Cancela();
  EXPECT_EQ(d.QuantidadeRegistros(), 5);

  d.DefineNumeroRegistro(2);
  // Insere puts the new row at the current position, 2. After Grava it is second in the column and
  // is still current.
  d.Insere();
  d.CampoPorNome("Codigo_do_Item").DefineTexto("0000000009");
  d.Grava();
  EXPECT_EQ(Coluna(d, "Codigo_do_Item").at(1), "0000000009");
  EXPECT_EQ(d.NumeroRegistro(), 2);

  // Rows before this are 3, 9, 1, 5, 2, 4 by last digit. Deleting the current row (9) makes the
  // row that followed it, code 1, current.
  d.Exclui();
  EXPECT_EQ(d.QuantidadeRegistros(), 5);
  EXPECT_EQ(d.CampoPorNome("Codigo_do_Item").ComoTexto(), "0000000001");
  d.Ultimo();
  d.Exclui();  // the last one: the new last becomes current
  EXPECT_EQ(d.QuantidadeRegistros(), 4);
  EXPECT_EQ(d.CampoPorNome("Codigo_do_Item").ComoTexto(), "0000000002");
  d.Esvazia();
  EXPECT_TRUE(d.Vazio());
  // Deleting from an empty dataset throws.
  EXPECT_THROW(d.Exclui(), EErroDados);
  d.Edita();  // editing an empty table appends, as the suite's grids expect
  EXPECT_EQ(d.Estado(), TEstadoDados::Insercao);
}

TEST(TDadosMemoria, FecharEReabrirMantemAsLinhas) {
  TDadosMemoria d;
  exemplo::Cria(d);
  d.Edita();
  d.CampoPorNome("Descricao_do_Item").DefineTexto("pendente");
  // Closing drops the pending text, and a closed dataset refuses Acrescenta.
  d.Fecha();  // a pending change is dropped
  EXPECT_FALSE(d.Ativo());
  EXPECT_THROW(d.Acrescenta(), EErroDados);
  // A lookup column can be added while closed without losing the rows.
  TDadosMemoria outro;
  outro.AdicionaCampoTexto("Codigo", 10);
  outro.AdicionaCampoTexto("Nome", 20);
  outro.CriaDados();
  // The lookup field is added while closed, and reopening still finds the five rows with the
  // unposted "pendente" gone. Abre makes record 1 current.
  d.AdicionaCampoPesquisa("NomeOutro", 20, "Codigo_do_Item", outro, "Codigo", "Nome");
  d.Abre();
  EXPECT_EQ(d.QuantidadeRegistros(), 5);
  EXPECT_EQ(d.NumeroRegistro(), 1);
  EXPECT_EQ(Coluna(d, "Descricao_do_Item"), Lista({"Parafuso", "Arruela", "Porca", "Martelo", "Alicate"}));
  // CriaDados on a dataset that already has rows empties it.
  d.CriaDados();  // creating empties
  EXPECT_EQ(d.QuantidadeRegistros(), 0);
}

TEST(TDadosMemoria, OrdemPorListaDeCampos) {
  TDadosMemoria d;
  exemplo::Cria(d);
  struct Caso {
    const char* ordem;
    QStringList codigos;
  };
  // A ';' list compares the fields in turn, and NULL sorts before any value. An empty order
  // returns to insertion order.
  const Caso casos[] = {
      {"Codigo_do_Item", Lista({"1", "2", "3", "4", "5"})},
      {"Tipo_do_Item;Preco_Unitario", Lista({"2", "4", "5", "3", "1"})},
      {"Inativo;Descricao_do_Item", Lista({"2", "4", "1", "3", "5"})},  // NULL first
      {"Quantidade", Lista({"5", "2", "1", "4", "3"})},
      {"", Lista({"3", "1", "5", "2", "4"})},
  };
  for (const Caso& c : casos) {
    d.DefineOrdem(c.ordem);
    QStringList ultimos;
    for (const QString& codigo : Coluna(d, "Codigo_do_Item")) ultimos << codigo.right(1);
    EXPECT_EQ(ultimos, c.codigos) << c.ordem;
  }
  // An unknown field name in the order throws.
  EXPECT_THROW(d.DefineOrdem("Nada"), EErroDados);

  // A posted record takes its place in the order, and stays current.
  d.DefineOrdem("Codigo_do_Item");
  // Under code order the appended code 0000000000 lands at position 1 and stays current. Editing
  // code 3 to 9 later moves that row to position 6.
  d.Acrescenta();
  d.CampoPorNome("Codigo_do_Item").DefineTexto("0000000000");
  d.Grava();
  EXPECT_EQ(d.NumeroRegistro(), 1);
  d.Localiza("Codigo_do_Item", "0000000003");
  d.Edita();
  d.CampoPorNome("Codigo_do_Item").DefineTexto("0000000009");
  d.Grava();
  EXPECT_EQ(d.NumeroRegistro(), 6);
  EXPECT_EQ(Coluna(d, "Codigo_do_Item").last(), "0000000009");
}

TEST(TDadosMemoria, FiltrosValidos) {
  TDadosMemoria d;
  exemplo::Cria(d);
  // This field is added after the rows exist; it is used by the last case, where [Tipo] = 'X'
  // matches no row.
  d.AdicionaCampoTexto("Tipo", 1);
  d.DefineNumeroRegistro(1);
  struct Caso {
    const char* expressao;
    QStringList descricoes;
  };
  // Names match without case, with or without brackets, and And/Or/Not work in any case. A
  // comparison with NULL is false, so <> 'N' skips Martelo's NULL. '22' is compared as a number
  // with a real, dates are given as ISO text, a bare logical field is a condition, and '' is a
  // quote inside a literal.
  const Caso casos[] = {
      {"Inativo='N'", Lista({"Parafuso", "Arruela", "Alicate"})},
      {"([Tipo_do_Item]='P' Or [TIPO_DO_ITEM]='T')", Lista({"Parafuso", "Arruela", "Porca"})},
      {"inativo <> 'N'", Lista({"Porca"})},  // NULL never compares
      {"Inativo IS NULL", Lista({"Martelo"})},
      {"not Inativo is null and Preco_Unitario >= 1", Lista({"Parafuso", "Alicate"})},
      {"Preco_Unitario < 1", Lista({"Arruela", "Porca"})},
      {"Preco_Unitario > '22'", Lista({"Martelo"})},
      {"Quantidade <= 5 AND NOT (Tipo_do_Item = 'D')", Lista({"Arruela", "Porca"})},
      {"Data_Ultimo_Reajuste >= '2023-03-17'", Lista({"Porca", "Martelo", "Alicate"})},
      {"Em_Promocao", Lista({"Parafuso", "Porca", "Alicate"})},
      {"Em_Promocao = False", Lista({"Arruela", "Martelo"})},
      {"Descricao_do_Item = 'Martelo' or Descricao_do_Item='O''Brien'", Lista({"Martelo"})},
      {"Codigo_do_Item > Descricao_do_Item", Lista({})},
      {"[Tipo] = 'X'", Lista({})},
  };
  for (const Caso& c : casos) {
    d.DefineFiltro(c.expressao);
    // A filter takes effect only while DefineFiltrado is true; switching it off gives back all
    // five rows.
    d.DefineFiltrado(true);
    EXPECT_EQ(Coluna(d, "Descricao_do_Item"), c.descricoes) << c.expressao;
    EXPECT_EQ(d.QuantidadeRegistros(), c.descricoes.size()) << c.expressao;
    d.DefineFiltrado(false);
    EXPECT_EQ(d.QuantidadeRegistros(), 5) << c.expressao;
  }
}

TEST(TDadosMemoria, FiltrosInvalidosLevantamErroClaro) {
  TDadosMemoria d;
  exemplo::Cria(d);
  const char* sintaxe[] = {
      "Inativo=",     "(Inativo='N'", "Inativo='N", "Inativo = 'N' Or", "And Inativo='N'", "Inativo # 'N'",
      "[Inativo='N'", "Inativo 'N'",  "   ",        "Inativo='N')"};
  for (const char* e : sintaxe) {
    // The blank text is not sent to DefineFiltro; every other text here must throw a syntax error.
    if (QString(e).trimmed().isEmpty()) continue;
    try {
      d.DefineFiltro(e);
      ADD_FAILURE() << "aceitou " << e;
    } catch (const EErroDados& erro) {
      EXPECT_TRUE(erro.Mensagem().startsWith("Expressão de filtro inválida")) << erro.what();
    }
  }
  // Each rejected text left the filter as it was, still empty.
  EXPECT_EQ(d.Filtro(), "");
  // Field names and literal kinds are checked when the filter is switched on.
  for (const char* e : {"Nada='N'", "Quantidade='abc'", "Data_Ultimo_Reajuste='ontem'"}) {
    d.DefineFiltro(e);
    // Field names and literal kinds are checked only when filtering is switched on. A failure
    // leaves filtering off, with all rows visible.
    EXPECT_THROW(d.DefineFiltrado(true), EErroDados) << e;
    EXPECT_FALSE(d.Filtrado());
    EXPECT_EQ(d.QuantidadeRegistros(), 5);
  }
  d.DefineFiltro("Inativo='N'");
  d.DefineFiltrado(true);
  // While filtering is on, a new filter is checked at once. A bad one is refused and the working
  // filter stays.
  EXPECT_THROW(d.DefineFiltro("Nada='S'"), EErroDados);
  EXPECT_EQ(d.Filtro(), "Inativo='N'");  // the working filter stays
  EXPECT_EQ(d.QuantidadeRegistros(), 3);
}

TEST(TDadosMemoria, FiltroAplicadoAoGravarERegistroNumeradoSobOFiltro) {
  TDadosMemoria d;
  exemplo::Cria(d);
  d.DefineFiltro("Inativo='N'");
  d.DefineFiltrado(true);
  d.Ultimo();
  // Record numbers count only the visible rows, so the last of three is 3.
  EXPECT_EQ(d.NumeroRegistro(), 3);
  // The new row is visible while it is being inserted, giving 4. On Grava the filter applies: its
  // NULL Inativo fails 'N', so it is hidden.
  d.Acrescenta();  // shown while inserted, hidden once posted without Inativo
  d.CampoPorNome("Codigo_do_Item").DefineTexto("0000000010");
  EXPECT_EQ(d.QuantidadeRegistros(), 4);
  d.Grava();
  EXPECT_EQ(d.QuantidadeRegistros(), 3);
  d.DefineFiltrado(false);
  EXPECT_EQ(d.QuantidadeRegistros(), 6);
  d.Primeiro();
  d.Edita();
  d.CampoPorNome("Inativo").DefineTexto("S");
  d.Grava();
  // The first row now has Inativo 'S', so only two of the earlier three remain.
  d.DefineFiltrado(true);
  EXPECT_EQ(Coluna(d, "Descricao_do_Item"), Lista({"Arruela", "Alicate"}));
}

TEST(TDadosMemoria, LocalizaPorUmOuDoisCampos) {
  TDadosMemoria d;
  exemplo::Cria(d);
  struct Caso {
    const char* campos;
    QVariantList valores;
    bool semCaixa;
    const char* achado;  // nullptr = not found
  };
  // Fields are separated by ';', with one value for each. semCaixa ignores case, and QVariant()
  // matches NULL. Values are converted to the field type, so "7" matches 7 while "sete" matches
  // nothing. A failed locate leaves the current row alone, which is why each case starts at the
  // first row, Parafuso.
  const Caso casos[] = {
      {"Codigo_do_Item", {"0000000002"}, false, "Martelo"},
      {"Descricao_do_Item", {"ALICATE"}, false, nullptr},
      {"Descricao_do_Item", {"ALICATE"}, true, "Alicate"},
      {"Tipo_do_Item;Inativo", {"P", "S"}, false, "Porca"},
      {"tipo_do_item;INATIVO", {"P", "N"}, false, "Parafuso"},
      {"Tipo_do_Item;Inativo", {"D", QVariant()}, false, "Martelo"},
      {"Tipo_do_Item;Inativo", {"P", "X"}, false, nullptr},
      {"Quantidade", {7}, false, "Alicate"},
      {"Quantidade", {"7"}, false, "Alicate"},
      {"Quantidade", {"sete"}, false, nullptr},
      {"Preco_Unitario", {0.25}, false, "Arruela"},
      {"Em_Promocao;Tipo_do_Item", {false, "D"}, false, "Martelo"},
  };
  for (const Caso& c : casos) {
    d.Primeiro();
    const bool achou = d.Localiza(c.campos, c.valores, TOpcoesLocalizar{c.semCaixa});
    EXPECT_EQ(achou, c.achado != nullptr) << c.campos;
    EXPECT_EQ(d.CampoPorNome("Descricao_do_Item").ComoTexto(), c.achado ? c.achado : "Parafuso") << c.campos;
  }
  // The number of values must match the number of fields.
  EXPECT_THROW(d.Localiza("Tipo_do_Item;Inativo", QVariantList{"P"}), EErroDados);
  // The first record in the current order wins; hidden records are not found.
  d.DefineOrdem("Descricao_do_Item");
  // Under description order Parafuso comes before Porca, so it is the first 'P' found.
  ASSERT_TRUE(d.Localiza("Tipo_do_Item", "P"));
  EXPECT_EQ(d.CampoPorNome("Descricao_do_Item").ComoTexto(), "Parafuso");
  d.DefineFiltro("Inativo='S'");
  d.DefineFiltrado(true);
  ASSERT_TRUE(d.Localiza("Tipo_do_Item", "P"));
  EXPECT_EQ(d.CampoPorNome("Descricao_do_Item").ComoTexto(), "Porca");
  // Code 0000000003 belongs to Parafuso, which this filter hides.
  EXPECT_FALSE(d.Localiza("Codigo_do_Item", "0000000003"));
  // The hash follows edits, appends and deletes.
  d.DefineFiltrado(false);
  // The current row is still Porca, code 0000000005. Locate must see its new code after the edit,
  // lose it after the delete and find the appended one.
  d.Edita();
  d.CampoPorNome("Codigo_do_Item").DefineTexto("0000000055");
  d.Grava();
  EXPECT_FALSE(d.Localiza("Codigo_do_Item", "0000000005"));
  EXPECT_TRUE(d.Localiza("Codigo_do_Item", "0000000055"));
  d.Exclui();
  EXPECT_FALSE(d.Localiza("Codigo_do_Item", "0000000055"));
  d.Acrescenta();
  d.CampoPorNome("Codigo_do_Item").DefineTexto("0000000077");
  d.Grava();
  EXPECT_TRUE(d.Localiza("Codigo_do_Item", "0000000077"));
}

TEST(TDadosMemoria, MarcadoresSobrevivemAOrdemEAoFiltro) {
  TDadosMemoria d;
  exemplo::Cria(d);
  d.Localiza("Descricao_do_Item", "Arruela");
  // A bookmark follows the row, not its position, so under description order Arruela is reached as
  // record 2.
  const TMarcador arruela = d.Marcador();
  d.Localiza("Descricao_do_Item", "Porca");
  const TMarcador porca = d.Marcador();
  d.DefineOrdem("Descricao_do_Item");
  d.Ultimo();
  ASSERT_TRUE(d.VaiParaMarcador(arruela));
  EXPECT_EQ(d.CampoPorNome("Descricao_do_Item").ComoTexto(), "Arruela");
  EXPECT_EQ(d.NumeroRegistro(), 2);
  d.DefineFiltro("Inativo='N'");
  d.DefineFiltrado(true);
  // Porca has Inativo 'S', so its bookmark is invalid while hidden and valid again once filtering
  // is off.
  EXPECT_FALSE(d.MarcadorValido(porca));  // hidden by the filter
  EXPECT_FALSE(d.VaiParaMarcador(porca));
  EXPECT_TRUE(d.VaiParaMarcador(arruela));
  d.DefineFiltrado(false);
  ASSERT_TRUE(d.VaiParaMarcador(porca));
  d.Exclui();
  EXPECT_FALSE(d.MarcadorValido(porca));
  d.Esvazia();
  exemplo::Preenche(d);
  // Emptying and refilling starts new rows, so an old bookmark fails even where the content is the
  // same. A default bookmark never succeeds.
  EXPECT_FALSE(d.MarcadorValido(arruela));  // a new generation of rows
  EXPECT_FALSE(d.VaiParaMarcador(TMarcador{}));
}

TEST(TDadosMemoria, CampoDePesquisaLidoDoOutroConjunto) {
  TDadosMemoria familias;
  familias.AdicionaCampoTexto("Codigo_da_Familia", 3);
  familias.AdicionaCampoTexto("Codigo_da_Marca", 3);
  familias.AdicionaCampoTexto("Descricao_da_Familia", 20);
  familias.CriaDados();
  // Two families share code 002 under different brands. The one-field lookup takes the first
  // match, FERRAMENTAS, while the two-field lookup tells them apart. Item C's family 009 matches
  // nothing and shows empty.
  const char* linhas[][3] = {
      {"001", "M1", "FERRAGENS"}, {"002", "M1", "FERRAMENTAS"}, {"002", "M2", "OUTRAS"}};
  for (const auto& l : linhas) {
    familias.Acrescenta();
    for (int i = 0; i < 3; ++i) familias.Campo(i).DefineTexto(l[i]);
    familias.Grava();
  }
  TDadosMemoria itens;
  itens.AdicionaCampoTexto("Codigo_do_Item", 10);
  itens.AdicionaCampoTexto("Familia", 3);
  itens.AdicionaCampoTexto("Marca", 3);
  itens.CriaDados();
  const char* itensLinhas[][3] = {
      {"A", "001", "M1"}, {"B", "002", "M2"}, {"C", "009", "M1"}, {"D", "002", "M1"}};
  for (const auto& l : itensLinhas) {
    itens.Acrescenta();
    for (int i = 0; i < 3; ++i) itens.Campo(i).DefineTexto(l[i]);
    itens.Grava();
  }
  itens.AdicionaCampoPesquisa("Descricao_da_Familia", 20, "Familia", familias, "Codigo_da_Familia",
                              "Descricao_da_Familia");
  itens.AdicionaCampoPesquisa("Familia_da_Marca", 20, "Familia;Marca", familias,
                              "Codigo_da_Familia;Codigo_da_Marca", "Descricao_da_Familia");
  EXPECT_TRUE(itens.CampoPorNome("Familia_da_Marca").Pesquisa());
  EXPECT_EQ(Coluna(itens, "Descricao_da_Familia"), Lista({"FERRAGENS", "FERRAMENTAS", "", "FERRAMENTAS"}));
  EXPECT_EQ(Coluna(itens, "Familia_da_Marca"), Lista({"FERRAGENS", "OUTRAS", "", "FERRAMENTAS"}));
  // Read on every access: a change in the other dataset shows at once.
  familias.Primeiro();
  familias.Edita();
  familias.CampoPorNome("Descricao_da_Familia").DefineTexto("PARAFUSOS");
  familias.Grava();
  itens.Primeiro();
  // The lookup value is read on every access, so the edit in familias shows at once. Writing into
  // a lookup field throws even during an edit.
  EXPECT_EQ(itens.CampoPorNome("Descricao_da_Familia").ComoTexto(), "PARAFUSOS");
  itens.Edita();
  EXPECT_THROW(itens.CampoPorNome("Descricao_da_Familia").DefineTexto("X"), EErroDados);
  itens.Cancela();
  // Usable in filters and locate.
  itens.DefineFiltro("Descricao_da_Familia = 'FERRAMENTAS'");
  itens.DefineFiltrado(true);
  EXPECT_EQ(Coluna(itens, "Codigo_do_Item"), Lista({"B", "D"}));
  // With the filter on, only B and D are visible, and B's two-field lookup is OUTRAS. The match is
  // therefore D.
  EXPECT_TRUE(itens.Localiza("Familia_da_Marca", "FERRAMENTAS"));
  EXPECT_EQ(itens.CampoPorNome("Codigo_do_Item").ComoTexto(), "D");
  // The two key lists must have the same number of fields.
  EXPECT_THROW(itens.AdicionaCampoPesquisa("X", 5, "Familia;Marca", familias, "Codigo_da_Familia",
                                           "Descricao_da_Familia"),
               EErroDados);
  // A lookup shows no more of the other text than its own size, wherever it is read.
  itens.DefineFiltrado(false);
  itens.AdicionaCampoPesquisa("Familia_Curta", 5, "Familia", familias, "Codigo_da_Familia",
                              "Descricao_da_Familia");
  // Row A's family now reads PARAFUSOS, which is cut to PARAF. The cut applies to the column, to
  // Valor and to locate alike.
  EXPECT_EQ(Coluna(itens, "Familia_Curta"), Lista({"PARAF", "FERRA", "", "FERRA"}));
  itens.Primeiro();
  EXPECT_EQ(itens.CampoPorNome("Familia_Curta").Valor(), QVariant(QStringLiteral("PARAF")));
  EXPECT_TRUE(itens.Localiza("Familia_Curta", "FERRA"));
}

TEST(TDadosMemoria, AvisoDeMudancaDoCampo) {
  TDadosMemoria d;
  exemplo::Cria(d);
  QStringList vistos;
  TCampo& preco = d.CampoPorNome("Preco_Unitario");
  // The handler runs after each change to the price and may write other fields of the record. It
  // sees the text after conversion: "2.5", then "3".
  preco.DefineAoMudar([&](TCampo& campo) {
    vistos << campo.ComoTexto();
    // A handler may change other fields of the same record, as ValorBaseChange does.
    campo.Dados().CampoPorNome("Quantidade").DefineInteiro(99);
  });
  QSignalSpy espiao(&d, &TDadosMemoria::CampoMudou);
  d.Primeiro();
  d.Edita();
  preco.DefineReal(2.5);
  d.CampoPorNome("Descricao_do_Item").DefineTexto("x");
  d.SuspendeControles();
  preco.DefineValor(QString("3"));  // also while bound controls are suspended
  d.RetomaControles();
  d.Grava();
  EXPECT_EQ(vistos, Lista({"2.5", "3"}));
  EXPECT_EQ(d.CampoPorNome("Quantidade").ComoInteiro(), 99);
  // CampoMudou fires for every field change, including the handler's own write and the changes
  // made while controls are suspended.
  EXPECT_EQ(espiao.count(), 5);  // preco, quantidade, descricao, preco, quantidade
  // An empty function removes the handler, so the later change adds nothing to vistos.
  preco.DefineAoMudar({});
  d.Edita();
  preco.DefineReal(4);
  d.Grava();
  EXPECT_EQ(vistos.size(), 2);
}

TEST(TDadosMemoria, CargaEmMassaPorIndiceDeCampo) {
  TDadosMemoria d;
  exemplo::DefineCampos(d);
  d.CriaDados();
  // The order and filter set before loading are applied when TerminaCarga runs.
  d.DefineOrdem("Codigo_do_Item");
  d.DefineFiltro("Inativo='N'");
  d.DefineFiltrado(true);
  QSignalSpy reinicios(&d, &TDadosMemoria::FimReinicio);
  QSignalSpy insercoes(&d, &TDadosMemoria::FimInsercao);
  d.IniciaCarga(3);
  const char* codigos[] = {"0000000030", "0000000010", "0000000020"};
  for (int i = 0; i < 3; ++i) {
    // Each NovaLinhaCarga starts a row, and fields never loaded stay NULL, as Descricao does. A
    // field index past the last one throws.
    d.NovaLinhaCarga();
    d.CargaTexto(0, std::string_view(codigos[i]));
    d.CargaTexto(3, QString("N"));
    d.CargaReal(4, 1.25 * i);
    d.CargaInteiro(5, i);
    d.CargaDataHora(6, TDataHora(45000));
    d.CargaLogico(7, true);
  }
  EXPECT_THROW(d.CargaTexto(99, QString("x")), EErroDados);
  // This write lands in the last row started, code 0000000020, which becomes current after the
  // load. That is why Quantidade reads 12 there.
  d.CargaValor(5, QString("12"));
  d.TerminaCarga();
  // The whole load emits one reset signal and no insert signal, and no more rows can be started
  // after TerminaCarga.
  EXPECT_EQ(reinicios.count(), 1);
  EXPECT_EQ(insercoes.count(), 0);
  EXPECT_EQ(Coluna(d, "Codigo_do_Item"), Lista({"0000000010", "0000000020", "0000000030"}));
  EXPECT_EQ(d.CampoPorNome("Codigo_do_Item").ComoTexto(), "0000000020");  // the last loaded
  EXPECT_EQ(d.CampoPorNome("Quantidade").ComoInteiro(), 12);
  EXPECT_TRUE(d.CampoPorNome("Descricao_do_Item").Nulo());
  EXPECT_THROW(d.NovaLinhaCarga(), EErroDados);
}

TEST(TDadosMemoria, SuspensaoDosControlesReiniciaUmaVezAoRetomar) {
  TDadosMemoria d;
  exemplo::Cria(d);
  QSignalSpy reinicios(&d, &TDadosMemoria::FimReinicio);
  QSignalSpy insercoes(&d, &TDadosMemoria::FimInsercao);
  QSignalSpy dados(&d, &TDadosMemoria::DadosMudaram);
  // Suspensions nest: two suspends need two resumes, and nothing is emitted in between. The final
  // resume emits a single reset and a single DadosMudaram, however many changes were made.
  d.SuspendeControles();
  d.SuspendeControles();
  d.Acrescenta();
  d.CampoPorNome("Codigo_do_Item").DefineTexto("X");
  d.Grava();
  d.Primeiro();
  d.DefineOrdem("Codigo_do_Item");
  d.RetomaControles();
  EXPECT_TRUE(d.ControlesSuspensos());
  EXPECT_EQ(reinicios.count() + insercoes.count() + dados.count(), 0);
  d.RetomaControles();
  EXPECT_FALSE(d.ControlesSuspensos());
  EXPECT_EQ(reinicios.count(), 1);
  EXPECT_EQ(insercoes.count(), 0);
  EXPECT_EQ(dados.count(), 1);
  d.SuspendeControles();
  // A suspension with no change in between emits nothing when resumed.
  d.RetomaControles();  // nothing changed: nothing to redraw
  EXPECT_EQ(reinicios.count(), 1);
}

// 100,000 rows of 83 columns, loaded in bulk, then ordered, filtered, located and
// edited: checks the results; the timings belong to the benchmarks.
TEST(TDadosMemoria, CemMilLinhasDeOitentaETresColunas) {
  constexpr int Linhas = 100000;
  TDadosMemoria d;
  d.AdicionaCampoTexto("Codigo_do_Item", 10);
  d.AdicionaCampoTexto("Inativo", 1);
  for (int c = 2; c < 83; ++c) {
    const QString nome = QStringLiteral("C%1").arg(c);
    switch (c % 4) {
      case 0:
        d.AdicionaCampoTexto(nome, 40);
        break;
      case 1:
        d.AdicionaCampoInteiro(nome);
        break;
      case 2:
        d.AdicionaCampoReal(nome);
        break;
      default:
        d.AdicionaCampoData(nome);
        break;
    }
  }
  d.CriaDados();
  d.IniciaCarga(Linhas);
  for (int i = 0; i < Linhas; ++i) {
    d.NovaLinhaCarga();
    // Codes arrive in a scrambled order.
    const int codigo = static_cast<int>((static_cast<long long>(i) * 7919) % Linhas);
    d.CargaTexto(0, QStringLiteral("%1").arg(codigo, 10, 10, QChar(u'0')).toStdString());
    d.CargaTexto(1, std::string_view(codigo % 10 == 0 ? "S" : "N"));
    for (int c = 2; c < 83; ++c) {
      switch (c % 4) {
        case 0:
          d.CargaTexto(c, std::string_view("DESCRICAO DE UM ITEM"));
          break;
        case 1:
          d.CargaInteiro(c, codigo);
          break;
        case 2:
          d.CargaReal(c, codigo / 100.0);
          break;
        default:
          d.CargaDataHora(c, TDataHora(45000 + codigo % 365));
          break;
      }
    }
  }
  d.TerminaCarga();
  ASSERT_EQ(d.QuantidadeRegistros(), Linhas);

  d.DefineOrdem("Codigo_do_Item");
  d.Primeiro();
  EXPECT_EQ(d.CampoPorNome("Codigo_do_Item").ComoTexto(), "0000000000");
  d.Ultimo();
  EXPECT_EQ(d.CampoPorNome("Codigo_do_Item").ComoTexto(), "0000099999");

  d.DefineFiltro("Inativo='N'");
  d.DefineFiltrado(true);
  // 100000 − 10000 = 90000 rows remain visible.
  EXPECT_EQ(d.QuantidadeRegistros(), Linhas - Linhas / 10);

  // Locate every thousandth code, then edit it, then locate by the new value.
  for (int codigo = 1; codigo < Linhas; codigo += 997) {
    const QString texto = QStringLiteral("%1").arg(codigo, 10, 10, QChar(u'0'));
    const bool visivel = codigo % 10 != 0;
    ASSERT_EQ(d.Localiza("Codigo_do_Item", texto), visivel) << codigo;
    if (!visivel) continue;
    // C5 is an integer field (5 % 4 = 1) holding the code, and C6 is a real field (6 % 4 = 2).
    EXPECT_EQ(d.CampoPorNome("C5").ComoInteiro(), codigo);
    d.Edita();
    d.CampoPorNome("C6").DefineReal(-1);
    d.Grava();
  }
  // Filtering is already on, so the new filter applies at once.
  d.DefineFiltro("C6 < 0");
  EXPECT_EQ(d.QuantidadeRegistros(), 91);
  EXPECT_TRUE(d.Localiza("Inativo;C5", QVariantList{"N", 1}));
  // Code 1 is the smallest edited code, so under code order it is record 1 of the 91.
  EXPECT_EQ(d.NumeroRegistro(), 1);
  d.DefineFiltrado(false);
  d.Primeiro();
  // The first row in code order is code 0; after its deletion locate no longer finds it.
  d.Exclui();
  EXPECT_EQ(d.QuantidadeRegistros(), Linhas - 1);
  EXPECT_FALSE(d.Localiza("Codigo_do_Item", "0000000000"));
}

TEST(TDadosMemoria, ConteudoEmpacotadoTrazCamposELinhasVisiveis) {
  TDadosMemoria d;
  exemplo::Cria(d);
  d.DefineFiltro("Inativo='N'");
  d.DefineFiltrado(true);
  // Layout read here: the field count, then name, type and size for each field, then the number of
  // visible rows, then the values as QVariants row by row. With the filter on there are 3 rows,
  // and the first value is the code of the first visible row in insertion order.
  QByteArray pacote = d.Empacota();
  QDataStream entrada(&pacote, QIODevice::ReadOnly);
  qint32 campos = 0, tipo = 0, tamanho = 0, linhas = 0;
  QString nome;
  entrada >> campos >> nome >> tipo >> tamanho;
  EXPECT_EQ(campos, 8);
  EXPECT_EQ(nome, "Codigo_do_Item");
  EXPECT_EQ(tamanho, 10);
  for (int i = 1; i < campos; ++i) entrada >> nome >> tipo >> tamanho;
  entrada >> linhas;
  EXPECT_EQ(linhas, 3);
  QVariant primeiro;
  entrada >> primeiro;
  EXPECT_EQ(primeiro.toString(), "0000000003");
}

TEST(TDadosMemoria, NomeDeCampoComoDefinidoAparadoOuEmOutraCaixa) {
  TDadosMemoria d;
  exemplo::DefineCampos(d);
  const struct {
    const char* nome;
    int campo;  // -1: none
  } casos[] = {{"Descricao_do_Item", 1}, {"  Descricao_do_Item ", 1}, {"DESCRICAO_DO_ITEM", 1},
               {" em_promocao\t", 7},    {"Descricao do Item", -1},   {"", -1}};
  for (const auto& c : casos) {
    TCampo* campo = d.ProcuraCampo(QString::fromUtf8(c.nome));
    EXPECT_EQ(campo, c.campo < 0 ? nullptr : &d.Campo(c.campo)) << c.nome;
  }
  // Names defined with blanks around them are known by the trimmed name.
  d.RemoveCampos();
  EXPECT_EQ(d.ProcuraCampo("Descricao_do_Item"), nullptr);
  TCampo& novo = d.AdicionaCampoTexto(" Nome ", 10);
  EXPECT_EQ(novo.Nome(), "Nome");
  EXPECT_EQ(d.ProcuraCampo("Nome"), &novo);
  EXPECT_EQ(d.ProcuraCampo(" NOME"), &novo);
}

// Texts share one buffer per column: rewrites longer or shorter than before, long texts, NULL
// against empty and undoing an edit keep every row's own value.
TEST(TDadosMemoria, TextosReescritosGuardamCadaLinha) {
  TDadosMemoria d;
  TCampo& texto = d.AdicionaCampoTexto("Texto", 10);
  d.CriaDados();
  const int linhas = 200;
  std::vector<std::string> esperado(linhas);
  // Lengths run from 1 to 300 and letters vary with row and round, so a rewrite is sometimes
  // longer and sometimes shorter than before.
  auto valor = [](int linha, int volta) {
    return std::string(static_cast<size_t>(1 + (linha * 7 + volta * 13) % 300),
                       static_cast<char>('A' + (linha + volta) % 26));
  };
  d.IniciaCarga(linhas);
  for (int l = 0; l < linhas; ++l) {
    d.NovaLinhaCarga();
    // Every fifth row is left NULL, and its expected text stays empty until some round rewrites
    // it.
    if (l % 5 == 0) continue;  // NULL
    esperado[static_cast<size_t>(l)] = valor(l, 0);
    d.CargaTexto(0, std::string_view(esperado[static_cast<size_t>(l)]));
  }
  d.TerminaCarga();
  for (int volta = 1; volta <= 30; ++volta) {  // enough dead bytes for the buffer to be compacted
    d.Primeiro();
    // The record moves with l, so l is always the 0-based index of the current row.
    for (int l = 0; l < linhas; ++l, d.Proximo()) {
      // Each round rewrites one row in three, shifting with the round.
      if ((l + volta) % 3 != 0) continue;
      d.Edita();
      esperado[static_cast<size_t>(l)] = valor(l, volta);
      texto.DefineTexto(QString::fromStdString(esperado[static_cast<size_t>(l)]));
      d.Grava();
    }
  }
  d.Primeiro();
  d.Edita();
  texto.DefineTexto(QStringLiteral("DESFEITO"));
  // Cancela must put back row 0's latest posted text.
  d.Cancela();
  for (int l = 0; l < linhas; ++l) {
    // A row is NULL only if it is a multiple of 5 and was never rewritten.
    const bool nulo = l % 5 == 0 && esperado[static_cast<size_t>(l)].empty();
    // NuloNa and BytesNa read a row by its 0-based index, without moving the current record.
    EXPECT_EQ(texto.NuloNa(l), nulo) << l;
    EXPECT_EQ(texto.BytesNa(l), esperado[static_cast<size_t>(l)]) << l;
  }
  d.Primeiro();
  d.Edita();
  texto.DefineTexto(QStringLiteral(""));
  d.Grava();
  EXPECT_FALSE(texto.Nulo());  // an empty text is not NULL
  EXPECT_EQ(texto.ComoTexto(), "");
  d.Edita();
  texto.DefineNulo();
  d.Grava();
  EXPECT_TRUE(texto.Nulo());
}
