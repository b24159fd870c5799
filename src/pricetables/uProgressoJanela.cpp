/*
 * Forwards the maximum to the window's progress bar and each position to the window's wait state.
 */
#include "uProgressoJanela.h"

#include <QProgressBar>

#include "uJanelaBase.h"

void TProgressoJanela::DefineMaximo(int maximo) { FJanela.BarraProgresso()->setMaximum(maximo); }

void TProgressoJanela::DefinePosicao(int posicao) { FJanela.DefinePosicaoEspera(posicao); }
