/*
 * Helpers shared by the widget tests. PreencheModelo fills a plain item model with five fixed
 * products in five columns, and Aguarda spins the event loop until a condition holds or a time
 * limit passes.
 */
#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <functional>

// A small price list in a plain item model: code, description, brand, family, price.
inline void PreencheModelo(QStandardItemModel& m) {
  struct Linha {
    const char* codigo;
    const char* descricao;
    const char* marca;
    const char* familia;
    double preco;
  };
  const Linha linhas[] = {
      {"0000000001", "Parafuso sextavado", "ACME", "FIXACAO", 1.5},
      {"0000000002", "Porca borboleta", "ACME", "FIXACAO", 0.75},
      {"0000000003", "Martelo unha", "BRAVA", "FERRAMENTA", 32.9},
      {"0000000004", "Chave philips", "ACME", "FERRAMENTA", 12.0},
      {"0000000005", "Arruela lisa", "BRAVA", "FIXACAO", 0.1},
  };
  // clear() also drops the headers, so the labels are set again after it and a refilled model
  // starts from scratch.
  m.clear();
  m.setHorizontalHeaderLabels({"Código", "Descrição", "Marca", "Família", "Preço"});
  for (const auto& l : linhas) {
    QList<QStandardItem*> itens{new QStandardItem(l.codigo),
                                new QStandardItem(QString::fromUtf8(l.descricao)), new QStandardItem(l.marca),
                                new QStandardItem(l.familia), new QStandardItem()};
    // The price is stored as a double in DisplayRole, so the view receives a number, not text.
    itens.back()->setData(l.preco, Qt::DisplayRole);
    m.appendRow(itens);
  }
}

// Processes events until the condition holds (or a generous limit passes).
inline bool Aguarda(const std::function<bool()>& condicao, int limiteMs = 5000) {
  QElapsedTimer t;
  t.start();
  // The condition is checked before each pass. Every processEvents call is capped at 20 ms, and
  // false is returned once more than limiteMs has elapsed.
  while (!condicao()) {
    if (t.elapsed() > limiteMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}
