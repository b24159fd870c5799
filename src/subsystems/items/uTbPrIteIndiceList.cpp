#include "uTbPrIteIndiceList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QShowEvent>
#include <QThread>
#include <QVBoxLayout>

#include "uColunas.h"
#include "uColunasGrade.h"
#include "uControllers.h"
#include "uGrade.h"
#include "uItensComIndice.h"
#include "uItensTabela.h"
#include "uJanelas.h"
#include "uMensagensTalmo.h"
#include "uTbIndPrDetalhe.h"
#include "uTbPrIteDetalhe.h"

namespace {

TDadosMemoria& Tabelas() { return *ControllerTBPRCAB->daoTBPRCAB->cdsTabela; }

}  // namespace

TfrmTbPrIteIndiceList::TfrmTbPrIteIndiceList(QWidget* pai) : TJanelaBaseLista(pai) {
  setObjectName("frmTbPrIteIndiceList");
  setWindowTitle(QStringLiteral("Itens Tabela"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  resize(938, 471);
  AbreNoCanto();  // designed at the top left of the screen, not centred

  actDetalhe = CriaComando(TComando::Detalhe);
  actAlterarIndice = CriaAcao("actAlterarIndice", QStringLiteral("Alterar Índice"),
                              QStringLiteral("Alterar Índice|Ctrl+I"), QKeySequence(Qt::CTRL | Qt::Key_I));
  actAlteraIndiceTodos = CriaAcao("actAlteraIndiceTodos", QStringLiteral("Aplicar Todos"),
                                  QStringLiteral("Aplicar Todos|F2"), QKeySequence(Qt::Key_F2));
  actAtualizar = CriaComando(TComando::Atualizar);
  actExcluir = CriaComando(TComando::Excluir);
  actFechar = CriaComando(TComando::Fechar);
  AdicionaNaBarra({actDetalhe, actAtualizar, actAlteraIndiceTodos, actExcluir, nullptr, actFechar});
  AdicionaMenuOpcoes({actDetalhe, actAtualizar, actAlteraIndiceTodos, actExcluir, nullptr, actFechar});
  DefineMenuContexto({actDetalhe, actAlterarIndice, actAtualizar, nullptr, actExcluir});
  IncluiNoInterruptor(actAlterarIndice);
  IncluiNoInterruptor(actAlteraIndiceTodos);
  DefineComandosDeLinha({actExcluir});
  AoExecutar(actDetalhe, [this] { actDetalheExecute(); });
  AoExecutar(actAlterarIndice, [this] { actAlterarIndiceExecute(); });
  AoExecutar(actAlteraIndiceTodos, [this] { actAlteraIndiceTodosExecute(); });
  AoExecutar(actAtualizar, [this] { actAtualizarExecute(); });
  AoExecutar(actExcluir, [this] { actExcluirExecute(); });
  AoExecutar(actFechar, [this] { close(); });
  AoMudarDados([this] { DadosMudaram(); });
  MostraPosicaoNoPainel(0);
  MontaCabecalho();
}

TfrmTbPrIteIndiceList::~TfrmTbPrIteIndiceList() {
  LigaDados(nullptr);
  FItens.reset();
  LiberaController(ControllerTBPRITE);
  LiberaController(ControllerTBINDPR);
}

void TfrmTbPrIteIndiceList::MontaCabecalho() {
  auto* cabecalho = new QWidget(this);
  auto* linha = new QHBoxLayout(cabecalho);
  auto campo = [&](const QString& rotulo, int largura) {
    auto* editor = new QLineEdit(cabecalho);
    editor->setReadOnly(true);
    if (largura) editor->setFixedWidth(largura);
    linha->addWidget(new QLabel(rotulo, cabecalho));
    linha->addWidget(editor, largura ? 0 : 1);
    return editor;
  };
  FCodigo = campo(QStringLiteral("Código"), 60);
  FDescricao = campo(QStringLiteral("Descrição"), 0);
  FAtivo = campo(QStringLiteral("Ativo"), 25);
  if (auto* camadas = qobject_cast<QVBoxLayout*>(Grade()->parentWidget()->layout()))
    camadas->insertWidget(0, cabecalho);
}

void TfrmTbPrIteIndiceList::MontaColunas() {
  TDadosMemoria& dados = *ControllerTBPRITE->daoTBPRITE->cdsTabela;
  ConfiguraColunasGrade(*Grade(), dados,
                        {{Col::TBPRITE::Codigo_do_Item.Propriedade, "Código", 70},
                         {Col::ITENS::Referencia.Propriedade, "Referência"},
                         {Col::TBPRITE::Descricao_do_Item.Propriedade, "Descrição", 200},
                         {Col::TBPRITE::Unidade_Fiscal.Propriedade, "Un", 25},
                         {Col::TBPRITE::Preco_Unitario.Propriedade, "Vr Unitário", 75},
                         {Col::TBPRITE::Valor_Base.Propriedade, "Vr Base"},
                         {"Preco1", "Preço 1", 55},
                         {"Preco2", "Preço 2", 55},
                         {"Preco3", "Preço 3", 55},
                         {"Preco4", "Preço 4", 55},
                         {"Preco5", "Preço 5", 55}});
  FormataColunasGrade(*Grade(), dados,
                      {{Col::TBPRITE::Preco_Unitario.Propriedade, " ,0.000;- ,0.000"},
                       {Col::TBPRITE::Valor_Base.Propriedade, ",0.00;-,0.00"},
                       {"Preco1", ",0.00;-,0.00"},
                       {"Preco2", ",0.00;-,0.00"},
                       {"Preco3", ",0.00;-,0.00"},
                       {"Preco4", ",0.00;-,0.00"},
                       {"Preco5", ",0.00;-,0.00"}});
  // Grouped by brand and then family, the two grouping columns hidden; each caption counts its items.
  dados.CampoPorNome(Col::MARCAS::Descricao_da_Marca.Propriedade).DefineRotulo(QStringLiteral("Marca"));
  dados.CampoPorNome(Col::FAMILIA::Descricao_da_Familia.Propriedade).DefineRotulo(QStringLiteral("Família"));
  Grade()->AgrupaPor({dados.CampoPorNome(Col::MARCAS::Descricao_da_Marca.Propriedade).Indice(),
                      dados.CampoPorNome(Col::FAMILIA::Descricao_da_Familia.Propriedade).Indice()});
}

// --- Activation and reload -----------------------------------------------------------------------

void TfrmTbPrIteIndiceList::FormActivate() {
  Codigo_da_Tabela = Tabelas().CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Propriedade).ComoTexto();
  FCodigo->setText(Codigo_da_Tabela);
  FDescricao->setText(Tabelas().CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Propriedade).ComoTexto());
  FAtivo->setText(Tabelas().CampoPorNome(Col::TBPRCAB::Ativa.Propriedade).ComoTexto());
  const bool ok = CarregaComEspera(20, [this] {
    TItensTabela::AdicionaCamposMemoria(*CriaController(ControllerTBPRITE)->daoTBPRITE);
    AvancaEspera(10);
    TItensComIndice::AdicionaCamposIndices(*CriaController(ControllerTBINDPR));
    AvancaEspera(10);
    FItens = std::make_unique<TItensComIndice>(*ControllerTBPRITE, *ControllerTBINDPR, Tabelas(),
                                               *ControllerITENS->daoITENS->cdsTabela);
    FItens->DefineProcessaEventos([] { QApplication::processEvents(); });
  });
  if (ok) Recarrega(false);
}

