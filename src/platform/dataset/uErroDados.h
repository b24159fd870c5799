#pragma once
#include <QString>

#include "uETabPrecos.h"

// Failure of an in-memory dataset operation (unknown field, bad filter, wrong state...).
// The message is the text shown to users.
class EErroDados : public ETabPrecos {
 public:
  explicit EErroDados(const QString& mensagem) : ETabPrecos(mensagem) {}
};
