#include "uTbIndPrList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>

#include "uColunas.h"
#include "uColunasGrade.h"
#include "uControllers.h"
#include "uGrade.h"
#include "uIndicesPreco.h"
#include "uJanelas.h"
#include "uMensagensTalmo.h"
#include "uTbIndPrDetalhe.h"

TfrmTbIndPrList::TfrmTbIndPrList(QWidget* pai) : TJanelaBaseLista(pai) {
  setObjectName("frmTbIndPrList");
  setWindowTitle(QStringLiteral("Índice de Preço"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  resize(708, 409);
  actDetalhe = CriaComando(TComando::Detalhe);
  actAtualizar = CriaComando(TComando::Atualizar);
  actExcluir = CriaComando(TComando::Excluir);
  actFechar = CriaComando(TComando::Fechar);
  AdicionaNaBarra({actDetalhe, actAtualizar, actExcluir, nullptr, actFechar});
  AdicionaMenuOpcoes({actDetalhe, actAtualizar, actExcluir, nullptr, actFechar});
  DefineMenuContexto({actDetalhe, actAtualizar, nullptr, actExcluir});
  DefineComandosDeLinha({actExcluir});
  AoExecutar(actDetalhe, [this] { actDetalheExecute(); });
  AoExecutar(actAtualizar, [this] { actAtualizarExecute(); });
  AoExecutar(actExcluir, [this] { actExcluirExecute(); });
  AoExecutar(actFechar, [this] { close(); });
  MostraPosicaoNoPainel(0);
}

TfrmTbIndPrList::~TfrmTbIndPrList() { Libera(); }

void TfrmTbIndPrList::Libera() {
  LigaDados(nullptr);
  LiberaController(ControllerTBINDPR);
}

void TfrmTbIndPrList::FormActivate() {
  const bool ok = CarregaComEspera(10, [this] {
    TIndicesPreco::AdicionaCamposMemoria(*CriaController(ControllerTBINDPR)->daoTBINDPR);
    AvancaEspera(10);
  });
  if (ok) Recarrega();
}

void TfrmTbIndPrList::Recarrega() {
  CarregaComEspera(30, [this] {
    TDaoBDE& dao = *ControllerTBINDPR->daoTBINDPR;
    LigaDados(nullptr);
    TIndicesPreco::Carrega(dao);
    LigaDados(dao.cdsTabela.get());
    MontaColunas();
    DefinePosicaoEspera(10);
    TProgressoJanela barra(*this);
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
  auto* detalhe = new TfrmTbIndPrDetalhe();
  ExibeModal(detalhe);
  const bool alterou = detalhe->FAlterou;
  delete detalhe;
  if (alterou) Recarrega();
}

void TfrmTbIndPrList::actExcluirExecute() {
  TDadosMemoria* dados = Dados();
  if (!dados || dados->Vazio()) return;
  if (!TMensagens::MSG_Conf_Geral(TIndicesPreco::PerguntaExclusao(*dados), 0)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct TCursor {
    ~TCursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  TIndicesPreco::ExcluiAtual(*ControllerTBINDPR->daoTBINDPR);
}

void TfrmTbIndPrList::closeEvent(QCloseEvent* evento) {
  Libera();
  TJanelaBaseLista::closeEvent(evento);
}
