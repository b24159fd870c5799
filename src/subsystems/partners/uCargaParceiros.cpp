/*
 * Loads partner datasets: a price table's attachments by the first attachment key column, and a
 * kind's whole registry. The registry's filter is reapplied only when the kind defines one.
 */
#include "uCargaParceiros.h"

#include "uDaoBDE.h"
#include "uTipoParceiro.h"

void TCargaParceiros::CarregaVinculos(const TTipoParceiro& tipo, TDaoBDE& vinculos,
                                      const QString& codigoTabela) {
  vinculos.BuscaValores({tipo.ChaveVinculo.first()}, {codigoTabela}, true);
}

void TCargaParceiros::CarregaCadastro(const TTipoParceiro& tipo, TDaoBDE& cadastro) {
  TDadosMemoria& dados = *cadastro.cdsTabela;
  dados.DefineFiltrado(false);
  cadastro.BuscaValores({}, {}, true);
  if (tipo.FiltroCadastro.isEmpty()) return;
  dados.DefineFiltro(tipo.FiltroCadastro);
  dados.DefineFiltrado(true);
}
