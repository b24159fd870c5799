#pragma once
#include <QString>

#include "uArredondamento.h"
#include "uDaoBDE.h"
#include "uDataHora.h"
#include "uMoeda.h"

class TDadosMemoria;
struct TDescricaoExecucao;

// Stock-item filters of an adjustment; an empty code leaves that filter open.
struct TFiltrosReajuste {
  QString TipoItem{};  // against Tipo_do_Item
  QString Familia{};   // against Codigo_da_Familia
  QString Grupo{};     // against Codigo_do_Grupo
  QString Marca{};     // against Codigo_da_Marca
  QString Cor{};       // against Codigo_da_Cor_Tecido
  bool Abertos() const;
  QString Descricao() const;  // the filters set, as the journal lists them: "família 01, marca 3"
};

// How a run adjusts. The plain adjustment raises price and base value of the items priced above 0
// and dates the change now; the adjustment with filters leaves only exact-zero prices alone,
// touches only the unit price (the base value is kept) and dates the change with a chosen day.
struct TOpcoesReajuste {
  TMoeda Percentual;
  TDataHora Data;                         // Data_Ultimo_Reajuste of every adjusted item
  bool AjustaValorBase = true;            // raise Valor_Base as well (else kept as stored)
  bool AjustaNegativos = false;           // prices below 0 are adjusted too (only 0 is left alone)
  TFiltrosReajuste Filtros;               // against the stock items of ItensEstoque
  TDadosMemoria* ItensEstoque = nullptr;  // EST_ITENS rows; needed only when a filter is set
  TArredondamento Arredondamento;         // applied to each new unit price (default: as computed)
};

// Adjusts the items of one price table by a percentage, in one transaction: either every
// adjusted row is written or none is. A failed write (after the retries of the data access
// object) or any error ends the run, undoes it and leaves an error line in the message log.
// When another program commits while the run works, the run starts again from a fresh read.
class TReajusteTabela {
 public:
  TReajusteTabela(QString codigoTabela, TOpcoesReajuste opcoes);

  // True when the adjustment was committed.
  bool Executa(TBarraProgresso* progresso = nullptr);
  int Reajustados() const { return FReajustados; }
  int Lidos() const { return FLidos; }

  // round2(valor + percentual / 100 × valor) in extended precision, halves to the even cent.
  static TMoeda Reajusta(TMoeda valor, TMoeda percentual);

 private:
  void ExecutaNaTransacao(TBarraProgresso* progresso);
  TDescricaoExecucao DescricaoExecucao() const;
  bool PassaFiltros(const QString& codigoItem) const;

  QString FCodigo_da_Tabela;
  TOpcoesReajuste FOpcoes;
  int FReajustados = 0;
  int FLidos = 0;
};
