/*
 * Runs SQL written out in full against a module's alias. The constructor builds a query on the
 * persistence session with the alias and the text. GetDados opens that query for reading, and
 * Executa runs it as a command with retries. The static SetComando and GetMax each build a
 * temporary TDados for a single statement, which is closed when it goes out of scope. Errors from
 * opening, and any error in GetMax, become a dialog message instead of propagating; Executa
 * rethrows only the failures that TTransacao::TentarDeNovo does not accept for a retry.
 */
#include "uDados.h"

#include "uEBancoDados.h"
#include "uInterfacePersistencia.h"
#include "uTransacao.h"

namespace {

// Database errors carry their own message text; any other exception falls back to what() read as
// UTF-8.
QString MensagemDe(const std::exception& e) {
  if (auto* banco = dynamic_cast<const EBancoDados*>(&e)) return banco->Mensagem();
  return QString::fromUtf8(e.what());
}

}  // namespace

TDados::TDados(TDiretorios DataBaseName, const QString& SQL)
    : Qry(std::make_unique<TConsulta>(&SessaoPersistencia())),
      F_DataBaseName(AliasDiretorio(DataBaseName)),
      F_Sql(SQL) {
  Qry->DatabaseName = F_DataBaseName;
  Qry->SQL << F_Sql;
}

TDados::~TDados() { Qry->Close(); }

TConsulta* TDados::GetDados() {
  try {
    Qry->Open();
  } catch (const std::exception& e) {
    const QString mensagem = MensagemDe(e);
    // An error with an empty message shows no dialog, and the caller gets the query back unopened
    // either way.
    if (!mensagem.isEmpty()) MostraErroDialogo("Não foi possível carregar a Query\r\n" + mensagem);
  }
  return Qry.get();
}

bool TDados::SetComando(TDiretorios DataBaseName, const QString& SQL) {
  TDados dados(DataBaseName, SQL);
  return dados.Executa();
}

bool TDados::Executa() {
  constexpr int Tentativas = 5;
  // falhas counts this failure. With Tentativas 5, runs 1 to 4 are each followed by a one-second
  // wait, and the fifth failure returns false: five runs and four waits in all.
  for (int falhas = 1;; ++falhas) {
    try {
      Qry->ExecSQL();
      return true;
    } catch (const std::exception&) {
      if (!TTransacao::TentarDeNovo(std::current_exception())) throw;
      if (falhas >= Tentativas) return false;
      EsperaMs(1000);
    }
  }
}

QString TDados::GetMax(TDiretorios DataBaseName, const QString& TableName, const QString& FieldName) {
  try {
    TDados dados(DataBaseName,
                 "SELECT MAX(" + TableName + "." + "\"" + FieldName + "\"" + ") FROM " + TableName);
    TConsulta* consulta = dados.GetDados();
    // A query that did not open is turned into an error here, so it reaches the catch below.
    if (!consulta->Active()) throw EBancoDados(QStringLiteral("A consulta não abriu"));
    const QString maximo = consulta->Eof() ? QString() : consulta->Texto(0);
    if (maximo.isEmpty()) return QStringLiteral("1");
    // The maximum is read as text and truncated to an integer before adding one: "41" gives "42",
    // and "12.7" gives "13".
    return QString::number(static_cast<qlonglong>(maximo.toDouble()) + 1);
  } catch (const std::exception&) {
    MostraErroDialogo(QStringLiteral("Não foi possível realizar a pesquisa"));
    return {};
  }
}
