#pragma once
#include "uJanelaBase.h"

class QFormLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Operation dialogs (copy, adjustment): the bold "Tabela selecionada: " header with the table's
// code and description, the window's fields, a rule and the "&Ok" / "&Cancelar" buttons (75 x 25)
// at the bottom right. Enter and Esc move the focus (Esc never closes); "&Cancelar" closes with
// Cancel; "&Ok" runs Confirma through ExecutaProtegido.
class TJanelaBaseOperacao : public TJanelaBase {
  Q_OBJECT
 public:
  explicit TJanelaBaseOperacao(QWidget* pai = nullptr);

  QPushButton* BotaoOk() const { return FOk; }
  QPushButton* BotaoCancelar() const { return FCancelar; }
  QLabel* RotuloTabela() const { return FRotuloTabela; }               // "Tabela selecionada: "
  QLabel* TextoTabela() const { return FTextoTabela; }                 // code and description
  void DefineTabela(const QString& codigo, const QString& descricao);  // "00001 - TABELA"
  // Where the window puts its fields (between header and buttons).
  QVBoxLayout* AreaCampos() const { return FCampos; }

  // Runs the operation; the window closes itself (FechaOk) when it is done.
  virtual void Confirma() {}
  virtual void Cancela() { FechaCancelar(); }

  // The dialog panel (0, 200 pixels) holds its wait texts.
  void AtivaActions(bool ativa) override;

 protected:
  // "&Ok" and "&Cancelar" are made before the window's fields but come after them in tab order.
  void OrdenaTabulacao() override;

 private:
  QPushButton* FOk;
  QPushButton* FCancelar;
  QLabel* FRotuloTabela;
  QLabel* FTextoTabela;
  QVBoxLayout* FCampos;
};
