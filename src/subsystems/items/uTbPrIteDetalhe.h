#pragma once
#include "uJanelaItemBase.h"

// "Itens detalhe" of the current price table, on the current row of ControllerTBPRITE's items (the
// opener's list). Table "00001" also keeps a base value, and the unit price follows it when the
// opener has the price indices loaded (ControllerTBINDPR).
class TfrmTbPrIteDetalhe : public TJanelaItemBase {
  Q_OBJECT
 public:
  explicit TfrmTbPrIteDetalhe(QWidget* pai = nullptr);
  ~TfrmTbPrIteDetalhe() override;

  // Set by every successful save; read by the items-with-index window.
  bool FAlterou = false;

  TEditorNumero* const edValor_Base;

 protected:
  TDaoBDE* DaoItens() const override;
  std::unique_ptr<TRegrasItem> CriaRegras(TDaoBDE& dao) override;
  void FormActivate() override;
  void AposSalvar() override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  bool TemValorBase() const;
  void DesligaValorBase();
};
