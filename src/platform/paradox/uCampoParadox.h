#pragma once

#include <QString>

// The kinds of column a Paradox table holds, by their meaning (the codes of the file are read in
// TTabelaParadox).
enum class TTipoParadox {
  Alfa,
  Data,
  Curto,
  Longo,
  Moeda,
  Numero,
  Logico,
  Memo,
  MemoBinario,
  MemoFormatado,
  Ole,
  Grafico,
  Hora,
  DataHora,
  Autoincremento,
  Bcd,
  Bytes
};

struct TCampoParadox {
  QString Nome;
  TTipoParadox Tipo = TTipoParadox::Alfa;
  int Tamanho = 0;   // bytes the field takes in the record
  int Decimais = 0;  // BCD only
};

// The kind's name in the messages ("alfa", "data", ...).
QString NomeTipoParadox(TTipoParadox tipo);
