/*
 * Forwards a data run's progress to the window's wait display, dropping reports that come too
 * close together. A position shows when it reaches the maximum, moves back, advances by a step, or
 * 100 ms have passed. Each call shows the wait cursor unless the window already waits; Termina
 * removes it.
 */
#include "uProgressoJanela.h"

#include <QProgressBar>

#include "uCursorEspera.h"
#include "uJanelaBase.h"

namespace {

constexpr int PASSOS_POR_PERCURSO = 500;
constexpr qint64 INTERVALO_MAXIMO_MS = 100;

}  // namespace

TProgressoJanela::TProgressoJanela(TJanelaBase& janela) : FJanela(janela) { FRelogio.start(); }

TProgressoJanela::~TProgressoJanela() = default;

void TProgressoJanela::MostraCursor() {
  if (!FCursor && !FJanela.EmEspera()) FCursor = std::make_unique<TCursorEspera>();
}

void TProgressoJanela::Inicia() { MostraCursor(); }

void TProgressoJanela::Termina() { FCursor.reset(); }

void TProgressoJanela::DefineMaximo(int maximo) {
  MostraCursor();
  if (QProgressBar* barra = FJanela.BarraProgresso()) barra->setMaximum(maximo);
  // For example, a maximum of 10000 gives a step of 20; any maximum below 1000 gives a step of 1.
  FPasso = qMax(1, maximo / PASSOS_POR_PERCURSO);
  FUltima = 0;
}

void TProgressoJanela::DefinePosicao(int posicao) {
  MostraCursor();
  QProgressBar* barra = FJanela.BarraProgresso();
  const bool fim = barra && posicao >= barra->maximum();
  // A position behind the last one shown starts a new walk: it shows at once.
  const bool avancou = posicao < FUltima || posicao - FUltima >= FPasso;
  if (!fim && !avancou && FRelogio.elapsed() < INTERVALO_MAXIMO_MS) return;
  FUltima = posicao;
  FRelogio.restart();
  FJanela.DefinePosicaoEspera(posicao);
}
