#pragma once
#include <QString>
#include <memory>

#include "uJanelaBaseOperacao.h"
#include "uReajusteTabela.h"

class QFormLayout;
class TEditorNumero;
class TEscolhaArredondamento;
class TValida;

// "Reajuste Itens/Tabela": raises or lowers by a percentage the price and base value of every
// priced item of the main list's current table, in one run that is written whole or not at all.
class TfrmTbPrCabReajuste : public TJanelaBaseOperacao {
  Q_OBJECT
 public:
  explicit TfrmTbPrCabReajuste(QWidget* pai = nullptr);
  ~TfrmTbPrCabReajuste() override;

  TEditorNumero* edtPercentual = nullptr;
  TEscolhaArredondamento* edtArredondamento = nullptr;
  TValida* Valida() const { return FValida.get(); }
  const QString& Codigo_da_Tabela() const { return FCodigo_da_Tabela; }

  void Confirma() override;

 protected:
  void FormActivate() override;
  QFormLayout* Formulario() const { return FFormulario; }
  // How the run adjusts: now, price and base value, prices above 0.
  virtual TOpcoesReajuste Opcoes() const;
  // The controls switched off while the run works.
  virtual void HabilitaControles(bool ativa);
  virtual void AoTerminar() {}

 private:
  // What the run will write, shown before it runs; true when the person confirmed it.
  bool ConfirmaPrevia();
  void ReajustaTabela();

  QString FCodigo_da_Tabela;
  std::unique_ptr<TValida> FValida;
  QFormLayout* FFormulario;
};
