#pragma once
#include <memory>

#include "uDaoBDE.h"

// The handle through which a window works on one table: owns the table's data access object and
// makes its in-memory table ready (created and empty). Whoever creates a controller frees it.
class TBaseController {
 public:
  virtual ~TBaseController();
  TBaseController(const TBaseController&) = delete;
  TBaseController& operator=(const TBaseController&) = delete;

  TDaoBDE* Dao() const { return FDao.get(); }
  void SetDao(std::unique_ptr<TDaoBDE> dao) { FDao = std::move(dao); }
  // A progress bar a window may attach; no operation of the controllers uses it.
  TBarraProgresso* ProgressBar() const { return FProgressBar; }
  void SetProgressBar(TBarraProgresso* barra) { FProgressBar = barra; }

 protected:
  TBaseController() = default;
  // Creates cdsTabela empty from its field definitions (emptied and opened if that fails).
  virtual void AfterConstruction();
  // Frees the data access object.
  virtual void BeforeDestruction();

 private:
  std::unique_ptr<TDaoBDE> FDao;
  TBarraProgresso* FProgressBar = nullptr;
};
