#include "uIndicesPreco.h"

#include "uControllers.h"
#include "uModelos.h"

namespace {

const QStringList ChaveIndice = {QStringLiteral("Codigo da Marca"), QStringLiteral("Codigo da Familia")};

QString Texto(const TDadosMemoria& dados, const char* campo) { return dados.CampoPorNome(campo).ComoTexto(); }

}  // namespace

void TIndicesPreco::AdicionaCamposMemoria(TDaoBDE& daoIndices) {
  daoIndices.AddFieldString(QStringLiteral("Descricao_da_Marca"), 20);
  daoIndices.AddFieldString(QStringLiteral("Descricao_da_Familia"), 20);
}

void TIndicesPreco::Carrega(TDaoBDE& daoIndices) {
  daoIndices.cdsTabela->Esvazia();
  daoIndices.BuscaValores({QString()}, {QVariant()}, false);
}

void TIndicesPreco::ComplementaDescricoes(TDaoBDE& daoIndices, TDadosMemoria& marcas, TDadosMemoria& familias,
                                          TBarraProgresso* barra) {
  daoIndices.MontaLookup(marcas, {QStringLiteral("Codigo_da_Marca")}, {QStringLiteral("Descricao_da_Marca")},
                         barra);
  daoIndices.MontaLookup(familias, {QStringLiteral("Codigo_da_Familia")},
                         {QStringLiteral("Descricao_da_Familia")}, barra);
}

QString TIndicesPreco::PerguntaExclusao(const TDadosMemoria& indices) {
  return "Confirma excluir o registro ?\r\n" + Texto(indices, "Codigo_da_Marca") + " " +
         Texto(indices, "Codigo_da_Familia");
}

bool TIndicesPreco::ExcluiAtual(TDaoBDE& daoIndices) {
  TDadosMemoria& indices = *daoIndices.cdsTabela;
  if (indices.Vazio()) return false;
  if (!daoIndices.Excluir(ChaveIndice,
                          {Texto(indices, "Codigo_da_Marca"), Texto(indices, "Codigo_da_Familia")}))
    return false;
  indices.Exclui();
  return true;
}

bool TIndicesPreco::ParCadastrado(TDaoBDE& daoIndices, const QString& marca, const QString& familia) {
  const auto lido = daoIndices.BuscaValor(ChaveIndice, {marca, familia});
  return !static_cast<const TVEN_TBINDPR&>(*lido).Codigo_da_Marca().isEmpty();
}
