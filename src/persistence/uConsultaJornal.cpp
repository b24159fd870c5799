/*
 * Reads the journal for listing: the runs, the before and after images of the rows one run wrote,
 * and the price history of one item. It also prunes old runs. Each method builds SQL text from the
 * table, image and key names that TJornal gives, binds its parameters by name, and walks a
 * TConsulta from Open to Eof before Close. Prices come back as optional TMoeda: nothing means
 * there was no row in that image, and a null price column reads as a default-built TMoeda. Poda
 * does both of its deletes inside one TTransacao and confirms it only after the last one.
 */
#include "uConsultaJornal.h"

#include <algorithm>

#include "uColunas.h"
#include "uConsulta.h"
#include "uInterfacePersistencia.h"
#include "uJornal.h"
#include "uTransacao.h"

namespace {

// When `existe` is false the result is nothing. When the row exists but its price is null, the
// result is a default-built TMoeda, so the caller can still tell it apart from nothing.
std::optional<TMoeda> Preco(const TConsulta& consulta, int coluna, bool existe) {
  if (!existe) return std::nullopt;
  return consulta.Nulo(coluna) ? TMoeda() : TMoeda::DeDouble(consulta.Float(coluna));
}

// A null column reads as 0, which is the value the journal structs use for "none" (for example
// Desfaz and DesfeitaPor). The value is narrowed to int by the cast.
int Inteiro(const TConsulta& consulta, int coluna) {
  return consulta.Nulo(coluna) ? 0 : static_cast<int>(consulta.Inteiro(coluna));
}

// These are the tables whose images Linhas reads a price from. For any other table, Linhas selects
// "Execucao" in the price's place and never reads the result.
bool TemPreco(TTabelas tabela) {
  return tabela == ttbVEN_TBPRITE || tabela == ttbVEN_TBPRCIT || tabela == ttbVEN_TBPRRIT;
}

// The price of one image of the row `j` (its count, then its price): two columns of a statement.
QString ColunasDaImagem(TTabelas t, char imagem, const QString& preco) {
  // Both subqueries share this from/where: rows of the same run, in the wanted image, with the
  // same key as `j`. When a key occurs at most once per image, count(*) is 0 or 1, and the second
  // select gives that row's price or null.
  const QString onde =
      QStringLiteral("from %1 i where i.\"Execucao\" = j.\"Execucao\" and i.\"Imagem\" = %2 and %3")
          .arg(TJornal::Imagens(t), TJornal::Imagem(imagem),
               TJornal::MesmaChave(t, QStringLiteral("i"), QStringLiteral("j")));
  return QStringLiteral("(select count(*) %1), (select i.%2 %1)").arg(onde, preco);
}

}  // namespace

// `limite` serves both as the SQL limit (floored at 0) and as the loop bound, so a negative limit
// gives an empty result.
std::vector<TExecucaoJornal> TConsultaJornal::Execucoes(int limite) {
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL
      << QStringLiteral(
             "select \"Numero\", \"Tipo\", \"Descricao\", \"Codigo da Tabela\", \"Parceiro\", "
             "\"Parametros\", "
             "\"Data Hora\", \"Usuario\", \"Maquina\", \"Linhas\", \"Desfaz\", \"Desfeita Por\" from ") +
             TJornal::Execucoes() +
             QStringLiteral(" order by \"Numero\" desc limit %1").arg(std::max(0, limite));
  std::vector<TExecucaoJornal> execucoes;
  // The row is copied by position, so the indexes must follow the select list above; for example,
  // 6 is "Data Hora" and 9 is "Linhas".
  for (consulta.Open(); !consulta.Eof() && static_cast<int>(execucoes.size()) < limite; consulta.Next())
    execucoes.push_back({Inteiro(consulta, 0), consulta.Texto(1), consulta.Texto(2), consulta.Texto(3),
                         consulta.Texto(4), consulta.Texto(5), consulta.DataHora(6), consulta.Texto(7),
                         consulta.Texto(8), Inteiro(consulta, 9), Inteiro(consulta, 10),
                         Inteiro(consulta, 11)});
  consulta.Close();
  return execucoes;
}

// The tables share one budget. Each query's limit is `limite` minus the rows gathered so far, so
// limite 1000 with 940 rows from the first table leaves 60 for the next. Once the budget is spent,
// every later table is queried with limit 0.
std::vector<TLinhaJornal> TConsultaJornal::Linhas(int execucao, int limite) {
  std::vector<TLinhaJornal> linhas;
  for (TTabelas t : TJornal::Tabelas()) {
    // a table without prices reads a column that is always there in its place, and ignores it
    const QString preco = TemPreco(t) ? QStringLiteral("\"Preco Unitario\"") : QStringLiteral("\"Execucao\"");
    const QString ordem = TJornal::ListaChave(t, QStringLiteral("j"));
    // each key once (its image before, or its only image), with its price in each image the run left
    TConsulta consulta(&SessaoPersistencia());
    // The not-exists subquery drops the after image of any key that also has a before image.
    // Without it, an edited row would be listed twice.
    consulta.SQL
        << QStringLiteral("select %1, %2, %3")
               .arg(ordem, ColunasDaImagem(t, TJornal::Antes, preco),
                    ColunasDaImagem(t, TJornal::Depois, preco))
        << QStringLiteral(
               "from %1 j where j.\"Execucao\" = :pExecucao and (j.\"Imagem\" = %2 or not exists "
               "(select 1 from %1 a where a.\"Execucao\" = j.\"Execucao\" and a.\"Imagem\" = %2 and %3))")
               .arg(TJornal::Imagens(t), TJornal::Imagem(TJornal::Antes),
                    TJornal::MesmaChave(t, QStringLiteral("a"), QStringLiteral("j")))
        << QStringLiteral("order by %1 limit %2")
               .arg(ordem)
               .arg(std::max(0, limite - static_cast<int>(linhas.size())));
    consulta.ParamByName(QStringLiteral("pExecucao")).DefineInteiro(execucao);
    // The select list holds the n key columns first, then the before count, before price, after
    // count and after price, which therefore sit at n, n+1, n+2 and n+3.
    const int n = static_cast<int>(TJornal::Chave(t).size());
    for (consulta.Open(); !consulta.Eof(); consulta.Next()) {
      TLinhaJornal linha{t, {}, std::nullopt, std::nullopt};
      for (int i = 0; i < n; ++i) linha.Chave << consulta.Texto(i);
      if (TemPreco(t)) {
        // A count of 0 means the run left no row in that image, so Antes or Depois stays nothing.
        // For example, an inclusion has only an after image.
        linha.Antes = Preco(consulta, n + 1, consulta.Inteiro(n) > 0);
        linha.Depois = Preco(consulta, n + 3, consulta.Inteiro(n + 2) > 0);
      }
      linhas.push_back(std::move(linha));
    }
    consulta.Close();
  }
  return linhas;
}

