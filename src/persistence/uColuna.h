#pragma once
#include <QString>

// One column of a table the program reads and writes under both of its names: the store's, with its
// blanks ("Codigo da Tabela"), and the model property's, which is also the dataset field's
// ("Codigo_da_Tabela"). The constants are generated into uColunas.h (Col::TBPRITE::Codigo_da_Tabela),
// so each name is spelt once, in cmake/Tabelas.cmake.
struct TColuna {
  const char* Nome;
  const char* Propriedade;

  QString Coluna() const { return QString::fromLatin1(Nome); }
  QString Campo() const { return QString::fromLatin1(Propriedade); }
};
