#pragma once
#include "uTesteComBase.h"

// An empty data tree made by the store library and a session on it; the retry pauses of the
// persistence layer are all of one second.
class BasePersistencia : public TesteComBase {
 protected:
  void TearDown() override {
    for (int ms : Base().Pausas) EXPECT_EQ(ms, 1000);
    TesteComBase::TearDown();
  }
};
