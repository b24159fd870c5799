#pragma once
#include <QElapsedTimer>
#include <memory>

#include "uDaoBDE.h"

class TCursorEspera;
class TJanelaBase;

// A window's progress bar (in its wait state) as the progress of a data run. The data work only
// reports; this is where the window stays alive meanwhile: it repaints and handles pending events
// at a bounded rate (about 500 times a walk, and at least every tenth of a second), which users
// see as a bar moving row by row at a fraction of the cost, and it shows the hourglass while the
// run goes on, when the window's wait state does not already show it.
class TProgressoJanela final : public TBarraProgresso {
 public:
  explicit TProgressoJanela(TJanelaBase& janela);
  ~TProgressoJanela() override;
  TProgressoJanela(const TProgressoJanela&) = delete;
  TProgressoJanela& operator=(const TProgressoJanela&) = delete;

  void DefineMaximo(int maximo) override;
  void DefinePosicao(int posicao) override;
  void Inicia() override;
  void Termina() override;

 private:
  void MostraCursor();

  TJanelaBase& FJanela;
  int FPasso = 1;
  int FUltima = 0;
  QElapsedTimer FRelogio;
  std::unique_ptr<TCursorEspera> FCursor;
};
