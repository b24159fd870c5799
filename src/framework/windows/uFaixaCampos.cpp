/*
 * Lays labelled fields out left to right in one horizontal layout; each field is a read-only line
 * edit that takes no focus.
 */
#include "uFaixaCampos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TFaixaCampos::TFaixaCampos(QWidget* pai) : QWidget(pai) { new QHBoxLayout(this); }

QLineEdit* TFaixaCampos::Campo(const QString& rotulo, int largura) {
  auto* editor = new QLineEdit(this);
  editor->setReadOnly(true);
  editor->setFocusPolicy(Qt::NoFocus);
  if (largura) editor->setFixedWidth(largura);
  // This is the layout created in the constructor.
  auto* linha = static_cast<QHBoxLayout*>(layout());
  linha->addWidget(new QLabel(rotulo, this));
  // A width of 0 gives the field stretch 1.
  linha->addWidget(editor, largura ? 0 : 1);
  return editor;
}
