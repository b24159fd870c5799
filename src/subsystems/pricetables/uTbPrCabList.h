#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "uJanelaBasePrincipal.h"
#include "uPreviaExecucao.h"

class TBarraProgresso;
class TComandoImportarPrecos;
class TComandosListaPrecos;
class QAction;
class QDockWidget;
class QMenu;
class QTextEdit;
class TLog;

// The main window: the list of price tables (VEN_TBPRCAB) and the hub from which every other
// window opens for the table whose row is current. It owns the program-wide controllers of
// price tables, stock items, brands and families, and the message log (LogMensagens).
class TfrmTbPrCabList : public TJanelaBasePrincipal {
  Q_OBJECT
 public:
  explicit TfrmTbPrCabList(QWidget* pai = nullptr);
  ~TfrmTbPrCabList() override;

  // The status text of the working directory; the suite's data always sits on X: for its users.
  QString DirTrab;

  QAction* actDetalhe;
  QAction* actAtualizar;
  QAction* actFechar;
  QAction* actExcluir;
  QAction* actItens;
  QAction* actItensComIndice;
  QAction* actNovosItens;
  QAction* actCopiar;
  QAction* actReajuste;
  QAction* actReajusteII;
  QAction* actCondPgto;
  QAction* actClientes;
  QAction* actRepresentantes;
  QAction* actIndicePreco;
  QAction* actHistorico;

  QDockWidget* dpMensagens;
  QTextEdit* reMensagens;

  void actAtualizarExecute();
  void actExcluirExecute();
  void actNovosItensExecute();
  void actDetalheExecute();
  // The commands whose windows live in other parts of the program.
  void actItensExecute();
  void actItensComIndiceExecute();
  void actCopiarExecute();
  void actReajusteExecute();
  void actReajusteIIExecute();
  void actCondPgtoExecute();
  void actClientesExecute();
  void actRepresentantesExecute();
  void actIndicePrecoExecute();
  void actHistoricoExecute();

 protected:
  void FormActivate() override;
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void CriaComandos();
  void MontaBarra();
  void MontaMensagens();
  void ConfiguraColunas();
  void IncluiNovosItens();
  // The preview of a run over the current table's lists (its panel for the wait state); true when
  // the user confirmed it.
  bool ConfirmaNaTabelaAtual(const QString& titulo, TPreviaExecucao previa,
                             const std::function<void(TBarraProgresso*)>& execucao, int painel);
  void LiberaTudo();

  std::unique_ptr<TLog> FLog;
  TComandosListaPrecos* FListaPrecos = nullptr;  // owned by the window
  TComandoImportarPrecos* FImportacao = nullptr;
};
