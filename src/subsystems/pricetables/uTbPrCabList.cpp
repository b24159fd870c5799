/*
 * Main window over the list of price tables. The constructor creates the actions, toolbar, menus
 * and the message dock. FormActivate creates the controllers under a wait with progress and then
 * loads the list. Commands that act on the current table read its code from the dataset's current
 * row. Delete and new items show a preview through ConfirmaNaTabelaAtual, then run under a wait
 * state whose panel text reports success only when the protected run did not fail. Closing is
 * refused during a wait. LiberaTudo unbinds the grid, releases the controllers and detaches the
 * log.
 */
#include "uTbPrCabList.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMenu>
#include <QProgressBar>
#include <QTextEdit>
#include <QThread>

#include "uCargaTabelas.h"
#include "uColunas.h"
#include "uColunasGrade.h"
#include "uComandoImportarPrecos.h"
#include "uComandosListaPrecos.h"
#include "uControllers.h"
#include "uDaoBDE.h"
#include "uDialogoPrevia.h"
#include "uExclusaoTabela.h"
#include "uGrade.h"
#include "uJanelaHistorico.h"
#include "uJanelas.h"
#include "uLog.h"
#include "uMensagensTalmo.h"
#include "uNovosItens.h"
#include "uProgressoJanela.h"
#include "uRotinas.h"
#include "uTbIndPrList.h"
#include "uTbPrCabCopiaTabela.h"
#include "uTbPrCabDetalhe.h"
#include "uTbPrCabReajuste.h"
#include "uTbPrCabReajusteII.h"
#include "uTbPrCliList.h"
#include "uTbPrCpgList.h"
#include "uTbPrIteIndiceList.h"
#include "uTbPrIteList.h"
#include "uTbPrRepList.h"
#include "uTratadorErros.h"

