#pragma once
#include <QWidget>

#include "uFiltroLinhas.h"

class QLineEdit;
class QToolButton;
class QTimer;
class QActionGroup;

// One cell of the filter row: a small operator drop-down and the text the user
// types. Typing reports after a short pause; choosing an operator reports at once.
class TCelulaFiltro : public QWidget {
  Q_OBJECT
 public:
  static constexpr int EsperaMs = 250;

  explicit TCelulaFiltro(QWidget* pai = nullptr);

  TOperadorFiltro Operador() const { return FOperador; }
  QString Texto() const;
  // Sets both without reporting (the owner already knows).
  void DefineFiltro(TOperadorFiltro operador, const QString& texto);
  QLineEdit* Editor() const { return FEditor; }
  QToolButton* BotaoOperador() const { return FBotao; }
  void AtualizaTextos();

 signals:
  void Alterado();
  // Tab (true) or Backtab (false) was pressed in the editor.
  void Caminhar(bool avancar);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void EscolheOperador(TOperadorFiltro operador);
  void MostraOperador();

  QToolButton* FBotao;
  QLineEdit* FEditor;
  QTimer* FEspera;
  QActionGroup* FGrupo;
  TOperadorFiltro FOperador = TOperadorFiltro::Contem;
};
