#pragma once
#include <memory>

#include "uJanelaBaseDetalhe.h"

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class TEditorNumero;
class TRegrasItem;
class TValida;

// "Itens detalhe": adds an item to the current price table or changes one, in place on the current
// row of ControllerTBPRITE's items (the opener's list). The pricing rules are TRegrasItem's; this
// window wires them to its fields: the code completed and checked on leaving it, F1 for the product
// lookup, price and rate recomputed on leaving them, the unit price following the base value when
// the opener has the price indices loaded (ControllerTBINDPR).
class TfrmTbPrIteDetalhe : public TJanelaBaseDetalhe {
  Q_OBJECT
 public:
  explicit TfrmTbPrIteDetalhe(QWidget* pai = nullptr);
  ~TfrmTbPrIteDetalhe() override;

  // Set by every successful save; read by the items-with-index window.
  bool FAlterou = false;

  QLineEdit* edCodigo_do_Item;
  QComboBox* cbEm_Promocao;
  TEditorNumero* edPreco_Unitario;
  TEditorNumero* edValor_Base;
  TEditorNumero* edTaxa_Ultimo_Reajuste;
  QDateTimeEdit* edData_Ultimo_Reajuste;
  QLineEdit* edDescricao_do_Item;
  QLineEdit* edUnidade_Fiscal;
  QLineEdit* edTipo_do_Item;
  QPlainTextEdit* edDescricao_Complementar;

  TValida* ValidaCodigo() const { return FValida.get(); }  // the marks of the last code check
  // The F1 of the code field: the product lookup, and the pick copied into the row.
  void AbreConsultaProduto();

 protected:
  void FormActivate() override;
  void PreencheNovo() override;
  bool ValidaRegras(TValida& valida) override;
  bool GravaRegistro(bool inserindo) override;
  void AposSalvar() override;
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void MontaCampos();
  void edCodigo_do_ItemExit();
  void MostraComplementar();
  void DesligaValorBase();

  std::unique_ptr<TRegrasItem> FRegras;
  std::unique_ptr<TValida> FValida;
  QString FCodigo_do_Item;
};
