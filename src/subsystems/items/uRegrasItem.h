#pragma once
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

#include "uRegistroExecucao.h"
#include "uTabelaItens.h"

class TClasseBase;
class TDaoBDE;
class TDadosMemoria;

// The rules of the item detail, on the current row of an items data set (the items controller's
// cdsTabela), without widgets: a new item's defaults, the completion and checks of the item code,
// the price/rate pair recomputed from the stored price (AjustaPrecoTaxa), the unit price derived
// from the base value and the table's price index (ValorBaseChange), and the save.
//
// The same rules serve every items table (TTabelaItens): a price table's own items and a partner's.
// A new row takes its key, all but the item code, from the current row of `dono`: the main window's
// price tables for a table's items, the partner list for a partner's. The stock items and the price
// indices are the data sets the windows keep loaded. `indices` may be absent: only the
// items-with-index window has them (and only a price table's items have a base value).
class TRegrasItem {
 public:
  const TTabelaItens& Tabela() const { return FTabela; }
  // Runs `grava` (the write of the row in edit) with the row's images in the journal of changes, in
  // one transaction: false, nothing kept, when it returns false.
  bool GravaComJornal(const QString& codigoOriginal, const std::function<bool()>& grava);
  enum class TRamo { Preco, Taxa };

  static inline const QString MsgJaInformado = QStringLiteral("Item já informado");
  static inline const QString MsgNaoCadastrado = QStringLiteral("Item não cadastrado no sistema");
  static inline const QString MsgInformeCodigo = QStringLiteral("Informe o Código do Item");
  static constexpr int LarguraCodigo = 10;

  // A price table's items (VEN_TBPRITE), the table being the current row of `tabelas`.
  TRegrasItem(TDaoBDE& daoItens, TDadosMemoria& itensEstoque, const TDadosMemoria& tabelas,
              TDadosMemoria* indices = nullptr);
  TRegrasItem(const TTabelaItens& tabela, TDaoBDE& daoItens, TDadosMemoria& itensEstoque,
              const TDadosMemoria& dono, TDadosMemoria* indices = nullptr);

  TDadosMemoria& Itens() const;

  // Appends a row with the owner's key, "N" for Em_Promocao, now as the adjustment date, and for a
  // price table's items price and rate 0.
  void Novo();
  // The same defaults on a row already appended.
  void PreencheNovo();

  // Leaving the code field of a new row: completes the code with zeros to ten characters and
  // copies the stock item's code, description, unit and kind into the row. Returns the mark for
  // the field: empty when all is well (or there was nothing to do: not inserting, empty code).
  QString SaiCodigo();
  // The stock item picked in the product lookup: its code, description, unit and kind, as they are.
  void AplicaEscolha(const QString& codigoItem);
  // The current row's item is already stored in its table (under the row's whole key).
  bool ItemJaInformado() const;

  // Recomputes the other of price and rate from the stored price when a stored item (edit state)
  // had one of them changed. True when the row was changed.
  bool AjustaPrecoTaxa(TRamo ramo);
  // Unit price := raise(Valor_Base, index percentage of the table's Coluna_Indice), for a row being
  // edited or inserted whose brand and family have an index with a positive percentage.
  bool ValorBaseChange();
  // Runs ValorBaseChange at every change of the Valor_Base column while `ligado`.
  void LigaValorBase(bool ligado);

  // The checks of a save of a new row; the mark for the code field, or empty.
  QString VerificaSalvar() const;
  // Writes the row being edited (insert: Inserir; edit: Atualizar keyed by the row's key with
  // `codigoOriginal` as the item code), stamps the adjustment date and posts it. A statement that still fails
  // after its retries leaves the row unsaved in its edit state and gives false.
  bool Salva(const QString& codigoOriginal);
  // The write of Salva without the post (a window that posts itself).
  bool Grava(const QString& codigoOriginal);
  // The adjustment date that every save stamps on the row being edited.
  void MarcaReajuste();

 private:
  // The stored row of the current row's key (an object with its defaults when there is none).
  std::unique_ptr<TClasseBase> ItemGravado() const;
  // The current row's key values, the item code replaced by `codigoItem` when given.
  QVariantList ValoresChave(const QString* codigoItem = nullptr) const;
  std::vector<TAlcanceJornal> AlcanceEdicao(const QString& codigoOriginal) const;
  TDescricaoExecucao DescricaoEdicao(bool inserindo) const;
  QString TextoTabela(const char* campo) const;
  QString Texto(const char* campo) const;

  TTabelaItens FTabela;
  QStringList FCamposChave;
  TDaoBDE& FDaoItens;
  TDadosMemoria& FEstoque;
  const TDadosMemoria& FDono;
  TDadosMemoria* FIndices;
};
