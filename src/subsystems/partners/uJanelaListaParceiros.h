#pragma once
#include "uJanelaBaseLista.h"
#include "uTipoParceiro.h"

class QAction;
class QToolButton;
class TFaixaTabela;

// The partners of one kind (clients, representatives) attached to the price table current in the
// main window: the hub of their price lists. Detalhe adds or changes an attachment, Itens opens the
// partner's items, "Funções" holds the copy of the table's items into the partner's list and the
// adjustment of its prices, Excluir takes the partner off the table with its items.
// Holds the kind's attachment and registry controllers while it is open; the windows it opens read
// the current row (table code, partner code) from the attachment controller's dataset.
class TJanelaListaParceiros : public TJanelaBaseLista {
  Q_OBJECT
 public:
  explicit TJanelaListaParceiros(const TTipoParceiro& tipo, QWidget* pai = nullptr);
  ~TJanelaListaParceiros() override;

  const TTipoParceiro& Tipo() const { return FTipo; }
  const QString& Codigo_da_Tabela() const { return FCodigo_da_Tabela; }
  TFaixaTabela* Faixa() const { return FFaixa; }
  QToolButton* BotaoFuncoes() const { return FFuncoes; }

  QAction* actDetalhe;
  QAction* actItens;
  QAction* actCopiar;
  QAction* actReajuste;
  QAction* actAtualizar;
  QAction* actExcluir;
  QAction* actFechar;

  void actAtualizarExecute();
  void actExcluirExecute();

  void AtivaActions(bool ativa) override;

 protected:
  void FormActivate() override;
  void FormClose() override;

 private:
  void CriaComandos();
  void Recarrega();
  // Opens one of the kind's windows modally (nothing when the kind has none of that sort).
  void Abre(const std::function<std::unique_ptr<TJanelaBase>()>& cria);

  const TTipoParceiro& FTipo;
  QString FCodigo_da_Tabela;
  TFaixaTabela* FFaixa;
  QToolButton* FFuncoes = nullptr;
  TGuardaReferencia FVinculos;
  TGuardaReferencia FCadastro;
};
