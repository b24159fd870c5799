/*
 * Builds cells of each kind and reads them back, with accessors that fall back to the empty value
 * of the asked kind, a conversion of whole numbers to amounts, and a short kind-and-value text.
 */
#include "uCelula.h"

TCelula::TCelula(QString texto) : FValor(std::move(texto)) {}

TCelula::TCelula(TMoeda valor) : FValor(valor) {}

TCelula::TCelula(std::int64_t inteiro) : FValor(inteiro) {}

TCelula::TCelula(TDataHora data) : FValor(data) {}

// An empty cell falls to the default branch and is formatted as text.
TFormatoCelula TCelula::Formato() const {
  switch (Tipo()) {
    case TTipoCelula::Valor:
      return TFormatoCelula::Valor;
    case TTipoCelula::Inteiro:
      return TFormatoCelula::Inteiro;
    case TTipoCelula::Data:
      return TFormatoCelula::Data;
    default:
      return TFormatoCelula::Texto;
  }
}

QString TCelula::Texto() const {
  // get_if yields null when the cell holds another kind, and an empty QString is returned then;
  // the other accessors follow the same pattern.
  const auto* texto = std::get_if<QString>(&FValor);
  return texto ? *texto : QString();
}

TMoeda TCelula::Valor() const {
  const auto* valor = std::get_if<TMoeda>(&FValor);
  return valor ? *valor : TMoeda();
}

std::int64_t TCelula::Inteiro() const {
  const auto* inteiro = std::get_if<std::int64_t>(&FValor);
  return inteiro ? *inteiro : 0;
}

TDataHora TCelula::Data() const {
  const auto* data = std::get_if<TDataHora>(&FValor);
  return data ? *data : TDataHora();
}

// Example: Inteiro 12 becomes TMoeda::DeInteiro(12), while Texto "12" or an empty cell gives
// nullopt.
std::optional<TMoeda> TCelula::ComoValor() const {
  if (Tipo() == TTipoCelula::Valor) return Valor();
  if (Tipo() == TTipoCelula::Inteiro) return TMoeda::DeInteiro(Inteiro());
  return std::nullopt;
}

// Only the text kind is quoted; an empty cell reads "vazia".
QString TCelula::Descricao() const {
  switch (Tipo()) {
    case TTipoCelula::Texto:
      return QStringLiteral("texto \"%1\"").arg(Texto());
    case TTipoCelula::Valor:
      return QStringLiteral("valor ") + Valor().ParaTextoCurto();
    case TTipoCelula::Inteiro:
      return QStringLiteral("inteiro %1").arg(Inteiro());
    case TTipoCelula::Data:
      return QStringLiteral("data ") + Data().ParaTextoIso();
    default:
      return QStringLiteral("vazia");
  }
}
