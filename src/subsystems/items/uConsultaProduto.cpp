#include "uConsultaProduto.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "uColunasGrade.h"
#include "uDadosMemoria.h"
#include "uGrade.h"

TfrmConsultaProduto::TfrmConsultaProduto(QWidget* pai) : TJanelaBasePesquisa(pai) {
  setObjectName(QStringLiteral("frmConsultaProduto"));
  setWindowTitle(QStringLiteral("Consulta de Produtos"));
  resize(753, 441);

  auto* conteudo = new QWidget;
  auto* vertical = new QVBoxLayout(conteudo);
  vertical->addWidget(Grade(), 1);
  auto* linha = new QFrame;
  linha->setFrameShape(QFrame::HLine);
  vertical->addWidget(linha);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  btnOk = new QPushButton(QStringLiteral("&Ok"));
  btnOk->setToolTip(QStringLiteral("Confirmar"));
  btnCancelar = new QPushButton(QStringLiteral("&Cancelar"));
  btnCancelar->setToolTip(QStringLiteral("Cancelar"));
  for (QPushButton* b : {btnOk, btnCancelar}) {
    b->setFixedSize(75, 25);
    botoes->addWidget(b);
  }
  vertical->addLayout(botoes);
  DefineConteudo(conteudo);
  connect(btnOk, &QPushButton::clicked, this, [this] { Ok(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
}

void TfrmConsultaProduto::MostraItens(TDadosMemoria* itensEstoque) {
  if (itensEstoque && !itensEstoque->Vazio()) itensEstoque->Primeiro();
  LigaDados(itensEstoque);
  if (!itensEstoque) return;
  ConfiguraColunasGrade(*Grade(), *itensEstoque,
                        {{"Codigo_do_Item", "Código do Item", 80},
                         {"Descricao_do_Item", "Descrição do Item", 250},
                         {"Unidade_Fiscal", "UF", 35},
                         {"Unidade_Interna", "UI", 35},
                         {"Fator_de_Conversao", "Ft de Conversão", 100},
                         {"Tipo_do_Item", "T", 25},
                         {"Codigo_da_Familia", "Família", 50},
                         {"Codigo_do_Grupo", "Grupo", 50},
                         {"Codigo_da_Marca", "Marca", 50},
                         {"Codigo_da_Cor_Tecido", "Cor", 50}});
  FormataColunasGrade(*Grade(), *itensEstoque, {{"Fator_de_Conversao", ",0.00000;(,0.00000)"}});
}

bool TfrmConsultaProduto::Confirma() {
  TDadosMemoria* dados = Dados();
  const int linha = Grade()->LinhaAtual();
  if (!dados || linha < 0) return false;
  // The grid's current row: the one the user sees picked, also after filtering.
  FCodigo_do_Item = dados->CampoPorNome(QStringLiteral("Codigo_do_Item")).TextoNa(dados->LinhaFisica(linha));
  return true;
}
