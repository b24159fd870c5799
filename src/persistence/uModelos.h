#pragma once
#include "uClasseBase.h"
#include "uModelosLista.h"

// The model classes of the tables this program reads and writes, generated from the property
// lists of uModelosLista.h: class T<prefix>_<base> with, per column, a field F<property>, the
// reader <property>() and the writer Set<property>(value). Texto is QString, Moeda TMoeda,
// DataHora TDataHora, Inteiro int.

#define TABPRECOS_TIPO_Texto QString
#define TABPRECOS_TIPO_Moeda TMoeda
#define TABPRECOS_TIPO_DataHora TDataHora
#define TABPRECOS_TIPO_Inteiro int

#define TABPRECOS_MODELO_CAMPO(N, T, C)                          \
 public:                                                         \
  const TABPRECOS_TIPO_##T& N() const { return F##N; }           \
  void Set##N(const TABPRECOS_TIPO_##T& valor) { F##N = valor; } \
                                                                 \
 private:                                                        \
  TABPRECOS_TIPO_##T F##N{};

#define TABPRECOS_MODELO_CLASSE(P, B)                                         \
  class T##P##_##B final : public TClasseBase {                               \
   public:                                                                    \
    static const TClasseModelo& ClasseEstatica();                             \
    const TClasseModelo& Classe() const override { return ClasseEstatica(); } \
    TABPRECOS_MODELO_##P##_##B(TABPRECOS_MODELO_CAMPO)                        \
  };

TABPRECOS_MODELOS_COMPLETOS(TABPRECOS_MODELO_CLASSE)

#undef TABPRECOS_MODELO_CLASSE
#undef TABPRECOS_MODELO_CAMPO

// The model class of every other table of the suite: registered under its own name, with no
// properties of its own (the program never reads or writes those tables column by column).
class TModeloGenerico final : public TClasseBase {
 public:
  explicit TModeloGenerico(const TClasseModelo& classe) : FClasse(&classe) {}
  const TClasseModelo& Classe() const override { return *FClasse; }

 private:
  const TClasseModelo* FClasse;
};
