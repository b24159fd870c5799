#pragma once
#include <QByteArray>
#include <QString>

// Text in the 8-bit code page of the suite's Windows stations (Windows-1252). Characters that the
// code page lacks become "?".
QByteArray CodificaWindows1252(const QString& texto);
