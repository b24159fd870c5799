#pragma once
#include <QDialog>
#include <vector>

#include "uConsultaJornal.h"

class QTableWidget;
class TGraficoPreco;

// "Histórico de preços" of one item (Ctrl+Shift+H in an item's detail): every change of its price the
// journal holds, oldest first (date, price before, price after, rate, the run or edit that made it),
// and the price over time in a small chart. Esc closes.
class TJanelaHistoricoPreco : public QDialog {
  Q_OBJECT
 public:
  TJanelaHistoricoPreco(const QString& tabela, const QString& item, TTabelas tabelaItens,
                        const QString& parceiro, QWidget* pai = nullptr);

  const std::vector<TMudancaPreco>& Mudancas() const { return FMudancas; }

 private:
  void Mostra();

  std::vector<TMudancaPreco> FMudancas;
  QTableWidget* FTabela = nullptr;
  TGraficoPreco* FGrafico = nullptr;
};
