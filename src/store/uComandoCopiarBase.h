#pragma once
#include <QStringList>

// The command line `tabprecos --copiar-base ORIGEM DESTINO [--substituir]`: copies the program's tables
// from one store to another (each a data tree's directory or a server's postgresql://... address) and
// reports on the standard output one line per table and the total, or on the standard error what went
// wrong. `argumentos` are the program's arguments without the program name, in any order. Returns the
// process exit code: 0 done, 1 refused or failed (nothing of the copy kept).
int ExecutaCopiarBase(const QStringList& argumentos);
