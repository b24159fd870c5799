/*
 * Builds a Paradox field list from a store table, one field per column in column order, each
 * carrying the column's size.
 */
#include "uCamposParadox.h"

namespace {

TTipoParadoxEscrito TipoParadox(const TColunaBase& coluna) {
  switch (coluna.Tipo) {
    case TTipoColunaBase::Texto:
      return TTipoParadoxEscrito::Alfa;
    case TTipoColunaBase::Inteiro:
      return TTipoParadoxEscrito::Longo;
    case TTipoColunaBase::Pequeno:
      return TTipoParadoxEscrito::Curto;
    case TTipoColunaBase::Valor:
      return TTipoParadoxEscrito::Moeda;
    case TTipoColunaBase::DataHora:
      return TTipoParadoxEscrito::Data;
  }
  // A type outside the listed cases falls back to an alpha field.
  return TTipoParadoxEscrito::Alfa;
}

}  // namespace

std::vector<TCampoEscrito> CamposParadox(const TTabelaBase& tabela) {
  std::vector<TCampoEscrito> campos;
  for (const TColunaBase& coluna : tabela.Colunas)
    campos.push_back({QString::fromUtf8(coluna.Nome), TipoParadox(coluna), coluna.Tamanho});
  return campos;
}
