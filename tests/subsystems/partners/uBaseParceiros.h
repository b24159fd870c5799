#pragma once
#include <QString>
#include <vector>

#include "uTesteComBase.h"

struct TTipoParceiro;

// One kind of partner as the tests see its store: the items table and its partner column, and
// two partners of table "90000" (the first with a list of its own, the second beside it).
struct TParceiroTeste {
  const TTipoParceiro& Tipo;
  const char* Tabela;  // "TBPRCIT" / "TBPRRIT"
  const char* Coluna;  // "Codigo" / "Codigo do Representante"
  const char* Parceiro;
  const char* Outro;
};
const std::vector<TParceiroTeste>& ParceirosTeste();

// An empty data tree holding price table "90000" (items I1 10.00, I2 0.75, I3 0.25, I4 0,
// I5 -3), an empty table "90002", and for each kind: the first partner of 90000 with I1 at its
// own price 9.00 and an item OLD the table lacks, the second partner with I2, and the first
// partner with I1 under table "90001".
class BaseParceiros : public TesteComBase {
 protected:
  void AntesDeAbrir() override;

  // "item|type|description|unit|price|date|rate|promotion;..." of a partner's list, by item code.
  QString Lista(const TParceiroTeste& p, const QString& tabela = QStringLiteral("90000"),
                const QString& parceiro = {}) const;
  // The table's items in the same form.
  QString ItensDaTabela(const QString& tabela = QStringLiteral("90000")) const;
  // Every partner list of both kinds but the first partner's list of 90000 of the kind `p`.
  QString Outras(const TParceiroTeste& p) const;
  // Replaces the first partner's list of 90000 by items of these codes and prices.
  void DefineLista(const TParceiroTeste& p, const std::vector<std::pair<const char*, const char*>>& itens);
  // The store refuses (every attempt) to insert or update the item of this code in the kind's items.
  void RecusaItem(const TParceiroTeste& p, const char* item);
  // Loads the kind's partner list of 90000 into its list controller, the first partner current.
  void CarregaLista(const TParceiroTeste& p);
};
