#pragma once
#include <vector>

#include "uEscritorParadox.h"
#include "uEsquemaBase.h"

// One of the program's tables as the suite's Paradox table holds it: a field per store column, of the
// same name, in record order (texts as alpha fields of the column's size, integers as short or long,
// amounts as money, dates as dates).
std::vector<TCampoEscrito> CamposParadox(const TTabelaBase& tabela);
