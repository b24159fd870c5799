#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// Paradox's table encryption: the engine scrambles each 256-byte piece of a data block (and of the
// blob file) with the value the header keeps. Deciphering needs that value only, not the password.
class TCriptografiaParadox {
 public:
  // Deciphers in place one data block of `tamanho` bytes (a multiple of 256), the `numeroBloco`-th of
  // the file counting from 1.
  static void DecifraBlocoDados(unsigned char* dados, std::size_t tamanho, std::uint32_t chave,
                                unsigned numeroBloco);
  // Deciphers in place bytes of the blob file that start on a 256-byte boundary (a multiple of 256).
  static void DecifraTrechoBlob(unsigned char* dados, std::size_t tamanho, std::uint32_t chave);
  // The engine's own direction, for what writes tables (the tests' writer).
  static void CifraBlocoDados(unsigned char* dados, std::size_t tamanho, std::uint32_t chave,
                              unsigned numeroBloco);
  static void CifraTrechoBlob(unsigned char* dados, std::size_t tamanho, std::uint32_t chave);
  // The value the header keeps for a password (to tell whether a given password is the table's).
  static std::uint32_t ValorDaSenha(const QByteArray& senha);
};
