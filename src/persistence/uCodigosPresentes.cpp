/*
 * Reads the item codes of the rows that match a condition, keeps them as a sorted vector of raw
 * bytes, and answers membership by binary search.
 */
#include "uCodigosPresentes.h"

#include <algorithm>

#include "uColunas.h"
#include "uDadosMemoria.h"
#include "uDaoBDE.h"

TCodigosPresentes::TCodigosPresentes(TDaoBDE& dao, const QStringList& campos, const QVariantList& valores) {
  dao.BuscaValores(campos, valores, true);
  const TDadosMemoria& dados = *dao.cdsTabela;
  const TCampo* campo = dados.ProcuraCampo(Col::TBPRITE::Codigo_do_Item.Campo());
  // Without the item code field the list stays empty, so Contem is false for every code.
  if (!campo) return;
  FCodigos.reserve(static_cast<std::size_t>(dados.QuantidadeRegistros()));
  for (int i = 0; i < dados.QuantidadeRegistros(); ++i)
    FCodigos.emplace_back(campo->BytesNa(dados.LinhaFisica(i)));
  // Sorting is required for the lower_bound search in Contem.
  std::sort(FCodigos.begin(), FCodigos.end());
}

bool TCodigosPresentes::Contem(std::string_view codigo) const {
  const auto achado = std::lower_bound(FCodigos.begin(), FCodigos.end(), codigo,
                                       [](const std::string& a, std::string_view b) { return a < b; });
  return achado != FCodigos.end() && *achado == codigo;
}
