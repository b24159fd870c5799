#pragma once
#include "uTesteComBase.h"

// The demo data tree (or an empty one) and a session on it.
class BaseTabelas : public TesteComBase {
 protected:
  explicit BaseTabelas(bool demo = true) : TesteComBase(TOpcoesCriaBase{.Demo = demo}) {}
  // Rows of a VENDAS table that belong to a price table.
  int LinhasDaTabela(const char* tabela, const QString& codigo);
};

class BaseTabelasVazia : public BaseTabelas {
 protected:
  BaseTabelasVazia() : BaseTabelas(false) {}
};

// The demo data tree plus a table "90000" with known items and stock items of known families,
// brands and colours; the controllers the main window holds loaded, "90000" the current table.
class BasePrecos : public BaseTabelas {
 protected:
  void AntesDeAbrir() override;
  void SetUp() override;

  // "Preco Unitario|Valor_Base|Taxa Ultimo Reajuste|Data Ultimo Reajuste" of an item of a table.
  QString Item(const QString& tabela, const QString& item) const;
  int ItensDaTabela(const QString& tabela) const;
  // Every column of every item (a zero price stored as NULL reads 0).
  QString Conteudo(const QString& tabela) const;
  void Posiciona(const QString& tabela) { Base().Posiciona(tabela); }
  void RestauraItens();  // the items of "90000" as they were made
  // A plain adjustment of "90000" by a percentage ("10", "-3"), dated 01/03/2026 10:11:12.
  static bool Reajusta90000(const char* percentual);
};
