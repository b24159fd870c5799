#pragma once
#include <QString>
#include <vector>

#include "uETabPrecos.h"

class TBarraProgresso;
struct TListaPrevia;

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
  // The price lists the delete takes with it, as its preview shows them: the table's items and
  // every client's and representative's.
  static std::vector<TListaPrevia> ListasDaPrevia(const QString& codigoTabela);

 private:
  static void ExcluiNaTransacao(const QString& codigoTabela, TBarraProgresso* progresso);
};
