#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The texts of one column of an in-memory dataset. A wide register of a hundred thousand rows
// holds millions of mostly short or empty texts, so no row owns an allocation: every row's bytes
// live in one buffer, and a row keeps its start and one size byte, which also marks NULL (sizes
// from 254 bytes on are kept aside). A rewrite that does not fit the old place goes to the end of
// the buffer; the buffer is compacted once most of it is dead.
class TColunaTexto {
 public:
  int Linhas() const { return static_cast<int>(FTamanhos.size()); }
  void Redimensiona(int linhas);  // new rows are NULL
  void Reserva(int linhas);
  void Limpa();  // no rows, no memory

  bool Nulo(int linha) const { return FTamanhos[static_cast<size_t>(linha)] == TamanhoNulo; }
  std::string_view Texto(int linha) const {
    const auto i = static_cast<size_t>(linha);
    const std::uint8_t t = FTamanhos[i];
    if (t == TamanhoNulo) return {};
    if (t == 0) return std::string_view("", 0);  // empty, never a null text
    return {FBytes.data() + FInicios[i], t == TamanhoLongo ? FLongos.at(linha) : t};
  }
  void Grava(int linha, std::string_view utf8) {
    // A load fills NULL rows with short texts: they only go to the end of the buffer.
    const auto i = static_cast<size_t>(linha);
    if (FTamanhos[i] == TamanhoNulo && utf8.size() < TamanhoLongo && !NoBuffer(utf8) &&
        FBytes.size() + utf8.size() <= LimiteBytes) {
      FInicios[i] = static_cast<std::uint32_t>(FBytes.size());
      FBytes.insert(FBytes.end(), utf8.begin(), utf8.end());
      FTamanhos[i] = static_cast<std::uint8_t>(utf8.size());
      return;
    }
    GravaNoLugar(linha, utf8);
  }
  void GravaNulo(int linha);

 private:
  static constexpr std::uint8_t TamanhoNulo = 255;
  static constexpr std::uint8_t TamanhoLongo = 254;

  static constexpr size_t LimiteBytes = 0xFFFFFFFFu;

  size_t Tamanho(int linha) const { return Texto(linha).size(); }
  bool NoBuffer(std::string_view utf8) const {
    return !utf8.empty() && utf8.data() >= FBytes.data() && utf8.data() < FBytes.data() + FBytes.size();
  }
  void GravaNoLugar(int linha, std::string_view utf8);
  void DefineTamanho(int linha, size_t tamanho);
  void Compacta();

  std::vector<char> FBytes;
  std::vector<std::uint32_t> FInicios;
  std::vector<std::uint8_t> FTamanhos;
  std::unordered_map<int, std::uint32_t> FLongos;  // row -> size, for sizes from TamanhoLongo on
  size_t FMortos = 0;                              // bytes no row points at
};
