#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "uAmbienteTeste.h"
#include "uSessao.h"

// The demo data tree made by the store library, a session on it, and the controllers that the main
// window would hold: the price tables (current row on a chosen table) and the stock items, loaded.
// The message log and the pauses of the retry policy are captured.
class BaseItens : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the price table with this code the current row of ControllerTBPRCAB.
  void SelecionaTabela(const QString& codigo);
  // A statement on the sales store, run from outside the program; Valor reads one value ("" for no
  // row, "<NULL>" for NULL).
  void ExecutaVendas(const QString& sql);
  QString ValorVendas(const QString& sql);
  void ExecutaEstoque(const QString& sql);
  // An item of the table whose stock item is active (the first in code order).
  QString ItemAtivo(const QString& tabela);
  // An active stock item that the table does not hold.
  QString ItemForaDaTabela(const QString& tabela);

  teste::TDiretorioTemporario FDir;
  std::unique_ptr<TSessao> FSessao;
  QStringList FLog;
  int FPausas = 0;

 private:
  static void Executa(const QString& arquivo, const QString& sql, QString* valor);
  QString ValorComEstoque(const QString& sql);  // on the sales store with the stock store attached as "e"
};
