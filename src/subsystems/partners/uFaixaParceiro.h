#pragma once
#include "uFaixaCampos.h"

class QLineEdit;

// The strip above a partner's items: the price table, the partner's code and name, read-only and
// out of the tab order (they tell whose items these are, they are not worked on).
class TFaixaParceiro : public TFaixaCampos {
  Q_OBJECT
 public:
  explicit TFaixaParceiro(QWidget* pai = nullptr);

  void Mostra(const QString& tabela, const QString& codigo, const QString& nome);

  QLineEdit* Tabela() const { return FTabela; }
  QLineEdit* Codigo() const { return FCodigo; }
  QLineEdit* Nome() const { return FNome; }

 private:
  QLineEdit* FTabela;
  QLineEdit* FCodigo;
  QLineEdit* FNome;
};
