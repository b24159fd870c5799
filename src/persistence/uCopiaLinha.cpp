#include "uCopiaLinha.h"

namespace {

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
    if (const TCampo* campo = dados.ProcuraCampo(p.Nome)) FPares.push_back({static_cast<int>(i), p.Tipo, campo});
  }
}

void TCopiaLinha::Copia(TClasseBase& objeto) const {
  if (&objeto.Classe() != FClasse)
    throw EModelo(QStringLiteral("%1: cópia preparada para %2").arg(objeto.ClassName(), FClasse->Nome()));
  for (const TPar& par : FPares) objeto.GravaPropriedade(par.Propriedade, Le(*par.Campo, par.Tipo));
}
