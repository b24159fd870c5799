#pragma once
#include <QString>
#include <stdexcept>

// Failure of an in-memory dataset operation (unknown field, bad filter, wrong state...).
// The message is the text shown to users.
class EErroDados : public std::runtime_error {
 public:
  explicit EErroDados(const QString& mensagem)
      : std::runtime_error(mensagem.toStdString()), FMensagem(mensagem) {}
  const QString& Mensagem() const { return FMensagem; }

 private:
  QString FMensagem;
};
