#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "uAmbienteTeste.h"
#include "uBaseDados.h"

// The test fixture of everything that works on a store: a fresh data tree (empty unless the
// options say otherwise) and an open session for each test, through TBaseDados.
class TesteComBase : public ::testing::Test {
 protected:
  explicit TesteComBase(const TOpcoesCriaBase& opcoes = {}) : FOpcoes(opcoes) {}
  void SetUp() override {
    FBase.emplace(FOpcoes);
    AntesDeAbrir();
    FBase->Abre();
  }
  void TearDown() override { FBase.reset(); }
  // Runs before the session opens: lets a test change the store first.
  virtual void AntesDeAbrir() {}

  TBaseDados& Base() { return *FBase; }
  const TBaseDados& Base() const { return *FBase; }

 private:
  TOpcoesCriaBase FOpcoes;
  std::optional<TBaseDados> FBase;
};

// For a test of what only the SQLite files of a tree do (their files, journal, locks, stored types):
// skipped when the tests run on a server.
#define SO_EM_ARQUIVOS()                                                   \
  do {                                                                     \
    if (TBaseDados::NoServidor()) GTEST_SKIP() << "only the SQLite files"; \
  } while (0)

// A row the store refuses inside a run: SQLite leaves the transaction open, so the data access
// object tries the row again (a pause after each of its five attempts); a server has ended the
// transaction with the refusal, so the run gives up at once.
inline int PausasDeUmaLinhaRecusada() { return TBaseDados::NoServidor() ? 0 : 5; }

// How a run that another program's lock held up for all its attempts says so: naming the lock,
// in the store's words on a server (the run, not one statement, waited there).
inline const char* TextoDoBloqueio() {
  return TBaseDados::NoServidor() ? "em uso por outro programa" : "bloqueada por outro usuário ou programa";
}

// The demo company's data tree.
class TesteComDemo : public TesteComBase {
 protected:
  TesteComDemo() : TesteComBase(TOpcoesCriaBase{.Demo = true}) {}
};

// Readable QString values in failure messages.
inline void PrintTo(const QString& texto, std::ostream* saida) {
  *saida << '"' << texto.toStdString() << '"';
}
