#pragma once
#include <QString>

#include "uArredondamento.h"
#include "uDataHora.h"
#include "uMoeda.h"

class TBarraProgresso;
struct TTipoParceiro;

// Raises or lowers by one percentage every price above 0 of a partner's price list, to the cent
// with halves to the even cent, and records the percentage and the moment on each changed item;
// items priced 0 or below keep price, rate and date. The run is one transaction: a failure leaves
// every price as it was and an error line in the message log. When another program commits while
// the run works, it starts again from a fresh read.
class TReajusteParceiro {
 public:
  // `arredondamento` rounds each new price after the computation (the default leaves it as computed).
  TReajusteParceiro(const TTipoParceiro& tipo, QString codigoTabela, QString codigoParceiro,
                    TMoeda percentual, TDataHora data, TArredondamento arredondamento = {});

  // True when the adjustment was committed. The progress bar gets the number of the list's items
  // as maximum and each row number in turn.
  bool Executa(TBarraProgresso* progresso = nullptr);
  int Reajustados() const { return FReajustados; }

 private:
  void ExecutaNaTransacao(TBarraProgresso* progresso);

  const TTipoParceiro& FTipo;
  QString FCodigoTabela;
  QString FCodigoParceiro;
  TMoeda FPercentual;
  TDataHora FData;
  TArredondamento FArredondamento;
  int FReajustados = 0;
};
