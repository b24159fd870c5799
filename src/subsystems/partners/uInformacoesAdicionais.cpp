/*
 * Adds lookup columns, taken from the stock items, to an items dataset on demand. Five entries
 * each name a caption, a field and a size, the supplier's size given by the caller. Adiciona takes
 * one flag per entry. For every flagged entry not yet added, it creates a lookup field keyed by
 * item code into the stock dataset, with the items closed meanwhile.
 */
#include "uInformacoesAdicionais.h"

#include "uColunas.h"
#include "uDadosMemoria.h"

namespace {

// Closes the items while columns are added and opens them again, whatever happens in between.
class TDadosFechados {
 public:
  // The dataset's open state is remembered, so only one that was open gets reopened.
  explicit TDadosFechados(TDadosMemoria& dados) : FDados(dados), FAtivo(dados.Ativo()) {
    FDados.SuspendeControles();
    if (FAtivo) FDados.Fecha();
  }
  ~TDadosFechados() {
    if (FAtivo) FDados.Abre();
    FDados.RetomaControles();
  }
  TDadosFechados(const TDadosFechados&) = delete;
  TDadosFechados& operator=(const TDadosFechados&) = delete;

 private:
  TDadosMemoria& FDados;
  bool FAtivo;
};

}  // namespace

TInformacoesAdicionais::TInformacoesAdicionais(int tamanhoFornecedor)
    : FEntradas{{{"Descrição complementar", Col::ITENS::Descricao_Complementar.Propriedade, 120},
                 {"Família", Col::ITENS::Descricao_da_Familia.Propriedade, 20},
                 {"Fornecedor", Col::ITENS::Codigo_Fornecedor.Propriedade, tamanhoFornecedor},
                 {"Grupo", Col::ITENS::Descricao_do_Grupo.Propriedade, 20},
                 {"Marca", Col::ITENS::Descricao_da_Marca.Propriedade, 20}}} {}

QStringList TInformacoesAdicionais::Legendas() const {
  QStringList legendas;
  for (const TEntrada& e : FEntradas) legendas << QString::fromUtf8(e.Legenda);
  return legendas;
}

bool TInformacoesAdicionais::Adiciona(TDadosMemoria& itens, TDadosMemoria& estoque,
                                      const std::vector<bool>& marcadas) {
  // An entry is missing when it is flagged and not yet added. Flags beyond the given vector count
  // as unflagged: with two flags, entries 2 to 4 are left alone.
  auto falta = [&](size_t i) { return i < marcadas.size() && marcadas[i] && !FAdicionadas[i]; };
  bool algumaFalta = false;
  for (size_t i = 0; i < FEntradas.size(); ++i) algumaFalta = algumaFalta || falta(i);
  // With nothing to add, the dataset is never closed and false is returned.
  if (!algumaFalta) return false;
  const QString chave = Col::ITENS::Codigo_do_Item.Campo();
  const TDadosFechados fechados(itens);
  for (size_t i = 0; i < FEntradas.size(); ++i) {
    if (!falta(i)) continue;
    const QString campo = QString::fromLatin1(FEntradas[i].Campo);
    // The entry is marked added even when the field already exists, so later calls skip it.
    FAdicionadas[i] = true;
    if (!itens.ProcuraCampo(campo))
      itens.AdicionaCampoPesquisa(campo, FEntradas[i].Tamanho, chave, estoque, chave, campo);
  }
  return true;
}
