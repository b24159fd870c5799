#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "uConversorParadox.h"

class TTabelaParadox;
struct TTabelaBase;

// One of the program's tables as a suite's data tree holds it (ORIGEM/Sistemas/<MODULE>/<TABLE>.DB, names
// in any case), read row by row as the store's columns take it: each column from the Paradox field of the
// same name, converted by TConversorParadox; a column the source lacks is NULL.
class TOrigemParadox {
 public:
  // Raises EErroBase naming the missing directory or file, or what makes the file unreadable.
  TOrigemParadox(const QString& raiz, const TTabelaBase& tabela, const QStringList& senhas);
  ~TOrigemParadox();
  // Why the tree has no file for the table (its module directory or its file is missing); empty when it has.
  static QString Ausencia(const QString& raiz, const TTabelaBase& tabela);

  const QString& Arquivo() const { return FArquivo; }  // relative to the tree: "Sistemas/VENDAS/TBPRITE.DB"
  // The store's columns the source lacks (left NULL) and the source's fields the store lacks (left out).
  const QStringList& Avisos() const { return FAvisos; }
  std::int64_t Registros() const;                  // as the file's header counts them
  std::int64_t Numero() const { return FNumero; }  // 1-based number of the last row read

  // The next row, one value per store column; false at the end. Raises EErroBase when the file is damaged.
  bool Proxima(std::vector<TValorConvertido>& linha);
  // The row's key written out ("00001, 0000000123"), for messages; every column when the table has no key.
  QString Chave(const std::vector<TValorConvertido>& linha) const;

 private:
  const TTabelaBase& FTabela;
  QString FArquivo;
  QStringList FAvisos;
  std::unique_ptr<TTabelaParadox> FParadox;
  std::vector<int> FCampos;  // per store column, its field in the source; -1 when absent
  std::vector<int> FChave;   // the store columns of the key
  std::vector<TValorParadox> FLidos;
  std::int64_t FNumero = 0;
};
