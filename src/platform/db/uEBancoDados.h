#pragma once
#include <QString>
#include <exception>
#include <stdexcept>

// An error of the database layer. The message is for a person: Portuguese words, no statement
// text and no store jargon; it goes to the message log and to error dialogs. The detail (the
// store's own message and the statement) is for whoever looks after the installation and goes
// to the technical log file only. Neither ever carries a password.
class EBancoDados : public std::runtime_error {
 public:
  explicit EBancoDados(const QString& mensagem, const QString& detalhe = QString());
  QString Mensagem() const { return QString::fromUtf8(what()); }
  const QString& Detalhe() const { return FDetalhe; }

  // Writes the detail of `erro`, when it has one, to the technical log file, under `contexto`.
  static void RegistraDetalhe(const std::exception& erro, const QString& contexto = QString());

 private:
  QString FDetalhe;
};

// The store was held by another connection ("database is locked"). Callers with a
// retry policy try again after their pause; every other EBancoDados is final.
class EBancoBloqueado : public EBancoDados {
 public:
  using EBancoDados::EBancoDados;
};

// The store itself ended the running transaction (a full disk, some input/output or memory
// failures, a rule of the store that undoes everything): nothing of it is kept, and no statement
// may run in its place until the transaction's owner ends it. No new attempt can succeed.
class ETransacaoDesfeita : public EBancoDados {
 public:
  using EBancoDados::EBancoDados;
};

// Another program committed changes after this transaction had read: the store refuses its
// writes for as long as the transaction lasts. Only a new transaction, from a fresh read, can
// succeed.
class EConflitoAlteracao : public EBancoDados {
 public:
  using EBancoDados::EBancoDados;
};
