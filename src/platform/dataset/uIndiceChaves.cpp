/*
 * Indexes rows by a key built from the chosen fields, keeping for each key the list of rows that
 * carry it, so a lookup costs one hash probe. Constroi rebuilds everything from the live rows, and
 * Acrescenta, Atualiza and Remove keep it current one row at a time. FPresente marks which rows
 * are filed, and FChaveDaLinha remembers the key each row was filed under so that the row can be
 * taken out after its fields change.
 */
#include "uIndiceChaves.h"

#include <algorithm>

#include "uCampo.h"

TIndiceChaves::TIndiceChaves(std::vector<const TCampo*> campos, bool semCaixa)
    : FCampos(std::move(campos)), FSemCaixa(semCaixa) {}

std::string TIndiceChaves::ChaveNa(int linha) const {
  // A single field's key is used as is; with several, each part ends with the unit separator 0x1F,
  // so ('ab','c') and ('a','bc') give different keys.
  if (FCampos.size() == 1) return FCampos.front()->ChaveNa(linha, FSemCaixa);
  std::string chave;
  for (const TCampo* campo : FCampos) {
    chave += campo->ChaveNa(linha, FSemCaixa);
    chave += '\x1F';
  }
  return chave;
}

void TIndiceChaves::Constroi(const std::vector<int>& linhasVivas, int linhasFisicas) {
  FMapa.clear();
  FChaveDaLinha.assign(static_cast<size_t>(linhasFisicas), {});
  FPresente.assign(static_cast<size_t>(linhasFisicas), 0);
  FMapa.reserve(linhasVivas.size());
  for (int linha : linhasVivas) Acrescenta(linha);
}

void TIndiceChaves::Acrescenta(int linha) {
  const auto i = static_cast<size_t>(linha);
  if (i >= FPresente.size()) {
    FPresente.resize(i + 1, 0);
    FChaveDaLinha.resize(i + 1);
  }
  // A row already filed is first taken out under its old key, so it never appears twice.
  if (FPresente[i]) Tira(linha);
  FChaveDaLinha[i] = ChaveNa(linha);
  FMapa[FChaveDaLinha[i]].push_back(linha);
  FPresente[i] = 1;
}

void TIndiceChaves::Tira(int linha) {
  const auto i = static_cast<size_t>(linha);
  auto it = FMapa.find(FChaveDaLinha[i]);
  if (it != FMapa.end()) {
    auto& linhas = it->second;
    linhas.erase(std::remove(linhas.begin(), linhas.end(), linha), linhas.end());
    if (linhas.empty()) FMapa.erase(it);
  }
  FPresente[i] = 0;
  std::string().swap(FChaveDaLinha[i]);
}

void TIndiceChaves::Atualiza(int linha) {
  const auto i = static_cast<size_t>(linha);
  if (i < FPresente.size() && FPresente[i] && FChaveDaLinha[i] == ChaveNa(linha)) return;
  Acrescenta(linha);
}

void TIndiceChaves::Remove(int linha) {
  const auto i = static_cast<size_t>(linha);
  if (i < FPresente.size() && FPresente[i]) Tira(linha);
}

const std::vector<int>* TIndiceChaves::Busca(const std::string& chave) const {
  const auto it = FMapa.find(chave);
  return it == FMapa.end() ? nullptr : &it->second;
}
