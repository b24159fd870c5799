#include "uFaixaParceiro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TFaixaParceiro::TFaixaParceiro(QWidget* pai) : QWidget(pai) {
  setObjectName(QStringLiteral("faixaParceiro"));
  new QHBoxLayout(this);
  FTabela = Campo(QStringLiteral("Tabela"), 60);
  FCodigo = Campo(QStringLiteral("Código"), 70);
  FNome = Campo(QStringLiteral("Razão Social"), 0);
}

QLineEdit* TFaixaParceiro::Campo(const QString& rotulo, int largura) {
  auto* editor = new QLineEdit(this);
  editor->setReadOnly(true);
  editor->setFocusPolicy(Qt::NoFocus);
  if (largura) editor->setFixedWidth(largura);
  layout()->addWidget(new QLabel(rotulo, this));
  static_cast<QHBoxLayout*>(layout())->addWidget(editor, largura ? 0 : 1);
  return editor;
}

void TFaixaParceiro::Mostra(const QString& tabela, const QString& codigo, const QString& nome) {
  FTabela->setText(tabela);
  FCodigo->setText(codigo);
  FNome->setText(nome);
}
