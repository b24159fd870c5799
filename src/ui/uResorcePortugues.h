#pragma once
#include <QString>
#include <QStringList>

// Sets the Portuguese texts of the grid, filter row, filter builder, date filters, navigator and
// editors, process-wide (TTextosComponentes). Repeated calls set the same texts.
void TraduzRecursos();

// Keys of the texts that the platform table does not name itself (filter builder, date ranges,
// blob editors ...), under "Recurso.<n>" in the order they are set.
QStringList ChavesRecursos();
