/*
 * Rounds prices in raw integer ten-thousandths, so every step is exact. Multiplos or Terminacoes
 * finds the candidates just below and just above the price, and Escolhe picks one by direction.
 * Aplica filters out cases it leaves unchanged and keeps a positive price from dropping to zero or
 * below. ParaTexto writes the policy as three words that DoTexto splits back into a policy, while
 * Descricao builds the wording for the log.
 */
#include "uArredondamento.h"

#include <QStringList>
#include <cstdint>

#include "uFormatoNumero.h"

namespace {

using Bruto = std::int64_t;

// floor(a / b) for b > 0, also for negative a.
Bruto Piso(Bruto a, Bruto b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The candidate below (or equal) and the one above (or equal) the price, in ten-thousandths.
struct TVizinhos {
  // Equals the price itself when the price already is a candidate.
  Bruto Abaixo;
  Bruto Acima;
};

// Example: price 12345 and step 500 give Piso 24, so the result is 12000 below and 12500 above; a
// price of 12500 gives 12500 for both.
TVizinhos Multiplos(Bruto preco, Bruto passo) {
  const Bruto abaixo = Piso(preco, passo) * passo;
  return {abaixo, abaixo == preco ? preco : abaixo + passo};
}

// Whole units plus the ending: n * 1,0000 + final.
TVizinhos Terminacoes(Bruto preco, Bruto final) {
  // One whole currency unit in raw form; the ending repeats once per unit.
  const Bruto unidade = TMoeda::Escala;
  // Example: price 12345 and ending 9000 give 12345-9000=3345, whose floor over 10000 is 0, so the
  // candidates are 9000 and 19000. Price 5000 gives Piso(-4000,10000)=-1, so the candidate below
  // is -1000.
  const Bruto abaixo = Piso(preco - final, unidade) * unidade + final;
  return {abaixo, abaixo == preco ? preco : abaixo + unidade};
}

Bruto Escolhe(TVizinhos v, Bruto preco, TArredondamento::TSentido sentido) {
  switch (sentido) {
    case TArredondamento::TSentido::ParaCima:
      return v.Acima;
    case TArredondamento::TSentido::ParaBaixo:
      return v.Abaixo;
    case TArredondamento::TSentido::MaisProximo:
      // The strict less-than sends a tie upward. Example: 12250 between 12000 and 12500 gives 250
      // < 250 as false, so the result is 12500.
      return preco - v.Abaixo < v.Acima - preco ? v.Abaixo : v.Acima;
  }
  // Reached only by a value outside the three enumerators, which leaves the price unrounded.
  return preco;
}

// Returns the words ParaTexto writes and DoTexto reads back; MaisProximo falls through to the
// shared "proximo".
const char* NomeSentido(TArredondamento::TSentido s) {
  switch (s) {
    case TArredondamento::TSentido::ParaCima:
      return "cima";
    case TArredondamento::TSentido::ParaBaixo:
      return "baixo";
    case TArredondamento::TSentido::MaisProximo:
      break;
  }
  return "proximo";
}

}  // namespace

TMoeda TArredondamento::Aplica(TMoeda preco) const {
  const Bruto p = preco.Bruto();
  const Bruto valor = Valor.Bruto();
  // Centavos changes nothing, and a price of zero or below is left as it is.
  if (Modo == TModo::Centavos || p <= 0) return preco;
  // A step of zero or below would make Piso divide by zero or by a negative number, so such a
  // policy leaves the price as it is.
  if (Modo == TModo::Multiplo && valor <= 0) return preco;
  // An ending must lie within one unit, from 0 up to but not including Escala; outside that range
  // the price is left as it is.
  if (Modo == TModo::Terminacao && (valor < 0 || valor >= TMoeda::Escala)) return preco;
  const TVizinhos v = Modo == TModo::Multiplo ? Multiplos(p, valor) : Terminacoes(p, valor);
  Bruto escolhido = Escolhe(v, p, Sentido);
  // never to 0 or below: the smallest positive candidate instead
  if (escolhido <= 0) {
    const Bruto passo = Modo == TModo::Multiplo ? valor : TMoeda::Escala;
    escolhido = v.Acima > 0 ? v.Acima : v.Acima + passo;
  }
  return TMoeda::DeBruto(escolhido);
}

QString TArredondamento::Descricao() const {
  if (Modo == TModo::Centavos) return QStringLiteral("Centavos (padrão)");
  const QString sentido = Sentido == TSentido::ParaCima    ? QStringLiteral("para cima")
                          : Sentido == TSentido::ParaBaixo ? QStringLiteral("para baixo")
                                                           : QStringLiteral("mais próximo");
  if (Modo == TModo::Multiplo)
    return QStringLiteral("Múltiplo de %1 %2").arg(TFormatoNumero(u",0.00").Formata(Valor), sentido);
  // Formats the ending with a leading integer digit and drops that first character, leaving only
  // the separator and the decimals.
  const QString final = TFormatoNumero(u"0.00").Formata(Valor).mid(1);  // ",90"
  return QStringLiteral("Terminar em %1 %2").arg(final, sentido);
}

QString TArredondamento::ParaTexto() const {
  if (Modo == TModo::Centavos) return QStringLiteral("centavos");
  // The value goes out with four decimals, so the raw amount survives the round trip through
  // DoTexto.
  return QStringLiteral("%1 %2 %3")
      .arg(Modo == TModo::Multiplo ? QStringLiteral("multiplo") : QStringLiteral("termina"),
           Valor.ParaTexto(4), QString::fromLatin1(NomeSentido(Sentido)));
}

TArredondamento TArredondamento::DoTexto(const QString& texto) {
  // simplified collapses runs of blanks and trims the ends, so extra spaces still yield three
  // words.
  const QStringList partes = texto.simplified().split(u' ');
  TArredondamento a;
  // A wrong word count, an unreadable value or an unknown mode returns the default Centavos
  // policy.
  if (partes.size() != 3) return a;
  const std::optional<TMoeda> valor = TMoeda::DeTexto(partes[1]);
  if (!valor) return a;
  if (partes[0] == QLatin1String("multiplo"))
    a.Modo = TModo::Multiplo;
  else if (partes[0] == QLatin1String("termina"))
    a.Modo = TModo::Terminacao;
  else
    return a;
  a.Valor = *valor;
  // Any third word other than "cima" or "baixo" is read as MaisProximo. The value's range is not
  // checked here; Aplica filters it.
  a.Sentido = partes[2] == QLatin1String("cima")    ? TSentido::ParaCima
              : partes[2] == QLatin1String("baixo") ? TSentido::ParaBaixo
                                                    : TSentido::MaisProximo;
  return a;
}
