/*
 * Converts a QString to Windows-1252 bytes, one byte per character. Code points below 0x80 and
 * from 0xA0 to 0xFF become the byte of the same value. The 0x80–0x9F range is looked up in a
 * 32-entry table, and anything else becomes "?".
 */
#include "uCodigo1252.h"

namespace {
// Code points of bytes 0x80..0x9F; 0 marks a byte without a character.
constexpr char16_t FAIXA_80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// For example, U+00E9 falls in 0xA0..0xFF and comes back as byte 0xE9. A code point at or above
// 0x80 that appears nowhere in the table gives '?'.
char Byte1252(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  for (int i = 0; i < 32; ++i)
    if (FAIXA_80[i] != 0 && FAIXA_80[i] == c) return char(0x80 + i);
  return '?';
}
}  // namespace

QByteArray CodificaWindows1252(const QString& texto) {
  QByteArray r;
  r.reserve(texto.size());
  for (int i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    // A high surrogate with a character after it consumes both. The pair then yields one '?', and
    // so does any unpaired surrogate.
    if (c.isHighSurrogate() && i + 1 < texto.size()) ++i;  // one "?" for the whole pair
    r.append(c.isSurrogate() ? '?' : Byte1252(c.unicode()));
  }
  return r;
}
