#pragma once
#include <memory>

#include "uJanelaBaseDetalhe.h"

class QLineEdit;
class TEditorNumero;
class TValida;

// "Itens detalhe" of the payment conditions: adds a condition to the current price table or changes
// one, in place on the current row of the conditions list (ControllerTBPRCPG's dataset). The
// condition is chosen by its code in the suite's register (typed and completed with zeros, or picked
// with F1); its description and rate are copied from the register, and the rate can be changed.
class TfrmTbPrCpgDetalhe : public TJanelaBaseDetalhe {
  Q_OBJECT
 public:
  explicit TfrmTbPrCpgDetalhe(QWidget* pai = nullptr);
  ~TfrmTbPrCpgDetalhe() override;

  QLineEdit* edCondicao_de_Pagamento;
  QLineEdit* edDescricao_CondPagto;
  TEditorNumero* edTaxa_Financeira;

  TValida* ValidaCodigo() const { return FValida.get(); }  // the marks of the last code check
  // F1 in the code field: the register lookup, and the pick copied into the row.
  void AbreConsulta();

 protected:
  void FormActivate() override;
  void PreencheNovo() override;
  bool ValidaRegras(TValida& valida) override;
  bool GravaRegistro(bool inserindo) override;
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void MontaCampos();
  void SaiCodigo();
  TDadosMemoria& Cadastro() const;
  // The register's description and rate of the condition in `linha` (a physical row) into the row.
  void CopiaDoCadastro(int linha);

  std::unique_ptr<TValida> FValida;
};
