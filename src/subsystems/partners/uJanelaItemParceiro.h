#pragma once
#include <QString>
#include <memory>

#include "uJanelaBaseDetalhe.h"

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class TEditorNumero;
class TRegrasItem;
class TValida;
struct TTipoParceiro;

// "Itens detalhe" of a partner's price list (a client's or a representative's): adds an item or
// changes one, in place on the current row of the kind's items (the opener's list). The rules are
// the item rules every items table shares (TRegrasItem): the code completed and checked against the
// stock items on leaving it, F1 for the product lookup, price and rate recomputed from the stored
// price on leaving them, the save. A new row takes the table and partner from the partner list.
class TJanelaItemParceiro : public TJanelaBaseDetalhe {
  Q_OBJECT
 public:
  explicit TJanelaItemParceiro(const TTipoParceiro& tipo, QWidget* pai = nullptr);
  ~TJanelaItemParceiro() override;

  const TTipoParceiro& Tipo() const { return FTipo; }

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

  const TTipoParceiro& FTipo;
  std::unique_ptr<TRegrasItem> FRegras;
  std::unique_ptr<TValida> FValida;
  QString FCodigo_do_Item;
};
