#pragma once
#include <QString>

#include "uETabPrecos.h"

class TBarraProgresso;
class TCAD_SYSTABLE;

// New items could not be added to a price table; none of them was added.
class ENovosItens : public ETabPrecos {
 public:
  explicit ENovosItens(const QString& mensagem) : ETabPrecos(mensagem) {}
};

// Completes a price table with the stock items that qualify for price tables and that the table
// lacks, as new items without a price. The stock items are the ones the main window loaded
// (ControllerITENS), walked in their current order. Which items qualify depends on the
// installation: some sites sell only finished goods (type "T") from their tables.
class TNovosItens {
 public:
  // The installations, by the codes of the suite's system table, that price only type "T".
  static bool InstalacaoRestrita(const QString& codigoCliente, const QString& codigoClienteConfeccao);
  static bool InstalacaoRestrita(const TCAD_SYSTABLE& sistema);
  static bool ItemQualifica(const QString& tipoItem, const QString& inativo, bool restrita);

  // Adds the missing items to the table and returns how many it added. The table's present items
  // are read once and kept sorted, so the walk costs n log n over the stock items; all
  // insertions commit together or none does (ENovosItens, or the store's error, on failure).
  // When another program commits while the run works, it starts again from a fresh read.
  // The progress bar gets the number of stock items as maximum and each row number in turn.
  static int Executa(const QString& codigoTabela, TBarraProgresso* progresso = nullptr);
};
