#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class TDadosMemoria;

// The "Informações Adicionais" of a partner's items list: five columns of the stock item
// (EST_ITENS) that the user may add to the items. Each is a lookup by the item code, read on every
// access, so items added or changed later in the list show their stock item's values too, and an
// item the register lacks shows them empty. A column is added to the items data set at most once
// (the first time it is asked for) and stays for the life of the list; hiding it is the grid's.
class TInformacoesAdicionais {
 public:
  struct TEntrada {
    const char* Legenda;  // in the drop-down list
    const char* Campo;    // the stock item's field, also the added column's name
    int Tamanho;          // characters shown
  };
  static constexpr int Quantidade = 5;

  // The supplier's code is shown cut to `tamanhoFornecedor` characters (the kinds differ there).
  explicit TInformacoesAdicionais(int tamanhoFornecedor);

  const std::array<TEntrada, Quantidade>& Entradas() const { return FEntradas; }
  QStringList Legendas() const;
  bool Adicionada(int entrada) const { return FAdicionadas[static_cast<size_t>(entrada)]; }

  // Adds to `itens` the column of each marked entry not added yet, looked up in `estoque`. The
  // items data set is closed meanwhile with its controls held: its rows come back as they were,
  // and bound views hear of it once. True when a column was added.
  bool Adiciona(TDadosMemoria& itens, TDadosMemoria& estoque, const std::vector<bool>& marcadas);

 private:
  std::array<TEntrada, Quantidade> FEntradas;
  std::array<bool, Quantidade> FAdicionadas{};
};
