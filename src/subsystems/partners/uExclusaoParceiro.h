#pragma once
#include <QString>

#include "uETabPrecos.h"

struct TTipoParceiro;

// A partner could not be taken off a price table; nothing of it was deleted.
class EExclusaoParceiro : public ETabPrecos {
 public:
  explicit EExclusaoParceiro(const QString& mensagem) : ETabPrecos(mensagem) {}
};

// Takes a partner off a price table: its items, then its attachment, committed together or not
// at all, so a failure never leaves items without their partner or a partner without its items.
class TExclusaoParceiro {
 public:
  // Raises EExclusaoParceiro (or the store's error) when a delete or the commit failed.
  static void Executa(const TTipoParceiro& tipo, const QString& codigoTabela, const QString& codigo);
};
