#pragma once
#include <memory>

#include "uJanelaBaseDetalhe.h"

class QLineEdit;
class TValida;
struct TTipoParceiro;

// Attaches a partner of one kind to the current price table, or changes which partner an
// attachment names, in place on the current row of the partner list (the kind's attachment
// controller's dataset), so the list shows the change at once. The partner is chosen by its code
// in the kind's registry (typed and completed with zeros, or picked with F1); its name is copied
// from the registry and cannot be typed.
class TJanelaDetalheParceiro : public TJanelaBaseDetalhe {
  Q_OBJECT
 public:
  static constexpr int LarguraCodigo = 4;

  explicit TJanelaDetalheParceiro(const TTipoParceiro& tipo, QWidget* pai = nullptr);
  ~TJanelaDetalheParceiro() override;

  QLineEdit* edCodigo_da_Tabela;
  QLineEdit* edCodigo;
  QLineEdit* edSaida;  // zero-width: the focus can always leave the code field
  QLineEdit* edRazao_Social;

  TValida* ValidaCodigo() const { return FValida.get(); }  // the marks of the last code check
  // The code remembered by Alterar: the stored row that a save updates.
  const QString& Codigo() const { return FCodigo; }
  // F1 in the code field: the registry lookup, and the pick copied into the row.
  void AbreConsulta();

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
  void SaiCodigo();
  QString Texto(const QString& campo) const;
  TDadosMemoria& Cadastro() const;
  // The registry's name of the partner in `linha` (a physical row) into the current row.
  void CopiaDoCadastro(int linha);
  bool JaInformado() const;

  const TTipoParceiro& FTipo;
  std::unique_ptr<TValida> FValida;
  QString FCodigo;
};
