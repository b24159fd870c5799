/*
 * Keeps prepared statements in a list ordered by when they were given back, indexed by text
 * through a multimap; Retira takes one out, Guarda appends and evicts the oldest when full.
 */
#include "uGuardaPreparados.h"

std::size_t THashTextoSql::operator()(const QString& texto) const {
  // text over foreign memory (fromRawData, literals) is not owned by any copy: always hashed
  const bool propria = texto.data_ptr().isMutable();
  if (!propria) return qHash(texto);
  // Only owned text is remembered: the kept copy shares its data, so pointer and size identify it.
  if (texto.constData() != FUltimo.constData() || texto.size() != FUltimo.size()) {
    FHash = qHash(texto);
    FUltimo = texto;
  }
  return FHash;
}

std::unique_ptr<TComandoBanco> TGuardaPreparados::Retira(const QString& textoSql) {
  const auto guardado = FPorTexto.find(textoSql);
  if (guardado == FPorTexto.end()) return nullptr;
  std::unique_ptr<TComandoBanco> comando = std::move(*guardado->second);
  FGuardados.erase(guardado->second);
  FPorTexto.erase(guardado);
  return comando;
}

void TGuardaPreparados::Guarda(std::unique_ptr<TComandoBanco> comando) {
  if (!comando) return;
  if (static_cast<int>(FGuardados.size()) >= FMaximo) DescartaMaisAntigo();
  FGuardados.push_back(std::move(comando));
  FPorTexto.emplace(FGuardados.back()->TextoSql(), std::prev(FGuardados.end()));
}

void TGuardaPreparados::DescartaMaisAntigo() {
  const auto antigo = FGuardados.begin();
  // Several statements may share one text; only the entry pointing at the list's first element is
  // removed.
  auto [de, ate] = FPorTexto.equal_range((*antigo)->TextoSql());
  for (; de != ate; ++de)
    if (de->second == antigo) {
      FPorTexto.erase(de);
      break;
    }
  FGuardados.erase(antigo);
}

void TGuardaPreparados::Limpa() {
  FPorTexto.clear();
  FGuardados.clear();
}
