#pragma once
#include <QString>
#include <memory>

#include "uControllers.h"
#include "uGuardaController.h"
#include "uJanelaBaseLista.h"

class QAction;
class TFaixaTabela;
class TItensComIndice;

// "Itens Tabela" with price indices: the items of the main window's current price table grouped
// by brand and family, with base value, unit price and the five index prices; keeps the unit
// prices in line with the indices (RecalculaItens on every reload) and, for table "00001",
// carries them into tables "00002".."00005" (Aplicar Todos, ReplicaPrecos).
// Opened with AbreModal<TfrmTbPrIteIndiceList>(); holds ControllerTBPRITE and ControllerTBINDPR
// while it is open.
class TfrmTbPrIteIndiceList : public TJanelaBaseLista {
  Q_OBJECT
 public:
  explicit TfrmTbPrIteIndiceList(QWidget* pai = nullptr);
  ~TfrmTbPrIteIndiceList() override;

  QString Codigo_da_Tabela;

  QAction* actDetalhe;
  QAction* actAlterarIndice;
  QAction* actAlteraIndiceTodos;
  QAction* actAtualizar;
  QAction* actExcluir;
  QAction* actFechar;

  void AtivaActions(bool ativa) override;
  TItensComIndice* Itens() const { return FItens.get(); }

  // The commands' handlers.
  void actDetalheExecute();
  void actAlterarIndiceExecute();
  void actAlteraIndiceTodosExecute();
  void actAtualizarExecute();
  void actExcluirExecute();
  // Runs after a detail window reported a save; shows "Erro item " on a failed recalculation.
  void ReplicaPrecos();

 protected:
  void FormActivate() override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  // What Aplicar Todos will write, shown before it runs; true when the person confirmed it.
  bool ConfirmaPrevia();
  void Recarrega(bool pedida);
  void RecalculaItens();
  void MontaColunas();
  void DadosMudaram();
  bool ItemTemMarcaEFamilia() const;

  TFaixaTabela* FFaixa;
  TGuardaController<TVEN_TBPRITEController> FControllerItens{ControllerTBPRITE};
  TGuardaController<TVEN_TBINDPRController> FControllerIndices{ControllerTBINDPR};
  // Declared after the controllers it works on: it goes first.
  std::unique_ptr<TItensComIndice> FItens;
};