namespace {

// Null until the controllers exist; every command that needs the list checks this first.
TDadosMemoria* DadosTabelas() {
  return ControllerTBPRCAB ? ControllerTBPRCAB->daoTBPRCAB->cdsTabela.get() : nullptr;
}

// Sleeps the calling thread, here the GUI thread, so a status text stays on screen for the given
// time before the wait ends.
void Pausa(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

}  // namespace

TfrmTbPrCabList::TfrmTbPrCabList(QWidget* pai) : TJanelaBasePrincipal(pai) {
  setObjectName(QStringLiteral("frmTbPrCabList"));
  setWindowTitle(QStringLiteral("Tabelas de Preço"));
  CriaComandos();
  MontaBarra();
  MontaMensagens();
  LimpaTemporarios();
}

// LiberaTudo runs here and again after closeEvent. Its log step checks the global pointer before
// clearing it.
TfrmTbPrCabList::~TfrmTbPrCabList() { LiberaTudo(); }

void TfrmTbPrCabList::CriaComandos() {
  actDetalhe = CriaComando(TComando::Detalhe);
  actAtualizar = CriaComando(TComando::Atualizar);
  actFechar = CriaComando(TComando::Fechar);
  actExcluir = CriaComando(TComando::Excluir);
  actItens = CriaComando(TComando::Itens);
  DefineDica(actItens, QStringLiteral("Itens da tabela|Ctrl+I"));
  actCopiar = CriaComando(TComando::Copiar);
  DefineDica(actCopiar, QStringLiteral("Copia a tabela selecionada|F4"));
  actReajuste = CriaComando(TComando::Reajuste);
  actCondPgto = CriaAcao("actCondPgto", "Condição de Pagamento", "Condição de Pagamento|F7", Qt::Key_F7);
  actClientes = CriaAcao("actClientes", "Clientes", "Clientes|F8", Qt::Key_F8);
  actRepresentantes = CriaAcao("actRepresentantes", "Representantes", "Representantes|F9", Qt::Key_F9);
  actNovosItens = CriaAcao("actNovosItens", "Novos Itens", "Novos Itens|F3", Qt::Key_F3);
  // actReajusteII, actItensComIndice, actIndicePreco and actHistorico are left out of the
  // row-command list below, so the switch and the list state never turn them off.
  actReajusteII = CriaAcao("actReajusteII", "Reajuste com filtro", QString(), Qt::Key_F2);
  actItensComIndice =
      CriaAcao("actItensComIndice", "Itens com índice", "Itens com valor por índice|Ctrl+Alt+I",
               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
  actIndicePreco = CriaAcao("actIndicePreco", "Indice de Preço", QString(), Qt::Key_F11);
  actHistorico =
      CriaAcao("actHistorico", "Histórico", "Histórico das execuções, para conferir ou desfazer|Ctrl+H",
               QKeySequence(Qt::CTRL | Qt::Key_H));

  // actFechar goes through close(), and so through closeEvent's wait check.
  AoExecutar(actDetalhe, [this] { actDetalheExecute(); });
  AoExecutar(actAtualizar, [this] { actAtualizarExecute(); });
  AoExecutar(actFechar, [this] { close(); });
  AoExecutar(actExcluir, [this] { actExcluirExecute(); });
  AoExecutar(actNovosItens, [this] { actNovosItensExecute(); });
  AoExecutar(actItens, [this] { actItensExecute(); });
  AoExecutar(actItensComIndice, [this] { actItensComIndiceExecute(); });
  AoExecutar(actCopiar, [this] { actCopiarExecute(); });
  AoExecutar(actReajuste, [this] { actReajusteExecute(); });
  AoExecutar(actReajusteII, [this] { actReajusteIIExecute(); });
  AoExecutar(actCondPgto, [this] { actCondPgtoExecute(); });
  AoExecutar(actClientes, [this] { actClientesExecute(); });
  AoExecutar(actRepresentantes, [this] { actRepresentantesExecute(); });
  AoExecutar(actIndicePreco, [this] { actIndicePrecoExecute(); });
  AoExecutar(actHistorico, [this] { actHistoricoExecute(); });

  // the current table's price list out of the program, and its prices in from a file
  FListaPrecos =
      new TComandosListaPrecos(*this, [] { return TComandosListaPrecos::PedidoDaTabelaCorrente(); });
  // Both lambdas run when the command fires, so they follow whatever row is current at that
  // moment.
  FImportacao = new TComandoImportarPrecos(*this, [] { return TComandosListaPrecos::TabelaCorrente(); }, {});

  // The commands that need a current table: off with the switch, on only over a filled list.
  const QList<QAction*> deLinha = {actExcluir,
                                   actItens,
                                   actCopiar,
                                   actReajuste,
                                   actClientes,
                                   actRepresentantes,
                                   actCondPgto,
                                   actNovosItens,
                                   FListaPrecos->Imprimir(),
                                   FListaPrecos->Exportar(),
                                   FImportacao->Acao()};
  // Each command joins the switch before the list is handed over as row commands.
  for (QAction* a : deLinha) IncluiNoInterruptor(a);
  DefineComandosDeLinha(deLinha);
}

void TfrmTbPrCabList::MontaBarra() {
  auto* menuItens = new QMenu(this);
  menuItens->addAction(actItensComIndice);
  auto* menuFuncoes = new QMenu(this);
  menuFuncoes->addActions({actNovosItens, actCopiar, actReajuste, actReajusteII, actCondPgto});
  menuFuncoes->addSeparator();
  menuFuncoes->addActions({actClientes, actRepresentantes, actIndicePreco});
  menuFuncoes->addSeparator();
  menuFuncoes->addAction(FImportacao->Acao());
  menuFuncoes->addAction(actHistorico);

  AdicionaNaBarra({actDetalhe, actAtualizar, nullptr});
  AdicionaMenuSuspenso(menuItens, actItens);
  AdicionaMenuSuspenso(QStringLiteral("Funções"), QStringLiteral("Funções"), menuFuncoes);
  AdicionaNaBarra({nullptr, FListaPrecos->Imprimir(), FListaPrecos->Exportar(), nullptr, actFechar});

  // "Excluir" is reached only through Ctrl+Del.
  DefineMenuContexto({actDetalhe, actItens, nullptr, actNovosItens, actCopiar, actReajuste, actReajusteII,
                      actCondPgto, nullptr, actClientes, actRepresentantes, nullptr, FListaPrecos->Imprimir(),
                      FListaPrecos->Exportar(), FImportacao->Acao()});
}

// The dock is closable and floatable but not movable, and it starts 124 pixels high. LogMensagens
// points the program-wide log at this dock until LiberaTudo detaches it.
void TfrmTbPrCabList::MontaMensagens() {
  dpMensagens = new QDockWidget(QStringLiteral("Mensagens"), this);
  dpMensagens->setObjectName(QStringLiteral("dpMensagens"));
  dpMensagens->setAllowedAreas(Qt::BottomDockWidgetArea);
  dpMensagens->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);
  reMensagens = new QTextEdit(dpMensagens);
  reMensagens->setObjectName(QStringLiteral("reMensagens"));
  reMensagens->setReadOnly(true);
  dpMensagens->setWidget(reMensagens);
  addDockWidget(Qt::BottomDockWidgetArea, dpMensagens);
  resizeDocks({dpMensagens}, {124}, Qt::Vertical);
  setStyleSheet(QStringLiteral("QMainWindow::separator { height: 8px; }"));
  FLog = std::make_unique<TLog>(reMensagens);
  LogMensagens = FLog.get();
}

// Runs its setup only before the window's first activation; later shows just pass through to the
// base.
void TfrmTbPrCabList::showEvent(QShowEvent* evento) {
  if (!Ativada()) {
    DirTrab = QStringLiteral("Diretorio de trabalho: X:\\");
    DefineTextoPainel(0, QStringLiteral("Versão: ") + VersaoPrograma());
    ZebraGrade(Grade());
  }
  TJanelaBasePrincipal::showEvent(evento);
}

void TfrmTbPrCabList::FormActivate() {
  TProgressoJanela progresso(*this);
  // The list is loaded only when creating the controllers succeeded.
  const bool criados = CarregaComEspera(
      40, [&] { TCargaTabelas::CriaControllers(&progresso); }, TextoCarregando());
  if (criados) actAtualizarExecute();
}

void TfrmTbPrCabList::actAtualizarExecute() {
  // Without controllers there is nothing to reload and the row commands keep their state.
  if (!ControllerTBPRCAB) return;
  TProgressoJanela progresso(*this);
  CarregaComEspera(
      40,
      [&] {
        // The grid lets go of the dataset while its fields are rebuilt, and takes it back also
        // when the load fails.
        LigaDados(nullptr);
        // A destructor runs on every exit from the lambda, an exception included. So the grid is
        // bound again and its columns set even when a reload fails.
        struct TReliga {
          TfrmTbPrCabList* janela;
          ~TReliga() {
            janela->LigaDados(DadosTabelas());
            janela->ConfiguraColunas();
          }
        } religa{this};
        TCargaTabelas::RecarregaTabelas();
        // The progress bar sits at 10 of its 40 once the tables are reloaded; the registers report
        // the rest.
        progresso.DefinePosicao(10);
        TCargaTabelas::RecarregaCadastros(&progresso);
      },
      DirTrab);
  // The row commands are re-enabled or disabled from the list as it now stands.
  AvaliaComandosDeLinha();
}

// Widths in pixels: code 45, description 350, active 32.
void TfrmTbPrCabList::ConfiguraColunas() {
  if (TDadosMemoria* dados = DadosTabelas())
    ConfiguraColunasGrade(*Grade(), *dados,
                          {{Col::TBPRCAB::Codigo_da_Tabela.Propriedade, "Código", 45},
                           {Col::TBPRCAB::Descricao_da_Tabela.Propriedade, "Descrição", 350},
                           {Col::TBPRCAB::Ativa.Propriedade, "Ativa", 32}});
}

// Returns without asking when there is no list, the list is empty or the command is disabled.
void TfrmTbPrCabList::actExcluirExecute() {
  TDadosMemoria* dados = DadosTabelas();
  if (!dados || dados->Vazio() || !actExcluir->isEnabled()) return;
  // Read before both confirmations. The preview's lambda captures codigo by reference, which holds
  // because the preview runs inside this call.
  const QString codigo = dados->CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Propriedade).ComoTexto();
  const QString descricao = dados->CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Propriedade).ComoTexto();
  if (!TMensagens::MSG_Conf_Geral("Confirma excluir o registro ?\n" + codigo + " " + descricao)) return;
  // A second confirmation: a preview of the lists the delete reaches. Declining it deletes
  // nothing.
  if (!ConfirmaNaTabelaAtual(
          QStringLiteral("Excluir tabela"), TPreviaExecucao(TExclusaoTabela::ListasDaPrevia(codigo)),
          [&codigo](TBarraProgresso* progresso) { TExclusaoTabela::Executa(codigo, progresso); }, 0))
    return;

  IniciaEspera(QStringLiteral("Aguarde excluindo tabela..."), 70, 0);
  TProgressoJanela progresso(*this);
  const bool excluida = ExecutaProtegido([&] {
    TExclusaoTabela::Executa(codigo, &progresso);
    // The row leaves the list only after the delete itself returned. A failure that ends Executa
    // keeps the row and makes ExecutaProtegido return false.
    if (dados->Localiza(Col::TBPRCAB::Codigo_da_Tabela.Propriedade, codigo)) dados->Exclui();
    progresso.DefinePosicao(70);
  });
  // The bar is hidden before the outcome text so it does not stay on screen during the pause.
  BarraProgresso()->hide();
  // A failed delete changed nothing: it is not announced as done (its reason is in the log).
  if (excluida) {
    DefineTextoPainel(0, QStringLiteral("Tabela excluida..."));
    Pausa(500);
  }
  TerminaEspera(0, QString());
}

