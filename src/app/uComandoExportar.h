#pragma once
#include <QStringList>

// The command line `tabprecos --exportar TABELA ARQUIVO [--cliente C | --representante R]`: writes the
// price list of a table (or a client's or representative's own list of it) from the store the INI
// configures to ARQUIVO, as a PDF, a spreadsheet (XLSX) or a CSV by the name's ending, without a
// window. Reports on the standard output, or on the standard error what went wrong. Returns the exit
// code: 0 done, 1 failed, 2 arguments not understood.
int ExecutaExportar(const QStringList& argumentos);
