#pragma once
#include <QString>
#include <string_view>
#include <unordered_map>

#include "uDataHora.h"
#include "uMoeda.h"

class TArquivoSqlite;
struct TTabelaBase;
struct sqlite3_stmt;

// Inserts rows into one table of a store through one prepared statement, reused for every row.
// Values follow the suite's storage rules: empty texts, zero integers and empty dates are NULL;
// amounts are numbers; dates are ISO text. A column that is not set for a row is NULL.
class TGravadorTabela {
 public:
  TGravadorTabela(TArquivoSqlite& conexao, const TTabelaBase& tabela);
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

  TArquivoSqlite& FConexao;
  const TTabelaBase& FTabela;
  sqlite3_stmt* FComando = nullptr;
  std::unordered_map<std::string_view, int> FIndices;
  int FGravadas = 0;
};
