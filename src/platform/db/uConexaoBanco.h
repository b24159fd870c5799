#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>

#include "uTextoAscii.h"

// The seam between the statement object and a store back-end (SQLite now; a
// PostgreSQL back-end with one schema per alias can take the same place).
// A prepared statement of the back-end. Column access is by index and allocation-free
// where the back-end allows, because whole tables are read through it.
class TComandoBanco {
 public:
  virtual ~TComandoBanco() = default;

  virtual const QString& TextoSql() const = 0;
  // Index of a named parameter (name without ':'), or 0 when the statement lacks it.
  virtual int IndiceParametro(const QString& nome) const = 0;
  virtual void LigaNulo(int indice) = 0;
  virtual void LigaInteiro(int indice, std::int64_t valor) = 0;
  virtual void LigaReal(int indice, double valor) = 0;
  // A text as its UTF-8 bytes; the back-end keeps its own copy until the next binding.
  virtual void LigaTextoUtf8(int indice, std::string_view utf8) = 0;
  void LigaTexto(int indice, const QString& valor);

  // Runs or advances the statement: true when a row is current. Errors raise
  // EBancoDados (EBancoBloqueado when the store is held by another connection,
  // ETransacaoDesfeita when the store ended the connection's transaction, EConflitoAlteracao
  // when another program committed after the transaction had read).
  virtual bool Passo() = 0;
  // Back to before the first row, bindings kept.
  virtual void Reinicia() = 0;
  // Reset and unbind, ready for the next user of the same text.
  virtual void Libera() = 0;
  virtual std::int64_t LinhasAfetadas() const = 0;

  virtual int Colunas() const = 0;
  virtual QString NomeColuna(int coluna) const = 0;
  virtual QString TipoDeclarado(int coluna) const = 0;  // "VARCHAR(5)", "NUMERIC(15,4)", empty if none
  virtual bool Nulo(int coluna) const = 0;
  virtual std::int64_t Inteiro(int coluna) const = 0;
  virtual double Real(int coluna) const = 0;
  virtual QString Texto(int coluna) const = 0;
  // UTF-8 bytes valid until the next step; no copy.
  virtual std::string_view TextoUtf8(int coluna) const = 0;
};

inline void TComandoBanco::LigaTexto(int indice, const QString& valor) {
  QByteArray utf8;
  TextoAscii::ParaUtf8(valor, utf8);
  LigaTextoUtf8(indice, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// One connection of the session to the store: the attached aliases and the cache
// of prepared statements.
class TConexaoBanco {
 public:
  virtual ~TConexaoBanco() = default;

  // Makes the module at `caminhoModulo` reachable as the schema `alias`. False when
  // the module has no store; nothing is ever created. Other failures (a damaged or empty
  // file; EBancoBloqueado while another program holds it) raise EBancoDados naming the file.
  virtual bool Anexa(const QString& alias, const QString& caminhoModulo) = 0;
  // Where the store of a module is, for messages ("/dados/Sistemas/VENDAS/VENDAS.sqlite3").
  virtual QString LocalDoModulo(const QString& caminhoModulo) const = 0;
  // A prepared statement for the translated text; a text that repeats reuses a
  // statement prepared before, when no one else holds it.
  virtual std::unique_ptr<TComandoBanco> Obtem(const QString& textoSql) = 0;
  // Gives a statement back for reuse.
  virtual void Devolve(std::unique_ptr<TComandoBanco> comando) = 0;
  // Frees the statements kept for reuse.
  virtual void DescartaPreparados() = 0;
  // How many statements were prepared so far (reuse does not count).
  virtual std::int64_t Preparacoes() const = 0;

  // The transaction of the connection (begin, commit, rollback). When the store ends it by
  // itself, the failing statement raises ETransacaoDesfeita and every statement after it is
  // refused the same way until DesfazTransacao: none may run in autocommit in its place.
  virtual void IniciaTransacao() = 0;
  virtual void ConfirmaTransacao() = 0;
  // Rolls back; only forgets the transaction when the store has ended it already.
  virtual void DesfazTransacao() = 0;
};
