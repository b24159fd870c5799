#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// One table of an import from the suite's Paradox tables.
struct TTabelaImportada {
  QString Nome;     // full name: "VEN_TBPRITE"
  QString Arquivo;  // the Paradox file read, as found ("Sistemas/VENDAS/TBPRITE.DB")
  std::int64_t Lidas = 0;
  std::int64_t Gravadas = 0;
  std::map<QString, std::int64_t> Alteracoes;  // values changed on the way, counted by column and reason
  std::map<QString, QString> Exemplos;         // the first of each, "linha 12: 1.23456 → 1.2346"
  QStringList Avisos;                          // columns left out or left NULL, each said once
  QString Recusa;        // why nothing of the table was written; empty when it was imported
  bool Ausente = false;  // the tree has no file for it: skipped rather than refused
  bool Importada() const { return Recusa.isEmpty(); }
};

struct TResumoImportacao {
  QString Origem;
  QString Destino;
  bool DestinoCriado = false;
  std::vector<TTabelaImportada> Tabelas;
  bool Completa() const;  // every table imported
};

struct TOpcoesImportacao {
  QStringList Senhas;       // the suite's table passwords, for encrypted tables; never shown
  bool Substituir = false;  // a destination that holds rows has them deleted first, instead of refusing it
  // Called as a table is read: its name, the rows read so far and the rows it holds.
  std::function<void(const QString&, std::int64_t, std::int64_t)> Progresso;
};

// Brings the 21 tables of this program from a suite's data tree (ORIGEM holds Sistemas/<MODULE>/<TABLE>.DB,
// Paradox tables) into a store (a directory or a server, made when it holds no tree). Each store column takes
// the Paradox field of the same name; the store's columns the source lacks stay NULL and the source's fields
// the store lacks are left out, each said once. A table is refused, with nothing of it written, when its
// file is missing or unreadable, a value cannot be stored (a text longer than its column, a number beyond the
// column's range: nothing is ever cut), or two rows have the same key. Everything is one transaction of the
// destination: a failure of the store itself leaves it as it was. Raises EErroBase.
class TImportaParadox {
 public:
  static TResumoImportacao Executa(const QString& origem, const QString& destino,
                                   const TOpcoesImportacao& opcoes);
};

// What differs between a suite's Paradox tables and a store that imported them, value by value.
struct TDiferencasTabela {
  QString Nome;
  std::int64_t LinhasOrigem = 0;
  std::int64_t LinhasDestino = 0;
  QStringList Diferencas;  // one line per difference; empty when the table agrees
  QString Erro;            // why the table could not be compared
};

class TVerificaParadox {
 public:
  static std::vector<TDiferencasTabela> Executa(const QString& origem, const QString& destino,
                                                const QStringList& senhas);
};
