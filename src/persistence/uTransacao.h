#pragma once
#include <exception>
#include <functional>

class TSessao;

// Runs several statements of the data access objects atomically on the session's connection:
//
//   TTransacao transacao;          // begin
//   dao.Excluir(...); dao.Inserir(...);
//   transacao.Confirma();          // commit; leaving the scope without it rolls back
//
// A data access operation reports failure as false, not as an exception: the caller checks it
// and leaves without Confirma. A transaction opened while another is running joins it: only the
// outermost one commits or rolls back.
//
// Two failures end a transaction at once, as exceptions, never retried inside it: the store
// ended the transaction by itself (ETransacaoDesfeita: a full disk, ...; every later statement is
// refused until the transaction is left), and another program committed after the transaction
// read (EConflitoAlteracao), which only a new transaction from a fresh read clears: a whole run
// goes through ComReinicio for that.
class TTransacao {
 public:
  explicit TTransacao(TSessao* sessao = nullptr);  // nullptr: the session of the persistence layer
  ~TTransacao();
  TTransacao(const TTransacao&) = delete;
  TTransacao& operator=(const TTransacao&) = delete;

  void Confirma();  // commit (EBancoDados on failure, the transaction then rolled back)
  void Desfaz();    // rollback
  bool Aberta() const { return FAberta; }

  // Whether a transaction is running on the session.
  static bool EmAndamento();

  // Whether a new attempt of a failed statement may succeed: not once the store ended the
  // transaction, nor for a key another row has, nor, inside a transaction, after another
  // program's commit made its read stale.
  static bool TentarDeNovo(const std::exception_ptr& erro);

  // Runs `execucao` (a whole run that opens, works in and confirms its own transaction). When
  // another program's commit made its read stale, the transaction is gone (rolled back) and the
  // run starts again from a fresh read, at most ReiniciosPorConflito times, `aoReiniciar` first
  // (to put in-memory rows back); then the conflict propagates. A lock wait that ran out
  // (EEsperaEsgotada) counts as a failed attempt of the data access object: logged, a pause, at
  // most TRepeticaoDao::Tentativas. Inside another transaction the conflict propagates at once:
  // the outermost run restarts.
  static constexpr int ReiniciosPorConflito = 2;
  static void ComReinicio(const std::function<void()>& execucao,
                          const std::function<void()>& aoReiniciar = {});

 private:
  TSessao* FSessao;
  bool FExterna;  // the outermost transaction of the session
  bool FAberta = false;
};
