/*
 * Turns TMoeda amounts into Brazilian text under a sectioned display pattern. The constructor
 * splits the pattern into up to three sections at unquoted semicolons, and Interpreta turns each
 * into digit counts, a thousands flag and literal prefix and suffix. Formata picks the section
 * from the sign and from whether the rounded value is zero. Escreve then lays out the digits of
 * the exactly rounded magnitude.
 */
#include "uFormatoNumero.h"

#include <algorithm>

namespace {

// |bruto| rounded to `casas` (0..4) places, halves to even, counted in units of the last place.
// 128 bits: the magnitude of the smallest 64-bit amount does not fit in 64.
unsigned long long Arredondado(std::int64_t bruto, int casas) {
  std::int64_t passo = 1;
  // passo is 10 to the power of (4 - casas): two places give 100, so q counts hundredths.
  for (int i = casas; i < 4; ++i) passo *= 10;
  __int128 v = bruto;
  if (v < 0) v = -v;
  __int128 q = v / passo;
  const __int128 r = v % passo;
  // Ties go to even: 1.2350 at two places has q 123 and r 50, so 2r equals passo and q is odd,
  // giving 124; 1.2250 stays at 122.
  if (2 * r > passo || (2 * r == passo && (q % 2) != 0)) ++q;
  return static_cast<unsigned long long>(q);
}

QString ComMilhares(const QString& inteiros) {
  QString texto;
  texto.reserve(inteiros.size() + inteiros.size() / 3);
  for (qsizetype i = 0; i < inteiros.size(); ++i) {
    // A separator goes before each digit that leaves a multiple of three digits to its right:
    // "1234567" gets one at i 1 and at i 4, giving "1.234.567".
    if (i > 0 && (inteiros.size() - i) % 3 == 0) texto += TFormatoNumero::SeparadorMilhar;
    texto += inteiros[i];
  }
  return texto;
}

}  // namespace

TFormatoNumero::TFormatoNumero(QStringView padrao) : FPadrao(padrao.toString()) {
  if (padrao.isEmpty()) return;
  // Sections end at ";" outside quotes.
  qsizetype inicio = 0;
  QChar aspa;
  // The loop runs one step past the end with a ';' so the last section is closed too; it stops
  // after three sections, so later text is never parsed.
  for (qsizetype i = 0; i <= padrao.size() && FQuantidadeSecoes < 3; ++i) {
    const QChar c = i < padrao.size() ? padrao[i] : QChar(u';');
    if (!aspa.isNull()) {
      if (c == aspa) aspa = QChar();
    } else if (c == u'"' || c == u'\'') {
      aspa = c;
    } else if (c == u';') {
      FSecoes[FQuantidadeSecoes++] = Interpreta(padrao.mid(inicio, i - inicio));
      // An empty section, as in "0.00;;", stays unmarked, so Formata falls back to the positive
      // section for it.
      FTextos[FQuantidadeSecoes - 1] = !padrao.mid(inicio, i - inicio).isEmpty();
      inicio = i + 1;
    }
  }
}

TFormatoNumero::TSecao TFormatoNumero::Interpreta(QStringView texto) {
  TSecao secao;
  bool algumDigito = false, ponto = false;
  auto literal = [&](QStringView t) { (algumDigito || ponto ? secao.sufixo : secao.prefixo) += t; };
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c == u'"' || c == u'\'') {
      const qsizetype fim = texto.indexOf(c, i + 1);
      const qsizetype ate = fim < 0 ? texto.size() : fim;
      literal(texto.mid(i + 1, ate - i - 1));
      i = ate;
    } else if (c == u'0' || c == u'#') {
      algumDigito = true;
      if (!ponto) {
        // A '#' counts toward the minimum only after a '0' has: "#,##0" requires one integer
        // digit, and "0##" requires three.
        if (c == u'0' || secao.minimoInteiros > 0) ++secao.minimoInteiros;
      } else {
        ++secao.maximoDecimais;
        // The minimum is the position of the last '0' after the point: "0.0#0#" gives minimum 3
        // and maximum 4.
        if (c == u'0') secao.minimoDecimais = secao.maximoDecimais;
      }
    } else if (c == u'.' && !ponto) {
      ponto = true;
    } else if (c == u',') {
      secao.milhares = true;
    } else {
      literal(texto.mid(i, 1));
    }
  }
  return secao;
}

int TFormatoNumero::Decimais() const { return FPadrao.isEmpty() ? 4 : FSecoes[0].maximoDecimais; }

QString TFormatoNumero::Escreve(const TSecao& secao, TMoeda valor) {
  const int casas = std::min(secao.maximoDecimais, 4);
  QString digitos = QString::number(Arredondado(valor.Bruto(), casas));
  // Pads so that at least one integer digit is left: at two places q 5 becomes "005", which splits
  // into "0" and "05".
  if (digitos.size() <= casas) digitos = QString(casas + 1 - digitos.size(), u'0') + digitos;
  QString inteiros = digitos.left(digitos.size() - casas);
  // Places beyond the fourth are always zero: amounts hold four.
  QString decimais = digitos.right(casas) + QString(secao.maximoDecimais - casas, u'0');
  while (decimais.size() > secao.minimoDecimais && decimais.endsWith(u'0')) decimais.chop(1);
  // A section with no required integer digit, such as "#.00", writes 0.5 as ",50".
  if (inteiros == u"0" && secao.minimoInteiros == 0) inteiros.clear();
  if (inteiros.size() < secao.minimoInteiros)
    inteiros = QString(secao.minimoInteiros - inteiros.size(), u'0') + inteiros;
  if (secao.milhares) inteiros = ComMilhares(inteiros);
  QString texto = secao.prefixo + inteiros;
  if (!decimais.isEmpty()) texto += SeparadorDecimal + decimais;
  return texto + secao.sufixo;
}

QString TFormatoNumero::Formata(TMoeda valor) const {
  if (FPadrao.isEmpty()) return valor.ParaTextoCurto(SeparadorDecimal);
  const bool negativo = valor.Bruto() < 0;
  // The negative section applies only when it exists and has text; otherwise section 0 is used and
  // a '-' is added at the end.
  const int secao = negativo && FQuantidadeSecoes >= 2 && FTextos[1] ? 1 : 0;
  // A value that rounds to zero is zero: no sign, and the zero section when there is one.
  if (Arredondado(valor.Bruto(), std::min(FSecoes[secao].maximoDecimais, 4)) == 0) {
    const bool secaoZero = FQuantidadeSecoes >= 3 && FTextos[2];
    return Escreve(FSecoes[secaoZero ? 2 : 0], TMoeda());
  }
  const QString texto = Escreve(FSecoes[secao], valor);
  // Escreve works on the magnitude, so the sign is added here, and only when no negative section
  // wrote its own.
  return negativo && secao == 0 ? QStringLiteral("-") + texto : texto;
}
