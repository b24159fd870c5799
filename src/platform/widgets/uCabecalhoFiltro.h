#pragma once
#include <QHeaderView>
#include <QList>

#include "uFiltroLinhas.h"

class TCelulaFiltro;

// Column header with the filter row under the labels: one cell per column that
// follows its section through resizing and horizontal scrolling.
class TCabecalhoFiltro : public QHeaderView {
  Q_OBJECT
 public:
  explicit TCabecalhoFiltro(QWidget* pai = nullptr);

  void setModel(QAbstractItemModel* modelo) override;
  QSize sizeHint() const override;

  int QuantidadeCelulas() const;
  TCelulaFiltro* Celula(int coluna) const;
  // Shows the condition in the cell without reporting it.
  void MostraFiltro(int coluna, TOperadorFiltro operador, const QString& texto);
  void LimpaCelulas();
  // Puts the keyboard focus in the filter cell of the column (or the first visible one).
  void FocaFiltro(int coluna);
  // Places the cells under their sections (also after columns were hidden or shown).
  void AjustaPosicoes();

 signals:
  void FiltroAlterado(int coluna, TOperadorFiltro operador, const QString& texto);

 protected:
  void updateGeometries() override;

 private:
  void GeraCelulas();
  void Caminha(int coluna, bool avancar);
  int AlturaCelula() const;

  QList<TCelulaFiltro*> FCelulas;
};
