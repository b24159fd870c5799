#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>

#include "uAmbienteTeste.h"
#include "uSessao.h"

inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

// A connection of another program of the suite to one store file of the test tree.
class TConexaoPrecos {
 public:
  explicit TConexaoPrecos(const QString& arquivo);
  ~TConexaoPrecos();
  void Executa(const QString& sql);
  QString Valor(const QString& sql);  // first column of the first row; "<NULL>" for NULL
  sqlite3* Banco() const { return FBanco; }

 private:
  sqlite3* FBanco = nullptr;
};

// The demo data tree plus a table "90000" with known items and stock items of known families,
// brands and colours; a session the persistence layer uses; the price-table and stock-item
// controllers loaded as the main window loads them, "90000" the current table. Log lines and
// retry pauses are captured (a pause costs no time).
class BasePrecos : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<TConexaoPrecos> Alheia(const char* modulo = "VENDAS") const;
  // "Preco Unitario|Valor_Base|Taxa Ultimo Reajuste|Data Ultimo Reajuste" of an item of a table.
  QString Item(const QString& tabela, const QString& item) const;
  int ItensDaTabela(const QString& tabela) const;
  QString Conteudo(
      const QString& tabela) const;       // every column of every item (a zero price stored as NULL reads 0)
  void Posiciona(const QString& tabela);  // the main list's current row
  void RestauraItens();                   // the items of "90000" as they were made

  teste::TDiretorioTemporario FDir;
  std::unique_ptr<TSessao> FSessao;
  QStringList FLog;
  int FPausas = 0;
};
