#pragma once
#include <QString>

class TBarraProgresso;
struct TTipoParceiro;

// Fills a partner's price list from the items of the price table itself: every table item is
// copied with its prices, rates, dates and promotion flag (the base value stays with the table).
// Overwriting, the partner's list becomes exactly the table's items; otherwise only the items the
// list lacks are added and the partner's own prices stay. The run is one transaction: a failure
// leaves the partner's list as it was (with its old items) and an error line in the message log.
// When another program commits while the run works, it starts again from a fresh read.
class TCopiaParceiro {
 public:
  TCopiaParceiro(const TTipoParceiro& tipo, QString codigoTabela, QString codigoParceiro, bool sobrescreve);

  // True when the copy was committed. The progress bar gets the number of table items as maximum
  // and each row number in turn.
  bool Executa(TBarraProgresso* progresso = nullptr);
  int Copiados() const { return FCopiados; }

 private:
  void ExecutaNaTransacao(TBarraProgresso* progresso);

  const TTipoParceiro& FTipo;
  QString FCodigoTabela;
  QString FCodigoParceiro;
  bool FSobrescreve;
  int FCopiados = 0;
};
