/*
 * Copies fields from a lookup dataset into another in one walk, matching rows by a text key field
 * of the same name in both, and returns false without changes when the datasets or fields do not
 * allow it. The walk runs from the current record of each dataset. When keys differ it tries one
 * step forward in the lookup dataset before it searches by key, so two datasets in the same key
 * order advance together.
 */
#include "uCopiaPesquisa.h"

#include <string>
#include <utility>
#include <vector>

#include "uDadosMemoria.h"

namespace {

using TPar = std::pair<TCampo*, const TCampo*>;  // destination, source

bool CampoSimples(const TCampo* campo) { return campo && !campo->Pesquisa(); }

}  // namespace

bool TCopiaPesquisa::Executa(TDadosMemoria& dados, TDadosMemoria& pesquisa, const QString& chave,
                             const QStringList& campos, const std::function<void()>& aCadaLinha) {
  // Every condition must hold, or nothing is touched.
  if (!dados.Ativo() || dados.Editando() || dados.Filtrado() || !dados.ControlesSuspensos() ||
      dados.CampoMudouLigado() || !pesquisa.Ativo() || pesquisa.Editando() || pesquisa.Vazio())
    return false;
  TCampo* chaveDados = dados.ProcuraCampo(chave);
  const TCampo* chavePesquisa = pesquisa.ProcuraCampo(chave);
  if (!CampoSimples(chaveDados) || !CampoSimples(chavePesquisa) || chaveDados->Tipo() != TTipoCampo::Texto ||
      chavePesquisa->Tipo() != TTipoCampo::Texto)
    return false;
  std::vector<TPar> pares;
  for (const QString& nome : campos) {
    TCampo* destino = dados.ProcuraCampo(nome);
    const TCampo* origem = pesquisa.ProcuraCampo(nome);
    // A field with a change handler is refused, because CopiaNa writes without calling Atribuido.
    if (!CampoSimples(destino) || !CampoSimples(origem) || destino == chaveDados ||
        destino->Tipo() != origem->Tipo() || destino->FAoMudar)
      return false;
    pares.emplace_back(destino, origem);
  }

  const std::vector<const TCampo*> indice{chavePesquisa};
  auto chaveD = [&] { return chaveDados->BytesNa(dados.LinhaFisicaAtual()); };
  auto chaveP = [&] { return chavePesquisa->BytesNa(pesquisa.LinhaFisicaAtual()); };
  bool gravou = false;
  while (!dados.Fim()) {
    // Keys compare as raw bytes, so case counts and a NULL key equals an empty one.
    if (chaveD() != chaveP() && !pesquisa.Fim()) pesquisa.Proximo();
    if (chaveD() != chaveP() && !pesquisa.Fim()) {
      int achada = -1;
      // Data rows whose key has no match are skipped without a call to aCadaLinha.
      while ((achada = pesquisa.ProcuraLinhaPorChave(indice, std::string(chaveD()))) < 0) {
        dados.Proximo();
        if (dados.Fim()) break;
      }
      if (dados.Fim()) break;
      pesquisa.VaiParaLinha(pesquisa.LinhaVisao(achada));
    }
    if (chaveD() == chaveP()) {
      const int linha = dados.LinhaFisicaAtual(), linhaOrigem = pesquisa.LinhaFisicaAtual();
      for (const auto& [destino, origem] : pares) gravou |= destino->CopiaNa(linha, *origem, linhaOrigem);
    }
    dados.Proximo();
    if (aCadaLinha) aCadaLinha();
  }
  // ValoresMudaram is called once, after the walk, and only when some value was written.
  if (gravou) dados.ValoresMudaram();
  return true;
}
