/*
 * Keeps the bytes of a text column in one shared buffer: new or grown texts are written at its
 * end, and a text that fits its old place overwrites it. FMortos counts the bytes no row points
 * at. GravaNoLugar calls Compacta once these pass both 64 KiB and half the buffer, and Compacta
 * rewrites the live texts in row order.
 */
#include "uColunaTexto.h"

#include <cstring>

#include "uErroDados.h"

void TColunaTexto::Redimensiona(int linhas) {
  const auto n = static_cast<size_t>(linhas);
  if (n < FTamanhos.size()) {
    // Dropped rows are first made NULL, so their bytes count as dead and their long sizes leave
    // FLongos.
    for (int l = linhas; l < Linhas(); ++l) GravaNulo(l);
  }
  FInicios.resize(n, 0);
  FTamanhos.resize(n, TamanhoNulo);
}

void TColunaTexto::Reserva(int linhas) {
  FInicios.reserve(static_cast<size_t>(linhas));
  FTamanhos.reserve(static_cast<size_t>(linhas));
}

void TColunaTexto::Limpa() {
  std::vector<char>().swap(FBytes);
  std::vector<std::uint32_t>().swap(FInicios);
  std::vector<std::uint8_t>().swap(FTamanhos);
  std::unordered_map<int, std::uint32_t>().swap(FLongos);
  FMortos = 0;
}

void TColunaTexto::DefineTamanho(int linha, size_t tamanho) {
  const auto i = static_cast<size_t>(linha);
  // A size of 254 or more is kept in FLongos behind the marker: 300 bytes stores 254 in the size
  // byte and 300 in the map.
  if (FTamanhos[i] == TamanhoLongo) FLongos.erase(linha);
  if (tamanho >= TamanhoLongo) {
    FTamanhos[i] = TamanhoLongo;
    FLongos[linha] = static_cast<std::uint32_t>(tamanho);
  } else {
    FTamanhos[i] = static_cast<std::uint8_t>(tamanho);
  }
}

void TColunaTexto::GravaNulo(int linha) {
  FMortos += Tamanho(linha);
  DefineTamanho(linha, 0);
  FTamanhos[static_cast<size_t>(linha)] = TamanhoNulo;
}

void TColunaTexto::GravaNoLugar(int linha, std::string_view utf8) {
  // A text taken from this very column would move with the buffer.
  if (NoBuffer(utf8)) {
    const std::string copia(utf8);
    return GravaNoLugar(linha, copia);
  }
  const auto i = static_cast<size_t>(linha);
  const size_t antes = Tamanho(linha);
  if (utf8.size() <= antes) {
    if (!utf8.empty()) std::memcpy(FBytes.data() + FInicios[i], utf8.data(), utf8.size());
    // A shorter text leaves the tail of its old place dead.
    FMortos += antes - utf8.size();
    DefineTamanho(linha, utf8.size());
    return;
  }
  FMortos += antes;
  DefineTamanho(linha, 0);  // out of the way of a compaction
  if (FMortos > 65536 && FMortos > FBytes.size() / 2) Compacta();
  // Starts are 32-bit, so the buffer cannot pass 0xFFFFFFFF bytes.
  if (FBytes.size() + utf8.size() > LimiteBytes)
    throw EErroDados(QStringLiteral("Textos demais numa coluna dos dados em memória"));
  FInicios[i] = static_cast<std::uint32_t>(FBytes.size());
  FBytes.insert(FBytes.end(), utf8.begin(), utf8.end());
  DefineTamanho(linha, utf8.size());
}

void TColunaTexto::Compacta() {
  std::vector<char> bytes;
  bytes.reserve(FBytes.size() - FMortos);
  for (int l = 0; l < Linhas(); ++l) {
    const std::string_view texto = Texto(l);
    FInicios[static_cast<size_t>(l)] = static_cast<std::uint32_t>(bytes.size());
    bytes.insert(bytes.end(), texto.begin(), texto.end());
  }
  FBytes.swap(bytes);
  FMortos = 0;
}
