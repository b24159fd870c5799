#pragma once
#include <QString>
#include <memory>
#include <ostream>
#include <string>

#include "uTesteComBase.h"
#include "uTipoParceiro.h"

class TDaoBDE;
class TDadosMemoria;
class TJanelaBase;

// What sets the two kinds of partner apart in their items' windows, as the tests check it.
struct TCasoItensParceiro {
  const char* Nome;
  const TTipoParceiro& (*Tipo)();
  const char* TabelaItens;   // the items table in the VENDAS store
  bool CabecalhoDoParceiro;  // the items list's header: the partner (else the price table)
  int TamanhoFornecedor;     // characters of the supplier column
};
inline void PrintTo(const TCasoItensParceiro& caso, std::ostream* saida) { *saida << caso.Nome; }
// A kind's window as made by its creator (TTipoParceiro), as the class the test works with.
template <class T, class B>
std::unique_ptr<T> JanelaDoTipo(std::unique_ptr<B> janela) {
  auto* t = dynamic_cast<T*>(janela.get());
  if (t) janela.release();
  return std::unique_ptr<T>(t);
}

// The client and the representative, for INSTANTIATE_TEST_SUITE_P.
::testing::internal::ParamGenerator<TCasoItensParceiro> CasosItensParceiro();
std::string NomeCasoItens(const ::testing::TestParamInfo<TCasoItensParceiro>& info);

// The demo data tree with the main window's controllers loaded and the kind's partner list open on
// its first partner (the first attachment row by table and code), whose table is the current price
// table; helpers over that partner's items in the store and in memory.
class BaseItensParceiro : public TesteComDemo, public ::testing::WithParamInterface<TCasoItensParceiro> {
 protected:
  void SetUp() override;

  const TTipoParceiro& Tipo() const { return GetParam().Tipo(); }
  const QString& Tabela() const { return FTabela; }
  const QString& Parceiro() const { return FParceiro; }

  // The partner's items as the items list loads them (the kind's items controller created).
  void CarregaItens();
  TDaoBDE& Dao() const;
  TDadosMemoria& Itens() const;
  TDadosMemoria& Estoque() const;
  void RecarregaEstoque() const;

  // The first item of the partner's list (by code), and an active stock item the list lacks.
  QString ItemDoParceiro() const;
  QString ItemForaDoParceiro() const;
  // The condition of the partner's rows (table and partner) in the kind's items table.
  QString DoParceiro() const;
  QString ContaItens(const QString& item) const;
  void ExecutaNosItens(const QString& sql) const;  // "%T" is the items table, "%P" the partner rows
  // A copy of the partner's row of `item` under another partner of the same table ("ZZZZ"), and
  // that row's price: what a key that left the partner out would reach too.
  void CopiaParaOutroParceiro(const QString& item) const;
  QString PrecoDoOutroParceiro(const QString& item) const;

  // Shows a window and waits for its activation (and its load) to end.

 private:
  QString FTabela;
  QString FParceiro;
};
