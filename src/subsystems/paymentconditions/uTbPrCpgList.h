#pragma once
#include "uControllers.h"
#include "uGuardaController.h"
#include "uJanelaListaTabela.h"

class TDaoBDE;
class TFaixaTabela;

// "Condições de pagamento": the payment conditions of the price table current in the main window,
// each with its financial rate. Opens the detail that adds or changes one, reloads, removes one.
// Holds ControllerTBPRCPG (the table's conditions, which the detail edits in place) and
// ControllerCONDPGTO (the suite's register of conditions) while it is open.
class TfrmTbPrCpgList : public TJanelaListaTabela {
  Q_OBJECT
 public:
  explicit TfrmTbPrCpgList(QWidget* pai = nullptr);
  ~TfrmTbPrCpgList() override;

  const QString& Codigo_da_Tabela() const { return FCodigo_da_Tabela; }

  void actDetalheExecute() override;
  void actAtualizarExecute() override;
  void actExcluirExecute() override;

 protected:
  void FormActivate() override;
  void FormClose() override;

 private:
  void Recarrega();
  TDaoBDE& DaoCondicoes() const;

  QString FCodigo_da_Tabela;
  TFaixaTabela* FFaixa;
  TGuardaController<TVEN_TBPRCPGController> FCondicoes{ControllerTBPRCPG};
  TGuardaController<TVEN_CONDPGTOController> FCadastro{ControllerCONDPGTO};
};
