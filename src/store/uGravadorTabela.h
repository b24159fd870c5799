#pragma once
#include <QString>
#include <string_view>
#include <unordered_map>

#include "uConexaoBanco.h"
#include "uDataHora.h"
#include "uMoeda.h"
#include "uTradutorSql.h"

struct TTabelaBase;

// Inserts rows into one table of a store (a module's schema on the connection) through one prepared
// statement, reused for every row.
// Values follow the suite's storage rules: empty texts, zero integers and empty dates are NULL;
// amounts are numbers; dates are ISO text. A column that is not set for a row is NULL.
class TGravadorTabela {
 public:
  TGravadorTabela(TConexaoBanco& conexao, const TTabelaBase& tabela, TDialetoSql dialeto);
  ~TGravadorTabela();
  TGravadorTabela(const TGravadorTabela&) = delete;
  TGravadorTabela& operator=(const TGravadorTabela&) = delete;

  // A text longer than the column's size is refused: the suite's fields would cut it.
  void Texto(const char* coluna, const QString& valor);
  void Inteiro(const char* coluna, int valor);
  void Valor(const char* coluna, TMoeda valor);
  void Data(const char* coluna, TDataHora valor);
  void Grava();  // inserts the row and starts an empty one
  int Gravadas() const { return FGravadas; }

 private:
  int Indice(const char* coluna) const;  // 1-based parameter index
  void Limpa();                          // every column NULL

  TConexaoBanco& FConexao;
  const TTabelaBase& FTabela;
  std::unique_ptr<TComandoBanco> FComando;
  std::unordered_map<std::string_view, int> FIndices;
  int FGravadas = 0;
};
