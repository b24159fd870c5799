#pragma once
#include <QWidget>
#include <utility>
#include <vector>

#include "uDataHora.h"
#include "uMoeda.h"

// A small chart of a price over time: each price holds from its date to the next one's (steps), the
// lowest and highest prices and the first and last dates written beside the axes in Brazilian form.
class TGraficoPreco : public QWidget {
  Q_OBJECT
 public:
  using TPonto = std::pair<TDataHora, TMoeda>;
  explicit TGraficoPreco(QWidget* pai = nullptr);

  void DefinePontos(std::vector<TPonto> pontos);  // in date order
  const std::vector<TPonto>& Pontos() const { return FPontos; }
  QSize sizeHint() const override { return {460, 160}; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  std::vector<TPonto> FPontos;
};
