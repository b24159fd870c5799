/*
 * Provides the shared steps for loading a price table's items into an in-memory dataset.
 * AdicionaCamposMemoria adds the stock-item string columns and Preco1..Preco5, and BuscaItens then
 * fetches the rows for a table code. ComplementaItens fills the stock columns by item code from
 * the stock dataset and filters to active items. The same unit also reloads stock, deletes the
 * current item from the store and then from memory, and builds the deletion prompt.
 */
#include "uItensTabela.h"

#include "uColunas.h"
#include "uDadosMemoria.h"
#include "uDaoBDE.h"
#include "uTabelaItens.h"

namespace {

struct TColunaEstoque {
  const char* Nome;
  int Tamanho;
};

// Each name serves both as an added column, at this width, and as a field that MontaLookup fills.
constexpr TColunaEstoque ColunasEstoque[] = {
    {Col::ITENS::Codigo_da_Marca.Propriedade, 3},    {Col::ITENS::Descricao_da_Marca.Propriedade, 20},
    {Col::ITENS::Codigo_da_Familia.Propriedade, 3},  {Col::ITENS::Descricao_da_Familia.Propriedade, 20},
    {Col::ITENS::Codigo_do_Grupo.Propriedade, 3},    {Col::ITENS::Descricao_do_Grupo.Propriedade, 20},
    {Col::ITENS::Codigo_Fornecedor.Propriedade, 20}, {Col::ITENS::Descricao_Complementar.Propriedade, 120},
    {Col::ITENS::Referencia.Propriedade, 20},        {Col::ITENS::Inativo.Propriedade, 1}};

const QString CampoChave = Col::TBPRITE::Codigo_do_Item.Campo();

}  // namespace

const QStringList& TItensTabela::CamposEstoque() {
  // The list is built once, on the first call, from the same table the columns are added from.
  static const QStringList campos = [] {
    QStringList lista;
    for (const TColunaEstoque& c : ColunasEstoque) lista << QString::fromLatin1(c.Nome);
    return lista;
  }();
  return campos;
}

void TItensTabela::AdicionaCamposMemoria(TDaoBDE& daoItens) {
  for (const TColunaEstoque& c : ColunasEstoque)
    daoItens.AddFieldString(QString::fromLatin1(c.Nome), c.Tamanho);
  for (int n = 1; n <= 5; ++n) daoItens.AddFieldFloat(QStringLiteral("Preco%1").arg(n));
}

void TItensTabela::BuscaItens(TDaoBDE& daoItens, const QString& codigoTabela) {
  TDadosMemoria& itens = *daoItens.cdsTabela;
  // A filter left from the previous load would hide rows whose stock columns are still empty.
  itens.DefineFiltrado(false);
  itens.Esvazia();
  daoItens.BuscaValores({Col::TBPRITE::Codigo_da_Tabela.Coluna()}, {codigoTabela}, false);
}

void TItensTabela::ComplementaItens(TDaoBDE& daoItens, TDadosMemoria& itensEstoque, TBarraProgresso* barra) {
  daoItens.MontaLookup(itensEstoque, {CampoChave}, CamposEstoque(), barra);
  TDadosMemoria& itens = *daoItens.cdsTabela;
  // The filter is off while the expression is replaced, and is switched on only after the lookup
  // has filled Inativo.
  itens.DefineFiltrado(false);
  itens.DefineFiltro(QString::fromLatin1(FiltroAtivos));
  itens.DefineFiltrado(true);
}

void TItensTabela::RecarregaEstoque(TDaoBDE& daoEstoque) {
  daoEstoque.cdsTabela->Esvazia();
  daoEstoque.BuscaValores({QString()}, {QVariant()}, true);
}

bool TItensTabela::ExcluiItemAtual(TDaoBDE& daoItens) {
  return ExcluiItemAtual(daoItens, TTabelaItens::DaTabela());
}

bool TItensTabela::ExcluiItemAtual(TDaoBDE& daoItens, const TTabelaItens& tabela) {
  TDadosMemoria& itens = *daoItens.cdsTabela;
  // An empty dataset returns false without touching the store.
  if (itens.Vazio()) return false;
  QVariantList chave;
  for (const QString& campo : tabela.CamposChave()) chave << itens.CampoPorNome(campo).ComoTexto();
  // The store row is deleted first and the memory row only on success, so a failed delete leaves
  // both as they were.
  if (!daoItens.Excluir(tabela.ColunasChave, chave)) return false;
  itens.Exclui();
  return true;
}

QString TItensTabela::PerguntaExclusao(const TDadosMemoria& itens) {
  return QStringLiteral("Confirma excluir o registro ?\r\n%1 %2")
      .arg(itens.CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Campo()).ComoTexto(),
           itens.CampoPorNome(CampoChave).ComoTexto());
}
