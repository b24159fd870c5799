#pragma once

#include <QString>
#include <stdexcept>

// What is wrong with a Paradox table, for a person: the file's name and the fault, in Portuguese.
// Never carries a password.
class EParadox : public std::runtime_error {
 public:
  explicit EParadox(const QString& mensagem);
  const QString& Mensagem() const { return FMensagem; }

 private:
  QString FMensagem;
};
