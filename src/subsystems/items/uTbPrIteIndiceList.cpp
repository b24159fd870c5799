/*
 * Runs the price-index item list. On activation it takes the items and indices controllers, adds
 * their memory fields and builds a TItensComIndice over them, the current price table and the
 * stock items. Each reload then loads the indices and the items, recalculates them, sorts them,
 * rebinds the grid and rebuilds its grouped columns. The commands all work through that shared
 * FItens. Closing and destruction unbind the grid before releasing FItens, and the close releases
 * FItens before the controllers it works on.
 */
#include "uTbPrIteIndiceList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QThread>

#include "uColunas.h"
#include "uColunasGrade.h"
#include "uComandosListaPrecos.h"
#include "uCursorEspera.h"
#include "uDialogoPrevia.h"
#include "uFaixaTabela.h"
#include "uGrade.h"
#include "uItensComIndice.h"
#include "uItensTabela.h"
#include "uJanelas.h"
#include "uMensagensTalmo.h"
#include "uProgressoJanela.h"
#include "uTbIndPrDetalhe.h"
#include "uTbPrIteDetalhe.h"

namespace {

// Shorthand for the price-table header dataset. Its current row is the table whose items are
// listed here.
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
  // Each data change re-checks whether Alterar Índice may be enabled for the new current row
  // (DadosMudaram).
  AoMudarDados([this] { DadosMudaram(); });
  MostraPosicaoNoPainel(0);
  DefineFaixa(FFaixa = new TFaixaTabela(this));
  (new TComandosListaPrecos(*this, [this] {
    return TComandosListaPrecos::PedidoDaTabelaCorrente(this);
  }))->Coloca(actFechar);
}

TfrmTbPrIteIndiceList::~TfrmTbPrIteIndiceList() {
  // The grid is unbound first, and only then is FItens dropped, so no step leaves the grid
  // pointing into data that FItens is tearing down.
  LigaDados(nullptr);
  FItens.reset();
}

// Sets captions and widths for the item columns and for the five index prices, which are memory
// fields named directly as "Preco1".."Preco5".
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
  // Each format gives a positive and a negative section separated by ';'. The unit price keeps
  // three decimals and every other price two.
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
  // The table code is read from the header's current row before anything else. ConfirmaPrevia
  // later compares it with TabelaMestra.
  Codigo_da_Tabela = Tabelas().CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Propriedade).ComoTexto();
  FFaixa->Mostra(Tabelas());
  // The 20 given here is spread over the two AvancaEspera(10) steps. The first reload runs only
  // when this load reports success; otherwise FItens may never be built and the grid stays
  // unbound.
  const bool ok = CarregaComEspera(20, [this] {
    TItensTabela::AdicionaCamposMemoria(*FControllerItens.Toma().daoTBPRITE);
    AvancaEspera(10);
    TItensComIndice::AdicionaCamposIndices(FControllerIndices.Toma());
    AvancaEspera(10);
    // FItens is built only after both controllers have their memory fields, because it works on
    // those datasets.
    FItens = std::make_unique<TItensComIndice>(*FControllerItens, *FControllerIndices, Tabelas(),
                                               *ControllerITENS->daoITENS->cdsTabela);
    // Hands FItens a callback that pumps the Qt event queue, for use during its long work.
    FItens->DefineProcessaEventos([] { QApplication::processEvents(); });
  });
  if (ok) Recarrega(false);
}

void TfrmTbPrIteIndiceList::Recarrega(bool pedida) {
  // pedida marks a reload asked for by the user (Atualizar). It gets 30 instead of 20 and also
  // refreshes the stock items. The grid stays unbound while indices and items are reloaded,
  // recalculated and sorted, and is rebound with fresh columns only afterwards.
  CarregaComEspera(pedida ? 30 : 20, [this, pedida] {
    LigaDados(nullptr);
    FItens->CarregaIndices();
    DefinePosicaoEspera(20);
    TProgressoJanela barra(*this);
    FItens->CarregaItens(&barra);
    // Unit prices are recalculated on every reload, before the sort and before the grid sees the
    // data again.
    RecalculaItens();
    FItens->Ordena();
    LigaDados(ControllerTBPRITE->daoTBPRITE->cdsTabela.get());
    MontaColunas();
    DefinePosicaoEspera(10);
    if (pedida) {
      // Only a requested reload refreshes the stock items, and only after the items were built
      // from the stock data as it was.
      TItensTabela::RecarregaEstoque(*ControllerITENS->daoITENS);
      DefinePosicaoEspera(30);
    }
  });
}

