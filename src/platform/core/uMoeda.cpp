#include "uMoeda.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t Maximo = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Minimo = std::numeric_limits<std::int64_t>::min();

// Rounds to an integer, halves to even, saturating at the 64-bit range.
std::int64_t ArredondaParSaturado(long double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<long double>(Maximo)) return Maximo;
  if (v <= static_cast<long double>(Minimo)) return Minimo;
  // nearbyintl's way through the x87 control word costs more than the whole rest of a read amount;
  // the same rounding by hand: the part cut off by truncation is exact (Sterbenz), so comparing it
  // with a half decides as the default mode (to nearest, ties to even) does
  const auto inteiro = static_cast<std::int64_t>(v);  // toward zero
  const long double resto = v - static_cast<long double>(inteiro);
  if (resto > 0.5L || (resto == 0.5L && (inteiro & 1) != 0)) return inteiro + 1;
  if (resto < -0.5L || (resto == -0.5L && (inteiro & 1) != 0)) return inteiro - 1;
  return inteiro;
}

}  // namespace

TMoeda TMoeda::DeInteiro(std::int64_t unidades) {
  if (unidades > Maximo / Escala) return TMoeda(Maximo);
  if (unidades < Minimo / Escala) return TMoeda(Minimo);
  return TMoeda(unidades * Escala);
}

// Storage and the dataset hand amounts over as doubles; the nearest ten-thousandth is the stored
// value itself for every amount of fifteen digits.
TMoeda TMoeda::DeDouble(double valor) {
  return TMoeda(ArredondaParSaturado(static_cast<long double>(valor) * Escala));
}

std::optional<TMoeda> TMoeda::DeTexto(QStringView texto, QChar separador) {
  texto = texto.trimmed();
  if (texto.isEmpty()) return std::nullopt;
  bool negativo = false;
  qsizetype i = 0;
  if (texto[0] == u'-' || texto[0] == u'+') {
    negativo = texto[0] == u'-';
    ++i;
  }
  // Exact decimal reading: integer digits, then up to four decimals, the fifth rounding half to even.
  __int128 inteiro = 0;
  bool algumDigito = false;
  for (; i < texto.size() && texto[i].isDigit(); ++i) {
    inteiro = inteiro * 10 + texto[i].digitValue();
    algumDigito = true;
    if (inteiro > Maximo) return std::nullopt;
  }
  std::int64_t fracao = 0;
  int casas = 0;
  bool restoMaiorQueMeio = false, restoMeio = false;
  if (i < texto.size() && texto[i] == separador) {
    ++i;
    for (; i < texto.size() && texto[i].isDigit(); ++i, ++casas) {
      algumDigito = true;
      const int d = texto[i].digitValue();
      if (casas < 4) {
        fracao = fracao * 10 + d;
      } else if (casas == 4) {
        restoMaiorQueMeio = d > 5;
        restoMeio = d == 5;
      } else if (d != 0 && restoMeio) {
        restoMaiorQueMeio = true;
        restoMeio = false;
      }
    }
  }
  if (i != texto.size() || !algumDigito) return std::nullopt;
  for (int c = casas; c < 4; ++c) fracao *= 10;
  __int128 bruto = inteiro * Escala + fracao;
  if (restoMaiorQueMeio || (restoMeio && (bruto % 2) != 0)) ++bruto;
  if (negativo) bruto = -bruto;
  if (bruto > Maximo || bruto < Minimo) return std::nullopt;
  return TMoeda(static_cast<std::int64_t>(bruto));
}

double TMoeda::ParaDouble() const { return static_cast<double>(ParaLongDouble()); }

long double TMoeda::ParaLongDouble() const { return static_cast<long double>(FValor) / Escala; }

