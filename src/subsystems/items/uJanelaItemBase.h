#pragma once
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

#include "uJanelaBaseDetalhe.h"

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class TEditorNumero;
class TRegrasItem;
class TValida;

// "Itens detalhe" of any items table (the price table's, a partner's): adds an item or changes one,
// in place on the current row of the opener's items. The pricing rules are TRegrasItem's; this
// window wires them to its fields: the code completed and checked on leaving it, F1 for the product
// lookup, price and rate recomputed on leaving them, the checked save. A subclass says where its
// items are, how its rules are made, and whether it shows the base value.
class TJanelaItemBase : public TJanelaBaseDetalhe {
  Q_OBJECT
 public:
  ~TJanelaItemBase() override;

  QLineEdit* edCodigo_do_Item;
  QComboBox* cbEm_Promocao;
  TEditorNumero* edPreco_Unitario;
  TEditorNumero* edTaxa_Ultimo_Reajuste;
  QDateTimeEdit* edData_Ultimo_Reajuste;
  QLineEdit* edDescricao_do_Item;
  QLineEdit* edUnidade_Fiscal;
  QLineEdit* edTipo_do_Item;
  QPlainTextEdit* edDescricao_Complementar;

  TValida* ValidaCodigo() const { return FValida.get(); }  // the marks of the last code check
  // The F1 of the code field: the product lookup, and the pick copied into the row.
  void AbreConsultaProduto();
  // Ctrl+Shift+H: the price history of the row's item (not of a row being added).
  void AbreHistoricoPreco();

 protected:
  // The key columns go to DefineChave; with `comValorBase` the "Valor Base" field stands between
  // the unit price and the rate.
  TJanelaItemBase(QSize tamanho, bool comValorBase, const QStringList& colunasChave, QWidget* pai);

  // The items this window edits (null: nothing to show), and the rules over them (null: none yet).
  virtual TDaoBDE* DaoItens() const = 0;
  virtual std::unique_ptr<TRegrasItem> CriaRegras(TDaoBDE& dao) = 0;

  TEditorNumero* CampoValorBase() const { return FValorBase; }
  TRegrasItem* Regras() const { return FRegras.get(); }
  void DescartaRegras();

  void FormActivate() override;
  void PreencheNovo() override;
  bool ValidaRegras(TValida& valida) override;
  bool GravaRegistro(bool inserindo) override;
  void AposSalvar() override;
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CriaCampos(bool comValorBase);
  QWidget* MontaConteudo();
  void LigaCampos();
  void LigaSaidas();
  void edCodigo_do_ItemExit();
  void MostraComplementar();

  TEditorNumero* FValorBase = nullptr;
  std::unique_ptr<TRegrasItem> FRegras;
  std::unique_ptr<TValida> FValida;
  QString FCodigo_do_Item;  // the code of the row as it was when its edit began
};
