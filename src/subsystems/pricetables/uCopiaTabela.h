#pragma once
#include <QString>

#include "uDaoBDE.h"

// Copies a price table: a new header under a new code and description (active, with the source's
// client, representative, telemarketing, reference and index columns) and every item with its
// prices. Header and items are written in one transaction: all or nothing. The new header is
// appended to the price-table dataset of ControllerTBPRCAB (whose current row is the source) and
// left there only when the copy was committed; the current row stays on the source table.
class TCopiaTabela {
 public:
  TCopiaTabela(QString codigoOrigem, QString codigoNovo, QString descricaoNova);

  // True when header and items were committed; otherwise nothing was written and an error line
  // is in the message log.
  bool Executa(TBarraProgresso* progresso = nullptr);
  int Copiados() const { return FCopiados; }

 private:
  void CopiaCabecalho();
  void CopiaItens(TBarraProgresso* progresso);
  void RemoveCabecalhoDaLista();

  QString FCodigoOrigem;
  QString FCodigoNovo;
  QString FDescricaoNova;
  int FCopiados = 0;
};
