#include "uTbPrIteList.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

#include "uColunasGrade.h"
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
}

TfrmTbPrIteList::~TfrmTbPrIteList() { LigaDados(nullptr); }

TDaoBDE& TfrmTbPrIteList::DaoItens() const { return *FItens->daoTBPRITE; }

void TfrmTbPrIteList::FormActivate() {
  FCodigo_da_Tabela =
      ControllerTBPRCAB->daoTBPRCAB->cdsTabela->CampoPorNome(QStringLiteral("Codigo_da_Tabela")).ComoTexto();
  FFaixa->Mostra(*ControllerTBPRCAB->daoTBPRCAB->cdsTabela);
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
  LigaDados(nullptr);
  TItensTabela::BuscaItens(DaoItens(), FCodigo_da_Tabela);
  LigaDados(DaoItens().cdsTabela.get());
  ConfiguraColunasGrade(*Grade(), *DaoItens().cdsTabela,
                        {{"Codigo_do_Item", "Código", 70},
                         {"Tipo_do_Item", "Tipo", 26},
                         {"Descricao_do_Item", "Descrição", 200},
                         {"Descricao_Complementar", "Descrição Complementar", 400},
                         {"Descricao_da_Familia", "Família"},
                         {"Codigo_Fornecedor", "Fornecedor"},
                         {"Descricao_do_Grupo", "Grupo"},
                         {"Descricao_da_Marca", "Marca"},
                         {"Unidade_Fiscal", "UF", 25},
                         {"Preco_Unitario", "Vr Unitário", 75},
                         {"Em_Promocao", "P", 20},
                         {"Data_Ultimo_Reajuste", "Data Reajuste", 80},
                         {"Taxa_Ultimo_Reajuste", "% Reajuste", 80},
                         {"Referencia", "Referencia"}});
  FormataColunasGrade(*Grade(), *DaoItens().cdsTabela,
                      {{"Preco_Unitario", " ,0.000;- ,0.000"}, {"Taxa_Ultimo_Reajuste", " ,0.00;- ,0.00"}});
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

void TfrmTbPrIteList::actDetalheExecute() { AbreModal<TfrmTbPrIteDetalhe>(); }

void TfrmTbPrIteList::actExcluirExecute() {
  TDadosMemoria* dados = Dados();
  if (!dados || dados->Vazio()) return;
  if (!TMensagens::MSG_Conf_Geral(TItensTabela::PerguntaExclusao(*dados), 0)) return;
  const TCursorEspera espera;
  TItensTabela::ExcluiItemAtual(DaoItens());
}

void TfrmTbPrIteList::closeEvent(QCloseEvent* evento) {
  TJanelaListaTabela::closeEvent(evento);
  if (!evento->isAccepted()) return;
  // FormClose: the items controller lives only while the list is open.
  LigaDados(nullptr);
  FItens.Libera();
}
