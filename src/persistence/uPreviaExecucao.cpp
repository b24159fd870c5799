#include "uPreviaExecucao.h"

#include <algorithm>
#include <utility>

#include "uConsulta.h"
#include "uETabPrecos.h"
#include "uInterfacePersistencia.h"
#include "uJornalLigado.h"
#include "uTransacao.h"

namespace {

// The `quantos` rows with the largest rises (or falls), the largest first.
std::vector<TLinhaPrevia> MaioresVariacoes(const std::vector<TLinhaPrevia>& mudadas, bool altas,
                                           std::size_t quantos) {
  std::vector<TLinhaPrevia> linhas;
  std::copy_if(mudadas.begin(), mudadas.end(), std::back_inserter(linhas), [altas](const TLinhaPrevia& l) {
    return altas ? l.Variacao() > TMoeda() : l.Variacao() < TMoeda();
  });
  const auto maior = [altas](const TLinhaPrevia& a, const TLinhaPrevia& b) {
    return altas ? a.Variacao() > b.Variacao() : a.Variacao() < b.Variacao();
  };
  // equal variations keep list and item order
  std::stable_sort(linhas.begin(), linhas.end(), maior);
  if (linhas.size() > quantos) linhas.resize(quantos);
  return linhas;
}

}  // namespace

TPreviaExecucao::TPreviaExecucao(TTabelas tabelaItens, QString codigoTabela, QString colunaParceiro,
                                 QString parceiro)
    : FListas{{tabelaItens, std::move(codigoTabela), std::move(colunaParceiro), std::move(parceiro), {}}} {}

TPreviaExecucao::TPreviaExecucao(std::vector<TListaPrevia> listas) : FListas(std::move(listas)) {}

TPreviaExecucao::TPrecos TPreviaExecucao::Le(const TListaPrevia& lista) {
  TConsulta consulta(&SessaoPersistencia());
  const QString tabela = ReferenciaTabela(lista.TabelaItens);
  const bool deParceiro = !lista.Parceiro.isEmpty();
  const bool porParceiro = !deParceiro && !lista.ColunaParceiro.isEmpty();
  const bool soComuns = !lista.ItensDaTabela.isEmpty() && lista.ItensDaTabela != lista.CodigoTabela;
  // the other table's items lead, each looked up in the list by its key: the list may hold many
  // more items than the run touches there
  consulta.SQL << "select Lista.\"Codigo do Item\", Lista.\"Preco Unitario\"" +
                      (porParceiro ? ", Lista.\"" + lista.ColunaParceiro + u'"' : QString()) + " from " +
                      (soComuns ? tabela + " Outra cross join " : QString()) + tabela + " Lista";
  consulta.SQL << QStringLiteral(" where (Lista.\"Codigo da Tabela\" = :pTabela)");
  if (deParceiro) consulta.SQL << " and (Lista.\"" + lista.ColunaParceiro + "\" = :pParceiro)";
  if (soComuns)
    consulta.SQL << QStringLiteral(
        " and (Outra.\"Codigo da Tabela\" = :pOutra) and (Outra.\"Codigo do Item\" = "
        "Lista.\"Codigo do Item\")");
  consulta.ParamByName(QStringLiteral("pTabela")).DefineTexto(lista.CodigoTabela);
  if (deParceiro) consulta.ParamByName(QStringLiteral("pParceiro")).DefineTexto(lista.Parceiro);
  if (soComuns) consulta.ParamByName(QStringLiteral("pOutra")).DefineTexto(lista.ItensDaTabela);
  TPrecos precos;
  for (consulta.Open(); !consulta.Eof(); consulta.Next()) {
    std::string item(consulta.TextoUtf8(0));
    if (porParceiro) item = std::string(consulta.TextoUtf8(2)) + " / " + item;
    precos.emplace_back(std::move(item), consulta.Nulo(1) ? TMoeda() : TMoeda::DeDouble(consulta.Float(1)));
  }
  consulta.Close();
  // ordered here, not by the store: a server's collation may order codes otherwise than the walk
  // that pairs the two readings compares them
  // (the embedded store walks its key in that order already: checking costs less than sorting)
  const auto antes = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(precos.begin(), precos.end(), antes)) std::sort(precos.begin(), precos.end(), antes);
  return precos;
}

TResumoPrevia TPreviaExecucao::Calcula(const std::function<bool()>& execucao) const {
  std::vector<TPrecos> antes, depois;
  {
    // a run that is undone has nothing to keep in the journal: it is not written for it
    const TJornalLigado semJornal(false);
    TTransacao transacao;  // never confirmed: the run inside it is undone with it
    for (const TListaPrevia& lista : FListas) antes.push_back(Le(lista));
    if (!execucao()) throw ETabPrecos(QStringLiteral("A execução falhou; nada foi alterado."));
    for (const TListaPrevia& lista : FListas) depois.push_back(Le(lista));
    transacao.Desfaz();
  }
  TResumoPrevia resumo;
  resumo.Listas = static_cast<int>(FListas.size());
  std::vector<TLinhaPrevia> mudadas;
  for (std::size_t n = 0; n < FListas.size(); ++n) {
    const QString& codigo = FListas[n].Nome.isEmpty() ? FListas[n].CodigoTabela : FListas[n].Nome;
    // both readings in item order: one walk pairs them
    auto a = antes[n].cbegin(), d = depois[n].cbegin();
    const auto fimA = antes[n].cend(), fimD = depois[n].cend();
    while (a != fimA || d != fimD) {
      const std::string* item;
      std::optional<TMoeda> precoAntes, precoDepois;
      if (d == fimD || (a != fimA && a->first < d->first)) {
        item = &a->first, precoAntes = a->second;
        ++resumo.Excluidas;
        ++a;
      } else if (a == fimA || d->first < a->first) {
        item = &d->first, precoDepois = d->second;
        ++resumo.Incluidas;
        ++d;
      } else {
        item = &a->first, precoAntes = a->second, precoDepois = d->second;
        ++(a->second == d->second ? resumo.Inalteradas : resumo.Alteradas);
        ++a, ++d;
      }
      resumo.SomaAntes += precoAntes.value_or(TMoeda());
      resumo.SomaDepois += precoDepois.value_or(TMoeda());
      if (precoAntes != precoDepois)
        mudadas.push_back({QString::fromStdString(*item), precoAntes, precoDepois, codigo});
    }
  }
  const auto quantos = static_cast<std::size_t>(Destaques);
  resumo.Primeiras.assign(mudadas.begin(),
                          mudadas.begin() + static_cast<std::ptrdiff_t>(std::min(quantos, mudadas.size())));
  resumo.MaioresAltas = MaioresVariacoes(mudadas, true, quantos);
  resumo.MaioresBaixas = MaioresVariacoes(mudadas, false, quantos);
  return resumo;
}
