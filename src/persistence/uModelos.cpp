/*
 * Defines ClasseEstatica for each model class. The first call builds one static TClasseModelo
 * holding the class name, its table, one property per column and a factory of empty instances.
 */
#include "uModelos.h"

// Each property holds its name, its kind, a column model naming C twice, a reader that boxes N()
// in a QVariant, and a writer that passes Modelo::Converte's result to SetN. `Classe` comes from
// the definition macro.
#define TABPRECOS_MODELO_PROPRIEDADE(N, T, C)                                                               \
  TPropriedade{QStringLiteral(#N), TTipoPropriedade::T,                                                     \
               TCampoModel(QStringLiteral(C), QStringLiteral(C), false),                                    \
               [](const TClasseBase& o) { return QVariant::fromValue(static_cast<const Classe&>(o).N()); }, \
               [](TClasseBase& o, const QVariant& v) {                                                      \
                 static_cast<Classe&>(o).Set##N(Modelo::Converte<TABPRECOS_TIPO_##T>(v, #N));               \
               }},

// The property table of each class is built once, on first use.
#define TABPRECOS_MODELO_DEFINICAO(P, B)                                                                  \
  const TClasseModelo& T##P##_##B::ClasseEstatica() {                                                     \
    using Classe = T##P##_##B;                                                                            \
    static const TClasseModelo classe(                                                                    \
        QStringLiteral("T" #P "_" #B), ttb##P##_##B,                                                      \
        std::vector<TPropriedade>{TABPRECOS_MODELO_##P##_##B(TABPRECOS_MODELO_PROPRIEDADE)},              \
        [](const TClasseModelo&) -> std::unique_ptr<TClasseBase> { return std::make_unique<Classe>(); }); \
    return classe;                                                                                        \
  }

// Expands one ClasseEstatica definition for each class in the complete-model list.
TABPRECOS_MODELOS_COMPLETOS(TABPRECOS_MODELO_DEFINICAO)
