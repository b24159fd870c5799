#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

class TConexaoPostgres;

// What to put into a new data tree.
struct TOpcoesCriaBase {
  bool Demo = false;  // the registers and price tables of a small company
  int Itens = 0;      // stock items to make (0: the demo's few hundred); more than 0 implies the registers
};

// What a new data tree holds.
struct TResumoBase {
  QStringList Arquivos;       // the store files, one per module (on a server: the schemas)
  QMap<QString, int> Linhas;  // rows per table, by full name ("VEN_TBPRITE"); tables left empty included
  int Total(const QString& nomeCompleto) const { return Linhas.value(nomeCompleto); }
};

// Creates <diretorio>/Sistemas/<MODULE>/<MODULE>.sqlite3 for every module that holds one of the tables
// of this program, with the tables empty or filled as the options ask (WAL journal, synchronous NORMAL).
// A store file that already holds tables is never touched; on any failure the files made so far are
// removed again. Given a server's address (postgresql://USER@HOST:PORT/DB) it creates one schema per
// module there instead, all in one transaction, and refuses a database that has any of them already.
// Raises EErroBase.
class TCriaBase {
 public:
  static constexpr int ItensDemo = 300;

  static TResumoBase Executa(const QString& destino, const TOpcoesCriaBase& opcoes);
  // The store file of a module under a data tree root.
  static QString ArquivoModulo(const QString& diretorio, const QString& modulo);
  // The schema of every module and its empty tables on a server, inside the connection's open
  // transaction, so that whatever undoes the caller's work undoes them too. Raises EBancoDados.
  static void CriaEsquemas(TConexaoPostgres& conexao);

 private:
  static TResumoBase NoDiretorio(const QString& diretorio, const TOpcoesCriaBase& opcoes);
  static TResumoBase NoServidor(const QString& endereco, const TOpcoesCriaBase& opcoes);
};

inline TResumoBase CriaBase(const QString& diretorio, const TOpcoesCriaBase& opcoes) {
  return TCriaBase::Executa(diretorio, opcoes);
}
