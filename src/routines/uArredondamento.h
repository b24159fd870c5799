#pragma once
#include <QString>

#include "uMoeda.h"

// How a price computed by a percentage is rounded before it is stored. "Centavos" is the
// adjustment's own rule (the computation already rounds to the cent) and changes nothing; a step
// rounds to a multiple of it (0,05 / 0,10 / 0,50 / 1,00 / 10,00); an ending rounds to a whole
// unit plus that ending (,90 / ,99 / ,00). All on the exact decimal value.
struct TArredondamento {
  enum class TModo { Centavos, Multiplo, Terminacao };
  enum class TSentido { ParaCima, MaisProximo, ParaBaixo };

  TModo Modo = TModo::Centavos;
  TMoeda Valor;  // the step or the ending
  TSentido Sentido = TSentido::MaisProximo;

  // The price rounded by the policy. A price of 0 or less is left as it is, and a positive price
  // never becomes 0 or less: it then takes the smallest positive price the policy allows. A price
  // halfway between two candidates goes up under "mais próximo".
  TMoeda Aplica(TMoeda preco) const;

  // "Centavos (padrão)", "Múltiplo de 0,50 para cima", "Terminar em ,90 mais próximo": for the log.
  QString Descricao() const;
  // A compact text of the policy ("multiplo 0.50 cima"), and back; an unknown text gives Centavos.
  QString ParaTexto() const;
  static TArredondamento DoTexto(const QString& texto);

  bool operator==(const TArredondamento&) const = default;
};
