#pragma once
#include <QStringList>

// The command lines `tabprecos --importar-paradox ORIGEM DESTINO [--substituir]` and
// `tabprecos --verificar-paradox ORIGEM DESTINO`: ORIGEM a suite's data tree (the directory that holds
// Sistemas, with its Paradox tables), DESTINO a store as --criar-base takes it. The import shows a progress
// bar per table on a terminal and ends with one line per table (rows read and written, values changed and
// why, what was left out); the verification prints each table's counts and every value that differs.
// `senhas` are the suite's table passwords (from the INI), for encrypted tables; never printed.
// Return the process exit code: 0 when every table came in (or agrees), 1 otherwise.
int ExecutaImportarParadox(const QStringList& argumentos, const QStringList& senhas);
int ExecutaVerificarParadox(const QStringList& argumentos, const QStringList& senhas);
