#pragma once
#include <QColor>
#include <QWidget>

// A panel filled with a horizontal colour gradient, drawn in a fixed number of bands
// from the start colour on the left to the end colour on the right.
class TPainelGradiente : public QWidget {
  Q_OBJECT
 public:
  explicit TPainelGradiente(QWidget* pai = nullptr);

  QColor CorInicial() const { return FCorInicial; }
  void DefineCorInicial(QColor cor);
  QColor CorFinal() const { return FCorFinal; }
  void DefineCorFinal(QColor cor);
  int Passos() const { return FPassos; }

  // round(s * (end - start) / steps + start) on each channel.
  QColor CorNoPasso(int passo) const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor FCorInicial = Qt::white;
  QColor FCorFinal = Qt::white;
  int FPassos = 100;
};