// The first and last key columns hold the table and the item. A key with more than two columns
// puts the partner in its second column, and only then is that column filtered and pParceiro
// bound.
std::vector<TMudancaPreco> TConsultaJornal::HistoricoPreco(const QString& tabela, const QString& item,
                                                           TTabelas tabelaItens, const QString& parceiro) {
  const QStringList& chave = TJornal::Chave(tabelaItens);
  QString filtro =
      QStringLiteral("d.\"%1\" = :pTabela and d.\"%2\" = :pItem").arg(chave.front(), chave.back());
  if (chave.size() > 2) filtro += QStringLiteral(" and d.\"%1\" = :pParceiro").arg(chave[1]);
  TConsulta consulta(&SessaoPersistencia());
  // from each run kept, one look-up of the item's images by the run's key (never a scan of the images)
  consulta.SQL
      << QStringLiteral("select e.\"Numero\", e.\"Data Hora\", e.\"Descricao\", a.\"Preco Unitario\",")
      << QStringLiteral("d.\"Preco Unitario\", d.\"Taxa Ultimo Reajuste\", a.\"Execucao\"")
      << QStringLiteral("from %1 e cross join %2 d").arg(TJornal::Execucoes(), TJornal::Imagens(tabelaItens))
      << QStringLiteral("left join %1 a on a.\"Execucao\" = d.\"Execucao\" and a.\"Imagem\" = %2 and %3")
             .arg(TJornal::Imagens(tabelaItens), TJornal::Imagem(TJornal::Antes),
                  TJornal::MesmaChave(tabelaItens, QStringLiteral("a"), QStringLiteral("d")))
      << QStringLiteral("where d.\"Execucao\" = e.\"Numero\" and d.\"Imagem\" = %1 and %2")
             .arg(TJornal::Imagem(TJornal::Depois), filtro)
      // a change of its price only: an edit of its other columns, or an undo of one, is not
      << QStringLiteral("and (a.\"Execucao\" is null or not (a.\"Preco Unitario\" = d.\"Preco Unitario\" or")
      << QStringLiteral(
             "(a.\"Preco Unitario\" is null and d.\"Preco Unitario\" is null))) order by e.\"Numero\"");
  consulta.ParamByName(QStringLiteral("pTabela")).DefineTexto(tabela);
  consulta.ParamByName(QStringLiteral("pItem")).DefineTexto(item);
  if (chave.size() > 2) consulta.ParamByName(QStringLiteral("pParceiro")).DefineTexto(parceiro);
  std::vector<TMudancaPreco> mudancas;
  // Antes is nothing only when the left join found no before row, which shows as a null column 6.
  // Depois always gets a value because `d` is always the after image.
  for (consulta.Open(); !consulta.Eof(); consulta.Next())
    mudancas.push_back({Inteiro(consulta, 0), consulta.DataHora(1), consulta.Texto(2),
                        Preco(consulta, 3, !consulta.Nulo(6)), Preco(consulta, 4, true),
                        consulta.Nulo(5) ? TMoeda() : TMoeda::DeDouble(consulta.Float(5))});
  consulta.Close();
  return mudancas;
}

// A `dias` of 0 or less deletes nothing and reports 0 runs.
int TConsultaJornal::Poda(int dias) {
  if (dias <= 0) return 0;
  // The cutoff is today's day count minus `dias`; every run whose "Data Hora" falls before it is
  // deleted.
  const TDataHora limite(TDataHora::Agora().Dias() - dias);
  TTransacao transacao;
  const auto executa = [&limite](const QString& sql) {
    TConsulta consulta(&SessaoPersistencia());
    consulta.SQL << sql;
    consulta.ParamByName(QStringLiteral("pLimite")).DefineDataHora(limite);
    return consulta.ExecSQL();
  };
  // The images go first, each selected through a subquery on the runs that are still present. If
  // the runs were deleted first, these subqueries would match nothing and the images would be left
  // behind.
  for (TTabelas t : TJornal::Tabelas())
    executa(
        QStringLiteral(
            "delete from %1 where \"Execucao\" in (select \"Numero\" from %2 where \"Data Hora\" < :pLimite)")
            .arg(TJornal::Imagens(t), TJornal::Execucoes()));
  // Only the deletion of runs is counted; the results of the image deletions are discarded.
  const int podadas = static_cast<int>(
      executa(QStringLiteral("delete from %1 where \"Data Hora\" < :pLimite").arg(TJornal::Execucoes())));
  // The transaction is confirmed only after both kinds of delete; an exception thrown before this
  // line leaves it unconfirmed.
  transacao.Confirma();
  return podadas;
}
