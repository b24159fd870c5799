#pragma once
#include <QString>
#include <QStringList>

class TBarraProgresso;
class TDaoBDE;
class TDadosMemoria;
struct TTabelaItens;

// The data work of the lists of a price table's items (VEN_TBPRITE), kept apart from the windows:
// the in-memory stock-item columns, the load of a table's items enriched from the stock items, the
// filter that hides items of inactive or unknown stock items, and the removal of one item.
class TItensTabela {
 public:
  // The ten text columns copied from the stock item (EST_ITENS), in the order they are added.
  static const QStringList& CamposEstoque();
  // The ten stock-item columns and the five index prices Preco1..Preco5, none stored in VEN_TBPRITE.
  static void AdicionaCamposMemoria(TDaoBDE& daoItens);

  // The items of one table into the items data set, the in-memory columns empty, no filter.
  static void BuscaItens(TDaoBDE& daoItens, const QString& codigoTabela);
  // Fills the stock-item columns from `itensEstoque` (MontaLookup, keyed by Codigo_do_Item) and
  // shows only the items whose stock item exists and is active (Inativo='N').
  static void ComplementaItens(TDaoBDE& daoItens, TDadosMemoria& itensEstoque,
                               TBarraProgresso* barra = nullptr);
  // Every stock item, afresh.
  static void RecarregaEstoque(TDaoBDE& daoEstoque);

  // Deletes the current item of the items data set from the table and then from memory. When the
  // statement fails (after its retries) the row stays, so the list never shows a removal that did
  // not happen. True when the row was deleted.
  static bool ExcluiItemAtual(TDaoBDE& daoItens);
  // The same for any items table, its row named by the key columns of TTabelaItens.
  static bool ExcluiItemAtual(TDaoBDE& daoItens, const TTabelaItens& tabela);
  // "Confirma excluir o registro ?" + CR LF + table code + " " + item code of the current row.
  static QString PerguntaExclusao(const TDadosMemoria& itens);

  static constexpr const char* FiltroAtivos = "Inativo='N'";
};
