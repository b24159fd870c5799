/*
 * Gets new destination codes from the shared code generator, by person kind.
 */
#include "uDaosTabelas.h"

#include "uGeraCodigo.h"

QString TCAD_DESTINATDaoBDE::GeraId(TTipoPessoaCodigo TipoPessoa) {
  return TGeraCodigo::Proximo_Codigo(TipoPessoa);
}
