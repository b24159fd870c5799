#include "uTbPrIteList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include "uColunas.h"
#include "uColunasGrade.h"
#include "uControllers.h"
#include "uGrade.h"
#include "uItensTabela.h"
#include "uJanelas.h"
#include "uMensagensTalmo.h"
#include "uNavegador.h"
#include "uTbPrIteDetalhe.h"

TfrmTbPrIteList::TfrmTbPrIteList(QWidget* pai) : TJanelaBaseLista(pai) {
  setObjectName(QStringLiteral("frmTbPrIteList"));
  setWindowTitle(QStringLiteral("Itens Tabela"));
  resize(855, 401);

  actDetalhe = CriaComando(TComando::Detalhe);
  actAtualizar = CriaComando(TComando::Atualizar);
  actExcluir = CriaComando(TComando::Excluir);
  actFechar = CriaComando(TComando::Fechar);
  AdicionaNaBarra({actDetalhe, actAtualizar, actExcluir, nullptr, actFechar});
  AoExecutar(actDetalhe, [this] { actDetalheExecute(); });
  AoExecutar(actAtualizar, [this] { actAtualizarExecute(); });
  AoExecutar(actExcluir, [this] { actExcluirExecute(); });
  AdicionaMenuOpcoes({actDetalhe, actAtualizar, actExcluir, nullptr, actFechar});
  DefineMenuContexto({actDetalhe, actAtualizar, nullptr, actExcluir});
  DefineComandosDeLinha({actExcluir});
  MostraPosicaoNoPainel(0);

  auto* conteudo = new QWidget;
  auto* vertical = new QVBoxLayout(conteudo);
  vertical->addWidget(MontaCabecalho());
  vertical->addWidget(Grade(), 1);
  vertical->addWidget(Navegador());
  DefineConteudo(conteudo);
}

TfrmTbPrIteList::~TfrmTbPrIteList() {
  LigaDados(nullptr);
  LiberaController(ControllerTBPRITE);
}

QWidget* TfrmTbPrIteList::MontaCabecalho() {
  auto* cabecalho = new QWidget;
  auto* linha = new QHBoxLayout(cabecalho);
  auto campo = [&](const QString& rotulo, int largura) {
    auto* editor = new QLineEdit;
    editor->setReadOnly(true);
    editor->setFocusPolicy(Qt::NoFocus);
    if (largura) editor->setFixedWidth(largura);
    linha->addWidget(new QLabel(rotulo));
    linha->addWidget(editor, largura ? 0 : 1);
    return editor;
  };
  edCodigo = campo(QStringLiteral("Código"), 60);
  edDescricao = campo(QStringLiteral("Descrição"), 0);
  edAtivo = campo(QStringLiteral("Ativo"), 30);
  return cabecalho;
}

void TfrmTbPrIteList::MostraCabecalho() {
  TDadosMemoria& tabelas = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  edCodigo->setText(tabelas.CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Campo()).ComoTexto());
  edDescricao->setText(tabelas.CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Campo()).ComoTexto());
  edAtivo->setText(tabelas.CampoPorNome(Col::TBPRCAB::Ativa.Campo()).ComoTexto());
}

TDaoBDE& TfrmTbPrIteList::DaoItens() const { return *ControllerTBPRITE->daoTBPRITE; }

void TfrmTbPrIteList::FormActivate() {
  FCodigo_da_Tabela =
      ControllerTBPRCAB->daoTBPRCAB->cdsTabela->CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Campo()).ComoTexto();
  MostraCabecalho();
  CarregaComEspera(10, [this] {
    LiberaController(ControllerTBPRITE);
    TItensTabela::AdicionaCamposMemoria(*CriaController(ControllerTBPRITE)->daoTBPRITE);
    DefinePosicaoEspera(10);
    Recarrega(false);
  });
}

void TfrmTbPrIteList::actAtualizarExecute() {
  CarregaComEspera(20, [this] { Recarrega(true); });
}

void TfrmTbPrIteList::Recarrega(bool pedidoDoUsuario) {
  LigaDados(nullptr);
  TItensTabela::BuscaItens(DaoItens(), FCodigo_da_Tabela);
  LigaDados(DaoItens().cdsTabela.get());
  ConfiguraColunasGrade(*Grade(), *DaoItens().cdsTabela,
                        {{Col::TBPRITE::Codigo_do_Item.Propriedade, "Código", 70},
                         {Col::TBPRITE::Tipo_do_Item.Propriedade, "Tipo", 26},
                         {Col::TBPRITE::Descricao_do_Item.Propriedade, "Descrição", 200},
                         {Col::ITENS::Descricao_Complementar.Propriedade, "Descrição Complementar", 400},
                         {Col::ITENS::Descricao_da_Familia.Propriedade, "Família"},
                         {Col::ITENS::Codigo_Fornecedor.Propriedade, "Fornecedor"},
                         {Col::ITENS::Descricao_do_Grupo.Propriedade, "Grupo"},
                         {Col::ITENS::Descricao_da_Marca.Propriedade, "Marca"},
                         {Col::TBPRITE::Unidade_Fiscal.Propriedade, "UF", 25},
                         {Col::TBPRITE::Preco_Unitario.Propriedade, "Vr Unitário", 75},
                         {Col::TBPRITE::Em_Promocao.Propriedade, "P", 20},
                         {Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade, "Data Reajuste", 80},
                         {Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade, "% Reajuste", 80},
                         {Col::ITENS::Referencia.Propriedade, "Referencia"}});
  FormataColunasGrade(*Grade(), *DaoItens().cdsTabela,
                      {{Col::TBPRITE::Preco_Unitario.Propriedade, " ,0.000;- ,0.000"}, {Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade, " ,0.00;- ,0.00"}});
  DefinePosicaoEspera(20);
  TProgressoJanela progresso(*this);
  TItensTabela::ComplementaItens(DaoItens(), *ControllerITENS->daoITENS->cdsTabela, &progresso);
  Grade()->ReajustaLarguras();  // the brand, family and group columns are filled only now
  if (pedidoDoUsuario) {
    // After the lookup: the lookup above used the stock items as they were.
    TItensTabela::RecarregaEstoque(*ControllerITENS->daoITENS);
    DefinePosicaoEspera(20);
  }
}

void TfrmTbPrIteList::actDetalheExecute() {
  TfrmTbPrIteDetalhe* detalhe = nullptr;
  AbreModal(detalhe);
}

void TfrmTbPrIteList::actExcluirExecute() {
  TDadosMemoria* dados = Dados();
  if (!dados || dados->Vazio()) return;
  if (!TMensagens::MSG_Conf_Geral(TItensTabela::PerguntaExclusao(*dados), 0)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct TRestauraCursor {
    ~TRestauraCursor() { QApplication::restoreOverrideCursor(); }
  } restaura;
  TItensTabela::ExcluiItemAtual(DaoItens());
}

void TfrmTbPrIteList::closeEvent(QCloseEvent* evento) {
  TJanelaBaseLista::closeEvent(evento);
  if (!evento->isAccepted()) return;
  // FormClose: the items controller lives only while the list is open.
  LigaDados(nullptr);
  LiberaController(ControllerTBPRITE);
}
