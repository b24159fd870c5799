#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "uCelula.h"
#include "uColunaPlanilha.h"

// One worksheet as it goes out of the program: lines of title above the heading (company, table),
// the heading row of the columns, then the rows.
struct TPlanilha {
  QString Nome;  // the worksheet's tab
  QStringList Titulos;
  std::vector<TColunaPlanilha> Colunas;
  std::vector<std::vector<TCelula>> Linhas;
};
