/*
 * Forwards a run's progress to a window: the maximum to its bar, and positions through its
 * wait-state setter.
 */
#include "uProgressoOperacao.h"

#include <QProgressBar>

#include "uJanelaBase.h"

void TProgressoOperacao::DefineMaximo(int maximo) { FJanela.BarraProgresso()->setMaximum(maximo); }

void TProgressoOperacao::DefinePosicao(int posicao) { FJanela.DefinePosicaoEspera(posicao); }
