#pragma once
#include <QStringList>
#include <vector>

#include "uClasseBase.h"
#include "uDadosMemoria.h"

// Copies the current record of an in-memory table into a model object through the class's property
// list: each property takes the field of its own name, read as the property's kind. The fields are
// looked up once, when the copy is bound to a dataset and a class, so a walk over many rows copies
// without looking up names. Properties left out, and those without a field of their name, keep the
// object's value.
class TCopiaLinha {
 public:
  TCopiaLinha(const TDadosMemoria& dados, const TClasseModelo& classe, const QStringList& exceto = {});

  // Raises EModelo when the object is of another class or a value does not fit its property.
  void Copia(TClasseBase& objeto) const;

 private:
  struct TPar {
    int Propriedade;
    TTipoPropriedade Tipo;
    const TCampo* Campo;
  };

  const TClasseModelo* FClasse;
  std::vector<TPar> FPares;
};
