#pragma once
#include "uControllers.h"
#include "uGuardaController.h"
#include "uJanelaBaseLista.h"

class QAction;

// "Índice de Preço": every price index with its brand and family descriptions; opens the
// detail on the current index, reloads, removes. Opened with AbreModal<TfrmTbIndPrList>();
// holds ControllerTBINDPR while it is open and reads ControllerMARCAS / ControllerFAMILIA.
class TfrmTbIndPrList : public TJanelaBaseLista {
  Q_OBJECT
 public:
  explicit TfrmTbIndPrList(QWidget* pai = nullptr);
  ~TfrmTbIndPrList() override;

  QAction* actDetalhe;
  QAction* actAtualizar;
  QAction* actExcluir;
  QAction* actFechar;

  void actDetalheExecute();
  void actAtualizarExecute();
  void actExcluirExecute();

 protected:
  void FormActivate() override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void Recarrega();
  void MontaColunas();
  void Libera();

  TGuardaController<TVEN_TBINDPRController> FIndices{ControllerTBINDPR};
};
