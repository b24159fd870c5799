#pragma once
#include <QString>
#include <array>

#include "uInformacoesAdicionais.h"
#include "uJanelaListaTabela.h"
#include "uReferenciaController.h"

class QGroupBox;
class QPushButton;
class TDaoBDE;
class TFaixaParceiro;
class TFaixaTabela;
class TListaMarcavel;
struct TTipoParceiro;

// The items of one partner's price list (a client's or a representative's): the rows of the kind's
// items table for the partner current in the partner list, under that list's price table. Opens
// the kind's item detail, reloads (the stock items too), removes an item, and shows up to five
// columns of the stock item ("Informações Adicionais"). Written once; the kind tells its tables,
// its header (the partner, or the price table) and its supplier column's size.
// Reads the partner from the kind's Vinculos controller, the price table from ControllerTBPRCAB and
// the stock items from ControllerITENS; holds the kind's Itens controller while it is open.
class TJanelaItensParceiro : public TJanelaListaTabela {
  Q_OBJECT
 public:
  explicit TJanelaItensParceiro(const TTipoParceiro& tipo, QWidget* pai = nullptr);
  ~TJanelaItensParceiro() override;

  const TTipoParceiro& Tipo() const { return FTipo; }
  const QString& Codigo_da_Tabela() const { return FCodigo_da_Tabela; }
  const QString& CodigoParceiro() const { return FCodigoParceiro; }

  QGroupBox* gbInfAdicional;
  TListaMarcavel* cxCkbInfAdicional;
  QPushButton* cxbtnExibir;
  TFaixaParceiro* FaixaParceiro() const { return FFaixaParceiro; }  // nullptr when the table is shown
  TFaixaTabela* FaixaTabela() const { return FFaixaTabela; }        // nullptr when the partner is shown

  void actDetalheExecute() override;
  void actAtualizarExecute() override;
  void actExcluirExecute() override;
  // The "Exibir" button: the checked stock-item columns added (once) and shown, the others hidden.
  void Exibir();

 protected:
  void FormActivate() override;
  void FormClose() override;

 private:
  QWidget* MontaCabecalho();
  void Recarrega(bool pedidoDoUsuario);
  void ConfiguraGrade();
  void MostraInformacoes();
  TDaoBDE& DaoItens() const;

  const TTipoParceiro& FTipo;
  QString FCodigo_da_Tabela;
  QString FCodigoParceiro;
  TFaixaParceiro* FFaixaParceiro = nullptr;
  TFaixaTabela* FFaixaTabela = nullptr;
  TGuardaReferencia FItens;
  TInformacoesAdicionais FInformacoes;
  std::array<bool, TInformacoesAdicionais::Quantidade> FMostradas{};
};