void TfrmTbPrCabList::actNovosItensExecute() {
  // The same guards as delete, with the current row read from the dataset each time.
  if (!DadosTabelas() || DadosTabelas()->Vazio() || !actNovosItens->isEnabled()) return;
  if (!TMensagens::MSG_Conf_Geral(QStringLiteral("Inclui Novos Itens ?"))) return;
  const QString codigo = DadosTabelas()->CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Propriedade).ComoTexto();
  // The preview uses panel 1. Only a confirmed preview leads to the real run, which reads the code
  // again from the current row.
  if (ConfirmaNaTabelaAtual(
          QStringLiteral("Novos Itens"), TPreviaExecucao(ttbVEN_TBPRITE, codigo),
          [&codigo](TBarraProgresso* progresso) { TNovosItens::Executa(codigo, progresso); }, 1))
    IncluiNovosItens();
}

bool TfrmTbPrCabList::ConfirmaNaTabelaAtual(const QString& titulo, TPreviaExecucao previa,
                                            const std::function<void(TBarraProgresso*)>& execucao,
                                            int painel) {
  // Dereferenced without a check; each caller has already made sure the list exists and is not
  // empty.
  const TDadosMemoria& dados = *DadosTabelas();
  const QString codigo = dados.CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Propriedade).ComoTexto();
  const QString descricao = dados.CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Propriedade).ComoTexto();
  // The run is wrapped to report true, and no undo or field-toggle callbacks are given, so the
  // preview only disables and restores what its base does.
  return TDialogoPrevia::Confirma(*this, {titulo,
                                          QStringLiteral("Tabela: ") + codigo + " - " + descricao,
                                          std::move(previa),
                                          [&execucao](TBarraProgresso* progresso) {
                                            execucao(progresso);
                                            return true;
                                          },
                                          {},
                                          {},
                                          painel});
}

