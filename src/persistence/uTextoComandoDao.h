#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "uColunaDao.h"

// The statement text of a data access object: the local SQL of one table, put together from lines
// made once per table and column instead of once per row. Text only: every value travels as a
// parameter (":a" + identifier written, ":p" + identifier in conditions, ":o"/":u" + identifier
// for the values a checked update expects).
class TTextoComandoDao {
 public:
  // A condition column as callers name it, with its where line.
  struct TCondicao {
    QString Nome;       // as the caller wrote it
    int Coluna;         // structure index of the column with that name ignoring case, -1 when none
    QString Parametro;  // "pCodigo_da_Tabela"
    QString Linha;      // (TBPRITE."Codigo da Tabela" =:pCodigo_da_Tabela)
    QString LinhaE;     // the same followed by " and "
  };

  // The lines name the table and its alias: all of them are made again when either changed.
  // True when they were.
  bool Define(const QString& base, const QString& alias);
  // Lines for the columns the structure gained since; true when there were any.
  bool Completa(const std::vector<TColunaDao>& colunas);
  void Invalida() { FValido = false; }

  // The condition line of a column as the caller names it; `coluna` is asked for only when the
  // name is new.
  template <typename TBusca>
  const TCondicao& Condicao(const QString& nome, TBusca coluna) {
    if (const TCondicao* achada = CondicaoConhecida(nome)) return *achada;
    return NovaCondicao(nome, coluna(nome));
  }

  void Selecao(QStringList& sql) const { sql << FLinhaSelecao; }
  void Exclusao(QStringList& sql) const { sql << FLinhaExclusao; }
  void Insercao(QStringList& sql, const std::vector<TGravacaoDao>& gravados) const;
  void Atualizacao(QStringList& sql, const std::vector<TGravacaoDao>& gravados) const;
  // "where " and one line per condition; nothing when the first column name is empty.
  template <typename TBusca>
  void Where(QStringList& sql, const QStringList& Campos, qsizetype quantos, TBusca coluna) {
    if (quantos == 0 || Campos.isEmpty() || Campos.first().isEmpty()) return;
    sql << Onde();
    for (qsizetype i = 0; i < quantos; ++i) {
      const TCondicao& condicao = Condicao(Campos.value(i), coluna);
      sql << (i < quantos - 1 ? condicao.LinhaE : condicao.Linha);
    }
  }
  // One more condition per written column of a checked update: its stored value is still the
  // expected one. NULL, an empty text and a zero count as one value, and a text as read or as this
  // program writes it (upper case): both are what the rules of writing make of the same value.
  void Conferencia(QStringList& sql, const std::vector<TGravacaoDao>& gravados,
                   const std::vector<TColunaDao>& colunas) const;

  static const QString& Onde();  // "where "

 private:
  const TCondicao* CondicaoConhecida(const QString& nome) const;
  const TCondicao& NovaCondicao(const QString& nome, int coluna);
  static void FechaUltimaLinha(QStringList& linhas, QChar fechamento);

  // Statement lines of one column (they name the table).
  struct TLinhasColuna {
    QString Coluna;      // TBPRITE."Codigo da Tabela",
    QString Atribuicao;  // TBPRITE."Codigo da Tabela" =:aCodigo_da_Tabela,
    QString Valor;       // :aCodigo_da_Tabela,
  };
  QString FBase, FAlias;
  bool FValido = false;
  std::vector<TLinhasColuna> FLinhas;  // parallel to the structure
  QString FLinhaSelecao, FLinhaInsercao, FLinhaAtualizacao, FLinhaExclusao;
  std::vector<TCondicao> FCondicoes;  // few: the key columns callers name
};
