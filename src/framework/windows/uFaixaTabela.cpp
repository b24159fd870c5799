#include "uFaixaTabela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "uCampo.h"
#include "uColunas.h"
#include "uDadosMemoria.h"

TFaixaTabela::TFaixaTabela(QWidget* pai) : QWidget(pai) {
  setObjectName(QStringLiteral("faixaTabela"));
  new QHBoxLayout(this);
  FCodigo = Campo(QStringLiteral("Código"), 60);
  FDescricao = Campo(QStringLiteral("Descrição"), 0);
  FAtiva = Campo(QStringLiteral("Ativo"), 30);
}

QLineEdit* TFaixaTabela::Campo(const QString& rotulo, int largura) {
  auto* editor = new QLineEdit(this);
  editor->setReadOnly(true);
  editor->setFocusPolicy(Qt::NoFocus);
  if (largura) editor->setFixedWidth(largura);
  layout()->addWidget(new QLabel(rotulo, this));
  static_cast<QHBoxLayout*>(layout())->addWidget(editor, largura ? 0 : 1);
  return editor;
}

void TFaixaTabela::Mostra(const TDadosMemoria& tabelas) {
  FCodigo->setText(tabelas.CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Campo()).ComoTexto());
  FDescricao->setText(tabelas.CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Campo()).ComoTexto());
  FAtiva->setText(tabelas.CampoPorNome(Col::TBPRCAB::Ativa.Campo()).ComoTexto());
}