void TfrmTbPrIteIndiceList::Recarrega(bool pedida) {
  CarregaComEspera(pedida ? 30 : 20, [this, pedida] {
    LigaDados(nullptr);
    FItens->CarregaIndices();
    DefinePosicaoEspera(20);
    TProgressoJanela barra(*this);
    FItens->CarregaItens(&barra);
    RecalculaItens();
    FItens->Ordena();
    LigaDados(ControllerTBPRITE->daoTBPRITE->cdsTabela.get());
    MontaColunas();
    DefinePosicaoEspera(10);
    if (pedida) {
      TItensTabela::RecarregaEstoque(*ControllerITENS->daoITENS);
      DefinePosicaoEspera(30);
    }
  });
}

void TfrmTbPrIteIndiceList::RecalculaItens() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = FItens->RecalculaItens();
  QApplication::restoreOverrideCursor();
  if (!ok && !FItens->ItemComErro().isEmpty()) DefineTextoPainel(1, "Erro item " + FItens->ItemComErro());
}

// --- Commands ------------------------------------------------------------------------------------

void TfrmTbPrIteIndiceList::actAtualizarExecute() { Recarrega(true); }

void TfrmTbPrIteIndiceList::actAlteraIndiceTodosExecute() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  DefineTextoPainel(1, QStringLiteral("Aguarde atualizando registros...."));
  BarraProgresso()->setValue(0);
  BarraProgresso()->setVisible(true);
  TProgressoJanela barra(*this);
  struct TFinal {
    TfrmTbPrIteIndiceList* janela;
    ~TFinal() {
      janela->BarraProgresso()->setVisible(false);
      janela->DefineTextoPainel(1, QStringLiteral("Operação concluída"));
      QApplication::processEvents();
      QThread::msleep(1500);
      QApplication::restoreOverrideCursor();
    }
  } final{this};
  FItens->AplicarTodos(&barra);
}

