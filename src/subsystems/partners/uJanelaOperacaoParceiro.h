#pragma once
#include <QString>
#include <functional>

#include "uJanelaBaseOperacao.h"

class QLabel;
class TBarraProgresso;
struct TTipoParceiro;

// What the copy and adjustment dialogs of a partner's price list share: the bold "Tabela
// selecionada: " with the table's code and the kind's label with the partner's code, both taken
// when the dialog is shown from the current row of the partner list that opened it.
class TJanelaOperacaoParceiro : public TJanelaBaseOperacao {
  Q_OBJECT
 public:
  TJanelaOperacaoParceiro(const TTipoParceiro& tipo, const QString& rotulo, QWidget* pai = nullptr);

  const TTipoParceiro& Tipo() const { return FTipo; }
  const QString& Codigo_da_Tabela() const { return FCodigo_da_Tabela; }
  const QString& CodigoParceiro() const { return FCodigoParceiro; }
  // Setting a code also sets its label.
  void DefineCodigo_da_Tabela(const QString& codigo);
  void DefineCodigoParceiro(const QString& codigo);
  QLabel* RotuloParceiro() const { return FRotuloParceiro; }  // "Cliente: " / "Representante:"
  QLabel* TextoParceiro() const { return FTextoParceiro; }

 protected:
  void FormActivate() override;
  // What `execucao` will write to the partner's list, shown before it runs (the window's fields
  // switched by `habilita` meanwhile); true when the person confirmed it.
  bool ConfirmaPrevia(const std::function<bool(TBarraProgresso*)>& execucao,
                      const std::function<void(bool)>& habilita);

 private:
  const TTipoParceiro& FTipo;
  QString FCodigo_da_Tabela;
  QString FCodigoParceiro;
  QLabel* FRotuloParceiro;
  QLabel* FTextoParceiro;
};
