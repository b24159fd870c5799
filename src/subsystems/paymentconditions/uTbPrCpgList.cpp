/*
 * List window of the payment conditions of one price table. FormActivate takes the table code from
 * ControllerTBPRCAB's current row, creates both controllers through their guards and loads through
 * Recarrega. Recarrega fetches that table's conditions into the grid and reloads the whole
 * register that the detail copies from. A delete removes the stored row first and the grid row
 * only afterwards. FormClose frees both controllers.
 */
#include "uTbPrCpgList.h"

#include <QAction>

#include "uColunas.h"
#include "uColunasGrade.h"
#include "uCondicoesTabela.h"
#include "uCursorEspera.h"
#include "uFaixaTabela.h"
#include "uGrade.h"
#include "uInterfacePersistencia.h"
#include "uJanelas.h"
#include "uMensagensTalmo.h"
#include "uTbPrCpgDetalhe.h"

TfrmTbPrCpgList::TfrmTbPrCpgList(QWidget* pai) : TJanelaListaTabela(pai) {
  setObjectName(QStringLiteral("frmTbPrCpgList"));
  setWindowTitle(QStringLiteral("Condições de pagamento"));
  resize(588, 401);
  MostraPosicaoNoPainel(0);
  // The band shows the current price table above the grid; FormActivate fills it.
  DefineFaixa(FFaixa = new TFaixaTabela(this));
}

// The grid is unbound here, before the guarded members and their datasets are destroyed after this
// body.
TfrmTbPrCpgList::~TfrmTbPrCpgList() { LigaDados(nullptr); }

TDaoBDE& TfrmTbPrCpgList::DaoCondicoes() const { return *FCondicoes->daoTBPRCPG; }

void TfrmTbPrCpgList::FormActivate() {
  const TDadosMemoria& tabelas = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  FCodigo_da_Tabela = tabelas.CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Campo()).ComoTexto();
  FFaixa->Mostra(tabelas);
  // The progress has 20 steps: 10 after the conditions controller is created and 20 after the
  // register's. Recarrega then reports the same two positions for its own fetches.
  CarregaComEspera(20, [this] {
    FCondicoes.Recria();
    DefinePosicaoEspera(10);
    FCadastro.Recria();
    DefinePosicaoEspera(20);
    Recarrega();
  });
}

void TfrmTbPrCpgList::actAtualizarExecute() {
  CarregaComEspera(20, [this] { Recarrega(); });
}

void TfrmTbPrCpgList::Recarrega() {
  // The grid is unbound while the dataset is refilled and rebound after the fetch.
  LigaDados(nullptr);
  DaoCondicoes().BuscaValores({Col::TBPRCPG::Codigo_da_Tabela.Coluna()}, {FCodigo_da_Tabela}, true);
  TDadosMemoria& condicoes = *DaoCondicoes().cdsTabela;
  LigaDados(&condicoes);
  ConfiguraColunasGrade(*Grade(), condicoes,
                        {{Col::TBPRCPG::Sequencia.Propriedade, "Sequência", 70},
                         {Col::TBPRCPG::Descricao_CondPagto.Propriedade, "Condição de Pagamento", 200},
                         {Col::TBPRCPG::Taxa_Financeira.Propriedade, "Taxa", 70}});
  FormataColunasGrade(*Grade(), condicoes, {{Col::TBPRCPG::Taxa_Financeira.Propriedade, ",0.00;-,0.00"}});
  DefinePosicaoEspera(10);
  // Empty filters fetch the whole register, which the detail searches for typed and picked codes.
  FCadastro->daoCONDPGTO->BuscaValores({}, {}, true);
  DefinePosicaoEspera(20);
}

void TfrmTbPrCpgList::actDetalheExecute() { AbreModal<TfrmTbPrCpgDetalhe>(); }

void TfrmTbPrCpgList::actExcluirExecute() {
  TDadosMemoria* dados = Dados();
  if (!dados || dados->Vazio()) return;
  const QString tabela = dados->CampoPorNome(Col::TBPRCPG::Codigo_da_Tabela.Campo()).ComoTexto();
  const int sequencia = static_cast<int>(dados->CampoPorNome(Col::TBPRCPG::Sequencia.Campo()).ComoInteiro());
  const QString descricao = dados->CampoPorNome(Col::TBPRCPG::Descricao_CondPagto.Campo()).ComoTexto();
  if (!TMensagens::MSG_Conf_Geral("Confirma excluir o registro ?\n" + tabela + " " + descricao, 0)) return;
  const TCursorEspera espera;
  // A refused delete removed nothing: the row stays and the message log says why.
  ExecutaTratandoErros(
      [&] {
        // The store is changed first: when Exclui raises, dados->Exclui does not run and the grid
        // keeps the row.
        TCondicoesTabela::Exclui(DaoCondicoes(), tabela, sequencia);
        dados->Exclui();
      },
      [](const QString& mensagem) { EscreveErroLog(mensagem); });
}

// The controllers live only while the list is open.
void TfrmTbPrCpgList::FormClose() {
  FCondicoes.Libera();
  FCadastro.Libera();
}
