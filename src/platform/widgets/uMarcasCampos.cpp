/*
 * Keeps the error signs of a set of controls in a hash keyed by control, each value a guarded
 * pointer to the sign. Marca creates a sign or renames an existing one. Desmarca and Limpa give
 * the control its text margins back before freeing the sign, and a control's destroyed signal
 * drops its entry. Each of these changes to the set emits Alteradas.
 */
#include "uMarcasCampos.h"

#include <QWidget>

#include "uMarcaCampo.h"

TMarcasCampos::TMarcasCampos(QObject* pai) : QObject(pai) {}

namespace {

// A null sign is skipped, so entries whose sign is already gone cost nothing here.
void Retira(TMarcaCampo* marca) {
  if (!marca) return;
  marca->DevolveMargens();
  delete marca;
}

}  // namespace

TMarcasCampos::~TMarcasCampos() {
  for (const auto& m : std::as_const(FMarcas)) Retira(m.data());
}

void TMarcasCampos::Marca(QWidget* controle, const QString& mensagem) {
  if (!controle) return;
  if (TMarcaCampo* atual = Marca(controle)) {
    atual->DefineMensagem(mensagem);
  } else {
    auto* marca = new TMarcaCampo(controle, mensagem);
    FMarcas.insert(controle, marca);
    // UniqueConnection keeps a single link per control, however often the control is marked.
    connect(controle, &QObject::destroyed, this, &TMarcasCampos::Esquece, Qt::UniqueConnection);
  }
  emit Alteradas();
}

void TMarcasCampos::Desmarca(QWidget* controle) {
  const auto it = FMarcas.find(controle);
  if (it == FMarcas.end()) return;
  Retira(it->data());
  FMarcas.erase(it);
  // The link is dropped with the entry, so the later destruction of the control no longer reaches
  // Esquece.
  disconnect(controle, &QObject::destroyed, this, &TMarcasCampos::Esquece);
  emit Alteradas();
}

void TMarcasCampos::Limpa() {
  if (FMarcas.isEmpty()) return;
  for (auto it = FMarcas.begin(); it != FMarcas.end(); ++it) {
    Retira(it->data());
    disconnect(it.key(), &QObject::destroyed, this, &TMarcasCampos::Esquece);
  }
  FMarcas.clear();
  emit Alteradas();
}

// The mark of a control that goes away went with it (it lived in the same parent or in the control).
void TMarcasCampos::Esquece(QObject* controle) {
  if (FMarcas.remove(controle) > 0) emit Alteradas();
}

int TMarcasCampos::Quantidade() const {
  int n = 0;
  // Only entries whose sign still exists are counted; a null guarded pointer adds nothing.
  for (const auto& m : FMarcas)
    if (m) ++n;
  return n;
}

QString TMarcasCampos::Mensagem(QWidget* controle) const {
  const TMarcaCampo* m = Marca(controle);
  return m ? m->Mensagem() : QString();
}

TMarcaCampo* TMarcasCampos::Marca(QWidget* controle) const { return FMarcas.value(controle).data(); }