void TfrmTbPrIteIndiceList::actExcluirExecute() {
  TDadosMemoria& dados = *ControllerTBPRITE->daoTBPRITE->cdsTabela;
  if (dados.Vazio()) return;
  if (!TMensagens::MSG_Conf_Geral(TItensTabela::PerguntaExclusao(dados), 0)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct TCursor {
    ~TCursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  TItensTabela::ExcluiItemAtual(*ControllerTBPRITE->daoTBPRITE);
}

void TfrmTbPrIteIndiceList::actDetalheExecute() {
  // The item detail reports a save through its FAlterou; the prices then follow (ReplicaPrecos).
  auto detalhe = std::make_unique<TfrmTbPrIteDetalhe>();
  ExibeModal(detalhe.get());
  const bool alterou = detalhe->FAlterou;
  detalhe.reset();
  if (alterou) ReplicaPrecos();
}

void TfrmTbPrIteIndiceList::actAlterarIndiceExecute() {
  if (!ItemTemMarcaEFamilia()) return;
  TDadosMemoria& itens = *ControllerTBPRITE->daoTBPRITE->cdsTabela;
  const QString marca = itens.CampoPorNome(Col::TBINDPR::Codigo_da_Marca.Propriedade).ComoTexto();
  const QString familia = itens.CampoPorNome(Col::TBINDPR::Codigo_da_Familia.Propriedade).ComoTexto();
  auto detalhe = std::make_unique<TfrmTbIndPrDetalhe>();
  detalhe->FCodigo_da_Marca = marca;
  detalhe->FCodigo_da_Familia = familia;
  TDadosMemoria& indices = *ControllerTBINDPR->daoTBINDPR->cdsTabela;
  const int linha = FItens->LinhaIndice(marca, familia);
  if (linha >= 0) {
    indices.VaiParaLinha(indices.LinhaVisao(linha));
    detalhe->Alterar();
  } else {
    detalhe->Novo();
  }
  ExibeModal(detalhe.get());
  const bool alterou = detalhe->FAlterou;
  detalhe.reset();
  if (alterou) ReplicaPrecos();
}

void TfrmTbPrIteIndiceList::ReplicaPrecos() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = FItens->ReplicaPrecos();
  QApplication::restoreOverrideCursor();
  if (!ok && !FItens->ItemComErro().isEmpty()) DefineTextoPainel(1, "Erro item " + FItens->ItemComErro());
}

// --- Enabling ------------------------------------------------------------------------------------

bool TfrmTbPrIteIndiceList::ItemTemMarcaEFamilia() const {
  if (!ControllerTBPRITE) return false;
  const TDadosMemoria& itens = *ControllerTBPRITE->daoTBPRITE->cdsTabela;
  return itens.Ativo() && !itens.Vazio() && !itens.CampoPorNome(Col::TBINDPR::Codigo_da_Marca.Propriedade).ComoTexto().isEmpty() &&
         !itens.CampoPorNome(Col::TBINDPR::Codigo_da_Familia.Propriedade).ComoTexto().isEmpty();
}

void TfrmTbPrIteIndiceList::AtivaActions(bool ativa) {
  TJanelaBaseLista::AtivaActions(ativa);
  if (ativa) actAlterarIndice->setEnabled(ItemTemMarcaEFamilia());
}

void TfrmTbPrIteIndiceList::DadosMudaram() {
  if (ActionsAtivas()) actAlterarIndice->setEnabled(ItemTemMarcaEFamilia());
}

void TfrmTbPrIteIndiceList::closeEvent(QCloseEvent* evento) {
  LigaDados(nullptr);
  FItens.reset();
  LiberaController(ControllerTBPRITE);
  LiberaController(ControllerTBINDPR);
  TJanelaBaseLista::closeEvent(evento);
}
