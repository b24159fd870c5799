#pragma once
#include "uControllers.h"
#include "uTesteComBase.h"

// The demo data tree with the controllers the main window holds loaded (price tables, stock
// items, brands, families) and "00001" the current price table; helpers that make stock items,
// table items and price indices of brand/family 099/099, and read prices back.
class BaseItens : public TesteComDemo {
 protected:
  void SetUp() override;

  // Reloads the main window's controllers after a test changed the store, `tabela` current.
  void Carrega(const QString& tabela) { Base().CarregaPrincipal(tabela); }
  void SelecionaTabela(const QString& codigo) { Base().Posiciona(codigo); }
  // An item of the table whose stock item is active (the first in code order).
  QString ItemAtivo(const QString& tabela);
  // An active stock item that the table does not hold.
  QString ItemForaDaTabela(const QString& tabela);
  // A stock item of brand/family 099/099 priced in table 00001 with the base value and unit price
  // given (amounts as SQL numbers), and that brand/family's index percentages.
  void CriaItem(const QString& codigo, const QString& base, const QString& preco);
  void CriaIndice(const QString& p1, const QString& p2, const QString& p3, const QString& p4,
                  const QString& p5);
  // Every row of tables 00002..00005 (or the tables given) as one text, to compare states.
  QString Retrato(const QString& tabelas = "'00002','00003','00004','00005'");
  QString Preco(const QString& tabela, const QString& item);
};

// The items list's data on top: the table-item controller with its in-memory columns.
class BaseItensTabela : public BaseItens {
 protected:
  void SetUp() override;
  TDaoBDE& Dao() { return *ControllerTBPRITE->daoTBPRITE; }
  TDadosMemoria& Itens() { return *Dao().cdsTabela; }
  // The items of `tabela` as the list loads them, with their stock columns.
  void CarregaItens(const QString& tabela);
};
