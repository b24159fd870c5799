/*
 * Lists the price indices of the ControllerTBINDPR it holds through FIndices. Activation adds
 * memory fields to the DAO and then reloads. A reload unbinds the grid, loads the indices,
 * rebinds, builds the columns and fills brand and family descriptions under a progress bar. Libera
 * unbinds the grid before releasing the controller, and runs on both close and destruction.
 */
#include "uTbIndPrList.h"

#include <QAction>
#include <QCloseEvent>

#include "uColunas.h"
#include "uColunasGrade.h"
#include "uCursorEspera.h"
#include "uGrade.h"
#include "uIndicesPreco.h"
#include "uJanelas.h"
#include "uMensagensTalmo.h"
#include "uProgressoJanela.h"
#include "uTbIndPrDetalhe.h"

TfrmTbIndPrList::TfrmTbIndPrList(QWidget* pai) : TJanelaListaTabela(pai) {
  setObjectName("frmTbIndPrList");
  setWindowTitle(QStringLiteral("Índice de Preço"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  resize(708, 409);
  MostraPosicaoNoPainel(0);
}

TfrmTbIndPrList::~TfrmTbIndPrList() { Libera(); }

void TfrmTbIndPrList::Libera() {
  LigaDados(nullptr);
  FIndices.Libera();
}

void TfrmTbIndPrList::FormActivate() {
  // The list loads only when the setup succeeded.
  const bool ok = CarregaComEspera(10, [this] {
    TIndicesPreco::AdicionaCamposMemoria(*FIndices.Toma().daoTBINDPR);
    AvancaEspera(10);
  });
  if (ok) Recarrega();
}

void TfrmTbIndPrList::Recarrega() {
  CarregaComEspera(30, [this] {
    TDaoBDE& dao = *FIndices->daoTBINDPR;
    // The grid is unbound while the data set reloads and rebound afterwards.
    LigaDados(nullptr);
    TIndicesPreco::Carrega(dao);
    LigaDados(dao.cdsTabela.get());
    MontaColunas();
    DefinePosicaoEspera(10);
    TProgressoJanela barra(*this);
    // Both controllers are dereferenced directly, so they must exist here.
    TIndicesPreco::ComplementaDescricoes(dao, *ControllerMARCAS->daoMARCAS->cdsTabela,
                                         *ControllerFAMILIA->daoFAMILIA->cdsTabela, &barra);
  });
}

void TfrmTbIndPrList::MontaColunas() {
  ConfiguraColunasGrade(*Grade(), *Dados(),
                        {{Col::MARCAS::Descricao_da_Marca.Propriedade, "Marca", 150},
                         {Col::FAMILIA::Descricao_da_Familia.Propriedade, "Família", 150},
                         {Col::TBINDPR::Porc1.Propriedade, "Porcentagem 1", 80},
                         {Col::TBINDPR::Porc2.Propriedade, "Porcentagem 2", 80},
                         {Col::TBINDPR::Porc3.Propriedade, "Porcentagem 3", 80},
                         {Col::TBINDPR::Porc4.Propriedade, "Porcentagem 4", 80},
                         {Col::TBINDPR::Porc5.Propriedade, "Porcentagem 5", 80}});
}

void TfrmTbIndPrList::actAtualizarExecute() { Recarrega(); }

void TfrmTbIndPrList::actDetalheExecute() {
  const auto detalhe = AbreModal<TfrmTbIndPrDetalhe>();
  // Reloads only when the detail reports a save; a window that failed to open gives no reload.
  if (detalhe.Janela && detalhe.Janela->FAlterou) Recarrega();
}

void TfrmTbIndPrList::actExcluirExecute() {
  TDadosMemoria* dados = Dados();
  // Nothing to remove on an empty list.
  if (!dados || dados->Vazio()) return;
  if (!TMensagens::MSG_Conf_Geral(TIndicesPreco::PerguntaExclusao(*dados), 0)) return;
  const TCursorEspera espera;
  TIndicesPreco::ExcluiAtual(*FIndices->daoTBINDPR);
}

void TfrmTbIndPrList::closeEvent(QCloseEvent* evento) {
  Libera();
  TJanelaListaTabela::closeEvent(evento);
}
