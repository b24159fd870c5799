#pragma once
#include <QString>
#include <stdexcept>

// An error of the database layer. The message is meant for the message log and
// for error dialogs; it never carries a password.
class EBancoDados : public std::runtime_error {
 public:
  explicit EBancoDados(const QString& mensagem);
  QString Mensagem() const { return QString::fromUtf8(what()); }
};

// The store was held by another connection ("database is locked"). Callers with a
// retry policy try again after their pause; every other EBancoDados is final.
class EBancoBloqueado : public EBancoDados {
 public:
  using EBancoDados::EBancoDados;
};
