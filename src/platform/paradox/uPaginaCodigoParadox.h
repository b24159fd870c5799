#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>

// Turns the bytes of a table's text fields into text, by the code page its header names.
class TPaginaCodigoParadox {
 public:
  explicit TPaginaCodigoParadox(int paginaCodigo);
  QString Decodifica(const char* dados, std::size_t tamanho) const;
  // The other way, for what writes tables (the tests' writer); a character the page lacks becomes '?'.
  QByteArray Codifica(const QString& texto) const;

 private:
  const std::array<char16_t, 128>* FTabela = nullptr;  // our own table, when we keep one for the page
  QByteArray FNomeQt;                                  // otherwise Qt's converter of that name
};
