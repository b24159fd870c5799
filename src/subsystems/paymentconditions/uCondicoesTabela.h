#pragma once
#include <QString>

class TDaoBDE;

// The rules of a price table's payment conditions that need no window: the number a new condition
// takes, its insertion when another program took that number first, and the removal of one.
class TCondicoesTabela {
 public:
  static constexpr int LarguraCodigo = 2;
  static constexpr int TentativasDeNumero = 20;

  // The number of a new condition: one above the largest number of every table's conditions (the
  // data access object's maximum, over the whole table), 1 when there is none. No condition of
  // any table carries it, the table's own included.
  static int ProximaSequencia(TDaoBDE& condicoes);
  // Inserts the current row of the conditions dataset. When the store refuses its number because
  // another program has just used it, the row takes the next free number and is inserted again.
  // False when the write failed otherwise (already in the log); raises when no number was free
  // after TentativasDeNumero attempts.
  static bool Insere(TDaoBDE& condicoes);
  // Deletes the condition of the table with that number; raises when the store refused it.
  static void Exclui(TDaoBDE& condicoes, const QString& codigoTabela, int sequencia);
};