void TfrmTbPrCabList::IncluiNovosItens() {
  const QString codigo = DadosTabelas()->CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Propriedade).ComoTexto();
  // The number of stock items is the wait's range: 0 without their controller.
  const int itens = ControllerITENS ? ControllerITENS->daoITENS->cdsTabela->QuantidadeRegistros() : 0;
  IniciaEspera(QStringLiteral("Aguarde, adicionando novos itens...."), itens, 1);
  TProgressoJanela progresso(*this);
  const bool incluidos = ExecutaProtegido([&] { TNovosItens::Executa(codigo, &progresso); });
  if (incluidos) {
    DefineTextoPainel(1, QStringLiteral("Tabela atualizada...."));
    Pausa(500);
  }
  TerminaEspera(0, QString());
  // Re-evaluated because the run may have changed what the row commands depend on.
  AvaliaComandosDeLinha();
}

void TfrmTbPrCabList::actDetalheExecute() {
  if (ControllerTBPRCAB) AbreModal<TfrmTbPrCabDetalhe>();
}

// These open without the empty-list check that the condition, client and representative commands
// make.
void TfrmTbPrCabList::actItensExecute() { AbreModal<TfrmTbPrIteList>(); }
void TfrmTbPrCabList::actItensComIndiceExecute() { AbreModal<TfrmTbPrIteIndiceList>(); }
void TfrmTbPrCabList::actCopiarExecute() { AbreModal<TfrmTbPrCabCopiaTabela>(); }
void TfrmTbPrCabList::actReajusteExecute() { AbreModal<TfrmTbPrCabReajuste>(); }
void TfrmTbPrCabList::actReajusteIIExecute() { AbreModal<TfrmTbprCabReajusteII>(); }
void TfrmTbPrCabList::actIndicePrecoExecute() { AbreModal<TfrmTbIndPrList>(); }

