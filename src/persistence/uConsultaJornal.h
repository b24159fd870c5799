#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "uDataHora.h"
#include "uMoeda.h"
#include "uTabelas.h"

// One run of the journal as the history lists it.
struct TExecucaoJornal {
  int Numero = 0;
  QString Tipo;
  QString Descricao;
  QString Tabela;
  QString Parceiro;
  QString Parametros;
  TDataHora DataHora;
  QString Usuario;
  QString Maquina;
  int Linhas = 0;
  int Desfaz = 0;       // the run this one undid (0: none)
  int DesfeitaPor = 0;  // the run that undid this one (0: none)
};

// One row a run wrote: its key and price before and after (nothing: no row then).
struct TLinhaJornal {
  TTabelas Tabela = ttbVEN_TBPRITE;
  QStringList Chave;
  std::optional<TMoeda> Antes;
  std::optional<TMoeda> Depois;
};

// One change of an item's price.
struct TMudancaPreco {
  int Execucao = 0;
  TDataHora DataHora;
  QString Descricao;
  std::optional<TMoeda> Antes;  // nothing: the item was included by that run
  std::optional<TMoeda> Depois;
  TMoeda Taxa;
};

// What the journal holds, read for the windows; and its pruning.
class TConsultaJornal {
 public:
  // The runs, newest first, at most `limite`.
  static std::vector<TExecucaoJornal> Execucoes(int limite = 5000);
  // The rows one run wrote, in table and key order, at most `limite`.
  static std::vector<TLinhaJornal> Linhas(int execucao, int limite = 1000);
  // The price changes of one item of a price table (or of a partner's list: `parceiro` given), oldest
  // first.
  static std::vector<TMudancaPreco> HistoricoPreco(const QString& tabela, const QString& item,
                                                   TTabelas tabelaItens = ttbVEN_TBPRITE,
                                                   const QString& parceiro = {});
  // Removes the runs older than `dias` days and their rows; how many runs went. 0 or less keeps all.
  static int Poda(int dias);
};
