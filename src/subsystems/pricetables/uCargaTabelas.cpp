/*
 * Creates, reloads and frees the four program-wide controllers in a fixed order, moving an
 * optional progress bar to positions 10 to 40 as each one finishes. Recarrega is RecarregaTabelas
 * followed by RecarregaCadastros, so callers can run the two halves separately.
 */
#include "uCargaTabelas.h"

#include "uControllers.h"

namespace {

// Any step can run without a progress bar.
void Avanca(TBarraProgresso* progresso, int posicao) {
  if (progresso) progresso->DefinePosicao(posicao);
}

// Every row of the table, the dataset's fields rebuilt from the statement's columns.
void RecarregaTudo(TDaoBDE& dao) { dao.BuscaValores({QString()}, {QString()}, true); }

}  // namespace

void TCargaTabelas::CriaControllers(TBarraProgresso* progresso) {
  CriaController(ControllerTBPRCAB);
  Avanca(progresso, 10);
  CriaController(ControllerITENS);
  Avanca(progresso, 20);
  CriaController(ControllerMARCAS);
  Avanca(progresso, 30);
  CriaController(ControllerFAMILIA);
  Avanca(progresso, 40);
}

void TCargaTabelas::RecarregaTabelas() { RecarregaTudo(*ControllerTBPRCAB->daoTBPRCAB); }

void TCargaTabelas::RecarregaCadastros(TBarraProgresso* progresso) {
  RecarregaTudo(*ControllerITENS->daoITENS);
  Avanca(progresso, 20);
  RecarregaTudo(*ControllerMARCAS->daoMARCAS);
  Avanca(progresso, 30);
  RecarregaTudo(*ControllerFAMILIA->daoFAMILIA);
  Avanca(progresso, 40);
}

void TCargaTabelas::Recarrega(TBarraProgresso* progresso) {
  RecarregaTabelas();
  // Position 10 is set here because RecarregaTabelas takes no bar; RecarregaCadastros then moves
  // the bar from 20 to 40.
  Avanca(progresso, 10);
  RecarregaCadastros(progresso);
}

void TCargaTabelas::LiberaControllers() {
  LiberaController(ControllerTBPRCAB);
  LiberaController(ControllerITENS);
  LiberaController(ControllerMARCAS);
  LiberaController(ControllerFAMILIA);
}
