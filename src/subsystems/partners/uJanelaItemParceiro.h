#pragma once
#include "uJanelaItemBase.h"

struct TTipoParceiro;

// "Itens detalhe" of a partner's price list (a client's or a representative's), on the current row
// of the kind's items (the opener's list). The code is checked against the stock items; a new row
// takes the table and partner from the partner list.
class TJanelaItemParceiro : public TJanelaItemBase {
  Q_OBJECT
 public:
  explicit TJanelaItemParceiro(const TTipoParceiro& tipo, QWidget* pai = nullptr);
  ~TJanelaItemParceiro() override;

  const TTipoParceiro& Tipo() const { return FTipo; }

 protected:
  TDaoBDE* DaoItens() const override;
  std::unique_ptr<TRegrasItem> CriaRegras(TDaoBDE& dao) override;

 private:
  const TTipoParceiro& FTipo;
};