QString TMoeda::ParaTexto(int decimais, QChar separador) const {
  decimais = std::clamp(decimais, 0, 4);
  // Round to the requested places (halves to even) on the exact value.
  std::int64_t passo = 1;
  for (int i = decimais; i < 4; ++i) passo *= 10;
  __int128 v = FValor;
  __int128 q = v / passo, r = v % passo;
  if (r < 0) {
    r += passo;
    --q;
  }
  if (2 * r > passo || (2 * r == passo && (q % 2) != 0)) ++q;
  const bool negativo = q < 0;
  unsigned __int128 a = negativo ? static_cast<unsigned __int128>(-q) : static_cast<unsigned __int128>(q);
  std::int64_t div = Escala / passo;
  const auto parteInteira = static_cast<unsigned long long>(a / div);
  const auto parteFracao = static_cast<unsigned long long>(a % div);
  QString texto = (negativo ? QStringLiteral("-") : QString()) + QString::number(parteInteira);
  if (decimais > 0) texto += separador + QStringLiteral("%1").arg(parteFracao, decimais, 10, QChar(u'0'));
  return texto;
}

QString TMoeda::ParaTextoCurto(QChar separador) const {
  QString texto = ParaTexto(4, separador);
  while (texto.endsWith(u'0')) texto.chop(1);
  if (texto.endsWith(separador)) texto.chop(1);
  if (texto == QStringLiteral("-0")) texto = QStringLiteral("0");
  return texto;
}

TMoeda TMoeda::ArredondaCentavos() const {
  std::int64_t q = FValor / 100, r = FValor % 100;
  if (r < 0) {
    r += 100;
    --q;
  }
  if (r > 50 || (r == 50 && (q % 2) != 0)) ++q;
  if (q > Maximo / 100) return TMoeda(Maximo / 100 * 100);
  if (q < Minimo / 100) return TMoeda(Minimo / 100 * 100);
  return TMoeda(q * 100);
}

TMoeda TMoeda::DeRazao(__int128 numerador, __int128 denominador, std::int64_t passo) {
  if (denominador == 0) return TMoeda();
  if (denominador < 0) {
    numerador = -numerador;
    denominador = -denominador;
  }
  const __int128 d = denominador * passo;
  __int128 q = numerador / d, r = numerador % d;
  if (r < 0) {
    r += d;
    --q;
  }
  if (2 * r > d || (2 * r == d && (q % 2) != 0)) ++q;
  const __int128 bruto = q * passo;
  if (bruto > Maximo) return TMoeda(Maximo / passo * passo);
  if (bruto < Minimo) return TMoeda(Minimo / passo * passo);
  return TMoeda(static_cast<std::int64_t>(bruto));
}

namespace {
constexpr std::int64_t Centavo = 100;                                // in ten-thousandths
constexpr __int128 EscalaPorcento = __int128{TMoeda::Escala} * 100;  // v * p / (10^4 * 100)
}  // namespace

TMoeda TMoeda::PorcentagemEmCentavos(TMoeda porcentagem) const {
  return DeRazao(__int128{FValor} * porcentagem.FValor, EscalaPorcento, Centavo);
}

TMoeda TMoeda::AcrescidaEmCentavos(TMoeda porcentagem) const {
  const __int128 v = FValor;
  return DeRazao(v * EscalaPorcento + v * porcentagem.FValor, EscalaPorcento, Centavo);
}

TMoeda TMoeda::Variacao(TMoeda base, TMoeda novo) {
  if (base.Zero()) return TMoeda();
  const __int128 diferenca = __int128{novo.FValor} - base.FValor;
  return DeRazao(diferenca * 100 * Escala, base.FValor);
}

TMoeda TMoeda::operator-() const { return TMoeda(FValor == Minimo ? Maximo : -FValor); }

TMoeda TMoeda::operator+(TMoeda outro) const {
  std::int64_t r;
  if (__builtin_add_overflow(FValor, outro.FValor, &r)) return TMoeda(outro.FValor > 0 ? Maximo : Minimo);
  return TMoeda(r);
}

TMoeda TMoeda::operator-(TMoeda outro) const {
  std::int64_t r;
  if (__builtin_sub_overflow(FValor, outro.FValor, &r)) return TMoeda(outro.FValor < 0 ? Maximo : Minimo);
  return TMoeda(r);
}
