#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "uAmbienteTeste.h"
#include "uSessao.h"

// A data tree made by the store library (empty or with the demo company), a session on it that
// the persistence layer uses, the retry pauses counted instead of slept, and the log lines kept.
class BaseTabelas : public ::testing::Test {
 protected:
  explicit BaseTabelas(bool demo = true) : FDemo(demo) {}
  void SetUp() override;
  void TearDown() override;

  // Statements of another program of the suite on a module's store file.
  void Sql(const char* modulo, const QString& sql);
  QString Valor(const char* modulo, const QString& sql);
  int Conta(const char* modulo, const QString& sql) { return Valor(modulo, sql).toInt(); }

  // Rows of a VENDAS table that belong to a price table.
  int LinhasDaTabela(const char* tabela, const QString& codigo);

  teste::TDiretorioTemporario FDir;
  std::unique_ptr<TSessao> FSessao;
  QStringList FLog;
  int FPausas = 0;

 private:
  bool FDemo;
};

class BaseTabelasVazia : public BaseTabelas {
 protected:
  BaseTabelasVazia() : BaseTabelas(false) {}
};
