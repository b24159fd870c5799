/*
 * Partner list of one kind under the current price table. On activation it recreates the
 * attachment and registry controllers, loads both, and binds the grid to the attachment rows.
 * Commands open the kind's windows through factories on TTipoParceiro; a missing factory does
 * nothing. Removal deletes the stored attachment first, then the row in memory. FormClose releases
 * both controllers, so the detail and items windows find them only while this list is open.
 */
#include "uJanelaListaParceiros.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "uCargaParceiros.h"
#include "uColunas.h"
#include "uComandosListaPrecos.h"
#include "uControllers.h"
#include "uCursorEspera.h"
#include "uDaoBDE.h"
#include "uExclusaoParceiro.h"
#include "uFaixaTabela.h"
#include "uGrade.h"
#include "uInterfacePersistencia.h"
#include "uItensParceiro.h"
#include "uJanelas.h"
#include "uMensagensTalmo.h"

TJanelaListaParceiros::TJanelaListaParceiros(const TTipoParceiro& tipo, QWidget* pai)
    : TJanelaBaseLista(pai), FTipo(tipo), FVinculos(tipo.Vinculos), FCadastro(tipo.Cadastro) {
  setObjectName(tipo.NomeLista);
  setWindowTitle(tipo.TituloLista);
  resize(540, 391);
  MostraPosicaoNoPainel(0);
  DefineFaixa(FFaixa = new TFaixaTabela(this));
  CriaComandos();
}

TJanelaListaParceiros::~TJanelaListaParceiros() { LigaDados(nullptr); }

void TJanelaListaParceiros::CriaComandos() {
  actDetalhe = CriaComando(TComando::Detalhe);
  actItens = CriaComando(TComando::Itens);
  actCopiar = CriaComando(TComando::Copiar);
  actReajuste = CriaComando(TComando::Reajuste);
  actAtualizar = CriaComando(TComando::Atualizar);
  actExcluir = CriaComando(TComando::Excluir);
  actFechar = CriaComando(TComando::Fechar);

  auto* funcoes = new QMenu(this);
  funcoes->addActions({actCopiar, actReajuste});
  AdicionaNaBarra({actDetalhe, actItens});
  FFuncoes = AdicionaMenuSuspenso(QStringLiteral("Funções"), QStringLiteral("Funções"), funcoes);
  AdicionaNaBarra({actAtualizar, actExcluir, nullptr, actFechar});
  AdicionaMenuOpcoes(
      {actDetalhe, actItens, actCopiar, actReajuste, actAtualizar, actExcluir, nullptr, actFechar});
  DefineMenuContexto(
      {actItens, actDetalhe, actAtualizar, nullptr, actCopiar, actReajuste, nullptr, actExcluir});
  // Detalhe stays on over an empty list: it adds the first partner.
  DefineComandosDeLinha({actExcluir, actItens, actCopiar, actReajuste});
  // the current partner's own list
  (new TComandosListaPrecos(*this, [this]() -> std::optional<TPedidoLista> {
    const QString parceiro = TItensParceiro::ParceiroAtual(FTipo);
    // No request while there is no current partner or no table code loaded.
    if (parceiro.isEmpty() || FCodigo_da_Tabela.isEmpty()) return std::nullopt;
    TPedidoLista pedido;
    pedido.Tabela = FCodigo_da_Tabela;
    pedido.Dono = FTipo.DonoLista;
    pedido.Parceiro = parceiro;
    return pedido;
  }))->Coloca(actAtualizar);

  // Each factory is read when the command runs; Abre skips an empty one.
  AoExecutar(actDetalhe, [this] { Abre(FTipo.NovoDetalhe); });
  AoExecutar(actItens, [this] { Abre(FTipo.NovaListaItens); });
  AoExecutar(actCopiar, [this] { Abre(FTipo.NovaCopia); });
  AoExecutar(actReajuste, [this] { Abre(FTipo.NovoReajuste); });
  AoExecutar(actAtualizar, [this] { actAtualizarExecute(); });
  AoExecutar(actExcluir, [this] { actExcluirExecute(); });
}

void TJanelaListaParceiros::AtivaActions(bool ativa) {
  // Only kinds with AtivaActionsMudaFuncoes let the Funções menu follow the other commands.
  TJanelaBaseLista::AtivaActions(ativa);
  if (FTipo.AtivaActionsMudaFuncoes && FFuncoes) FFuncoes->setEnabled(ativa);
}

void TJanelaListaParceiros::FormActivate() {
  CarregaComEspera(20, [this] {
    FVinculos.Recria();
    DefinePosicaoEspera(10);
    FCadastro.Recria();
    DefinePosicaoEspera(20);
    Recarrega();
  });
  // Turned back on at each activation, whatever an earlier AtivaActions(false) left.
  if (FFuncoes) FFuncoes->setEnabled(true);
}

void TJanelaListaParceiros::actAtualizarExecute() {
  CarregaComEspera(20, [this] { Recarrega(); });
}

void TJanelaListaParceiros::Recarrega() {
  const TDadosMemoria& tabelas = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  // Table code and header strip come from the price table row current at each reload.
  FCodigo_da_Tabela = tabelas.CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Campo()).ComoTexto();
  FFaixa->Mostra(tabelas);
  TDaoBDE& vinculos = *FVinculos.Dao();
  // Grid unbound while the attachment rows are reloaded.
  LigaDados(nullptr);
  TCargaParceiros::CarregaVinculos(FTipo, vinculos, FCodigo_da_Tabela);
  LigaDados(vinculos.cdsTabela.get());
  // Columns are set again after each load, from the kind's list columns.
  ConfiguraColunasGrade(*Grade(), *vinculos.cdsTabela, FTipo.ColunasLista);
  DefinePosicaoEspera(10);
  // The registry loads after the grid is bound, bringing the wait to its scale of 20.
  TCargaParceiros::CarregaCadastro(FTipo, *FCadastro.Dao());
  DefinePosicaoEspera(20);
}

void TJanelaListaParceiros::actExcluirExecute() {
  TDadosMemoria* dados = Dados();
  // Also checks the command's own state, so a call from elsewhere respects it.
  if (!dados || dados->Vazio() || !actExcluir->isEnabled()) return;
  // Code and name are read before the removal, for the question and the stored delete.
  const QString codigo = dados->CampoPorNome(FTipo.CampoCodigo).ComoTexto();
  const QString nome = dados->CampoPorNome(FTipo.CampoNome).ComoTexto();
  if (!TMensagens::MSG_Conf_Geral("Confirma excluir o registro ?\n" + codigo + " " + nome, 0)) return;
  const TCursorEspera espera;
  // A failed removal deleted nothing: the row stays and the message log says why.
  ExecutaTratandoErros(
      [&] {
        TExclusaoParceiro::Executa(FTipo, FCodigo_da_Tabela, codigo);
        // The memory row goes only after the stored delete returned without error.
        dados->Exclui();
      },
      [](const QString& mensagem) { EscreveErroLog(mensagem); });
}

void TJanelaListaParceiros::Abre(const std::function<std::unique_ptr<TJanelaBase>()>& cria) {
  // A kind without that window leaves its command doing nothing.
  if (cria) AbreModalCriada<TJanelaBase>(cria);
}

// The controllers live only while the list is open.
void TJanelaListaParceiros::FormClose() {
  // The order of release follows the order of creation in FormActivate.
  FVinculos.Libera();
  FCadastro.Libera();
}
