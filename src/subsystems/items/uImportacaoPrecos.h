#pragma once
#include <QString>
#include <vector>

#include "uCelula.h"
#include "uMoeda.h"

// Which columns of a file hold the item code and the price, and where its data rows begin.
struct TMapeamentoPrecos {
  int ColunaCodigo = -1;
  int ColunaPreco = -1;
  int PrimeiraLinha = 0;  // the first data row (0: the file's first row)
  bool Valido() const { return ColunaCodigo >= 0 && ColunaPreco >= 0 && ColunaCodigo != ColunaPreco; }
};

// What becomes of a row of the file: its price written, equal to the stored one, its code not in
// the table, its price not a price, or its code more than once in the file (none of those written).
enum class TSituacaoPreco { Alterado, Inalterado, Desconhecido, Invalido, Duplicado };

struct TLinhaImportada {
  int LinhaArquivo = 0;  // as a spreadsheet numbers it (1 is the first)
  QString Codigo;        // completed as the item detail completes it
  QString TextoPreco;    // the price as the file has it
  TMoeda PrecoAtual;
  TMoeda PrecoNovo;
  TSituacaoPreco Situacao = TSituacaoPreco::Invalido;
};

// Prices read back from a spreadsheet or CSV file into a price table's items: each row of the file
// compared with the stored item, then the changed prices written in one transaction, each with the
// date and rate of its change as the item detail records them. Nothing else of an item is written.
class TImportacaoPrecos {
 public:
  using TLinhas = std::vector<std::vector<TCelula>>;
  static constexpr int LarguraCodigo = 10;

  // The mapping a heading row suggests: the first row with a "Código" and a "Preço" cell (accents
  // and case aside); data from the row after it. Invalid when no row has both.
  static TMapeamentoPrecos Sugere(const TLinhas& linhas);

  // Compares the file's data rows with the items stored in `tabela` (a store error propagates).
  TImportacaoPrecos(QString tabela, const TLinhas& linhas, TMapeamentoPrecos mapa);

  const QString& Tabela() const { return FTabela; }
  const std::vector<TLinhaImportada>& Linhas() const { return FLinhas; }
  int Quantidade(TSituacaoPreco situacao) const;

  // Writes the changed prices in one transaction; their number. Raises ETabPrecos, with nothing
  // written, when the store fails or an item's price changed since the comparison.
  int Grava();

 private:
  static QString CodigoDe(const TCelula& celula);
  static std::optional<TMoeda> PrecoDe(const TCelula& celula);
  void Compara(const TLinhas& linhas);

  QString FTabela;
  TMapeamentoPrecos FMapa;
  std::vector<TLinhaImportada> FLinhas;
};
