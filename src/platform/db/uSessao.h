#pragma once
#include <QHashFunctions>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "uConexaoBanco.h"
#include "uTradutorSql.h"

struct TAliasBanco {
  QString Nome;     // "N_VENDAS"
  QString Caminho;  // the module directory, ".../Sistemas/VENDAS"
  QString Driver;   // "PARADOX" as the suite names it; the store is chosen by the session
};

// The one database session of the program: the module aliases (for this process
// only), the network control directory and the table passwords, and the connection
// to the store. Opening attaches every alias whose store exists; a table of a module
// without a store fails when a statement first reaches it, naming table and file. So does
// a module whose store cannot be opened (damaged, empty, held by another program): one
// broken module never keeps the program from the others.
class TSessao {
 public:
  using TFabricaConexao = std::function<std::unique_ptr<TConexaoBanco>()>;
  using TEspera = std::function<void(int ms)>;

  // A store held by another program while the session opens is tried again after a pause, at
  // most this many pauses in all: opening waits a few seconds at most, then goes on without it.
  static constexpr int PausaBloqueioMs = 250;
  static constexpr int MaximoPausasBloqueio = 12;

  TSessao();  // embedded SQLite store
  explicit TSessao(TFabricaConexao fabrica, TDialetoSql dialeto = TDialetoSql::Sqlite);
  ~TSessao();
  TSessao(const TSessao&) = delete;
  TSessao& operator=(const TSessao&) = delete;

  // The process-wide session that statement objects use unless given another.
  static TSessao& Padrao();

  // Another back-end for the next Abre (closes the session first).
  void DefineFabrica(TFabricaConexao fabrica, TDialetoSql dialeto);
  TDialetoSql Dialeto() const { return FDialeto; }

  void DerrubaConexoes();  // frees the statements kept for reuse
  void Fecha();            // closes the connection; aliases and passwords stay configured
  void Abre();             // raises EBancoDados when the store cannot be reached at all
  // The pause between attempts to open a held store (a real sleep unless replaced).
  void DefineEspera(TEspera espera) { FEspera = std::move(espera); }
  bool Ativa() const { return FConexao != nullptr; }

  void DefineSomenteSessao(bool somenteSessao) { FSomenteSessao = somenteSessao; }
  bool SomenteSessao() const { return FSomenteSessao; }
  void DefineDiretorioRede(const QString& diretorio) { FDiretorioRede = diretorio; }
  const QString& DiretorioRede() const { return FDiretorioRede; }

  // Alias names are plain identifiers, unique ignoring case.
  void AdicionaAlias(const QString& nome, const QString& caminho,
                     const QString& driver = QStringLiteral("PARADOX"));
  bool ExisteAlias(const QString& nome) const;
  const std::vector<TAliasBanco>& Aliases() const { return FAliases; }
  bool Anexado(const QString& alias) const { return FAnexados.contains(alias.toUpper()); }

  // Table passwords of the suite. Kept for the store back-ends that protect tables;
  // never written to a log or a message.
  void AdicionaSenha(const QString& senha) { FSenhas.push_back(senha); }
  int QuantidadeSenhas() const { return static_cast<int>(FSenhas.size()); }

  // For statement objects. Translation of a local SQL text, cached per alias and shape (the text
  // with its literal values emptied); for a statement without result its literals also come as
  // values to bind (TTraducaoSql::TextoPreparado), so that texts written out once per row reuse
  // one prepared statement.
  TTraducaoSql Traduz(const QString& sqlLocal, const QString& aliasPadrao);
  // Makes every table of the statement reachable or raises EBancoDados naming the
  // first one that is not (unknown alias, module without store).
  void GaranteTabelas(const TTraducaoSql& traducao);
  TConexaoBanco& Conexao();  // raises EBancoDados when the session is closed
  // Changes whenever the connection is closed: statements taken before are not given back.
  std::uint64_t Geracao() const { return FGeracao; }

 private:
  const TAliasBanco* Alias(const QString& nome) const;

  void AnexaAoAbrir(TConexaoBanco& conexao, const TAliasBanco& alias, int& pausas);

  TFabricaConexao FFabrica;
  TEspera FEspera;
  std::unique_ptr<TConexaoBanco> FConexao;
  std::vector<TAliasBanco> FAliases;
  std::vector<QString> FSenhas;
  QSet<QString> FAnexados;  // upper-case alias names
  QString FDiretorioRede;
  bool FSomenteSessao = false;
  std::uint64_t FGeracao = 0;
  TDialetoSql FDialeto = TDialetoSql::Sqlite;
  // A translation kept per statement shape: the text with every literal emptied, so that
  // statements differing only in their literal values (written out row after row) share one
  // entry. `Literais` are the offsets in the translated text where each emptied literal stands.
  struct TTraducaoGuardada {
    TTraducaoSql Traducao;
    std::vector<qsizetype> Literais;
  };
  std::unordered_map<QString, TTraducaoGuardada> FTraducoes;
};
