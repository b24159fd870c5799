#include "uPreviaExecucao.h"

#include <algorithm>
#include <utility>

#include "uConsulta.h"
#include "uETabPrecos.h"
#include "uInterfacePersistencia.h"
#include "uTransacao.h"

namespace {

using TPrecos = std::vector<std::pair<QString, TMoeda>>;

// The `quantos` rows with the largest rises (or falls), the largest first.
std::vector<TLinhaPrevia> MaioresVariacoes(std::vector<TLinhaPrevia> linhas, bool altas,
                                           std::size_t quantos) {
  std::erase_if(linhas, [altas](const TLinhaPrevia& l) {
    return altas ? l.Variacao() <= TMoeda() : l.Variacao() >= TMoeda();
  });
  std::stable_sort(linhas.begin(), linhas.end(), [altas](const TLinhaPrevia& a, const TLinhaPrevia& b) {
    return altas ? a.Variacao() > b.Variacao() : a.Variacao() < b.Variacao();
  });
  if (linhas.size() > quantos) linhas.resize(quantos);
  return linhas;
}

}  // namespace

TPreviaExecucao::TPreviaExecucao(TTabelas tabelaItens, QString codigoTabela, QString colunaParceiro,
                                 QString parceiro)
    : FTabelaItens(tabelaItens),
      FCodigoTabela(std::move(codigoTabela)),
      FColunaParceiro(std::move(colunaParceiro)),
      FParceiro(std::move(parceiro)) {}

TPrecos TPreviaExecucao::Le() const {
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << QStringLiteral("select \"Codigo do Item\", \"Preco Unitario\" from ") +
                      ReferenciaTabela(FTabelaItens)
               << QStringLiteral(" where \"Codigo da Tabela\" = :pTabela");
  if (!FColunaParceiro.isEmpty()) consulta.SQL << " and \"" + FColunaParceiro + "\" = :pParceiro";
  consulta.SQL << QStringLiteral(" order by \"Codigo do Item\"");
  consulta.ParamByName(QStringLiteral("pTabela")).DefineTexto(FCodigoTabela);
  if (!FColunaParceiro.isEmpty()) consulta.ParamByName(QStringLiteral("pParceiro")).DefineTexto(FParceiro);
  TPrecos precos;
  for (consulta.Open(); !consulta.Eof(); consulta.Next())
    precos.emplace_back(consulta.Texto(0), consulta.Nulo(1) ? TMoeda() : TMoeda::DeDouble(consulta.Float(1)));
  consulta.Close();
  return precos;
}

TResumoPrevia TPreviaExecucao::Calcula(const std::function<bool()>& execucao) const {
  TPrecos antes, depois;
  {
    TTransacao transacao;  // never confirmed: the run inside it is undone with it
    antes = Le();
    if (!execucao()) throw ETabPrecos(QStringLiteral("A execução falhou; nada foi alterado."));
    depois = Le();
    transacao.Desfaz();
  }
  TResumoPrevia resumo;
  std::vector<TLinhaPrevia> mudadas;
  // both lists in item order: one walk pairs them
  auto a = antes.cbegin(), d = depois.cbegin();
  while (a != antes.cend() || d != depois.cend()) {
    TLinhaPrevia linha;
    if (d == depois.cend() || (a != antes.cend() && a->first < d->first)) {
      linha = {a->first, a->second, std::nullopt};
      ++resumo.Excluidas;
      ++a;
    } else if (a == antes.cend() || d->first < a->first) {
      linha = {d->first, std::nullopt, d->second};
      ++resumo.Incluidas;
      ++d;
    } else {
      linha = {a->first, a->second, d->second};
      ++(a->second == d->second ? resumo.Inalteradas : resumo.Alteradas);
      ++a, ++d;
    }
    resumo.SomaAntes += linha.Antes.value_or(TMoeda());
    resumo.SomaDepois += linha.Depois.value_or(TMoeda());
    if (linha.Antes != linha.Depois) mudadas.push_back(std::move(linha));
  }
  const auto quantos = static_cast<std::size_t>(Destaques);
  resumo.Primeiras.assign(mudadas.begin(),
                          mudadas.begin() + static_cast<std::ptrdiff_t>(std::min(quantos, mudadas.size())));
  resumo.MaioresAltas = MaioresVariacoes(mudadas, true, quantos);
  resumo.MaioresBaixas = MaioresVariacoes(std::move(mudadas), false, quantos);
  return resumo;
}
