#pragma once
#include <QChar>
#include <QString>
#include <utility>

// One column of a data access object's table, from its structure list.
struct TColunaDao {
  QString Nome;              // "Codigo da Tabela"
  QString Identificador;     // "Codigo_da_Tabela"
  QChar Letra;               // S, I, F, D
  QString ParametroEscrito;  // "aCodigo_da_Tabela"
  bool ZeroComoNulo;         // the written parameter is one of TDaoBDE::ZeroComoNulo()
  int Tamanho = 0;           // characters of a text column, 0 for the other kinds
};

// Column written for a field or property: (field or property index, index in the structure).
using TGravacaoDao = std::pair<int, int>;