void TfrmTbPrCabList::actHistoricoExecute() {
  TJanelaHistorico historico(this);
  historico.exec();
  // Nothing to refresh unless the history window reports an undo.
  if (!historico.Desfez()) return;
  // an undo may have brought a table back or taken one away: the list again, on the same table
  const QString atual = TComandosListaPrecos::TabelaCorrente();
  // The current code was read before this reload because the reload rebinds the dataset. If that
  // table is gone, Localiza finds nothing and the list stays where the reload left it.
  actAtualizarExecute();
  if (TDadosMemoria* dados = DadosTabelas(); dados && !atual.isEmpty())
    dados->Localiza(Col::TBPRCAB::Codigo_da_Tabela.Propriedade, atual);
}

// The client, representative and payment-condition windows join the program later; each of
// these commands then opens its window here.
void TfrmTbPrCabList::actCondPgtoExecute() {
  if (DadosTabelas() && !DadosTabelas()->Vazio()) AbreModal<TfrmTbPrCpgList>();
}
void TfrmTbPrCabList::actClientesExecute() {
  if (DadosTabelas() && !DadosTabelas()->Vazio()) AbreModal<TfrmTbPrCliList>();
}

void TfrmTbPrCabList::actRepresentantesExecute() {
  if (DadosTabelas() && !DadosTabelas()->Vazio()) AbreModal<TfrmTbPrRepList>();
}

// Closing is refused during a wait, so LiberaTudo cannot release the controllers that a running
// operation is using.
void TfrmTbPrCabList::closeEvent(QCloseEvent* evento) {
  if (EmEspera()) {
    evento->ignore();
    return;
  }
  TJanelaBasePrincipal::closeEvent(evento);
  LiberaTudo();
}

void TfrmTbPrCabList::LiberaTudo() {
  LigaDados(nullptr);
  TCargaTabelas::LiberaControllers();
  // Only clears the global when it still points at this window's log, so a log set elsewhere is
  // kept.
  if (LogMensagens == FLog.get()) LogMensagens = nullptr;
  FLog.reset();
}
