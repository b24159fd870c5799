#include "uJanelaConsultaParceiro.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "uColunasGrade.h"
#include "uDadosMemoria.h"
#include "uGrade.h"
#include "uTipoParceiro.h"

TJanelaConsultaParceiro::TJanelaConsultaParceiro(const TTipoParceiro& tipo, QWidget* pai)
    : TJanelaBasePesquisa(pai), FTipo(tipo) {
  setWindowTitle(tipo.TituloConsulta);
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

void TJanelaConsultaParceiro::MostraCadastro(TDadosMemoria* cadastro) {
  if (cadastro && !cadastro->Vazio()) cadastro->Primeiro();
  LigaDados(cadastro);
  if (cadastro) ConfiguraColunasGrade(*Grade(), *cadastro, FTipo.ColunasConsulta);
}

bool TJanelaConsultaParceiro::Confirma() {
  TDadosMemoria* dados = Dados();
  const int linha = Grade()->LinhaAtual();
  if (!dados || linha < 0) return false;
  // The grid's current row: the one the user sees picked, also after filtering.
  FCodigo = dados->CampoPorNome(FTipo.CampoCodigo).TextoNa(dados->LinhaFisica(linha));
  return true;
}
