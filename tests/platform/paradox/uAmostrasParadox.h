#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

#include "uTabelaParadox.h"

// The real tables kept beside the clone, and what the tests read of them.
namespace AmostrasParadox {

// The folder of the samples; empty when this machine has none.
QString Pasta();

// A value as the tests compare it: NULL, 'text', numbers, ISO dates, bcd(-123/2), bytes(n).
QString Texto(const TValorParadox& valor);

// A row as one line, its values joined by " | ".
QString Linha(const std::vector<TValorParadox>& linha);

// Every row of the table, as lines.
QStringList TodasAsLinhas(TTabelaParadox& tabela);

}  // namespace AmostrasParadox

// Texts in the failures as a person reads them.
inline void PrintTo(const QString& texto, std::ostream* saida) {
  *saida << '"' << texto.toStdString() << '"';
}
