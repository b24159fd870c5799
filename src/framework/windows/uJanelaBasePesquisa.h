#pragma once
#include <QPointer>
#include <span>

#include "uColunasGrade.h"
#include "uJanelaBase.h"

class QPushButton;
class TDadosMemoria;
class TGrade;
#include "uModeloDadosMemoria.h"
class TNavegador;

// Lookup windows: a grid over the opener's dataset; Enter and a double click on a row are Ok
// (the window's Confirma runs, then it closes with Ok), Esc is Cancelar. The first status panel
// shows the position of the current row ("3 de 120").
class TJanelaBasePesquisa : public TJanelaBase {
  Q_OBJECT
 public:
  explicit TJanelaBasePesquisa(QWidget* pai = nullptr);
  ~TJanelaBasePesquisa() override;

  TGrade* Grade() const { return FGrade; }
  TNavegador* Navegador() const { return FNavegador; }
  TModeloDadosMemoria* ModeloGrade() const { return FModelo; }
  void LigaDados(TDadosMemoria* dados);
  TDadosMemoria* Dados() const { return FDados; }
  // Shows the opener's data positioned on its first row, with these columns; an Ok then takes
  // `campoEscolhido` of the grid's current row (Escolhido). False when there are no data.
  bool MostraNaGrade(TDadosMemoria* dados, std::span<const TColunaGrade> colunas,
                     const QString& campoEscolhido);
  // What the last Ok took: the chosen field of the row the user saw picked (also after filtering).
  const QString& Escolhido() const { return FEscolhido; }

  // Ok: Confirma() takes the current row; when it returns true the window closes with Ok.
  void Ok();
  void Cancelar();

  // The grid has the focus when the window opens.
  QWidget* PrimeiroCampo() const override;

  // "&Ok" (hint "Confirmar") and "&Cancelar" (hint "Cancelar") at the bottom right, under a rule.
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancelar = nullptr;

 protected:
  // Default: true when there is a current row; it takes the chosen field when there is one.
  virtual bool Confirma();
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void AtualizaPosicao();
  // The grid area over the rule and the buttons.
  QWidget* MontaConteudo(QWidget* areaGrade);

  TGrade* FGrade;
  TNavegador* FNavegador;
  QPointer<TModeloDadosMemoria> FModelo;
  TDadosMemoria* FDados = nullptr;
  QString FCampoEscolhido;
  QString FEscolhido;
};
