#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "uCampoConsulta.h"
#include "uConexaoBanco.h"
#include "uDataHora.h"
#include "uParametroConsulta.h"
#include "uTradutorSql.h"

class TSessao;

// The statement object: local SQL text on an alias, named parameters, and a result
// read row by row. The text is translated (TTradutorSql) and prepared on first use;
// a text that repeats reuses the prepared statement of the connection.
//
//   TConsulta q;  q.DatabaseName = "N_VENDAS";
//   q.SQL << "select TBPRCAB.* from \":N_VENDAS:TBPRCAB\" where (TBPRCAB.\"Codigo da Tabela\" =:pCodigo)";
//   q.ParamByName("pCodigo").DefineTexto("00001");
//   for (q.Open(); !q.Eof(); q.Next()) ... q.Texto(0) ...
//   q.Close();
//
// Errors raise EBancoDados; a store held by another connection raises EBancoBloqueado.
class TConsulta {
 public:
  explicit TConsulta(TSessao* sessao = nullptr);  // nullptr: TSessao::Padrao()
  ~TConsulta();
  TConsulta(const TConsulta&) = delete;
  TConsulta& operator=(const TConsulta&) = delete;

  QString DatabaseName;  // alias of the statement's database
  QStringList SQL;       // the statement, one line per entry (joined with line breaks)

  // The parameter of the current text (without ':'). A name the text lacks raises EBancoDados.
  TParametroConsulta& ParamByName(const QString& nome);
  int ParamCount();
  // Parameters by position in the current text, for callers that bind the same statement row after
  // row: the position is found once (IndiceParametro, -1 when absent, case ignored) and stays valid
  // while the text is unchanged.
  int IndiceParametro(const QString& nome);
  TParametroConsulta& Parametro(int indice) { return FParametros[static_cast<std::size_t>(indice)]; }

  // Kept: ExecSQL holds the back-end's prepared statement for the next run of the same text instead
  // of giving it back to the connection; a statement run row after row is then prepared, looked up
  // and bound once per row only. Off by default; a text change or a new session drops it.
  void MantemPreparado(bool manter) { FManterPreparado = manter; }

  void Open();             // runs a SELECT; the first row (if any) is current
  std::int64_t ExecSQL();  // runs any other statement; rows affected
  void Close();            // keeps text and parameter values
  // Rows affected by the last ExecSQL that ran.
  std::int64_t LinhasAfetadas() const { return FLinhasAfetadas; }
  // Whether the last ExecSQL failed because another connection held the store: the statement is
  // not at fault, and a message should not blame the row it wrote.
  bool Bloqueada() const { return FBloqueada; }
  bool Active() const { return FComando != nullptr; }
  // Closes this statement and takes over the text and the outcome (rows affected, lock) of another
  // that ran in its place: callers that look at one statement object see the last one that ran.
  void EspelhaExecucao(const TConsulta& executada);
  TSessao* SessaoDaConsulta() const { return FSessao; }

  // Navigation over the result, forward only; First runs the statement again.
  void First();
  void Next();
  bool Eof() const { return FEof; }

  // The result's columns, also for an empty result.
  int FieldCount() const { return static_cast<int>(FCampos.size()); }
  const TCampoConsulta& Campo(int coluna) const { return FCampos[static_cast<std::size_t>(coluna)]; }
  const std::vector<TCampoConsulta>& Campos() const { return FCampos; }
  int IndiceCampo(const QString& nome) const;  // -1 when absent; case ignored

  // Values of the current row by column index: one call into the back-end, no copies
  // beyond the value itself. NULL reads as 0 / empty.
  bool Nulo(int coluna) const { return FComando->Nulo(coluna); }
  std::int64_t Inteiro(int coluna) const { return FComando->Inteiro(coluna); }
  double Float(int coluna) const { return FComando->Real(coluna); }
  QString Texto(int coluna) const { return FComando->Texto(coluna); }
  std::string_view TextoUtf8(int coluna) const { return FComando->TextoUtf8(coluna); }
  // A date column (ISO text); NULL or a text that is no date reads as the empty date.
  TDataHora DataHora(int coluna) const;

  // The statement as the back-end runs it (after translation); for messages and tests.
  QString TextoTraduzido();

 private:
  TSessao& Sessao() const { return *FSessao; }
  void Traduz();
  void Prepara();
  // soAlterados: the statement holds the values of the last binding (a kept statement)
  void LigaParametros(bool soAlterados);
  void LeCampos();
  void Devolve();
  void DevolveMantido();
  QString TextoLocal() const { return SQL.join(u'\n'); }

  TSessao* FSessao;
  // The translation is checked on every ParamByName: a shared copy of the lines it was made from
  // makes an untouched SQL cost one pointer comparison (any change to SQL detaches it).
  QStringList FLinhasTraduzidas;
  bool FLinhasProprias = false;  // every line in memory of its own (no literal or fromRawData)
  QString FTextoTraduzidoDe;     // the local text (and alias) the translation belongs to
  QString FAliasTraduzido;
  TTraducaoSql FTraducao;
  std::vector<TParametroConsulta> FParametros;
  QHash<QString, int> FParametroPorNome;  // names as asked for -> index in FParametros
  // Callers mostly ask for the parameters in the text's order: the one after the last found is
  // tried first. Only when no two names differ just in case (else the first such one is meant).
  std::size_t FProximoParametro = 0;
  bool FNomesDistintos = false;
  // Back-end indices of FParametros for one prepared statement of the current translation.
  std::vector<int> FIndicesLigacao;
  const TComandoBanco* FComandoDosIndices = nullptr;
  std::vector<TCampoConsulta> FCampos;
  std::unique_ptr<TComandoBanco> FComando;
  std::uint64_t FGeracao = 0;
  bool FEof = true;
  std::int64_t FLinhasAfetadas = 0;
  bool FBloqueada = false;
  bool FLiteraisComoValores = false;  // FComando was prepared from FTraducao.TextoPreparado
  bool FManterPreparado = false;
  // The statement ExecSQL kept (MantemPreparado), reset, of the current translation.
  std::unique_ptr<TComandoBanco> FMantido;
  std::uint64_t FGeracaoMantido = 0;
  bool FMantidoLiterais = false;
};
