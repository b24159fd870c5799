/*
 * Builds a modal dialog that lists the journal's price changes for one item and plots them as a
 * chart. The constructor lays out a title, a five-column read-only table, the chart and a close
 * button, then asks TConsultaJornal::HistoricoPreco for the changes, which are kept in FMudancas.
 * A database error is logged and appended to the title, leaving FMudancas empty. Mostra then fills
 * one table row per change, in the vector's order, and builds the chart's points from the same
 * vector.
 */
#include "uJanelaHistoricoPreco.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "uEBancoDados.h"
#include "uFormatoNumero.h"
#include "uGraficoPreco.h"

namespace {

// A price the change does not have (an empty optional) shows as a dash rather than as a number.
QString Preco(const std::optional<TMoeda>& preco) {
  static const TFormatoNumero formato(u",0.00##");
  return preco ? formato.Formata(*preco) : QStringLiteral("—");
}

}  // namespace

TJanelaHistoricoPreco::TJanelaHistoricoPreco(const QString& tabela, const QString& item, TTabelas tabelaItens,
                                             const QString& parceiro, QWidget* pai)
    : QDialog(pai) {
  setObjectName(QStringLiteral("frmHistoricoPreco"));
  setWindowTitle(QStringLiteral("Histórico de preços"));
  resize(640, 460);
  auto* camadas = new QVBoxLayout(this);
  auto* titulo =
      new QLabel(parceiro.isEmpty() ? QStringLiteral("Item %1 da tabela %2").arg(item, tabela)
                                    : QStringLiteral("Item %1 da tabela %2, %3").arg(item, tabela, parceiro),
                 this);
  titulo->setObjectName(QStringLiteral("lblItem"));
  camadas->addWidget(titulo);
  FTabela = new QTableWidget(0, 5, this);
  FTabela->setObjectName(QStringLiteral("grdPrecos"));
  FTabela->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Preço anterior"),
                                      QStringLiteral("Preço novo"), QStringLiteral("% Reajuste"),
                                      QStringLiteral("Execução")});
  FTabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FTabela->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTabela->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
  FTabela->verticalHeader()->hide();
  FTabela->setWordWrap(false);
  camadas->addWidget(FTabela, 1);
  FGrafico = new TGraficoPreco(this);
  camadas->addWidget(FGrafico, 1);
  auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
  fechar->setObjectName(QStringLiteral("btnFechar"));
  connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
  camadas->addWidget(fechar, 0, Qt::AlignRight);

  // When the read throws, FMudancas stays empty, so Mostra still runs and the dialog opens with an
  // empty table and chart and the error in its title.
  try {
    FMudancas = TConsultaJornal::HistoricoPreco(tabela, item, tabelaItens, parceiro);
  } catch (const EBancoDados& e) {
    EBancoDados::RegistraDetalhe(e, QStringLiteral("Histórico de preços"));
    titulo->setText(titulo->text() + QStringLiteral(" — o histórico não pôde ser lido: ") + e.Mensagem());
  }
  Mostra();
  FTabela->setFocus();
}

void TJanelaHistoricoPreco::Mostra() {
  static const TFormatoNumero taxa(u",0.00;-,0.00");
  // One row per change; the cells are created below, so an empty history leaves a table with
  // headings only.
  FTabela->setRowCount(static_cast<int>(FMudancas.size()));
  std::vector<TGraficoPreco::TPonto> pontos;
  for (int i = 0; i < static_cast<int>(FMudancas.size()); ++i) {
    const TMudancaPreco& m = FMudancas[static_cast<std::size_t>(i)];
    const QStringList textos{m.DataHora.ParaTextoBr(), Preco(m.Antes), Preco(m.Depois), taxa.Formata(m.Taxa),
                             QStringLiteral("%1 — %2").arg(m.Execucao).arg(m.Descricao)};
    for (int c = 0; c < textos.size(); ++c) {
      auto* celula = new QTableWidgetItem(textos[c]);
      // Columns 1 to 3 hold the two prices and the rate, aligned right as numbers.
      if (c >= 1 && c <= 3) celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      FTabela->setItem(i, c, celula);
    }
    // the price before the first change, from a day before it, so that the chart shows the change
    if (i == 0 && m.Antes) pontos.emplace_back(TDataHora(m.DataHora.Dias() - 1), *m.Antes);
    // Each known new price is a point at the change's own date; a first change on day 100 from 10
    // to 12 gives the points (99, 10) and (100, 12).
    if (m.Depois) pontos.emplace_back(m.DataHora, *m.Depois);
  }
  FTabela->resizeColumnsToContents();
  // The points are moved into the chart, which receives them in the same order as the table's
  // rows.
  FGrafico->DefinePontos(std::move(pontos));
}
