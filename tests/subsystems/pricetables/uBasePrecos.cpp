/*
 * Builds the known data the BasePrecos tests rely on and reads it back. Before the store opens,
 * AntesDeAbrir writes price table 90000 into VENDAS with six items, all dated 2020-05-06 07:08:09
 * at rate 2.5. It also writes stock items into ESTOQUE for five of them. SetUp then loads the main
 * controllers with 90000 as the current table. Item and Conteudo return rows as pipe-joined text,
 * so tests compare whole rows as strings. RestauraItens rewrites only the items, which lets one
 * test start several runs from the same data.
 */
#include "uBasePrecos.h"

#include "uReajusteTabela.h"

namespace {

// Items of table 90000: code, type, price, base value. Their stock items (all but the last)
// carry family, brand, colour and group.
void CriaItensConhecidos(TConexaoAlheia& vendas) {
  // Deleting first lets RestauraItens call this again on an existing table without duplicate rows.
  vendas.Executa("DELETE FROM TBPRITE WHERE \"Codigo da Tabela\"='90000'");
  struct TLinha {
    const char* item;
    const char* preco;
    const char* base;
  };
  // The prices cover positive, zero and negative values, and item 4 has a zero base value. All
  // items share the same date and rate, so a changed row is easy to spot.
  const TLinha linhas[] = {{"T000000001", "12.34", "10"}, {"T000000002", "0", "5"},
                           {"T000000003", "-10", "3"},    {"T000000004", "20", "0"},
                           {"T000000005", "8", "4"},      {"T000000006", "6", "2"}};
  // The price and base are inserted unquoted, so they are stored as numbers.
  for (const TLinha& l : linhas)
    vendas.Executa(QStringLiteral("INSERT INTO TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", "
                                  "\"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", "
                                  "\"Preco Unitario\", \"Data Ultimo Reajuste\", \"Taxa Ultimo Reajuste\", "
                                  "\"Em Promocao\", \"Valor_Base\") VALUES ('90000', '%1', 'P', 'ITEM %1', "
                                  "'UN', %2, '2020-05-06 07:08:09', 2.5, 'S', %3)")
                       .arg(l.item, l.preco, l.base));
}

void CriaTabelaConhecida(TConexaoAlheia& vendas, TConexaoAlheia& estoque) {
  vendas.Executa(
      "INSERT INTO TBPRCAB (\"Codigo da Tabela\", \"Descricao da Tabela\", \"Ativa\", \"Codigo_Cliente\", "
      "\"Usa_TLMK\", \"Coluna_Indice\") VALUES ('90000', 'TABELA DE TESTE', 'N', '0007', 'S', '3')");
  CriaItensConhecidos(vendas);
  estoque.Executa(
      "INSERT INTO FAMILIA (\"Codigo da Familia\", \"Descricao da Familia\") VALUES ('F1', 'FAMILIA UM')");
  // item, family, brand, colour, group; T000000006 has no stock item.
  const char* estoques[][5] = {{"T000000001", "F1", "M1", "C1", "G1"},
                               {"T000000002", "F1", "M1", "C1", "G1"},
                               {"T000000003", "F1", "M2", "C1", "G1"},
                               {"T000000004", "F2", "M1", "C2", "G2"},
                               {"T000000005", "F2", "M1", "C1", "G2"}};
  for (const auto& e : estoques)
    estoque.Executa(QStringLiteral("INSERT INTO ITENS (\"Codigo do Item\", \"Descricao do Item\", "
                                   "\"Tipo do Item\", \"Codigo da Familia\", \"Codigo da Marca\", "
                                   "\"Codigo da Cor_Tecido\", \"Codigo do Grupo\") "
                                   "VALUES ('%1', 'ITEM %1', 'P', '%2', '%3', '%4', '%5')")
                        .arg(e[0], e[1], e[2], e[3], e[4]));
}

}  // namespace

// Runs before the store opens and writes through separate connections on the VENDAS and ESTOQUE
// files.
void BasePrecos::AntesDeAbrir() { CriaTabelaConhecida(*Base().Alheia("VENDAS"), *Base().Alheia("ESTOQUE")); }

void BasePrecos::SetUp() {
  // The base setup comes first; only then are the controllers loaded with 90000 as the current
  // table.
  BaseTabelas::SetUp();
  Base().CarregaPrincipal(QStringLiteral("90000"));
}

// Only the items are recreated. The header and the stock items stay as they are.
void BasePrecos::RestauraItens() { CriaItensConhecidos(*Base().Alheia()); }

QString BasePrecos::Item(const QString& tabela, const QString& item) const {
  // %.4f gives four decimals, so 12.34 reads "12.3400". A NULL base value formats as 0.0000.
  return Base().Valor(QStringLiteral("SELECT printf('%.4f|%.4f|%.4f|%s', \"Preco Unitario\", \"Valor_Base\", "
                                     "\"Taxa Ultimo Reajuste\", \"Data Ultimo Reajuste\") FROM TBPRITE "
                                     "WHERE \"Codigo da Tabela\"='%1' AND \"Codigo do Item\"='%2'")
                          .arg(tabela, item));
}

int BasePrecos::ItensDaTabela(const QString& tabela) const {
  return Base()
      .Valor(QStringLiteral("SELECT COUNT(*) FROM TBPRITE WHERE \"Codigo da Tabela\"='%1'").arg(tabela))
      .toInt();
}

QString BasePrecos::Conteudo(const QString& tabela) const {
  // Rows are ordered by item code and joined with ';', so two reads are equal only when every
  // column of every item matches. ifnull makes a NULL price read 0.
  return Base().Valor(
      QStringLiteral("SELECT group_concat(l, ';') FROM (SELECT printf('%s|%s|%s|%s|%s|%s|%s|%s|%s', "
                     "\"Codigo do Item\", \"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", "
                     "ifnull(\"Preco Unitario\", 0), \"Data Ultimo Reajuste\", \"Taxa Ultimo Reajuste\", "
                     "\"Em Promocao\", "
                     "\"Valor_Base\") AS l FROM TBPRITE WHERE \"Codigo da Tabela\"='%1' "
                     "ORDER BY \"Codigo do Item\")")
          .arg(tabela));
}

int BaseTabelas::LinhasDaTabela(const char* tabela, const QString& codigo) {
  return Base()
      .Valor(QStringLiteral("SELECT count(*) FROM %1 WHERE \"Codigo da Tabela\"='%2'")
                 .arg(QString::fromLatin1(tabela), codigo))
      .toInt();
}

// Uses the same percentage parsing and date as the Simples options in the adjustment tests.
bool BasePrecos::Reajusta90000(const char* percentual) {
  TOpcoesReajuste opcoes;
  opcoes.Percentual = *TMoeda::DeTexto(QString::fromLatin1(percentual));
  opcoes.Data = TDataHora::DeQDateTime(QDateTime(QDate(2026, 3, 1), QTime(10, 11, 12)));
  return TReajusteTabela(QStringLiteral("90000"), opcoes).Executa();
}
