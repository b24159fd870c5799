#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// One table of a copy: the rows read from the origin and the rows the destination holds after them.
struct TTabelaCopiada {
  QString Nome;  // full name: "VEN_TBPRITE"
  std::int64_t Lidas = 0;
  std::int64_t Gravadas = 0;
};

// What a copy did. Origem and Destino name the stores for messages: a tree's directory or a server's
// "usuario@servidor:porta/banco", never a password.
struct TResumoCopia {
  QString Origem;
  QString Destino;
  bool DestinoCriado = false;  // the destination held no tree and got an empty one first
  std::vector<TTabelaCopiada> Tabelas;
  // The counts of every table agreed and the copy was committed; otherwise nothing of it was kept.
  bool Confirmada = false;

  std::int64_t TotalLidas() const;
  std::int64_t TotalGravadas() const;
  const TTabelaCopiada* Divergente() const;  // the first table whose counts differ, or nullptr
};

struct TOpcoesCopia {
  bool Substituir = false;  // a destination that holds rows has them deleted first, instead of refusing it
};

// Copies the 21 tables of this program from one store to another: a data tree (a directory with the
// modules' SQLite files) or a database on a server (postgresql://...), in either direction. The origin
// is read as one view of it, table by table in primary key order, and every value goes over in its
// column's kind: NULL as NULL, integers as integers, amounts and dates as the text the origin gives
// (never through a floating-point number). A destination without a tree gets an empty one first
// (TCriaBase); one that holds any row is refused unless Substituir. Everything the destination gets,
// the deletions included, is one transaction: a failure, or counts that do not agree, leave it as it
// was, and the files of a tree made for the copy are removed again. Raises EErroBase.
class TCopiaBase {
 public:
  static TResumoCopia Executa(const QString& origem, const QString& destino, const TOpcoesCopia& opcoes);
};
