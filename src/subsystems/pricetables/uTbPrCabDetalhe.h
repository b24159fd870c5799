#pragma once
#include "uJanelaBaseDetalhe.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// Creates and edits the header of a price table: the current row of the main window's
// price-table dataset, so a saved table shows in the main grid at once.
class TfrmTbPrCabDetalhe : public TJanelaBaseDetalhe {
  Q_OBJECT
 public:
  explicit TfrmTbPrCabDetalhe(QWidget* pai = nullptr);

  QLineEdit* edtCodigo;
  QLineEdit* edtDescricao;
  QCheckBox* chkAtiva;
  QComboBox* cbxCampoVrReferencia;
  QComboBox* cbxColunaIndice;

 protected:
  void FormActivate() override;
  void PreencheNovo() override;
  bool ValidaRegras(TValida& valida) override;
};

using TfrmTbPrCabDet = TfrmTbPrCabDetalhe;
