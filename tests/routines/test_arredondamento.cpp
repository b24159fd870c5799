/*
 * Tests for TArredondamento, the price-rounding policy applied to TMoeda amounts. Each table case
 * first raises a price by a percentage, rounded to the cent, and then applies a policy. Multiplo
 * snaps to a multiple of a step and Terminacao snaps to a fixed cents ending, each up, down or to
 * the nearest value. A second test checks that a policy survives ParaTexto and DoTexto, and checks
 * Descricao's wording.
 */
#include <gtest/gtest.h>

#include "uArredondamento.h"

namespace {

using TModo = TArredondamento::TModo;
using TSentido = TArredondamento::TSentido;

// DeTexto's result is dereferenced directly, so every literal in these tables must be a valid
// amount.
TMoeda M(const char* texto) { return *TMoeda::DeTexto(QString::fromLatin1(texto)); }

TArredondamento Politica(TModo modo, const char* valor, TSentido sentido) {
  return TArredondamento{modo, M(valor), sentido};
}

}  // namespace

// The adjustment's price (the value raised by the percentage, rounded to the cent, halves to even),
// then the policy, on the exact decimal value.
TEST(Arredondamento, TabelaDeCasos) {
  const struct {
    const char* Preco;
    const char* Percentual;
    TArredondamento Politica;
    const char* Esperado;
  } casos[] = {
      {"19.90", "7", {}, "21.29"},  // the default changes nothing
      {"49.00", "7", {}, "52.43"},
      {"19.90", "7", Politica(TModo::Multiplo, "0.10", TSentido::MaisProximo), "21.30"},
      {"19.90", "7", Politica(TModo::Multiplo, "0.10", TSentido::ParaBaixo), "21.20"},
      {"19.90", "7", Politica(TModo::Multiplo, "0.05", TSentido::ParaCima), "21.30"},
      {"19.90", "7", Politica(TModo::Terminacao, "0.90", TSentido::MaisProximo), "20.90"},
      {"19.90", "7", Politica(TModo::Terminacao, "0.90", TSentido::ParaCima), "21.90"},
      {"19.90", "7", Politica(TModo::Terminacao, "0.99", TSentido::MaisProximo), "20.99"},
      {"19.90", "7", Politica(TModo::Terminacao, "0.00", TSentido::MaisProximo), "21.00"},
      {"49.00", "7", Politica(TModo::Multiplo, "0.50", TSentido::MaisProximo), "52.50"},
      {"49.00", "7", Politica(TModo::Multiplo, "1.00", TSentido::ParaBaixo), "52.00"},
      {"49.00", "7", Politica(TModo::Multiplo, "10.00", TSentido::MaisProximo), "50.00"},
      {"49.00", "7", Politica(TModo::Multiplo, "10.00", TSentido::ParaCima), "60.00"},
      // exact halves go up under "mais próximo"
      {"10.00", "2.5", Politica(TModo::Multiplo, "0.50", TSentido::MaisProximo), "10.50"},
      {"10.00", "0.5", Politica(TModo::Multiplo, "0.10", TSentido::MaisProximo), "10.10"},
      {"20.00", "2.25", Politica(TModo::Terminacao, "0.95", TSentido::MaisProximo), "20.95"},
      // a price already on the grid stays, whatever the direction
      {"20.00", "10", Politica(TModo::Multiplo, "1.00", TSentido::ParaCima), "22.00"},
      {"20.80", "0.5", Politica(TModo::Terminacao, "0.90", TSentido::ParaBaixo), "20.90"},
      // negative percentages
      {"20.00", "-10", Politica(TModo::Terminacao, "0.99", TSentido::MaisProximo), "17.99"},
      {"20.00", "-10", Politica(TModo::Terminacao, "0.99", TSentido::ParaCima), "18.99"},
      {"12.34", "-10", Politica(TModo::Multiplo, "0.05", TSentido::ParaBaixo), "11.10"},
      // below the step: never 0, the smallest positive price of the policy
      {"0.02", "50", Politica(TModo::Multiplo, "0.05", TSentido::ParaBaixo), "0.05"},
      {"2.00", "0", Politica(TModo::Multiplo, "10.00", TSentido::MaisProximo), "10.00"},
      {"0.50", "0", Politica(TModo::Terminacao, "0.90", TSentido::ParaBaixo), "0.90"},
      // a price the computation made 0 stays 0
      {"10.00", "-100", Politica(TModo::Multiplo, "1.00", TSentido::ParaCima), "0.00"},
  };
  // The failure message prints the price, the percentage and the policy's description, so a broken
  // case can be identified in the table.
  for (const auto& c : casos) {
    const TMoeda calculado = M(c.Preco).AcrescidaEmCentavos(M(c.Percentual));
    EXPECT_EQ(c.Politica.Aplica(calculado), M(c.Esperado))
        << c.Preco << " " << c.Percentual << "% " << c.Politica.Descricao().toStdString();
  }
}

// Every policy, the default included, must come back unchanged from its own text. An unreadable
// text yields the default policy, and descriptions write decimals with a comma.
TEST(Arredondamento, TextoIdaEVoltaEDescricao) {
  const TArredondamento politicas[] = {{},
                                       Politica(TModo::Multiplo, "0.50", TSentido::ParaCima),
                                       Politica(TModo::Terminacao, "0.90", TSentido::MaisProximo),
                                       Politica(TModo::Terminacao, "0.00", TSentido::ParaBaixo)};
  for (const TArredondamento& p : politicas)
    EXPECT_EQ(TArredondamento::DoTexto(p.ParaTexto()), p) << p.ParaTexto().toStdString();
  EXPECT_EQ(TArredondamento::DoTexto("qualquer coisa"), TArredondamento());
  EXPECT_EQ(politicas[0].Descricao(), "Centavos (padrão)");
  EXPECT_EQ(politicas[1].Descricao(), "Múltiplo de 0,50 para cima");
  EXPECT_EQ(politicas[2].Descricao(), "Terminar em ,90 mais próximo");
}
