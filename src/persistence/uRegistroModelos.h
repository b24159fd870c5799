#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "uClasseBase.h"

// The registry of model classes: every table of the suite that has a model class is registered
// under "T" + prefix + base name, in the order of TTabelas (617 classes; eleven tables have none).
namespace RegistroModelos {

// Registers every class; idempotent, and also done by the first use of the functions below.
void Registra();

// The registered classes in TTabelas order.
const std::vector<const TClasseModelo*>& Classes();

// The class registered under that name (case-sensitive); nullptr when there is none.
const TClasseModelo* Procura(const QString& nomeClasse);

// The class registered under that name; raises EModelo ("Classe TVEN_STRUCT não encontrada").
const TClasseModelo& Classe(const QString& nomeClasse);
const TClasseModelo& Classe(TTabelas tabela);

// A new, empty object of the named class; the caller owns it. Raises EModelo for an unknown name.
std::unique_ptr<TClasseBase> CriaObjeto(const QString& nomeClasse);
std::unique_ptr<TClasseBase> CriaObjeto(TTabelas tabela);

}  // namespace RegistroModelos
