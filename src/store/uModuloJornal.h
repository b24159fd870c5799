#pragma once
#include <QString>
#include <vector>

#include "uEsquemaBase.h"

class TConexaoPostgres;

// The program's own module beside the suite's (Sistemas/TABPRECOS, on a server the schema
// n_tabprecos): the journal of the runs that change prices or rows. The suite's tables keep their
// layout; the journal holds, per run, one row in JOR_EXECUCOES and the row images in one table per
// journaled table of the suite (JOR_TBPRITE for VEN_TBPRITE...): the same columns, preceded by the
// run's number and the image ('A' before the run, 'D' after it).
class TModuloJornal {
 public:
  static QString Modulo() { return QStringLiteral("TABPRECOS"); }
  static QString Alias() { return TEsquemaBase::AliasModulo(Modulo()); }
  static const std::vector<TTabelaBase>& Tabelas();

  // Creates the module's store under a data tree when there is none yet (a tree made before the
  // journal existed gets it on its first start). A store that is there is left as it is.
  // Raises EErroBase naming the file.
  static void GaranteNoDiretorio(const QString& raiz);
  // The same on a server, in the connection's open transaction when there is one. Raises EBancoDados.
  static void GaranteNoServidor(TConexaoPostgres& conexao);

 private:
  static QStringList ComandosCriacao(TDialetoSql dialeto);
};
