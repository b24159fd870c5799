/*
 * Builds the strip's three labelled fields, the name's given width being 0. Mostra fills them with
 * the table, the partner's code and its name.
 */
#include "uFaixaParceiro.h"

#include <QLineEdit>

TFaixaParceiro::TFaixaParceiro(QWidget* pai) : TFaixaCampos(pai) {
  setObjectName(QStringLiteral("faixaParceiro"));
  FTabela = Campo(QStringLiteral("Tabela"), 60);
  FCodigo = Campo(QStringLiteral("Código"), 70);
  FNome = Campo(QStringLiteral("Razão Social"), 0);
}

void TFaixaParceiro::Mostra(const QString& tabela, const QString& codigo, const QString& nome) {
  FTabela->setText(tabela);
  FCodigo->setText(codigo);
  FNome->setText(nome);
}
