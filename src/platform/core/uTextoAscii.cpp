#include "uTextoAscii.h"

#include <QStringEncoder>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t NaoAscii = 0xFF80FF80FF80FF80u;
constexpr std::uint64_t Bit7 = 0x0080008000800080u;

std::uint64_t Quatro(const char16_t* c) {
  std::uint64_t palavra;
  std::memcpy(&palavra, c, sizeof palavra);
  return palavra;
}

// Bit 7 of each unit from 'a' to 'z'. Valid for units below 0x80; a unit above may carry into its
// neighbour, but then NaoAscii has already declined the word.
std::uint64_t Minusculas(std::uint64_t palavra) {
  const std::uint64_t desdeA = palavra + 0x001F001F001F001Fu;   // bit 7 from 'a' (0x61) up
  const std::uint64_t depoisZ = palavra + 0x0005000500050005u;  // bit 7 from '{' (0x7B) up
  return desdeA & ~depoisZ & Bit7;
}

bool UnidadeSemMinuscula(char16_t c) { return c < 0x80 && !(c >= u'a' && c <= u'z'); }

}  // namespace

bool TextoAscii::SemMinusculas(QStringView texto) {
  const auto* c = reinterpret_cast<const char16_t*>(texto.data());
  const qsizetype n = texto.size();
  qsizetype i = 0;
  for (; i + 4 <= n; i += 4) {
    const std::uint64_t palavra = Quatro(c + i);
    if ((palavra & NaoAscii) || Minusculas(palavra)) return false;
  }
  for (; i < n; ++i)
    if (!UnidadeSemMinuscula(c[i])) return false;
  return true;
}

bool TextoAscii::Copia(QStringView texto, char* destino) {
  const auto* c = reinterpret_cast<const char16_t*>(texto.data());
  const qsizetype n = texto.size();
  qsizetype i = 0;
  for (; i + 4 <= n; i += 4) {
    const std::uint64_t palavra = Quatro(c + i);
    if (palavra & NaoAscii) return false;
    // the low byte of each unit, in order (little or big endian alike, through the units)
    for (int k = 0; k < 4; ++k) destino[i + k] = static_cast<char>(c[i + k]);
  }
  for (; i < n; ++i) {
    if (c[i] >= 0x80) return false;
    destino[i] = static_cast<char>(c[i]);
  }
  return true;
}

bool TextoAscii::SemMinusculas(std::string_view utf8) {
  for (const char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 || (b >= 'a' && b <= 'z')) return false;
  }
  return true;
}

void TextoAscii::ParaUtf8(QStringView texto, QByteArray& destino) {
  destino.resize(texto.size());
  if (Copia(texto, destino.data())) return;
  QStringEncoder codificador(QStringEncoder::Utf8);
  destino.resize(codificador.requiredSpace(texto.size()));
  const char* fim = codificador.appendToBuffer(destino.data(), texto);
  destino.truncate(fim - destino.constData());
}
