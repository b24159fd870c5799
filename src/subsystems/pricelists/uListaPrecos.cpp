/*
 * Gives the output order as a permutation of row indices without moving the rows. Stable sorting
 * keeps the store's order among rows whose keys tie.
 */
#include "uListaPrecos.h"

#include <algorithm>
#include <utility>

std::vector<int> OrdemDasLinhas(const TListaPrecos& lista) {
  std::vector<int> ordem(lista.Linhas.size());
  for (std::size_t i = 0; i < ordem.size(); ++i) ordem[i] = static_cast<int>(i);
  const auto& linhas = lista.Linhas;
  const auto porCodigo = [&linhas](int a, int b) { return linhas[a].Codigo < linhas[b].Codigo; };
  if (lista.Ordem == TOrdemLista::Codigo) {
    std::stable_sort(ordem.begin(), ordem.end(), porCodigo);
    return ordem;
  }
  std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
    const TLinhaLista& x = linhas[a];
    const TLinhaLista& y = linhas[b];
    // Pairing isEmpty with the key puts a blank key after every filled one (false sorts before
    // true), so "no brand" and "no family" rows come last.
    const auto mx = std::pair(x.ChaveMarca().isEmpty(), x.ChaveMarca());
    const auto my = std::pair(y.ChaveMarca().isEmpty(), y.ChaveMarca());
    if (mx != my) return mx < my;
    const auto fx = std::pair(x.ChaveFamilia().isEmpty(), x.ChaveFamilia());
    const auto fy = std::pair(y.ChaveFamilia().isEmpty(), y.ChaveFamilia());
    if (fx != fy) return fx < fy;
    return x.Codigo < y.Codigo;
  });
  return ordem;
}
