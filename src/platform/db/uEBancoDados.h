#pragma once
#include <QString>

#include "uETabPrecos.h"

// An error of the database layer; its detail is the store's own message and the statement.
class EBancoDados : public ETabPrecos {
 public:
  explicit EBancoDados(const QString& mensagem, const QString& detalhe = QString())
      : ETabPrecos(mensagem, detalhe) {}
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

// A statement the store refused for its row (a rule of the store, a value it does not take) inside a
// transaction that the refusal ended, as a server does at any failed statement: no new attempt can
// succeed, and the row is what the caller reports.
class ELinhaRecusada : public ETransacaoDesfeita {
 public:
  using ETransacaoDesfeita::ETransacaoDesfeita;
};

// The row carries a key (primary or unique) that another row of the table has already: the store
// refused it, and would refuse it again however long one waited.
class EChaveDuplicada : public EBancoDados {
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

// A wait for another program's lock ran out, or two programs waited for each other, inside a
// transaction that the store then ended (a server does): as with a stale read, only a new
// transaction can succeed, but only once the other program lets go, so it is tried after a pause.
class EEsperaEsgotada : public EConflitoAlteracao {
 public:
  using EConflitoAlteracao::EConflitoAlteracao;
};
