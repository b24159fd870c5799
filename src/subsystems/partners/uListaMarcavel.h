#pragma once
#include <QPushButton>
#include <QStringList>
#include <vector>

class QListWidget;

// A drop-down check list: a button that names the checked entries ("Selecione aqui..." while
// none is) and drops down the entries with their check boxes. From the keyboard: Space, Alt+Down
// or F4 drops the list down, Space checks or unchecks the entry under the cursor, Enter or Esc
// takes the list up again and gives the focus back to the button.
class TListaMarcavel : public QPushButton {
  Q_OBJECT
 public:
  explicit TListaMarcavel(const QStringList& entradas, QWidget* pai = nullptr);

  static inline const QString TextoNenhuma = QStringLiteral("Selecione aqui...");

  int Quantidade() const;
  bool Marcada(int entrada) const;
  std::vector<bool> Marcadas() const;
  bool Aberta() const;
  QListWidget* Lista() const { return FLista; }

  void Abre();
  void Fecha();

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void MostraMarcadas();

  QListWidget* FLista;
};
