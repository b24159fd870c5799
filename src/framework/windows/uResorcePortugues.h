#pragma once
#include <QString>
#include <QStringList>

// Sets the Portuguese texts of the grid, filter row, filter builder, date filters, navigator and
// editors, process-wide (TTextosComponentes). Repeated calls set the same texts.
void TraduzRecursos();

// The keys TraduzRecursos sets, in order. Texts that the platform's grid components show carry
// their TextoComponente keys; the others (filter builder, date ranges, blob editors ...) are kept
// under "Recurso.<group>.<n>" for components that come to show them.
QStringList ChavesRecursos();
