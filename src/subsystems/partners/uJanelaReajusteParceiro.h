#pragma once
#include <memory>

#include "uJanelaOperacaoParceiro.h"

class TEditorNumero;
class TEscolhaArredondamento;
class TValida;

// "Reajuste Itens/Tabela" of a partner's price list: raises or lowers every price above 0 of the
// list by the typed percentage (0 is refused), in one run that is written whole or not at all.
class TJanelaReajusteParceiro : public TJanelaOperacaoParceiro {
  Q_OBJECT
 public:
  explicit TJanelaReajusteParceiro(const TTipoParceiro& tipo, QWidget* pai = nullptr);
  ~TJanelaReajusteParceiro() override;

  TEditorNumero* edtPercentual = nullptr;
  TEscolhaArredondamento* edtArredondamento = nullptr;
  TValida* Valida() const { return FValida.get(); }

  void Confirma() override;

 protected:
  void FormActivate() override;

 private:
  void Reajusta();
  void HabilitaControles(bool ativa);

  std::unique_ptr<TValida> FValida;
};
