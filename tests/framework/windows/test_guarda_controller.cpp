/*
 * Checks the guard over a shared controller pointer. Usa keeps an existing controller at scope
 * exit and discards one it had to create, while Toma and Recria leave none behind. Vivos counts
 * live instances, so a leak or a spare object shows up as a count other than expected.
 */
#include <gtest/gtest.h>

#include "uGuardaController.h"

// Controllers are created without a session here: a guard's rules do not depend on the store.
namespace {

struct TControllerFalso {
  static inline int Vivos = 0;
  TControllerFalso() { ++Vivos; }
  ~TControllerFalso() { --Vivos; }
};

TControllerFalso* Referencia = nullptr;

}  // namespace

TEST(GuardaController, UsaDeixaODeOutroTomaERecriaLiberam) {
  const struct {
    const char* caso;
    bool existia;
    void (*usa)(TGuardaController<TControllerFalso>&);
    bool ficaNoFim;
  } casos[] = {
      {"Usa sem controller", false, [](auto& g) { g.Usa(); }, false},
      {"Usa o de outro", true, [](auto& g) { g.Usa(); }, true},
      {"Toma o de outro", true, [](auto& g) { g.Toma(); }, false},
      {"Recria", true, [](auto& g) { g.Recria(); }, false},
  };
  for (const auto& c : casos) {
    // When existia is set, a controller is planted first, as if another owner had made it.
    if (c.existia) Referencia = new TControllerFalso;
    {
      TGuardaController<TControllerFalso> guarda(Referencia);
      c.usa(guarda);
      ASSERT_NE(Referencia, nullptr) << c.caso;
      EXPECT_EQ(TControllerFalso::Vivos, 1) << c.caso;
    }
    EXPECT_EQ(Referencia != nullptr, c.ficaNoFim) << c.caso;
    EXPECT_EQ(TControllerFalso::Vivos, c.ficaNoFim ? 1 : 0) << c.caso;
    LiberaController(Referencia);
  }
}
