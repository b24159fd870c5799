/*
 * Static helpers that read the partner row current in the kind's attachment data set, load one
 * partner's items and delete the current item. The three Atual readers share TextoAtual. It
 * returns an empty string when there is no controller, the data set is inactive or it has no rows,
 * so callers test isEmpty instead of checking the data set.
 */
#include "uItensParceiro.h"

#include "uColunas.h"
#include "uDaoBDE.h"
#include "uItensTabela.h"
#include "uTipoParceiro.h"

namespace {

QString TextoAtual(const TTipoParceiro& tipo, const QString& campo) {
  const TDadosMemoria* vinculos = TItensParceiro::Vinculos(tipo);
  if (!vinculos || !vinculos->Ativo() || vinculos->Vazio()) return QString();
  return vinculos->CampoPorNome(campo).ComoTexto();
}

}  // namespace

TTabelaItens TItensParceiro::Tabela(const TTipoParceiro& tipo) {
  return TTabelaItens{.ColunasChave = tipo.ChaveItens, .ZeraValores = false, .Tabela = tipo.TabelaItens};
}

TDadosMemoria* TItensParceiro::Vinculos(const TTipoParceiro& tipo) {
  TDaoBDE* dao = tipo.Vinculos.Dao();
  return dao ? dao->cdsTabela.get() : nullptr;
}

QString TItensParceiro::TabelaAtual(const TTipoParceiro& tipo) {
  return TextoAtual(tipo, Col::TBPRCLI::Codigo_da_Tabela.Campo());
}

QString TItensParceiro::ParceiroAtual(const TTipoParceiro& tipo) {
  return TextoAtual(tipo, tipo.CampoCodigo);
}

QString TItensParceiro::NomeAtual(const TTipoParceiro& tipo) { return TextoAtual(tipo, tipo.CampoNome); }

void TItensParceiro::Busca(TDaoBDE& daoItens, const TTipoParceiro& tipo, const QString& tabela,
                           const QString& parceiro) {
  // Only the first two key columns filter, table then partner, so every item of that pair is
  // loaded; the item key is left out.
  daoItens.BuscaValores({tipo.ChaveItens[0], tipo.ChaveItens[1]}, {tabela, parceiro}, true);
}

bool TItensParceiro::ExcluiAtual(TDaoBDE& daoItens, const TTipoParceiro& tipo) {
  return TItensTabela::ExcluiItemAtual(daoItens, Tabela(tipo));
}
