/*
 * Paints a step chart of prices. DefinePontos stores the points and asks for a repaint. paintEvent
 * maps dates to x from the first point's date up to today, and prices to y from the lowest to the
 * highest. It then draws the axes and their labels, a staircase path through the prices, and a dot
 * on each point.
 */
#include "uGraficoPreco.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "uFormatoNumero.h"

namespace {

QString Preco(TMoeda valor) {
  // A single static pattern shared by every chart: thousands groups, at least two decimals and at
  // most four.
  static const TFormatoNumero formato(u",0.00##");
  return formato.Formata(valor);
}

}  // namespace

TGraficoPreco::TGraficoPreco(QWidget* pai) : QWidget(pai) {
  setObjectName(QStringLiteral("grfPreco"));
  setMinimumHeight(120);
}

void TGraficoPreco::DefinePontos(std::vector<TPonto> pontos) {
  FPontos = std::move(pontos);
  update();
}

void TGraficoPreco::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), palette().base());
  if (FPontos.empty()) {
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Sem mudanças de preço guardadas."));
    return;
  }
  const auto [menor, maior] = std::minmax_element(
      FPontos.begin(), FPontos.end(), [](const TPonto& a, const TPonto& b) { return a.second < b.second; });
  const QFontMetrics fm(font());
  // The left margin is wide enough for the wider of the two price labels, plus 10 px.
  const int margemEsquerda =
      std::max(fm.horizontalAdvance(Preco(maior->second)), fm.horizontalAdvance(Preco(menor->second))) + 10;
  // The bottom of the plot area leaves room for the row of dates.
  const QRect area = rect().adjusted(margemEsquerda, 8, -10, -(fm.height() + 8));
  // Assumes the points are in date order, as DefinePontos expects; the first point's date is the
  // left edge.
  const double inicio = FPontos.front().first.Dias();
  // the last price holds until today
  const double fim = std::max(TDataHora::Agora().Dias(), FPontos.back().first.Dias() + 1);
  const double baixo = menor->second.ParaDouble(), alto = maior->second.ParaDouble();
  // When every price is equal, faixa is only a placeholder, because y then places each price
  // halfway up the area.
  const double faixa = alto > baixo ? alto - baixo : 1;
  const auto x = [&](double dias) { return area.left() + (dias - inicio) / (fim - inicio) * area.width(); };
  const auto y = [&](TMoeda preco) {
    return area.bottom() - (alto > baixo ? (preco.ParaDouble() - baixo) / faixa : 0.5) * area.height();
  };

  p.setPen(palette().color(QPalette::Mid));
  p.drawLine(area.bottomLeft(), area.bottomRight());
  p.drawLine(area.bottomLeft(), area.topLeft());
  p.setPen(palette().color(QPalette::Text));
  // The highest price's label is centred on its own height at the left edge.
  p.drawText(QRect(0, static_cast<int>(y(maior->second)) - fm.height() / 2, margemEsquerda - 4, fm.height()),
             Qt::AlignRight | Qt::AlignVCenter, Preco(maior->second));
  // The lowest label is drawn only when it differs from the highest, since two equal labels would
  // overlap.
  if (alto > baixo)
    p.drawText(
        QRect(0, static_cast<int>(y(menor->second)) - fm.height() / 2, margemEsquerda - 4, fm.height()),
        Qt::AlignRight | Qt::AlignVCenter, Preco(menor->second));
  const QString primeiro = FPontos.front().first.ParaQDate().toString(QStringLiteral("dd/MM/yyyy"));
  p.drawText(QRect(area.left(), area.bottom() + 4, area.width(), fm.height()), Qt::AlignLeft, primeiro);
  // The right-hand date is today rather than the last point, matching the line's extension up to
  // fim.
  p.drawText(QRect(area.left(), area.bottom() + 4, area.width(), fm.height()), Qt::AlignRight,
             TDataHora::Agora().ParaQDate().toString(QStringLiteral("dd/MM/yyyy")));

  // Each later point adds a horizontal run at the previous price to its own date, then a vertical
  // step to its price. With 10 on day 0 and 12 on day 5, the path runs (x0,y10) to (x5,y10) to
  // (x5,y12), and then flat to x(fim).
  QPainterPath caminho(QPointF(x(inicio), y(FPontos.front().second)));
  for (std::size_t i = 1; i < FPontos.size(); ++i) {
    const double d = x(FPontos[i].first.Dias());
    caminho.lineTo(d, y(FPontos[i - 1].second));
    caminho.lineTo(d, y(FPontos[i].second));
  }
  caminho.lineTo(x(fim), y(FPontos.back().second));
  p.setPen(QPen(palette().color(QPalette::Highlight), 2));
  p.drawPath(caminho);
  p.setBrush(palette().color(QPalette::Highlight));
  for (const TPonto& ponto : FPontos) p.drawEllipse(QPointF(x(ponto.first.Dias()), y(ponto.second)), 3, 3);
}
