#pragma once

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

 private:
  void Executa(const char* comando);

  TSessao* FSessao;
  bool FExterna;  // the outermost transaction of the session
  bool FAberta = false;
};
