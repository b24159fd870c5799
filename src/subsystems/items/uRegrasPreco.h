#pragma once
#include <QString>
#include <array>
#include <optional>

#include "uMoeda.h"

// The arithmetic of the table prices, free of windows and data sets. Amounts are four-decimal
// currency values; the intermediate products are exact decimals (TMoeda). A derived price
// is rounded to cents with halves going to the even cent; a rate derived from two prices is cut
// after its second decimal.
class TRegrasPreco {
 public:
  // raise(v, p): v plus v * p / 100 rounded to cents (halves to even). 100.00 and 12.5 give 112.50.
  static TMoeda Eleva(TMoeda valor, TMoeda porcentagem);
  // A new price from the stored price and a rate: stored * rate / 100 + stored, rounded to cents.
  // 2.50 and 10 give 2.75.
  static TMoeda PrecoPelaTaxa(TMoeda precoGravado, TMoeda taxa);
  // The rate between the stored price and a new one: (price - stored) / stored * 100, rounded to
  // four decimals and then cut after the second. 2.50 -> 2.6666 gives 6.66. A stored price of 0
  // has no rate (0).
  static TMoeda TaxaPelosPrecos(TMoeda precoGravado, TMoeda preco);
  // Which of the five index percentages a table's Coluna_Indice names ("1" to "5" give 0 to 4);
  // empty for an empty text or any other value.
  static std::optional<int> ColunaIndice(const QString& colunaIndice);
  // The percentage of the table's column among the five of an index; empty when the column is
  // not valid.
  static std::optional<TMoeda> PorcentagemDaColuna(const QString& colunaIndice,
                                                   const std::array<TMoeda, 5>& porcs);
};
