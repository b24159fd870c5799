#pragma once
#include <QString>

#include "uETabPrecos.h"

class TBarraProgresso;

// A price table could not be deleted; nothing of it was deleted.
class EExclusaoTabela : public ETabPrecos {
 public:
  explicit EExclusaoTabela(const QString& mensagem) : ETabPrecos(mensagem) {}
};

// Deletes a price table with everything that hangs on it, in this order: its items, its client
// lists, their items, its representative lists, their items, its payment conditions, and last
// the header row (positions 10 to 70). All seven deletes commit together or none does: users
// never find a header without items or items without a header after a failure half-way.
class TExclusaoTabela {
 public:
  // Raises EExclusaoTabela (or the store's error) when a delete or the commit failed; the
  // controllers it created are freed in every case.
  static void Executa(const QString& codigoTabela, TBarraProgresso* progresso = nullptr);

 private:
  static void ExcluiNaTransacao(const QString& codigoTabela, TBarraProgresso* progresso);
};
