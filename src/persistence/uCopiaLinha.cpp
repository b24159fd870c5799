/*
 * Copies one row of in-memory data into a model object. Properties are matched to the data's
 * fields by name once, and the pairs are reused for every object of that class. The constructor
 * records, for each property not in `exceto` whose name the data has, its index, its kind and its
 * field. Copia then checks that the object is of that class and writes each value.
 */
#include "uCopiaLinha.h"

namespace {

// Builds the value for GravaPropriedade; integers go as qlonglong so the writer sees the whole
// value.
QVariant Le(const TCampo& campo, TTipoPropriedade tipo) {
  switch (tipo) {
    case TTipoPropriedade::Texto:
      return campo.ComoTexto();
    case TTipoPropriedade::Moeda:
      return QVariant::fromValue(campo.ComoMoeda());
    case TTipoPropriedade::DataHora:
      return QVariant::fromValue(campo.ComoDataHora());
    case TTipoPropriedade::Inteiro:
      return QVariant::fromValue(static_cast<qlonglong>(campo.ComoInteiro()));
  }
  return {};
}

}  // namespace

TCopiaLinha::TCopiaLinha(const TDadosMemoria& dados, const TClasseModelo& classe, const QStringList& exceto)
    : FClasse(&classe) {
  const auto& propriedades = classe.Propriedades();
  for (std::size_t i = 0; i < propriedades.size(); ++i) {
    const TPropriedade& p = propriedades[i];
    if (exceto.contains(p.Nome)) continue;
    // A property with no field of that name in the data gets no pair, so Copia never touches it.
    if (const TCampo* campo = dados.ProcuraCampo(p.Nome))
      FPares.push_back({static_cast<int>(i), p.Tipo, campo});
  }
}

void TCopiaLinha::Copia(TClasseBase& objeto) const {
  if (&objeto.Classe() != FClasse)
    throw EModelo(QStringLiteral("%1: cópia preparada para %2").arg(objeto.ClassName(), FClasse->Nome()));
  const auto& propriedades = FClasse->Propriedades();
  for (const TPar& par : FPares) {
    // Endereco is optional. Without it, or for an integer property, the value goes through
    // GravaPropriedade instead.
    void* campo = propriedades[static_cast<std::size_t>(par.Propriedade)].Endereco
                      ? propriedades[static_cast<std::size_t>(par.Propriedade)].Endereco(objeto)
                      : nullptr;
    // straight into the field, read as its kind: what the property's writer makes of that value
    // (an integer keeps the writer, which refuses what an int cannot hold)
    if (campo && par.Tipo == TTipoPropriedade::Texto)
      *static_cast<QString*>(campo) = par.Campo->ComoTexto();
    else if (campo && par.Tipo == TTipoPropriedade::Moeda)
      *static_cast<TMoeda*>(campo) = par.Campo->ComoMoeda();
    else if (campo && par.Tipo == TTipoPropriedade::DataHora)
      *static_cast<TDataHora*>(campo) = par.Campo->ComoDataHora();
    else
      objeto.GravaPropriedade(par.Propriedade, Le(*par.Campo, par.Tipo));
  }
}
