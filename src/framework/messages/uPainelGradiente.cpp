/*
 * Paints FPassos vertical bands, band i spanning width*i/FPassos to width*(i+1)/FPassos in
 * CorNoPasso(i); either colour setter schedules a repaint.
 */
#include "uPainelGradiente.h"

#include <QPainter>
#include <cmath>

TPainelGradiente::TPainelGradiente(QWidget* pai) : QWidget(pai) {}

void TPainelGradiente::DefineCorInicial(QColor cor) {
  FCorInicial = cor;
  update();
}

void TPainelGradiente::DefineCorFinal(QColor cor) {
  FCorFinal = cor;
  update();
}

QColor TPainelGradiente::CorNoPasso(int passo) const {
  auto canal = [&](int inicio, int fim) {
    // Step 50 of 100 from 0 to 255 gives lrint(127.5) = 128; the last band, step 99, gives 252, so
    // the end colour itself is never painted.
    return int(std::lrint(double(passo) * (fim - inicio) / FPassos + inicio));
  };
  const QColor a = FCorInicial.toRgb(), b = FCorFinal.toRgb();
  return QColor(canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue()));
}

void TPainelGradiente::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int largura = width();
  for (int i = 0; i < FPassos; ++i) {
    const int x0 = largura * i / FPassos, x1 = largura * (i + 1) / FPassos;
    p.fillRect(x0, 0, x1 - x0, height(), CorNoPasso(i));
  }
}
