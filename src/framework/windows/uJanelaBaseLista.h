#pragma once
#include <QList>
#include <QPointer>

#include "uJanelaBase.h"

class QMenu;
class TDadosMemoria;
class TGrade;
#include "uModeloDadosMemoria.h"
class TNavegador;

// Keeps the grid's current row and the dataset's current record together, both ways, for as
// long as the model lives.
void SincronizaGrade(TGrade* grade, TModeloDadosMemoria* modelo);
// Shows a dataset in a grid the way list and lookup windows do: read-only, text columns in
// upper case, grid row and current record kept together. Replaces (and frees) the previous
// model; returns the new one, owned by `dono` (nullptr when `dados` is nullptr).
// The content of list and lookup windows: a grid over its navigator, no margins. Returns the area.
QWidget* CriaAreaGrade(QWidget* pai, const QString& nomeGrade, TGrade*& grade, TNavegador*& navegador);
TModeloDadosMemoria* MostraDadosNaGrade(TGrade* grade, TModeloDadosMemoria* modeloAnterior,
                                        TDadosMemoria* dados, QObject* dono);

// List windows (and, through TJanelaBasePrincipal, the main window): the grid bound to a dataset
// with its navigator, striped rows and context menu, and the rule of the row-dependent commands.
// The Portuguese component texts are applied when the window is created.
class TJanelaBaseLista : public TJanelaBase {
  Q_OBJECT
 public:
  explicit TJanelaBaseLista(QWidget* pai = nullptr);
  ~TJanelaBaseLista() override;

  TGrade* Grade() const { return FGrade; }
  TNavegador* Navegador() const { return FNavegador; }
  QMenu* MenuContexto() const { return FMenu; }
  // A strip shown above the grid (the price table a list belongs to); the window owns it.
  void DefineFaixa(QWidget* faixa);
  TModeloDadosMemoria* ModeloGrade() const { return FModelo; }  // nullptr until LigaDados

  // Binds the grid to `dados` (read-only model, upper-case text columns) and watches its data
  // changes for the row-dependent commands. nullptr detaches the grid (for a reload that
  // rebuilds the fields); binding the same dataset again rebuilds the model.
  void LigaDados(TDadosMemoria* dados);
  TDadosMemoria* Dados() const { return FDados; }

  // Commands enabled exactly when the dataset is not empty (and the commands are switched on);
  // they are switched off with AtivaActions too.
  void DefineComandosDeLinha(const QList<QAction*>& acoes);
  void AdicionaComandoDeLinha(QAction* acao);
  // Re-evaluates the row-dependent commands (the data-change handler; runs on every data change
  // and move of the current row). A window's own handler can be added with AoMudarDados.
  virtual void AvaliaComandosDeLinha();
  void AoMudarDados(std::function<void()> tratador) { FAoMudarDados = std::move(tratador); }

  // The grid's context menu offers these commands (in order; nullptr gives a separator).
  void DefineMenuContexto(const QList<QAction*>& acoes);

  void AtivaActions(bool ativa) override;

  // The status panel that shows the current row's position among the rows the filter shows
  // ("1 de 1"), kept up to date as the row, the data or the filter change.
  void MostraPosicaoNoPainel(int painel);

  // The grid has the focus when the window opens.
  QWidget* PrimeiroCampo() const override;

 private:
  void DadosMudaram();

  TGrade* FGrade;
  TNavegador* FNavegador;
  QMenu* FMenu;
  QPointer<TModeloDadosMemoria> FModelo;
  TDadosMemoria* FDados = nullptr;
  QList<QPointer<QAction>> FComandosLinha;
  QList<QMetaObject::Connection> FLigacoes;
  std::function<void()> FAoMudarDados;
  int FPainelPosicao = -1;

 protected:
  TJanelaBaseLista(TTipoJanela tipo, QWidget* pai);
  // Once the window has agreed to close the grid lets go of the data; then FormClose runs, where a
  // list frees the controllers it holds only while it is open.
  void closeEvent(QCloseEvent* evento) override;
  virtual void FormClose() {}
};
