#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

#include "uConexaoAlheia.h"
#include "uCriaBase.h"
#include "uJornalLigado.h"
#include "uSessao.h"

// Another program's statements on a data tree's VENDAS store, with CADASTRO and ESTOQUE attached
// as N_CADASTRO and N_ESTOQUE.
std::unique_ptr<TConexaoAlheia> ConsultaDaArvore(const QString& raiz);

// A data tree made by the store library and a session on it that the persistence layer uses, for
// tests and benchmarks alike. The message log, the dialogs and the pauses of the retry policies are
// captured (a pause costs no time). A test's tree lives in a temporary directory that goes with the
// object; a benchmark names its directory and the tree is made there only when missing, so runs
// share it. The program-wide controllers are freed when the object goes.
class TBaseDados {
 public:
  explicit TBaseDados(const TOpcoesCriaBase& opcoes = {}, const QString& diretorio = {});
  // The tree another object made (in another process, as a second program on the same store):
  // neither made nor removed here.
  struct TDeOutro {
    QString Raiz;
    QString BancoServidor;
  };
  explicit TBaseDados(const TDeOutro& existente);
  TDeOutro ParaOutro() const { return {FRaiz, FBancoServidor}; }
  ~TBaseDados();
  TBaseDados(const TBaseDados&) = delete;
  TBaseDados& operator=(const TBaseDados&) = delete;

  // Opens the session on the tree's modules and points the persistence layer at it; whatever a
  // test changes in the store before this, the session meets as it would at start-up.
  void Abre();
  TSessao& Sessao() { return *FSessao; }

  // Makes the session the one the persistence layer uses, with the captures above (Abre does it too).
  void Ativa();

  // The server the tests run on instead of SQLite files: the address in $TABPRECOS_TESTE_PG, or in the
  // file $TABPRECOS_TESTE_PG_ARQUIVO (the throwaway server of the test run writes it); empty for SQLite.
  // Each tree is then a database of its own on that server, dropped with the object.
  static QString Servidor();
  static bool NoServidor() { return !Servidor().isEmpty(); }
  // The tree's store as --criar-base takes it: the directory, or the server's database address.
  QString Local() const { return FBancoServidor.isEmpty() ? FRaiz : FBancoServidor; }

  // Where a benchmark keeps its tree between runs: $TABPRECOS_BENCH_DIR (or /tmp)/tabprecos_bench_<nome>.
  static QString DiretorioDeBenchmark(const QString& nome);
  // Makes a tree in `diretorio` unless one is there.
  static void CriaSeFaltar(const TOpcoesCriaBase& opcoes, const QString& diretorio);
  // A copy of the tree `origem` in `destino`, unless one is there, whose price table "00001" keeps only
  // its first `itens` items: one table size over the same stock register.
  static void CopiaCortada(const QString& origem, const QString& destino, int itens);

  QString Raiz() const { return FRaiz; }
  QString ArquivoModulo(const QString& modulo) const;

  // Another program of the suite on a module's store; Consulta also sees CADASTRO and ESTOQUE
  // attached as N_CADASTRO and N_ESTOQUE beside VENDAS.
  std::unique_ptr<TConexaoAlheia> Alheia(const QString& modulo = QStringLiteral("VENDAS")) const;
  std::unique_ptr<TConexaoAlheia> Consulta() const;
  void Executa(const QString& sql, const QString& modulo = QStringLiteral("VENDAS")) const;
  QString Valor(const QString& sql, const QString& modulo = QStringLiteral("VENDAS")) const;

  // The program-wide controllers the main window loads (price tables, stock items, brands,
  // families), with `tabela` the current price table.
  void CarregaPrincipal(const QString& tabela);
  void Posiciona(const QString& tabela);

  QStringList Log;                    // lines of the message log
  QStringList Erros;                  // texts of the error dialogs
  QStringList Avisos;                 // texts of the warning dialogs
  QStringList Mensagens;              // all of the above, in the order they came
  QList<int> Pausas;                  // the pauses asked for, in ms
  std::function<void(int)> AoPausar;  // called with the number of pauses so far

 private:
  void CriaBancoNoServidor(const TOpcoesCriaBase& opcoes, const QString& nome, bool manter);

  std::optional<QTemporaryDir> FTemporario;
  QString FRaiz;
  QString FBancoServidor;  // address of the tree's own database on the server
  QString FNomeBanco;      // its name, dropped with the object unless kept (benchmarks)
  std::unique_ptr<TSessao> FSessao;
};
