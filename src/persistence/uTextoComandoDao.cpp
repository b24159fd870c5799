/*
 * Caches the SQL fragments of one table, so each statement is assembled by appending ready lines
 * to a QStringList. Define fixes table and alias and drops every cached line. Completa then adds
 * one line set per column of the structure, and conditions are cached by name as callers ask for
 * them. Insercao, Atualizacao and Conferencia index by the second member of each TGravacaoDao, so
 * Completa must have run for the current structure first.
 */
#include "uTextoComandoDao.h"

#include "uRotinas.h"

namespace {

const QString Q = QStringLiteral("\"");

}  // namespace

const QString& TTextoComandoDao::Onde() {
  static const QString where = QString::fromLatin1("where ");  // owned: see TConsulta::Traduz
  return where;
}

bool TTextoComandoDao::Define(const QString& base, const QString& alias) {
  // The same table and alias keep all cached lines; only after Invalida does the same pair rebuild
  // them.
  if (FValido && base == FBase && alias == FAlias) return false;
  FBase = base;
  FAlias = alias;
  FValido = true;
  FLinhas.clear();
  FCondicoes.clear();
  const QString referencia = Q + ":" + alias + ":" + base + Q;
  FLinhaSelecao = "select " + base + ".* " + "from " + referencia + " ";
  FLinhaInsercao = "insert into " + referencia + " (";
  FLinhaAtualizacao = "update " + referencia + " " + "Set ";
  FLinhaExclusao = "delete from " + referencia + " ";
  return true;
}

bool TTextoComandoDao::Completa(const std::vector<TColunaDao>& colunas) {
  if (FLinhas.size() == colunas.size()) return false;
  // A structure shorter than the cache is rebuilt from scratch; a longer one only gets lines for
  // its new columns, e.g. 3 cached and 5 columns builds indices 3 and 4.
  if (FLinhas.size() > colunas.size()) FLinhas.clear();
  FCondicoes.clear();  // a condition column may now exist
  for (std::size_t i = FLinhas.size(); i < colunas.size(); ++i) {
    const TColunaDao& coluna = colunas[i];
    const QString nome = FBase + "." + Q + coluna.Nome + Q;
    FLinhas.push_back(
        {nome + ", ", nome + " =:" + coluna.ParametroEscrito + ", ", ":" + coluna.ParametroEscrito + ", "});
  }
  return true;
}

const TTextoComandoDao::TCondicao* TTextoComandoDao::CondicaoConhecida(const QString& nome) const {
  for (const TCondicao& condicao : FCondicoes)
    if (condicao.Nome.size() == nome.size() && condicao.Nome == nome) return &condicao;
  return nullptr;
}

const TTextoComandoDao::TCondicao& TTextoComandoDao::NovaCondicao(const QString& nome, int coluna) {
  constexpr std::size_t MaximoCondicoes = 64;
  // At 64 cached conditions the whole cache is dropped and starts again with this one.
  if (FCondicoes.size() >= MaximoCondicoes) FCondicoes.clear();
  const QString parametro = "p" + NomeIdentificador(nome);
  const QString linha = "(" + FBase + "." + Q + nome + Q + " =:" + parametro + ")";
  FCondicoes.push_back({nome, coluna, parametro, linha, linha + " and "});
  return FCondicoes.back();
}

void TTextoComandoDao::FechaUltimaLinha(QStringList& linhas, QChar fechamento) {
  if (linhas.isEmpty() || linhas.last().size() < 2) return;
  QString& ultima = linhas.last();
  // Turns the trailing ", " of the last line into the closing character plus a space: `"X", `
  // becomes `"X") ` for ')', and with ' ' the comma just becomes a space.
  ultima.remove(ultima.size() - 2, 1);
  ultima.insert(ultima.size() - 1, fechamento);
}

void TTextoComandoDao::Insercao(QStringList& sql, const std::vector<TGravacaoDao>& gravados) const {
  static const QString valores = QString::fromLatin1("values(");
  // One insert line, a column line per written value, the values line and a value line each.
  sql.reserve(sql.size() + static_cast<qsizetype>(2 * gravados.size() + 2));
  sql << FLinhaInsercao;
  for (const TGravacaoDao& g : gravados) sql << FLinhas[static_cast<std::size_t>(g.second)].Coluna;
  FechaUltimaLinha(sql, u')');
  sql << valores;
  for (const TGravacaoDao& g : gravados) sql << FLinhas[static_cast<std::size_t>(g.second)].Valor;
  FechaUltimaLinha(sql, u')');
}

void TTextoComandoDao::Atualizacao(QStringList& sql, const std::vector<TGravacaoDao>& gravados) const {
  sql.reserve(sql.size() + static_cast<qsizetype>(gravados.size() + 4));
  sql << FLinhaAtualizacao;
  for (const TGravacaoDao& g : gravados) sql << FLinhas[static_cast<std::size_t>(g.second)].Atribuicao;
  FechaUltimaLinha(sql, u' ');
}

void TTextoComandoDao::Conferencia(QStringList& sql, const std::vector<TGravacaoDao>& gravados,
                                   const std::vector<TColunaDao>& colunas) const {
  // contains matches a whole element, so "where (1=1) " is added only when Where wrote no "where "
  // line, giving the " and" lines below something to follow.
  if (!sql.contains(Onde())) sql << QStringLiteral("where (1=1) ");
  for (const TGravacaoDao& g : gravados) {
    const TColunaDao& coluna = colunas[static_cast<std::size_t>(g.second)];
    const QString nome = FBase + "." + Q + coluna.Nome + Q;
    const QString o = ":o" + coluna.Identificador;
    switch (coluna.Letra.toUpper().unicode()) {
      case 'I':
      case 'F':
        sql << " and (coalesce(" + nome + ", 0) = coalesce(" + o + ", 0))";
        break;
      case 'D':
        // no empty text stands for a missing date: a server's date column takes none
        sql << " and ((" + nome + " = " + o + ") or (" + nome + " is null and " + o + " is null))";
        break;
      default:
        sql << " and ((coalesce(" + nome + ", '') = coalesce(" + o + ", '')) or (" + nome + " = :u" +
                   coluna.Identificador + "))";
        break;
    }
  }
}
