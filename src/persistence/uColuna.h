#pragma once
#include <QString>
#include <string>

// One column of a table the program reads and writes under both of its names: the store's, with its
// blanks ("Codigo da Tabela"), and the model property's, which is also the dataset field's
// ("Codigo_da_Tabela"). The constants are generated into uColunas.h (Col::TBPRITE::Codigo_da_Tabela),
// so each name is spelt once, in cmake/Tabelas.cmake.
// Coluna() and Campo() give the names as QStrings over the constants' own UTF-16 text: no
// allocation and no conversion, so they cost nothing in a loop over rows.
struct TColuna {
  const char* Nome;
  const char* Propriedade;
  const char16_t* NomeUtf16;
  const char16_t* PropriedadeUtf16;

  QString Coluna() const { return Texto(NomeUtf16); }
  QString Campo() const { return Texto(PropriedadeUtf16); }
  // The store's name as a statement writes it, in double quotes: "\"Codigo da Tabela\"".
  QString Citada() const { return u'"' + Coluna() + u'"'; }

 private:
  static QString Texto(const char16_t* texto) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(texto),
                                static_cast<qsizetype>(std::char_traits<char16_t>::length(texto)));
  }
};
