#pragma once
#include "uControllers.h"

// Holds one of the program-wide controllers (ControllerTBPRITE, ControllerTBINDPR, ...) for a
// window or a run, so that no path out of it, an error included, leaves one behind. What the guard
// holds is freed, and the reference cleared, by Libera or when the guard ends; a controller that
// someone else created and the guard only uses (Usa) stays.
template <class T>
class TGuardaController {
 public:
  explicit TGuardaController(T*& referencia) : FReferencia(referencia) {}
  ~TGuardaController() { Libera(); }
  TGuardaController(const TGuardaController&) = delete;
  TGuardaController& operator=(const TGuardaController&) = delete;

  // The reference's controller, created when it holds none; the guard frees it only if it
  // created it.
  T& Usa() {
    if (!FReferencia) Toma();
    return *FReferencia;
  }
  // The reference's controller, created when it holds none; the guard frees it in any case (a
  // window that holds the controller while it is open).
  T& Toma() {
    CriaController(FReferencia);
    FDono = true;
    return *FReferencia;
  }
  // A new controller in place of whatever the reference holds (fields of its own on a fresh
  // dataset), held by the guard.
  T& Recria() {
    LiberaController(FReferencia);
    return Toma();
  }
  void Libera() {
    if (FDono) LiberaController(FReferencia);
    FDono = false;
  }

  T* operator->() const { return FReferencia; }
  T& operator*() const { return *FReferencia; }

 private:
  T*& FReferencia;
  bool FDono = false;
};
