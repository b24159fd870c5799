#pragma once

#include <exception>

class TConsulta;

// The retry policy of a data access object's insert, update and delete: up to five attempts, each
// failure logged ("Executar comando: Tentativa n ...", the store's account in the technical log)
// and followed by a pause of one second; false after the fifth failure. A failure that no attempt
// in the same transaction can clear (TTransacao::TentarDeNovo) propagates at once, unlogged.
class TRepeticaoDao {
 public:
  static constexpr int Tentativas = 5;
  static bool Executa(TConsulta& comando);

  // One failed attempt: its line in the message log, the store's account in the technical log,
  // then the pause before the next.
  static void FalhouTentativa(int tentativa, const std::exception_ptr& erro);
};
