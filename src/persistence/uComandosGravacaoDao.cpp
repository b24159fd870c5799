/*
 * Keeps up to Maximo prepared write statements in the order they were made, and finds one by its
 * kind, its written columns and its condition names. When the list is full, Guarda drops the
 * oldest before it appends, so a later Procura for that key misses and the caller builds the
 * statement again.
 */
#include "uComandosGravacaoDao.h"

namespace {

bool MesmosNomes(const QStringList& a, const QStringList& b) {
  if (a.constData() == b.constData() && a.size() == b.size()) return true;  // the same (shared) list
  return a == b;
}

}  // namespace

TComandosGravacaoDao::TComando* TComandosGravacaoDao::Procura(TTipo tipo,
                                                              const std::vector<TGravacaoDao>& gravados,
                                                              const QStringList& condicoes) {
  for (const std::unique_ptr<TComando>& comando : FComandos)
    if (comando->Tipo == tipo && comando->Gravados == gravados && MesmosNomes(comando->Condicoes, condicoes))
      return comando.get();
  return nullptr;
}

TComandosGravacaoDao::TComando& TComandosGravacaoDao::Guarda(std::unique_ptr<TComando> comando) {
  if (FComandos.size() >= Maximo) FComandos.erase(FComandos.begin());
  FComandos.push_back(std::move(comando));
  // The reference points at the heap object, not at a slot of the vector, so erasing another
  // statement leaves it valid; it only ends when this statement is erased or Descarta runs.
  return *FComandos.back();
}
