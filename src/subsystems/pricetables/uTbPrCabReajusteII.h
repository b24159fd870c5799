#pragma once
#include <memory>

#include "uComboBoxTalmo.h"
#include "uTbPrCabReajuste.h"

class QComboBox;
class QDateEdit;

// "Reajuste com filtro": the adjustment restricted by the stock item's type, brand, family, group
// and colour, dated with a chosen day; only the unit price changes (the base value is kept) and
// negative prices are adjusted too.
class TfrmTbprCabReajusteII : public TfrmTbPrCabReajuste {
  Q_OBJECT
 public:
  explicit TfrmTbprCabReajusteII(QWidget* pai = nullptr);
  ~TfrmTbprCabReajusteII() override;

  QDateEdit* edtData = nullptr;
  QComboBox* cxcbTpItem = nullptr;
  QComboBox* cxcbMarcas = nullptr;
  QComboBox* cxcbFamilia = nullptr;
  QComboBox* cxcbGrupos = nullptr;
  QComboBox* cxcbCores = nullptr;

  void actAtualizarExecute();

 protected:
  void FormActivate() override;
  TOpcoesReajuste Opcoes() const override;
  void HabilitaControles(bool ativa) override;
  void AoTerminar() override;

 private:
  void LiberaListas();

  std::unique_ptr<TComboBoxTalmo> FcbTpItem, FcbMarcas, FcbFamilia, FcbGrupos, FcbCores;
};
