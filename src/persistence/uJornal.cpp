/*
 * Builds the journal's table names and statement pieces. Key columns are fixed per table here.
 * Every other column is read from the journal's own image table once per process and then cached.
 * MesmaLinha joins MesmaChave's key equality to a null-safe comparison of every other column,
 * written in the form the session's dialect supports. Whether runs are journaled is a single
 * process-wide flag.
 */
#include "uJornal.h"

#include <QHash>
#include <map>

#include "uColunas.h"
#include "uConsulta.h"
#include "uETabPrecos.h"
#include "uInterfacePersistencia.h"
#include "uSessao.h"
#include "uTradutorSql.h"

namespace {

// Each name goes through TTradutorSql::Identificador. An empty correlation leaves it unprefixed;
// otherwise it becomes the correlation, a dot and the quoted name.
QString Prefixado(const QString& correlacao, const QString& coluna) {
  return correlacao.isEmpty() ? TTradutorSql::Identificador(coluna)
                              : correlacao + u'.' + TTradutorSql::Identificador(coluna);
}

QString Lista(const QStringList& colunas, const QString& correlacao) {
  QStringList partes;
  for (const QString& coluna : colunas) partes << Prefixado(correlacao, coluna);
  return partes.join(QStringLiteral(", "));
}

// One flag for the whole process: TJornalLigado sets it for a while and puts the earlier value
// back.
bool JornalAtivo = true;  // the INI's [JORNAL] Ativo, set at start-up

}  // namespace

bool TJornal::Ativo() { return JornalAtivo; }
void TJornal::DefineAtivo(bool ativo) { JornalAtivo = ativo; }

QString TJornal::NomeDasLinhas(TTabelas tabela) {
  switch (tabela) {
    case ttbVEN_TBPRCAB:
      return QStringLiteral("Tabela de preço");
    case ttbVEN_TBPRITE:
      return QStringLiteral("Item da tabela");
    case ttbVEN_TBPRCLI:
      return QStringLiteral("Cliente da tabela");
    case ttbVEN_TBPRCIT:
      return QStringLiteral("Item do cliente");
    case ttbVEN_TBPRREP:
      return QStringLiteral("Representante da tabela");
    case ttbVEN_TBPRRIT:
      return QStringLiteral("Item do representante");
    case ttbVEN_TBPRCPG:
      return QStringLiteral("Condição de pagamento");
    default:
      // Tables outside the journal fall back to their base name.
      return NomeBase(tabela);
  }
}

const std::vector<TTabelas>& TJornal::Tabelas() {
  // headers before their lists, so that a restored list finds its header again
  static const std::vector<TTabelas> tabelas{ttbVEN_TBPRCAB, ttbVEN_TBPRITE, ttbVEN_TBPRCLI, ttbVEN_TBPRCIT,
                                             ttbVEN_TBPRREP, ttbVEN_TBPRRIT, ttbVEN_TBPRCPG};
  return tabelas;
}

const QStringList& TJornal::Chave(TTabelas tabela) {
  static const std::map<TTabelas, QStringList> chaves{
      {ttbVEN_TBPRCAB, {Col::TBPRCAB::Codigo_da_Tabela.Coluna()}},
      {ttbVEN_TBPRITE, {Col::TBPRITE::Codigo_da_Tabela.Coluna(), Col::TBPRITE::Codigo_do_Item.Coluna()}},
      {ttbVEN_TBPRCLI, {Col::TBPRCLI::Codigo_da_Tabela.Coluna(), Col::TBPRCLI::Codigo.Coluna()}},
      {ttbVEN_TBPRCIT,
       {Col::TBPRCIT::Codigo_da_Tabela.Coluna(), Col::TBPRCIT::Codigo.Coluna(),
        Col::TBPRCIT::Codigo_do_Item.Coluna()}},
      {ttbVEN_TBPRREP,
       {Col::TBPRREP::Codigo_da_Tabela.Coluna(), Col::TBPRREP::Codigo_do_Representante.Coluna()}},
      {ttbVEN_TBPRRIT,
       {Col::TBPRRIT::Codigo_da_Tabela.Coluna(), Col::TBPRRIT::Codigo_do_Representante.Coluna(),
        Col::TBPRRIT::Codigo_do_Item.Coluna()}},
      {ttbVEN_TBPRCPG, {Col::TBPRCPG::Codigo_da_Tabela.Coluna(), Col::TBPRCPG::Sequencia.Coluna()}},
  };
  const auto achada = chaves.find(tabela);
  // A table outside the journal raises ETabPrecos instead of getting an empty key, so no statement
  // is built with an empty key comparison.
  if (achada == chaves.end())
    throw ETabPrecos(
        QStringLiteral("A tabela %1 não é guardada no histórico de execuções.").arg(NomeBase(tabela)));
  return achada->second;
}

