#pragma once
#include <QString>
#include <memory>

#include "uConsulta.h"
#include "uTabelas.h"

// A statement written out in full on a module's alias, outside the data access objects: a query
// to read (GetDados) or a command run with retries (SetComando).
class TDados {
 public:
  TDados(TDiretorios DataBaseName, const QString& SQL);
  ~TDados();
  TDados(const TDados&) = delete;
  TDados& operator=(const TDados&) = delete;

  std::unique_ptr<TConsulta> Qry;

  // Opens Qry and returns it; an opening error is shown in the error dialog
  // ("Não foi possível carregar a Query") and Qry comes back unopened.
  TConsulta* GetDados();
  // Executes the command: up to five executions with a pause of one second between them; false
  // after the fifth failure. No message, no log line. A failure that ends the running transaction
  // propagates at once (TTransacao::TentarDeNovo).
  static bool SetComando(TDiretorios DataBaseName, const QString& SQL);
  // SetComando on Qry as it stands: a command with parameters is bound by the caller and run again
  // row after row (Qry->MantemPreparado keeps it prepared in between).
  bool Executa();
  // The maximum of a column + 1, in decimal; "1" for an empty table. An error is shown in the
  // error dialog ("Não foi possível realizar a pesquisa") and gives an empty text.
  static QString GetMax(TDiretorios DataBaseName, const QString& TableName, const QString& FieldName);

 private:
  QString F_DataBaseName;
  QString F_Sql;
};
