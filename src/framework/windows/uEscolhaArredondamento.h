#pragma once
#include <QWidget>

#include "uArredondamento.h"

class QComboBox;
class TJanelaBaseOperacao;

// The "Arredondamento" choice of the adjustment dialogs: the policy ("Centavos (padrão)",
// "Múltiplo de", "Terminar em"), its step or ending, and its direction; the last two are off
// while the default is chosen. Three drop-downs in tab order, each changed by the arrow keys.
class TEscolhaArredondamento : public QWidget {
  Q_OBJECT
 public:
  explicit TEscolhaArredondamento(QWidget* pai = nullptr);

  // The "&Arredondamento" row of an adjustment dialog, below its fields and above its buttons;
  // Alt+A reaches it at once. A window that orders its fields itself puts it after them.
  static TEscolhaArredondamento* AcrescentaEm(TJanelaBaseOperacao& janela);

  TArredondamento Politica() const;
  void Mostra(const TArredondamento& politica);

  QComboBox* cbModo;
  QComboBox* cbValor;
  QComboBox* cbSentido;

 private:
  void ModoMudou();
};
