#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "uAmbienteTeste.h"
#include "uSessao.h"

// A connection of another program of the suite to one store file of the test tree.
class TConexaoAlheia {
 public:
  explicit TConexaoAlheia(const QString& arquivo);
  ~TConexaoAlheia();
  void Executa(const QString& sql);
  QString Valor(const QString& sql);  // first column of the first row; "<NULL>" for NULL, "" for no row
  int Tipo(const QString& sql);       // sqlite type of the first column of the first row

 private:
  sqlite3* FBanco = nullptr;
};

// An empty data tree made by the store library, a session on it that the persistence layer uses,
// and the message log, dialogs and pauses captured.
class BasePersistencia : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs before the session opens: lets a test change the schema first.
  virtual void AntesDeAbrir() {}

  QString ArquivoModulo(const char* modulo) const;
  std::unique_ptr<TConexaoAlheia> Alheia(const char* modulo = "VENDAS") const {
    return std::make_unique<TConexaoAlheia>(ArquivoModulo(modulo));
  }

  teste::TDiretorioTemporario FDir;
  std::unique_ptr<TSessao> FSessao;
  QStringList FLog;
  QStringList FErros;
  QStringList FAvisos;
  int FPausas = 0;
  std::function<void(int)> FAoPausar;  // called with the number of pauses so far
};
