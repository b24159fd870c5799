/*
 * Tests TRegrasPreco's TMoeda arithmetic: raising a price by a percentage, a price from a stored
 * price and a rate, a rate from two prices, and choosing a percentage by an index column number.
 */
#include <gtest/gtest.h>

#include "uRegrasPreco.h"

namespace {

TMoeda M(const char* texto) { return *TMoeda::DeTexto(QString::fromLatin1(texto)); }

struct TCasoConta {
  const char* Nome;
  TMoeda (*Conta)(TMoeda, TMoeda);
  const char* A;
  const char* B;
  const char* Esperado;
};

TEST(RegrasPreco, Contas) {
  // Eleva rounds the increase half-cent to even: 1.25 × 10% = 0.125 gives 0.12 and 1.37, while
  // 3.75 × 10% = 0.375 gives 0.38 and 4.13. PrecoPelaTaxa gives 1.38 on the same 1.25 and 10.
  // TaxaPelosPrecos cuts: (103.456 − 100) / 100 = 3.456% gives 3.45, and a stored 0 gives 0.
  const TCasoConta casos[] = {
      {"eleva 12,5%", TRegrasPreco::Eleva, "100", "12.5", "112.5"},
      {"eleva 10%", TRegrasPreco::Eleva, "100", "10", "110"},
      {"eleva, meio centavo vai ao par abaixo", TRegrasPreco::Eleva, "1.25", "10", "1.37"},
      {"eleva, meio centavo vai ao par acima", TRegrasPreco::Eleva, "3.75", "10", "4.13"},
      {"eleva negativo", TRegrasPreco::Eleva, "100", "-5", "95"},
      {"eleva, 38,295 vai a 38,30", TRegrasPreco::Eleva, "34.5", "111", "72.8"},
      {"eleva, 17,405 vai a 17,40", TRegrasPreco::Eleva, "29.5", "59", "46.9"},
      {"preço pela taxa", TRegrasPreco::PrecoPelaTaxa, "2.5", "10", "2.75"},
      {"preço pela taxa, meio centavo ao par", TRegrasPreco::PrecoPelaTaxa, "1.25", "10", "1.38"},
      {"taxa exata", TRegrasPreco::TaxaPelosPrecos, "2.5", "2.6", "4"},
      {"taxa de 103,456 sobre 100", TRegrasPreco::TaxaPelosPrecos, "100", "103.456", "3.45"},
      {"taxa cortada, não arredondada", TRegrasPreco::TaxaPelosPrecos, "2.5", "2.6666", "6.66"},
      {"taxa negativa cortada rumo ao zero", TRegrasPreco::TaxaPelosPrecos, "2.5", "2.3333", "-6.66"},
      {"sem preço gravado não há taxa", TRegrasPreco::TaxaPelosPrecos, "0", "5", "0"},
  };
  for (const TCasoConta& c : casos)
    EXPECT_EQ(c.Conta(M(c.A), M(c.B)), M(c.Esperado))
        << c.Nome << ": " << c.Conta(M(c.A), M(c.B)).ParaTexto(4).toStdString();
}

TEST(RegrasPreco, ColunaIndice) {
  const std::array<TMoeda, 5> porcs = {M("1"), M("2"), M("3"), M("4"), M("5")};
  const struct {
    const char* Coluna;
    std::optional<TMoeda> Esperado;
  } casos[] = {{"1", M("1")},      {"3", M("3")},       {"5", M("5")},       {" 2", M("2")},
               {"", std::nullopt}, {"0", std::nullopt}, {"6", std::nullopt}, {"X", std::nullopt}};
  for (const auto& c : casos)
    EXPECT_EQ(TRegrasPreco::PorcentagemDaColuna(c.Coluna, porcs), c.Esperado) << c.Coluna;
}

}  // namespace
