/*
 * Item detail of a price table's items, on ControllerTBPRITE's data set. The rules get the stock
 * items, the price tables and, when loaded, the price indices, and have Valor_Base linked. The
 * base value editor is enabled only when the current row's table is "00001". The rules are
 * unlinked and discarded on an accepted close and on destruction.
 */
#include "uTbPrIteDetalhe.h"

#include <QCloseEvent>

#include "uColunas.h"
#include "uControllers.h"
#include "uEditorNumero.h"
#include "uRegrasItem.h"

namespace {

// The table whose items keep a base value.
const QString TabelaComValorBase = QStringLiteral("00001");

}  // namespace

TfrmTbPrIteDetalhe::TfrmTbPrIteDetalhe(QWidget* pai)
    : TJanelaItemBase(QSize(605, 273), true,
                      {Col::TBPRITE::Codigo_da_Tabela.Coluna(), Col::TBPRITE::Codigo_do_Item.Coluna()}, pai),
      edValor_Base(CampoValorBase()) {
  setObjectName(QStringLiteral("frmTbPrIteDetalhe"));
}

TfrmTbPrIteDetalhe::~TfrmTbPrIteDetalhe() { DesligaValorBase(); }

TDaoBDE* TfrmTbPrIteDetalhe::DaoItens() const { return ControllerTBPRITE->daoTBPRITE; }

std::unique_ptr<TRegrasItem> TfrmTbPrIteDetalhe::CriaRegras(TDaoBDE& dao) {
  // Without the index controller ValorBaseChange always returns false.
  TDadosMemoria* indices = ControllerTBINDPR ? ControllerTBINDPR->daoTBINDPR->cdsTabela.get() : nullptr;
  auto regras = std::make_unique<TRegrasItem>(dao, *ControllerITENS->daoITENS->cdsTabela,
                                              *ControllerTBPRCAB->daoTBPRCAB->cdsTabela, indices);
  regras->LigaValorBase(true);
  return regras;
}

void TfrmTbPrIteDetalhe::FormActivate() {
  TJanelaItemBase::FormActivate();
  edValor_Base->setEnabled(TemValorBase());
}

// Decided once: an empty list has no current row, so no base value for the whole showing.
bool TfrmTbPrIteDetalhe::TemValorBase() const {
  TDadosMemoria* itens = Dados();
  return itens && !itens->Vazio() &&
         itens->CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Campo()).ComoTexto() == TabelaComValorBase;
}

void TfrmTbPrIteDetalhe::AposSalvar() {
  TJanelaItemBase::AposSalvar();
  FAlterou = true;
}

void TfrmTbPrIteDetalhe::DesligaValorBase() {
  // Unlinking reaches ControllerTBPRITE's data set, so it runs only while that controller exists.
  if (Regras() && ControllerTBPRITE) Regras()->LigaValorBase(false);
  DescartaRegras();
}

void TfrmTbPrIteDetalhe::closeEvent(QCloseEvent* evento) {
  TJanelaItemBase::closeEvent(evento);
  // A refused close keeps the rules linked.
  if (evento->isAccepted()) DesligaValorBase();
}
