#pragma once
#include "uControllers.h"
#include "uGuardaController.h"
#include "uJanelaListaTabela.h"

// "Índice de Preço": every price index with its brand and family descriptions; opens the
// detail on the current index, reloads, removes. Opened with AbreModal<TfrmTbIndPrList>();
// holds ControllerTBINDPR while it is open and reads ControllerMARCAS / ControllerFAMILIA.
class TfrmTbIndPrList : public TJanelaListaTabela {
  Q_OBJECT
 public:
  explicit TfrmTbIndPrList(QWidget* pai = nullptr);
  ~TfrmTbIndPrList() override;

  void actDetalheExecute() override;
  void actAtualizarExecute() override;
  void actExcluirExecute() override;

 protected:
  void FormActivate() override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void Recarrega();
  void MontaColunas();
  void Libera();

  TGuardaController<TVEN_TBINDPRController> FIndices{ControllerTBINDPR};
};
