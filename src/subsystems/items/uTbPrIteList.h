#pragma once
#include "uControllers.h"
#include "uGuardaController.h"
#include "uJanelaListaTabela.h"

class TDaoBDE;
class TFaixaTabela;

// "Itens Tabela": the items of the price table current in the main window, each with its stock
// item's brand, family, group, supplier, description, reference and active flag; items of inactive
// or unknown stock items are hidden. Opens the item detail, reloads, removes an item.
// Reads the price table from ControllerTBPRCAB's current row and the stock items from
// ControllerITENS; holds ControllerTBPRITE while it is open.
class TfrmTbPrIteList : public TJanelaListaTabela {
  Q_OBJECT
 public:
  explicit TfrmTbPrIteList(QWidget* pai = nullptr);
  ~TfrmTbPrIteList() override;

  const QString& Codigo_da_Tabela() const { return FCodigo_da_Tabela; }

  void actDetalheExecute() override;
  void actAtualizarExecute() override;
  void actExcluirExecute() override;

 protected:
  void FormActivate() override;
  void FormClose() override;

 private:
  void Recarrega(bool pedidoDoUsuario);
  TDaoBDE& DaoItens() const;

  QString FCodigo_da_Tabela;
  TFaixaTabela* FFaixa;
  TGuardaController<TVEN_TBPRITEController> FItens{ControllerTBPRITE};
};
