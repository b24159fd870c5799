/*
 * Runs the plain price-table item list. On each activation it reads the current table code from
 * the header row, shows that table in the strip, recreates the items controller with its memory
 * fields and loads the table's items. Recarrega unbinds the grid, fetches the items, rebinds, lays
 * out the columns, then fills the stock-derived columns from ControllerITENS under a progress bar.
 * The import command reloads through actAtualizarExecute, and FormClose releases the controller.
 */
#include "uTbPrIteList.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include "uColunas.h"
#include "uColunasGrade.h"
#include "uComandoImportarPrecos.h"
#include "uComandosListaPrecos.h"
#include "uCursorEspera.h"
#include "uFaixaTabela.h"
#include "uGrade.h"
#include "uItensTabela.h"
#include "uJanelas.h"
#include "uMensagensTalmo.h"
#include "uNavegador.h"
#include "uProgressoJanela.h"
#include "uTbPrIteDetalhe.h"

TfrmTbPrIteList::TfrmTbPrIteList(QWidget* pai) : TJanelaListaTabela(pai) {
  setObjectName(QStringLiteral("frmTbPrIteList"));
  setWindowTitle(QStringLiteral("Itens Tabela"));
  resize(855, 401);

  MostraPosicaoNoPainel(0);

  DefineFaixa(FFaixa = new TFaixaTabela(this));
  (new TComandosListaPrecos(*this, [this] {
    return TComandosListaPrecos::PedidoDaTabelaCorrente(this);
  }))->Coloca(actFechar);
  auto* importar = new TComandoImportarPrecos(
      *this, [this] { return FCodigo_da_Tabela; }, [this] { actAtualizarExecute(); });
  BarraComandos()->insertAction(actFechar, importar->Acao());
  BarraComandos()->insertSeparator(actFechar);
  MenuContexto()->addAction(importar->Acao());
  AdicionaComandoDeLinha(importar->Acao());
}

TfrmTbPrIteList::~TfrmTbPrIteList() { LigaDados(nullptr); }

TDaoBDE& TfrmTbPrIteList::DaoItens() const { return *FItens->daoTBPRITE; }

void TfrmTbPrIteList::FormActivate() {
  FCodigo_da_Tabela =
      ControllerTBPRCAB->daoTBPRCAB->cdsTabela->CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Campo())
          .ComoTexto();
  FFaixa->Mostra(*ControllerTBPRCAB->daoTBPRCAB->cdsTabela);
  // The controller is recreated on each activation before its memory fields are added and the
  // first load runs.
  CarregaComEspera(10, [this] {
    TItensTabela::AdicionaCamposMemoria(*FItens.Recria().daoTBPRITE);
    DefinePosicaoEspera(10);
    Recarrega(false);
  });
}

void TfrmTbPrIteList::actAtualizarExecute() {
  CarregaComEspera(20, [this] { Recarrega(true); });
}

void TfrmTbPrIteList::Recarrega(bool pedidoDoUsuario) {
  // The grid is unbound while the items are fetched, and rebound before its columns are set up.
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
                      {{Col::TBPRITE::Preco_Unitario.Propriedade, " ,0.000;- ,0.000"},
                       {Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade, " ,0.00;- ,0.00"}});
  DefinePosicaoEspera(20);
  TProgressoJanela progresso(*this);
  // Fills the columns taken from the stock items, reporting progress to the window's bar.
  TItensTabela::ComplementaItens(DaoItens(), *ControllerITENS->daoITENS->cdsTabela, &progresso);
  Grade()->ReajustaLarguras();  // the brand, family and group columns are filled only now
  if (pedidoDoUsuario) {
    // After the lookup: the lookup above used the stock items as they were.
    TItensTabela::RecarregaEstoque(*ControllerITENS->daoITENS);
    DefinePosicaoEspera(20);
  }
}

void TfrmTbPrIteList::actDetalheExecute() { AbreModal<TfrmTbPrIteDetalhe>(); }

void TfrmTbPrIteList::actExcluirExecute() {
  TDadosMemoria* dados = Dados();
  // No bound data or no row means nothing to delete.
  if (!dados || dados->Vazio()) return;
  if (!TMensagens::MSG_Conf_Geral(TItensTabela::PerguntaExclusao(*dados), 0)) return;
  const TCursorEspera espera;
  TItensTabela::ExcluiItemAtual(DaoItens());
}

// The items controller lives only while the list is open.
void TfrmTbPrIteList::FormClose() { FItens.Libera(); }
