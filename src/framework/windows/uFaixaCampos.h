#pragma once
#include <QWidget>

class QLineEdit;

// A strip of labelled, read-only fields above a window's grid: they tell where the user is (which
// price table, whose list) and are not worked on, so they stay out of the tab order.
class TFaixaCampos : public QWidget {
  Q_OBJECT
 public:
  explicit TFaixaCampos(QWidget* pai = nullptr);

 protected:
  // A field after the ones before; width 0 takes the room that is left.
  QLineEdit* Campo(const QString& rotulo, int largura);
};
