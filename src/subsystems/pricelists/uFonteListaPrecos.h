#pragma once
#include <QSet>
#include <QString>
#include <optional>

#include "uListaPrecos.h"

// Whose list: a price table's own items, or a client's or representative's own list of a table.
enum class TDonoLista { Tabela, Cliente, Representante };

// What a list is made of: the table, whose list, the order, and optionally only some item codes
// (those a window's grid shows after its filters).
struct TPedidoLista {
  QString Tabela;
  TDonoLista Dono = TDonoLista::Tabela;
  QString Parceiro;  // the client's or representative's code
  TOrdemLista Ordem = TOrdemLista::MarcaFamilia;
  std::optional<QSet<QString>> SoItens;
  TDataHora Data = TDataHora::Hoje();
};

// Reads a price list from the store: the default company of the register of companies, the
// table's header, the items with their stock record's brand and family (in the store's order: the
// list's Ordem says how they go out, OrdemDasLinhas).
class TFonteListaPrecos {
 public:
  // Raises ETabPrecos with a message for a person when the table or the partner's list does not
  // exist; store errors propagate as they are.
  static TListaPrecos Le(const TPedidoLista& pedido);

 private:
  static TEmpresaLista Empresa();
  static QString DescricaoDaTabela(const QString& tabela);
  static QString NomeDoParceiro(const TPedidoLista& pedido);
  static void LeItens(const TPedidoLista& pedido, TListaPrecos& lista);
};
