#pragma once
#include <QString>
#include <exception>
#include <functional>
#include <string>

// The base of the program's errors. The message is for a person: Portuguese words, no statement
// text and no store jargon; it goes to the message log and to error dialogs. The detail (what the
// store itself said, the statement) is for whoever looks after the installation and goes to the
// technical log file only. Neither ever carries a password.
class ETabPrecos : public std::exception {
 public:
  explicit ETabPrecos(const QString& mensagem, const QString& detalhe = QString());
  // A message already in UTF-8.
  explicit ETabPrecos(const std::string& mensagem);
  explicit ETabPrecos(const char* mensagem) : ETabPrecos(std::string(mensagem)) {}

  const char* what() const noexcept override { return FTexto.c_str(); }
  const QString& Mensagem() const { return FMensagem; }
  const QString& Detalhe() const { return FDetalhe; }

  // Writes the detail of `erro`, when it has one, to the technical log file, under `contexto`.
  static void RegistraDetalhe(const std::exception& erro, const QString& contexto = QString());

 private:
  QString FMensagem;
  QString FDetalhe;
  std::string FTexto;  // the message in UTF-8, for what()
};

// The one place where errors that end a command are caught: runs `acao`, and what it raises goes,
// its detail to the technical log and its message for a person to `trata`. False when it raised.
bool ExecutaTratandoErros(const std::function<void()>& acao,
                          const std::function<void(const QString&)>& trata);
