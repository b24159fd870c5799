#pragma once

#include <QByteArray>
#include <QStringView>
#include <string_view>

// Fast paths for the texts the store holds: codes and descriptions are mostly capital ASCII.
// Four UTF-16 units are tested at a time; any text these decline takes the general (Unicode) way.
namespace TextoAscii {

// True when the text is ASCII with no small letter: its capitals are the text itself.
bool SemMinusculas(QStringView texto);

// Writes the text's ASCII bytes to `destino` (room for texto.size() bytes) and returns true;
// false, with `destino` undefined, when some character is not ASCII.
bool Copia(QStringView texto, char* destino);

// The same test on UTF-8 bytes: every byte ASCII and none a small letter.
bool SemMinusculas(std::string_view utf8);

// The text's UTF-8 into `destino` (its memory reused): ASCII without an encoder, any other text
// through one.
void ParaUtf8(QStringView texto, QByteArray& destino);

}  // namespace TextoAscii
