#pragma once
#include <QStringList>

// The command line `tabprecos --criar-base DIR [--demo] [--itens N]`: creates a data tree under DIR
// (empty, with the demo company, or with N synthetic stock items) and reports on the standard output,
// or on the standard error what went wrong. `argumentos` are the program's arguments without the
// program name, in any order. Returns the process exit code: 0 done, 1 refused or failed.
int ExecutaCriarBase(const QStringList& argumentos);
