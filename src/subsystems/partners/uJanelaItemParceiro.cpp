/*
 * Item detail for a partner kind: the base window gets its size and the kind's item keys. Rules
 * exist only when the partner list's data set is available. They then check codes against the
 * stock items of ControllerITENS and fill table and partner from the partner list.
 */
#include "uJanelaItemParceiro.h"

#include <QLineEdit>

#include "uControllers.h"
#include "uEditorNumero.h"
#include "uItensParceiro.h"
#include "uRegrasItem.h"
#include "uTipoParceiro.h"

TJanelaItemParceiro::TJanelaItemParceiro(const TTipoParceiro& tipo, QWidget* pai)
    : TJanelaItemBase(QSize(540, 273), false, tipo.ChaveItens, pai), FTipo(tipo) {
  edCodigo_do_Item->setObjectName(QStringLiteral("edtCodigo_do_Item"));
  edPreco_Unitario->setObjectName(QStringLiteral("cxedtPrecoUnitario"));
  edTaxa_Ultimo_Reajuste->setObjectName(QStringLiteral("cxedtTaxaReajuste"));
}

TJanelaItemParceiro::~TJanelaItemParceiro() = default;

TDaoBDE* TJanelaItemParceiro::DaoItens() const { return FTipo.Itens.Dao(); }

// No rules while the partner list is not loaded: the window then shows nothing to edit.
std::unique_ptr<TRegrasItem> TJanelaItemParceiro::CriaRegras(TDaoBDE& dao) {
  TDadosMemoria* vinculos = TItensParceiro::Vinculos(FTipo);
  // The null result comes from TItensParceiro::Vinculos, which has no data set while no partner
  // list holds the controller.
  if (!vinculos) return nullptr;
  return std::make_unique<TRegrasItem>(TItensParceiro::Tabela(FTipo), dao,
                                       *ControllerITENS->daoITENS->cdsTabela, *vinculos);
}
