#pragma once
#include "uFaixaCampos.h"

class QLineEdit;
class TDadosMemoria;

// The strip above a window over one price table: the table's code, description and active flag,
// read-only and out of the tab order (they tell where the user is, they are not worked on).
class TFaixaTabela : public TFaixaCampos {
  Q_OBJECT
 public:
  explicit TFaixaTabela(QWidget* pai = nullptr);

  // The current row of the price-table list.
  void Mostra(const TDadosMemoria& tabelas);

  QLineEdit* Codigo() const { return FCodigo; }
  QLineEdit* Descricao() const { return FDescricao; }
  QLineEdit* Ativa() const { return FAtiva; }

 private:
  QLineEdit* FCodigo;
  QLineEdit* FDescricao;
  QLineEdit* FAtiva;
};
