#pragma once
#include <QStringList>
#include <string_view>
#include <vector>

#include "uClasseBase.h"
#include "uDadosMemoria.h"

// Text properties of a written row taken straight from a row of an in-memory table, as the bytes it
// stores: a run that writes thousands of rows read from another table (an adjustment, new items)
// binds each text without making a QString of it and converting it back. The model object given
// with it supplies every other property; its own values of these properties are not read.
class TTextosDaLinha {
 public:
  // Each of `propriedades` (of `classe`, text kind) takes the text field of its name in `dados`.
  // Raises EModelo for a property the class lacks, of another kind, or without such a field.
  TTextosDaLinha(const TDadosMemoria& dados, const TClasseModelo& classe, const QStringList& propriedades);

  // Every text property of `classe` that has a text field of its name in `dados`, but `exceto`.
  static TTextosDaLinha Todos(const TDadosMemoria& dados, const TClasseModelo& classe,
                              const QStringList& exceto);

  const TClasseModelo& Classe() const { return *FClasse; }
  QStringList Propriedades() const;  // the names of the properties taken from the row
  // The physical row the texts come from.
  void DefineLinha(int linhaFisica) { FLinha = linhaFisica; }
  // The field of a property (its index in the class), nullptr when the object supplies it.
  const TCampo* Campo(int propriedade) const {
    const auto i = static_cast<std::size_t>(propriedade);
    return i < FCampos.size() ? FCampos[i] : nullptr;
  }
  std::string_view Bytes(const TCampo& campo) const { return campo.BytesNa(FLinha); }

 private:
  const TClasseModelo* FClasse;
  std::vector<const TCampo*> FCampos;  // by property index
  int FLinha = -1;
};
