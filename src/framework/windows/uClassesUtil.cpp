/*
 * TValida owns a TMarcasCampos created as its child, which draws the error signs. Controller marks
 * a control unconditionally. Campo tests a field with Vazio and either marks the control or clears
 * its mark. Marking also focuses the control when it can take the focus.
 */
#include "uClassesUtil.h"

#include <QLineEdit>
#include <QWidget>

#include "uCampo.h"
#include "uMarcasCampos.h"

TValida::TValida(QObject* pai) : QObject(pai), FMarcas(new TMarcasCampos(this)) {}

TValida::~TValida() = default;  // the marks go with FMarcas

bool TValida::AlgumaMarca() const { return FMarcas->AlgumaMarca(); }

void TValida::Marca(QWidget* controle, const QString& mensagem) {
  if (!controle) return;
  FMarcas->Marca(controle, mensagem);
  // A disabled, hidden or unfocusable control keeps its mark but does not take the focus.
  if (!controle->isEnabled() || !controle->isVisible() || controle->focusPolicy() == Qt::NoFocus) return;
  controle->setFocus(Qt::OtherFocusReason);
  // The wrong value selected: what the person types next replaces it.
  if (auto* editor = qobject_cast<QLineEdit*>(controle)) editor->selectAll();
}

void TValida::Controller(QWidget* Controle, const QString& Mensagem) { Marca(Controle, Mensagem); }

bool TValida::Vazio(const TCampo& campo) {
  switch (campo.Tipo()) {
    case TTipoCampo::Texto:
    case TTipoCampo::Real:
      return campo.Nulo() || campo.ComoTexto().isEmpty();
    case TTipoCampo::Inteiro:
      // A code of 0, or a negative one, counts as not filled.
      return campo.ComoInteiro() <= 0;
    case TTipoCampo::Data:
      return campo.ComoDataHora().Vazia();
    case TTipoCampo::Logico:
      return false;
  }
  return false;
}

bool TValida::Campo(QWidget* Controle, const TCampo& Campo, const QString& Mensagem) {
  if (Vazio(Campo)) {
    Marca(Controle, Mensagem);
    return false;
  }
  if (Controle) FMarcas->Desmarca(Controle);
  return true;
}
