#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>

#include "uAmbienteTeste.h"
#include "uSessao.h"

// A demo data tree, a session on it for the persistence layer, the log captured and the retry
// pauses skipped; the program-wide controllers of the main window (price tables, stock items,
// brands, families) are made and loaded by Carrega, after a test has changed the store directly.
class BaseIndices : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a statement on the VENDAS (or another module's) store through its own connection.
  void Sql(const QString& sql, const char* modulo = "VENDAS");
  QString Valor(const QString& sql, const char* modulo = "VENDAS");
  // Loads the main window's controllers and makes `tabela` the current price table.
  void Carrega(const QString& tabela);
  // A stock item of brand/family 099/099 with an index whose percentages are given, priced in
  // table 00001 with the base value and unit price given (amounts as SQL numbers).
  void CriaItem(const QString& codigo, const QString& base, const QString& preco);
  void CriaIndice(const QString& p1, const QString& p2, const QString& p3, const QString& p4,
                  const QString& p5);
  // Every row of tables 00002..00005 (or the tables given) as one text, to compare states.
  QString Retrato(const QString& tabelas = "'00002','00003','00004','00005'");
  QString Preco(const QString& tabela, const QString& item);

  teste::TDiretorioTemporario FDir;
  std::unique_ptr<TSessao> FSessao;
  QStringList FLog;
};

// Readable QString values in failure messages.
inline void PrintTo(const QString& texto, std::ostream* saida) {
  *saida << '"' << texto.toStdString() << '"';
}