void TfrmTbPrIteIndiceList::RecalculaItens() {
  // The wait cursor lives only inside the lambda, so it is gone before any error text appears. An
  // error is shown only when the run failed and FItens names the offending item.
  const bool ok = [this] {
    const TCursorEspera espera;
    return FItens->RecalculaItens();
  }();
  if (!ok && !FItens->ItemComErro().isEmpty()) DefineTextoPainel(1, "Erro item " + FItens->ItemComErro());
}

// --- Commands ------------------------------------------------------------------------------------

void TfrmTbPrIteIndiceList::actAtualizarExecute() { Recarrega(true); }

// Table "00001" writes its own items and those same items in "00002".."00005"; another table nothing.
bool TfrmTbPrIteIndiceList::ConfirmaPrevia() {
  // The current table is always listed. For the master table, tables of indices 2..5 are added,
  // each pointing back to TabelaMestra: five lists for that table, one for any other.
  std::vector<TListaPrevia> listas{{ttbVEN_TBPRITE, Codigo_da_Tabela, {}, {}, {}}};
  if (Codigo_da_Tabela == TItensComIndice::TabelaMestra)
    for (int n = 2; n <= 5; ++n)
      listas.push_back(
          {ttbVEN_TBPRITE, TItensComIndice::TabelaDoIndice(n), {}, {}, TItensComIndice::TabelaMestra});
  TDadosMemoria& dados = *ControllerTBPRITE->daoTBPRITE->cdsTabela;
  // The dialog's run and undo callbacks may move the item cursor, so the current row is bookmarked
  // and restored afterwards, whether or not the user confirmed.
  const TMarcador atual = dados.Marcador();
  // The dialog receives the run as a callback that takes its progress bar, and an undo that
  // reverts FItens' changes in memory.
  const bool confirmada = TDialogoPrevia::Confirma(
      *this, {QStringLiteral("Aplicar Todos"),
              QStringLiteral("Tabela: ") + Codigo_da_Tabela + " - " + FFaixa->Descricao()->text(),
              TPreviaExecucao(std::move(listas)),
              [this](TBarraProgresso* progresso) { return FItens->AplicarTodos(progresso); },
              [this] { FItens->DesfazEmMemoria(); },
              {},
              1});
  dados.VaiParaMarcador(atual);
  return confirmada;
}

void TfrmTbPrIteIndiceList::actAlteraIndiceTodosExecute() {
  // Nothing is written unless the preview was confirmed.
  if (!ConfirmaPrevia()) return;
  const TCursorEspera espera;  // until the closing pause has passed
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
    }
  } final{this};
  FItens->AplicarTodos(&barra);
}

void TfrmTbPrIteIndiceList::actExcluirExecute() {
  TDadosMemoria& dados = *ControllerTBPRITE->daoTBPRITE->cdsTabela;
  // An empty list has nothing to ask about. Otherwise the question is built from the current row,
  // and the deletion runs only after it is confirmed.
  if (dados.Vazio()) return;
  if (!TMensagens::MSG_Conf_Geral(TItensTabela::PerguntaExclusao(dados), 0)) return;
  const TCursorEspera espera;
  TItensTabela::ExcluiItemAtual(*ControllerTBPRITE->daoTBPRITE);
}

void TfrmTbPrIteIndiceList::actDetalheExecute() {
  // The item detail reports a save through its FAlterou; the prices then follow (ReplicaPrecos).
  const bool alterou = [] {
    const auto detalhe = AbreModal<TfrmTbPrIteDetalhe>();
    // A null window pointer counts as no save.
    return detalhe.Janela && detalhe.Janela->FAlterou;
  }();
  if (alterou) ReplicaPrecos();
}

