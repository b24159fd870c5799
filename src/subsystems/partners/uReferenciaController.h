#pragma once
#include <functional>

#include "uControllers.h"

class TDaoBDE;

// One of the program-wide controller references (ControllerTBPRCLI, ControllerREPRESEN, ...) seen
// through its data access object, so that code written once for clients and representatives
// reaches the controller of each kind's table.
class TReferenciaController {
 public:
  template <class T, class D>
  TReferenciaController(T*& referencia, D* T::*dao)
      : FDao([&referencia, dao]() -> TDaoBDE* { return referencia ? referencia->*dao : nullptr; }),
        FCria([&referencia] { CriaController(referencia); }),
        FLibera([&referencia] { LiberaController(referencia); }) {}

  // The controller's data access object; nullptr while the reference holds no controller.
  TDaoBDE* Dao() const { return FDao(); }
  // The reference's controller, created when it holds none.
  TDaoBDE& Cria() const {
    FCria();
    return *FDao();
  }
  // Frees the controller and clears the reference (nothing when it holds none).
  void Libera() const { FLibera(); }

 private:
  std::function<TDaoBDE*()> FDao;
  std::function<void()> FCria;
  std::function<void()> FLibera;
};

// Holds a program-wide controller for a window or a run, like TGuardaController: what the guard
// created it frees (and clears the reference) when it ends or at Libera.
class TGuardaReferencia {
 public:
  explicit TGuardaReferencia(const TReferenciaController& referencia) : FReferencia(referencia) {}
  ~TGuardaReferencia() { Libera(); }
  TGuardaReferencia(const TGuardaReferencia&) = delete;
  TGuardaReferencia& operator=(const TGuardaReferencia&) = delete;

  // A new controller in place of whatever the reference holds, held by the guard.
  TDaoBDE& Recria() {
    FReferencia.Libera();
    FDono = true;
    return FReferencia.Cria();
  }
  // The reference's controller, created (and then held by the guard) when it holds none.
  TDaoBDE& Usa() {
    if (!FReferencia.Dao()) return Recria();
    return *FReferencia.Dao();
  }
  void Libera() {
    if (FDono) FReferencia.Libera();
    FDono = false;
  }
  TDaoBDE* Dao() const { return FReferencia.Dao(); }

 private:
  const TReferenciaController& FReferencia;
  bool FDono = false;
};
