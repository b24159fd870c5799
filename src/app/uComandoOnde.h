#pragma once
#include <QString>
#include <QStringList>

// The command line `tabprecos --onde`: which INI the program reads (and where it looked for one), where
// its logs, the drive-mapping script, the temporary files and its pictures are (TLocais). Returns 0.
int ExecutaOnde();

// After `--criar-base DIRETORIO` made a tree: the INI lines that point drive X: at it and the INI file
// they belong in (the one the program reads, else the user's own), so that the next start opens the new
// tree. Empty for a server, and on Windows, where drives are the system's.
QString IniParaABase(const QStringList& argumentos);
