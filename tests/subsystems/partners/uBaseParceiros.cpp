/*
 * Seeds an empty store for the partner-list tests and reads it back as text that can be compared.
 * AntesDeAbrir writes three price tables and five items of table 90000 through the other
 * connection (Alheia). For each kind in ParceirosTeste it also writes partner rows in the kind's
 * items table, plus attachment rows that tie both partners to 90000. Linhas turns a table and
 * condition into one string; Lista, ItensDaTabela and Outras evaluate it so a test can check a
 * whole list at once. DefineLista and RecusaItem change the store through the fixture's own
 * connection, and CarregaLista loads the attachment list into the kind's controller.
 */
#include "uBaseParceiros.h"

#include "uColunas.h"
#include "uDaoBDE.h"
#include "uTipoParceiro.h"

namespace {

// Shared by InsereItem and by the TBPRITE insert in AntesDeAbrir, so the VALUES in both must
// follow this order: item, type, description, unit, price, date, rate, promotion.
const QString Colunas = QStringLiteral(
    "\"Codigo do Item\", \"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", \"Preco Unitario\", "
    "\"Data Ultimo Reajuste\", \"Taxa Ultimo Reajuste\", \"Em Promocao\"");

// The columns above as one text per row, sorted by item code (a zero price stored as NULL reads 0).
QString Linhas(const QString& tabela, const QString& onde) {
  // group_concat joins the rows with ';', and ifnull turns no rows into '' rather than NULL.
  // Prices and rates print with four decimals, so item I2 at 0.75 reads "I2|T|ITEM
  // I2|UN|0.7500|...". QString::arg ignores the %s and %.4f markers because none is followed by a
  // digit.
  return QStringLiteral(
             "SELECT ifnull(group_concat(l, ';'), '') FROM (SELECT printf('%s|%s|%s|%s|%.4f|%s|%.4f|%s', "
             "\"Codigo do Item\", \"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", "
             "ifnull(\"Preco Unitario\", 0), \"Data Ultimo Reajuste\", ifnull(\"Taxa Ultimo Reajuste\", 0), "
             "\"Em Promocao\") AS l FROM %1 WHERE %2 ORDER BY \"Codigo do Item\")")
      .arg(tabela, onde);
}

QString InsereItem(const char* tabela, const char* coluna, const QString& codigoTabela, const char* parceiro,
                   const char* item, const char* preco) {
  // The multi-argument arg fills both %6 markers, so item I1 gets the description 'ITEM DO
  // PARCEIRO I1'. Type P, unit PC, the date, rate 1.5 and promotion N are fixed; the price goes in
  // unquoted, as a number.
  return QStringLiteral(
             "INSERT INTO %1 (\"Codigo da Tabela\", \"%2\", %3) VALUES ('%4', '%5', '%6', 'P', "
             "'ITEM DO PARCEIRO %6', 'PC', %7, '2021-01-02 03:04:05', 1.5, 'N')")
      .arg(QString::fromLatin1(tabela), QString::fromLatin1(coluna), Colunas, codigoTabela,
           QString::fromLatin1(parceiro), QString::fromLatin1(item), QString::fromLatin1(preco));
}

}  // namespace

const std::vector<TParceiroTeste>& ParceirosTeste() {
  static const std::vector<TParceiroTeste> parceiros = {
      {TTipoParceiro::Cliente(), "TBPRCIT", "Codigo", "0003", "0007"},
      {TTipoParceiro::Representante(), "TBPRRIT", "Codigo do Representante", "0001", "0002"}};
  return parceiros;
}

void BaseParceiros::AntesDeAbrir() {
  auto vendas = Base().Alheia();
  // Only 90000 receives rows in TBPRITE; 90001 and 90002 exist as table headers only.
  for (const char* tabela : {"90000", "90001", "90002"})
    vendas->Executa(
        QStringLiteral("INSERT INTO TBPRCAB (\"Codigo da Tabela\", \"Descricao da Tabela\", \"Ativa\") "
                       "VALUES ('%1', 'TABELA %1', 'S')")
            .arg(QString::fromLatin1(tabela)));
  // The prices include a zero and a negative value so that formatting and copying of both cases
  // can be checked.
  const std::pair<const char*, const char*> itens[] = {
      {"I1", "10"}, {"I2", "0.75"}, {"I3", "0.25"}, {"I4", "0"}, {"I5", "-3"}};
  // Table rows use type T, unit UN, rate 2.5, promotion S and a different date from the partner
  // rows, so a test can tell a value copied from the table from one kept from the partner.
  for (const auto& [item, preco] : itens)
    vendas->Executa(
        QStringLiteral("INSERT INTO TBPRITE (\"Codigo da Tabela\", %1, \"Valor_Base\") VALUES "
                       "('90000', '%2', 'T', 'ITEM %2', 'UN', %3, '2020-05-06 07:08:09', 2.5, 'S', 4)")
            .arg(Colunas, QString::fromLatin1(item), QString::fromLatin1(preco)));
  // For each kind: the first partner of 90000 gets I1 at 9 (the table says 10) and OLD, which the
  // table lacks. The second partner gets I2 at 1. The first partner also gets I1 under 90001 at 7
  // and under 90002 at 8.
  for (const TParceiroTeste& p : ParceirosTeste()) {
    vendas->Executa(InsereItem(p.Tabela, p.Coluna, "90000", p.Parceiro, "I1", "9"));
    vendas->Executa(InsereItem(p.Tabela, p.Coluna, "90000", p.Parceiro, "OLD", "5"));
    vendas->Executa(InsereItem(p.Tabela, p.Coluna, "90000", p.Outro, "I2", "1"));
    vendas->Executa(InsereItem(p.Tabela, p.Coluna, "90001", p.Parceiro, "I1", "7"));
    vendas->Executa(InsereItem(p.Tabela, p.Coluna, "90002", p.Parceiro, "I1", "8"));
    // The attachment table is chosen from the items table name; any other name falls back to
    // TBPRREP.
    const QString vinculos =
        p.Tabela == QLatin1String("TBPRCIT") ? QStringLiteral("TBPRCLI") : QStringLiteral("TBPRREP");
    // Both partners are attached to table 90000 only.
    for (const char* parceiro : {p.Parceiro, p.Outro})
      vendas->Executa(QStringLiteral("INSERT INTO %1 (\"Codigo da Tabela\", \"%2\") VALUES ('90000', '%3')")
                          .arg(vinculos, QString::fromLatin1(p.Coluna), QString::fromLatin1(parceiro)));
  }
}

