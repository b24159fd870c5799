#pragma once
#include <QString>

#include "uJanelaBaseDetalhe.h"

class QComboBox;
class TEditorNumero;

// "Indices detalhe": one price index (brand, family, five percentages) of the index controller's
// dataset (ControllerTBINDPR), edited in place. Opened by the index list and, for the current
// item's brand and family, by the items-with-index window, which hands the pair in
// (FCodigo_da_Marca / FCodigo_da_Familia) and reads FAlterou when it closes.
class TfrmTbIndPrDetalhe : public TJanelaBaseDetalhe {
  Q_OBJECT
 public:
  explicit TfrmTbIndPrDetalhe(QWidget* pai = nullptr);

  QString FCodigo_da_Marca;
  QString FCodigo_da_Familia;
  bool FAlterou = false;

  QComboBox* cbMarca() const { return FMarca; }
  QComboBox* cbFamilia() const { return FFamilia; }
  TEditorNumero* edPorc(int n) const { return FPorcs[n - 1]; }  // 1..5

 protected:
  void PreencheNovo() override;
  bool ValidaRegras(TValida& valida) override;
  void AposSalvar() override;

 private:
  void EstadoDosDados(TEstadoDados estado);

  QComboBox* FMarca;
  QComboBox* FFamilia;
  TEditorNumero* FPorcs[5];
};
