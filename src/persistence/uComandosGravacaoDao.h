#pragma once
#include <QStringList>
#include <memory>
#include <vector>

#include "uColunaDao.h"
#include "uConsulta.h"

// The write statements of a data access object, one per kind and set of columns, each built,
// translated and prepared once and bound again for every row: a run over tens of thousands of
// rows writes them all through a few statements.
class TComandosGravacaoDao {
 public:
  enum class TTipo { Insercao, Atualizacao, AtualizacaoConferida };
  // A prepared statement with the positions of its parameters.
  struct TComando {
    TTipo Tipo;
    std::vector<TGravacaoDao> Gravados;  // as given; Escritos holds their parameters in this order
    QStringList Condicoes;               // the condition columns as the caller named them
    std::unique_ptr<TConsulta> Consulta;
    std::vector<int> Escritos;            // ":a" parameter of each written column
    std::vector<int> ParametrosCondicao;  // ":p" parameter of each condition; -1 when its column is unknown
    std::vector<int> ColunasCondicao;     // structure index of each condition's column
    std::vector<int> Esperados;           // checked update: ":o" of each written column
    std::vector<int> Maiusculos;          // checked update: ":u" of each written text column, else -1
  };

  // The statement of that kind for those columns and conditions, or nullptr.
  TComando* Procura(TTipo tipo, const std::vector<TGravacaoDao>& gravados, const QStringList& condicoes);
  // Keeps a new statement (the least recently made one goes when there are many).
  TComando& Guarda(std::unique_ptr<TComando> comando);
  // The texts name the table and its columns: after either changed none of them holds.
  void Descarta() { FComandos.clear(); }

 private:
  static constexpr std::size_t Maximo = 16;
  std::vector<std::unique_ptr<TComando>> FComandos;
};