void TfrmTbPrIteIndiceList::actAlterarIndiceExecute() {
  // Only a row carrying both a brand and a family code can open the index detail.
  if (!ItemTemMarcaEFamilia()) return;
  TDadosMemoria& itens = *ControllerTBPRITE->daoTBPRITE->cdsTabela;
  const QString marca = itens.CampoPorNome(Col::TBINDPR::Codigo_da_Marca.Propriedade).ComoTexto();
  const QString familia = itens.CampoPorNome(Col::TBINDPR::Codigo_da_Familia.Propriedade).ComoTexto();
  const bool alterou = [&] {
    // The setup callback positions the indices dataset first. When FItens finds an index row for
    // this brand and family, the row is converted with LinhaVisao, made current and opened for
    // editing. A negative row means no index exists yet, so a new one is started.
    const auto detalhe = AbreModal<TfrmTbIndPrDetalhe>([&](TfrmTbIndPrDetalhe& janela) {
      janela.FCodigo_da_Marca = marca;
      janela.FCodigo_da_Familia = familia;
      TDadosMemoria& indices = *ControllerTBINDPR->daoTBINDPR->cdsTabela;
      const int linha = FItens->LinhaIndice(marca, familia);
      if (linha >= 0) {
        indices.VaiParaLinha(indices.LinhaVisao(linha));
        janela.Alterar();
      } else {
        janela.Novo();
      }
    });
    return detalhe.Janela && detalhe.Janela->FAlterou;
  }();
  if (alterou) ReplicaPrecos();
}

void TfrmTbPrIteIndiceList::ReplicaPrecos() {
  const bool ok = [this] {
    const TCursorEspera espera;
    // Same pattern as RecalculaItens: the cursor is released before any error text.
    return FItens->ReplicaPrecos();
  }();
  if (!ok && !FItens->ItemComErro().isEmpty()) DefineTextoPainel(1, "Erro item " + FItens->ItemComErro());
}

// --- Enabling ------------------------------------------------------------------------------------

bool TfrmTbPrIteIndiceList::ItemTemMarcaEFamilia() const {
  // Without the items controller there is no row to check, so the command stays disabled.
  if (!ControllerTBPRITE) return false;
  const TDadosMemoria& itens = *ControllerTBPRITE->daoTBPRITE->cdsTabela;
  // The brand and family codes are read from the items dataset under the TBINDPR column names. An
  // inactive or empty dataset, or an empty code, keeps Alterar Índice off.
  return itens.Ativo() && !itens.Vazio() &&
         !itens.CampoPorNome(Col::TBINDPR::Codigo_da_Marca.Propriedade).ComoTexto().isEmpty() &&
         !itens.CampoPorNome(Col::TBINDPR::Codigo_da_Familia.Propriedade).ComoTexto().isEmpty();
}

void TfrmTbPrIteIndiceList::AtivaActions(bool ativa) {
  TJanelaBaseLista::AtivaActions(ativa);
  // The base class sets every action first. Enabling then narrows Alterar Índice to rows with
  // brand and family.
  if (ativa) actAlterarIndice->setEnabled(ItemTemMarcaEFamilia());
}

void TfrmTbPrIteIndiceList::DadosMudaram() {
  // Only while actions are active, so a data change cannot re-enable the command after
  // AtivaActions(false) turned it off.
  if (ActionsAtivas()) actAlterarIndice->setEnabled(ItemTemMarcaEFamilia());
}

void TfrmTbPrIteIndiceList::closeEvent(QCloseEvent* evento) {
  // Same order as the destructor, followed by releasing both controllers. Because FItens is reset
  // first, it never outlives the controllers it works on.
  LigaDados(nullptr);
  FItens.reset();
  FControllerItens.Libera();
  FControllerIndices.Libera();
  TJanelaBaseLista::closeEvent(evento);
}
