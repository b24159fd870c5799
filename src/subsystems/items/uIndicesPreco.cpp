/*
 * Static data helpers for the price-index windows. They give the index controller's in-memory
 * dataset two description columns, fill it with every index, then look up brand and family
 * descriptions from the registries passed in. Deletion and the duplicate check both identify an
 * index by its brand-plus-family key, ChaveIndice.
 */
#include "uIndicesPreco.h"

#include "uColunas.h"
#include "uControllers.h"
#include "uModelos.h"

namespace {

// The key columns run in this order, brand then family, and every key value list below follows the
// same order.
const QStringList ChaveIndice = {Col::TBINDPR::Codigo_da_Marca.Coluna(),
                                 Col::TBINDPR::Codigo_da_Familia.Coluna()};

QString Texto(const TDadosMemoria& dados, const char* campo) { return dados.CampoPorNome(campo).ComoTexto(); }

}  // namespace

void TIndicesPreco::AdicionaCamposMemoria(TDaoBDE& daoIndices) {
  daoIndices.AddFieldString(Col::MARCAS::Descricao_da_Marca.Campo(), 20);
  daoIndices.AddFieldString(Col::FAMILIA::Descricao_da_Familia.Campo(), 20);
}

void TIndicesPreco::Carrega(TDaoBDE& daoIndices) {
  // Emptied first so that a reload does not keep rows from an earlier load.
  daoIndices.cdsTabela->Esvazia();
  daoIndices.BuscaValores({QString()}, {QVariant()}, false);
}

void TIndicesPreco::ComplementaDescricoes(TDaoBDE& daoIndices, TDadosMemoria& marcas, TDadosMemoria& familias,
                                          TBarraProgresso* barra) {
  // The same progress bar serves both lookups, one after the other.
  daoIndices.MontaLookup(marcas, {Col::TBINDPR::Codigo_da_Marca.Campo()},
                         {Col::MARCAS::Descricao_da_Marca.Campo()}, barra);
  daoIndices.MontaLookup(familias, {Col::TBINDPR::Codigo_da_Familia.Campo()},
                         {Col::FAMILIA::Descricao_da_Familia.Campo()}, barra);
}

QString TIndicesPreco::PerguntaExclusao(const TDadosMemoria& indices) {
  // Brand and family are read from the current row's fields.
  return "Confirma excluir o registro ?\r\n" + Texto(indices, Col::TBINDPR::Codigo_da_Marca.Propriedade) +
         " " + Texto(indices, Col::TBINDPR::Codigo_da_Familia.Propriedade);
}

bool TIndicesPreco::ExcluiAtual(TDaoBDE& daoIndices) {
  TDadosMemoria& indices = *daoIndices.cdsTabela;
  // When the dataset is empty, there is no current row to delete.
  if (indices.Vazio()) return false;
  // The store is changed first; the row in memory is removed only after Excluir succeeds.
  if (!daoIndices.Excluir(ChaveIndice, {Texto(indices, Col::TBINDPR::Codigo_da_Marca.Propriedade),
                                        Texto(indices, Col::TBINDPR::Codigo_da_Familia.Propriedade)}))
    return false;
  indices.Exclui();
  return true;
}

bool TIndicesPreco::ParCadastrado(TDaoBDE& daoIndices, const QString& marca, const QString& familia) {
  const auto lido = daoIndices.BuscaValor(ChaveIndice, {marca, familia});
  // The pair counts as stored only when the record BuscaValor returns has a non-empty brand code.
  return !static_cast<const TVEN_TBINDPR&>(*lido).Codigo_da_Marca().isEmpty();
}