const QStringList& TJornal::Colunas(TTabelas tabela) {
  // the layout is the store's: read once per process from the journal's own table
  static QHash<int, QStringList> lidas;
  const auto achada = lidas.constFind(tabela);
  if (achada != lidas.cend()) return *achada;
  TConsulta consulta(&SessaoPersistencia());
  // "where 1 = 2" matches no row, so opening the query yields only the column layout.
  consulta.SQL << QStringLiteral("select * from ") + Imagens(tabela) + QStringLiteral(" where 1 = 2");
  consulta.Open();
  QStringList colunas;
  for (const auto& campo : consulta.Campos()) colunas << campo.Nome;
  consulta.Close();
  // Every image table starts with the run and the image. The min keeps a table with fewer than two
  // columns from erasing past its end.
  colunas.erase(colunas.begin(), colunas.begin() + std::min<qsizetype>(2, colunas.size()));  // run, image
  // Later calls for the same table return the cached list without touching the store.
  return *lidas.insert(tabela, colunas);
}

// Imagem('A') gives the quoted literal 'A', ready to compare with the image column.
QString TJornal::Imagem(char imagem) { return QStringLiteral("'%1'").arg(QLatin1Char(imagem)); }

std::int64_t TJornal::Executa(const QString& sql,
                              std::initializer_list<std::pair<const char*, int>> inteiros) {
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << sql;
  // Each pair binds one named parameter as an integer, for example {"pExecucao", 12}.
  for (const auto& [nome, valor] : inteiros) consulta.ParamByName(QLatin1String(nome)).DefineInteiro(valor);
  // Returns the number of rows that ExecSQL reports for the statement.
  return consulta.ExecSQL();
}

QString TJornal::Execucoes() {
  // The module alias is part of the identifier, ":N_TABPRECOS:JOR_EXECUCOES", before TTradutorSql
  // translates it.
  return TTradutorSql::Identificador(QStringLiteral(":%1:JOR_EXECUCOES").arg(Alias()));
}

QString TJornal::Imagens(TTabelas tabela) {
  return TTradutorSql::Identificador(QStringLiteral(":%1:JOR_%2").arg(Alias(), NomeBase(tabela)));
}

QString TJornal::MesmaChave(TTabelas tabela, const QString& a, const QString& b) {
  QStringList partes;
  // With a two-column key, MesmaChave(t, "a", "b") gives "a.k1 = b.k1 and a.k2 = b.k2". Key
  // columns use plain equality, so a NULL in a key never matches.
  for (const QString& coluna : Chave(tabela)) partes << Prefixado(a, coluna) + " = " + Prefixado(b, coluna);
  return partes.join(QStringLiteral(" and "));
}

QString TJornal::MesmaLinha(TTabelas tabela, const QString& a, const QString& b) {
  // SQLite has a null-safe equality of its own ("is"): one step per column instead of three, over
  // every row a run reached; a server gets the portable form
  const bool sqlite = SessaoPersistencia().Dialeto() == TDialetoSql::Sqlite;
  const QString igual =
      sqlite ? QStringLiteral("%1 is %2") : QStringLiteral("(%1 = %2 or (%1 is null and %2 is null))");
  // The key comes first, then each non-key column. On a server a column c becomes "(a.c = b.c or
  // (a.c is null and b.c is null))".
  QStringList partes{MesmaChave(tabela, a, b)};
  for (const QString& coluna : Colunas(tabela))
    if (!Chave(tabela).contains(coluna)) partes << igual.arg(Prefixado(a, coluna), Prefixado(b, coluna));
  return partes.join(QStringLiteral(" and "));
}

QString TJornal::ListaColunas(TTabelas tabela, const QString& correlacao) {
  return Lista(Colunas(tabela), correlacao);
}

QString TJornal::ListaChave(TTabelas tabela, const QString& correlacao) {
  return Lista(Chave(tabela), correlacao);
}
