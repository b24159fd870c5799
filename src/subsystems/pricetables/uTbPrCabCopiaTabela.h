#pragma once
#include <QString>
#include <memory>

#include "uJanelaBaseOperacao.h"

class QLineEdit;
class TValida;

// "Copiar tabela": copies the main list's current price table under a new code and description.
class TfrmTbPrCabCopiaTabela : public TJanelaBaseOperacao {
  Q_OBJECT
 public:
  explicit TfrmTbPrCabCopiaTabela(QWidget* pai = nullptr);
  ~TfrmTbPrCabCopiaTabela() override;

  const QString& Codigo_da_Tabela() const { return FCodigo_da_Tabela; }
  TValida* Valida() const { return FValida.get(); }
  QLineEdit* edtTabela = nullptr;
  QLineEdit* edtDescricao = nullptr;

  void Confirma() override;

 protected:
  void FormActivate() override;

 private:
  bool Verifica();
  // What the copy will write, shown before it runs; true when the person confirmed it.
  bool ConfirmaPrevia();
  void Marca(QWidget* campo, const QString& mensagem);
  void HabilitaCampos(bool ativa);

  QString FCodigo_da_Tabela;
  std::unique_ptr<TValida> FValida;
};