QString BaseParceiros::Lista(const TParceiroTeste& p, const QString& tabela, const QString& parceiro) const {
  // An empty `parceiro` stands for the kind's first partner.
  return Base().Valor(Linhas(QString::fromLatin1(p.Tabela),
                             QStringLiteral("\"Codigo da Tabela\"='%1' AND \"%2\"='%3'")
                                 .arg(tabela, QString::fromLatin1(p.Coluna),
                                      parceiro.isEmpty() ? QString::fromLatin1(p.Parceiro) : parceiro)));
}

QString BaseParceiros::ItensDaTabela(const QString& tabela) const {
  return Base().Valor(
      Linhas(QStringLiteral("TBPRITE"), QStringLiteral("\"Codigo da Tabela\"='%1'").arg(tabela)));
}

QString BaseParceiros::Outras(const TParceiroTeste& p) const {
  QString todas;
  // Only kind `p` excludes its first partner's 90000 rows; the other kind uses condition "1",
  // meaning every row. The comparison is by address, so `p` must be an element of ParceirosTeste()
  // itself. Each kind's text ends with a newline.
  for (const TParceiroTeste& q : ParceirosTeste())
    todas += Base().Valor(
                 Linhas(QString::fromLatin1(q.Tabela),
                        &q == &p ? QStringLiteral("NOT (\"Codigo da Tabela\"='90000' AND \"%1\"='%2')")
                                       .arg(QString::fromLatin1(q.Coluna), QString::fromLatin1(q.Parceiro))
                                 : QStringLiteral("1"))) +
             u'\n';
  return todas;
}

void BaseParceiros::DefineLista(const TParceiroTeste& p,
                                const std::vector<std::pair<const char*, const char*>>& itens) {
  // Only the first partner's rows of 90000 are removed; an empty `itens` leaves that list empty.
  Base().Executa(QStringLiteral("DELETE FROM %1 WHERE \"Codigo da Tabela\"='90000' AND \"%2\"='%3'")
                     .arg(QString::fromLatin1(p.Tabela), QString::fromLatin1(p.Coluna),
                          QString::fromLatin1(p.Parceiro)));
  for (const auto& [item, preco] : itens)
    Base().Executa(InsereItem(p.Tabela, p.Coluna, "90000", p.Parceiro, item, preco));
}

void BaseParceiros::RecusaItem(const TParceiroTeste& p, const char* item) {
  // Triggers are named by table and event and are dropped first. A second call for the same kind
  // replaces the first, so only one item per kind is refused at a time.
  for (const char* evento : {"INSERT", "UPDATE"}) {
    Base().Executa(QStringLiteral("DROP TRIGGER IF EXISTS \"recusa_%1_%2\"")
                       .arg(QString::fromLatin1(p.Tabela), QString::fromLatin1(evento)));
    Base().Executa(
        QStringLiteral("CREATE TRIGGER \"recusa_%1_%2\" BEFORE %2 ON %1 WHEN new.\"Codigo do Item\"='%3' "
                       "BEGIN SELECT RAISE(ABORT, 'item bloqueado'); END")
            .arg(QString::fromLatin1(p.Tabela), QString::fromLatin1(evento), QString::fromLatin1(item)));
  }
}

void BaseParceiros::CarregaLista(const TParceiroTeste& p) {
  TDaoBDE& lista = p.Tipo.Vinculos.Cria();
  // Filters on the first column of the attachment key and moves to the first partner; the second
  // partner's row stays in the loaded data.
  lista.BuscaValores({p.Tipo.ChaveVinculo.first()}, {QStringLiteral("90000")}, true);
  TDadosMemoria& dados = *lista.cdsTabela;
  dados.Localiza(p.Tipo.CampoCodigo, QString::fromLatin1(p.Parceiro));
}
