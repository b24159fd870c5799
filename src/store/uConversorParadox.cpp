/*
 * Converts one Paradox value into the text form the store takes for a given column. Converte turns
 * a monostate into NULL, then dispatches on the destination column's kind. Each Para* function
 * checks which alternative the variant holds, and the Como* helpers apply the column's limits.
 * Results are built with Nulo, Aceito and Recusado, so a value ends up NULL, accepted (with a note
 * and the original when it changed), or refused with a reason.
 */
#include "uConversorParadox.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <type_traits>

#include "uDataHora.h"
#include "uMoeda.h"
#include "uQuantiaImportada.h"

namespace {

using T = TTipoColunaBase;

TValorConvertido Nulo() { return {}; }
TValorConvertido Aceito(QString valor, QString alteracao = {}, QString original = {}) {
  return {std::move(valor), std::move(alteracao), std::move(original), {}};
}
TValorConvertido Recusado(QString motivo) { return {std::nullopt, {}, {}, std::move(motivo)}; }

QString Tipo(const TCampoParadox& origem) { return NomeTipoParadox(origem.Tipo); }

TValorConvertido ComoTexto(const QString& texto, const TColunaBase& destino, QString alteracao = {}) {
  // An empty text becomes NULL. Length is counted in QString units against the column's Tamanho.
  if (texto.isEmpty()) return Nulo();
  if (texto.size() > destino.Tamanho)
    return Recusado(
        QStringLiteral("texto de %1 caracteres numa coluna de %2").arg(texto.size()).arg(destino.Tamanho));
  return Aceito(texto, std::move(alteracao));
}

TValorConvertido ComoInteiro(std::int64_t numero, const TColunaBase& destino, QString alteracao = {}) {
  // Pequeno columns take the signed 16-bit range and the other integer columns the signed 32-bit
  // range. For example, 40000 fits an Inteiro but is refused for a Pequeno; -32768 fits both.
  const std::int64_t limite = destino.Tipo == T::Pequeno ? 32767 : std::numeric_limits<std::int32_t>::max();
  if (numero > limite || numero < -limite - 1)
    return Recusado(QStringLiteral("o número %1 não cabe na coluna").arg(numero));
  // Zero is tested after the range, so an in-range zero becomes NULL. An out-of-range value is
  // refused, never clipped.
  if (numero == 0) return Nulo();
  return Aceito(QString::number(numero), std::move(alteracao));
}

TValorConvertido ComoQuantia(const TQuantiaImportada& quantia, const QString& original) {
  // An exact amount is accepted without a note. A rounded one records the rounding and the
  // source's text. NaoCabe, or any other state, falls through to the refusal.
  switch (quantia.Estado) {
    case TQuantiaImportada::TEstado::Exata:
      return Aceito(quantia.Valor.ParaTextoCurto());
    case TQuantiaImportada::TEstado::Arredondada:
      return Aceito(quantia.Valor.ParaTextoCurto(), QStringLiteral("arredondado a 4 casas decimais"),
                    original);
    case TQuantiaImportada::TEstado::NaoCabe:
      break;
  }
  return Recusado(QStringLiteral("o valor %1 não cabe num valor de 4 casas decimais").arg(original));
}

// Gives the shortest text that reads back as the same double, e.g. 0.1 rather than a long
// expansion.
QString TextoDouble(double numero) { return QString::number(numero, 'g', QLocale::FloatingPointShortest); }

QString TextoDecimal(const TDecimalParadox& d) {
  QString texto = d.Digitos;
  // Puts the decimal mark Decimais digits from the right. For example, Digitos "1250" with 2
  // decimals gives "12.50".
  if (d.Decimais > 0) texto.insert(texto.size() - d.Decimais, u'.');
  return (d.Negativo ? QStringLiteral("-") : QString()) + texto;
}

TValorConvertido ComoData(QDate data, QTime hora) {
  // Years outside 1 to 9999 are refused. A missing or invalid time means midnight.
  if (!data.isValid() || data.year() < 1 || data.year() > 9999)
    return Recusado(QStringLiteral("data inválida"));
  if (!hora.isValid()) hora = QTime(0, 0);
  // Milliseconds are left out of the moment here and reported below.
  const TDataHora momento = TDataHora::DeDataEHora(data, QTime(hora.hour(), hora.minute(), hora.second()));
  if (momento.Vazia()) return Nulo();  // the store's empty date
  const QString texto = momento.ParaTextoIso();
  if (hora.msec() == 0) return Aceito(texto);
  // The original appends the milliseconds as three digits, so 7 ms becomes ".007".
  return Aceito(texto, QStringLiteral("milissegundos descartados"),
                texto + QStringLiteral(".%1").arg(hora.msec(), 3, 10, QLatin1Char('0')));
}

// To a text column: texts as they are; the other kinds written out, and said so.
TValorConvertido ParaTexto(const TValorParadox& valor, const TCampoParadox& origem,
                           const TColunaBase& destino) {
  if (const auto* texto = std::get_if<QString>(&valor)) return ComoTexto(*texto, destino);
  const QString convertido = QStringLiteral("convertido de %1 para texto").arg(Tipo(origem));
  // Every non-text value is written out with the same note for its source type, so the report
  // groups them under one reason.
  if (const auto* numero = std::get_if<std::int64_t>(&valor))
    return ComoTexto(QString::number(*numero), destino, convertido);
  if (const auto* logico = std::get_if<bool>(&valor))
    return ComoTexto(*logico ? QStringLiteral("S") : QStringLiteral("N"), destino, convertido);
  if (const auto* real = std::get_if<double>(&valor))
    return ComoTexto(TextoDouble(*real), destino, convertido);
  if (const auto* decimal = std::get_if<TDecimalParadox>(&valor))
    return ComoTexto(TextoDecimal(*decimal), destino, convertido);
  return Recusado(QStringLiteral("um valor %1 não vai para uma coluna de texto").arg(Tipo(origem)));
}

TValorConvertido ParaInteiro(const TValorParadox& valor, const TCampoParadox& origem,
                             const TColunaBase& destino) {
  if (const auto* numero = std::get_if<std::int64_t>(&valor)) return ComoInteiro(*numero, destino);
  const QString convertido = QStringLiteral("convertido de %1 para inteiro").arg(Tipo(origem));
  if (const auto* real = std::get_if<double>(&valor)) {
    // A double counts as an integer only if it is finite, whole and below 1e15 in magnitude, so
    // the cast to 64 bits cannot overflow. Values like 2.5 or NaN are refused.
    if (std::isfinite(*real) && std::trunc(*real) == *real && std::fabs(*real) < 1e15)
      return ComoInteiro(static_cast<std::int64_t>(*real), destino, convertido);
    return Recusado(QStringLiteral("o valor %1 não é um número inteiro").arg(TextoDouble(*real)));
  }
  if (const auto* logico = std::get_if<bool>(&valor))
    return ComoInteiro(*logico ? 1 : 0, destino, convertido);
  if (const auto* texto = std::get_if<QString>(&valor)) {
    // The text is trimmed first, and blank text becomes NULL. toLongLong must parse the whole
    // trimmed string, so "12a" is refused.
    const QString numero = texto->trimmed();
    if (numero.isEmpty()) return Nulo();
    bool inteiro = false;
    const qlonglong lido = numero.toLongLong(&inteiro);
    if (inteiro) return ComoInteiro(lido, destino, convertido);
    return Recusado(QStringLiteral("o texto \"%1\" não é um número inteiro").arg(*texto));
  }
  return Recusado(QStringLiteral("um valor %1 não vai para uma coluna de inteiros").arg(Tipo(origem)));
}

// A number written as text ("12,50", "-3.1"): either decimal mark, no thousands separators.
TValorConvertido TextoParaValor(const QString& texto, const TCampoParadox& origem) {
  // For example, "-12,50" captures "-", "12" and "50" and goes to DeDigitos as negative, digits
  // "1250", 2 decimals. "1.234,50" does not match.
  static const QRegularExpression numero(QStringLiteral("^(-)?(\\d+)(?:[.,](\\d+))?$"));
  const QString limpo = texto.trimmed();
  if (limpo.isEmpty()) return Nulo();
  const QRegularExpressionMatch m = numero.match(limpo);
  if (!m.hasMatch()) return Recusado(QStringLiteral("o texto \"%1\" não é um valor").arg(texto));
  TValorConvertido convertido =
      ComoQuantia(TQuantiaImportada::DeDigitos(m.capturedLength(1) > 0, m.captured(2) + m.captured(3),
                                               static_cast<int>(m.capturedLength(3))),
                  limpo);
  // Only an exact result gets the type-change note. A rounded result keeps its rounding note, and
  // a refused one its reason.
  if (convertido.Recusa.isEmpty() && convertido.Alteracao.isEmpty()) {
    convertido.Alteracao = QStringLiteral("convertido de %1 para valor").arg(Tipo(origem));
    convertido.Original = limpo;
  }
  return convertido;
}

TValorConvertido ParaValor(const TValorParadox& valor, const TCampoParadox& origem) {
  if (const auto* real = std::get_if<double>(&valor))
    return ComoQuantia(TQuantiaImportada::DeDouble(*real), TextoDouble(*real));
  if (const auto* decimal = std::get_if<TDecimalParadox>(&valor))
    return ComoQuantia(TQuantiaImportada::DeDigitos(decimal->Negativo, decimal->Digitos, decimal->Decimais),
                       TextoDecimal(*decimal));
  if (const auto* numero = std::get_if<std::int64_t>(&valor)) {
    // The magnitude is taken in unsigned arithmetic, so negating the most negative int64 does not
    // overflow.
    const auto modulo = *numero < 0 ? 0 - static_cast<qulonglong>(*numero) : static_cast<qulonglong>(*numero);
    return ComoQuantia(TQuantiaImportada::DeDigitos(*numero < 0, QString::number(modulo), 0),
                       QString::number(*numero));
  }
  if (const auto* texto = std::get_if<QString>(&valor)) return TextoParaValor(*texto, origem);
  return Recusado(QStringLiteral("um valor %1 não vai para uma coluna de valores").arg(Tipo(origem)));
}

TValorConvertido ParaData(const TValorParadox& valor, const TCampoParadox& origem) {
  // A date with no time is taken at midnight.
  if (const auto* data = std::get_if<QDate>(&valor)) return ComoData(*data, QTime(0, 0));
  if (const auto* momento = std::get_if<QDateTime>(&valor)) return ComoData(momento->date(), momento->time());
  return Recusado(QStringLiteral("um valor %1 não vai para uma coluna de datas").arg(Tipo(origem)));
}

}  // namespace

TValorConvertido TConversorParadox::Converte(const TValorParadox& valor, const TCampoParadox& origem,
                                             const TColunaBase& destino) {
  if (std::holds_alternative<std::monostate>(valor)) return Nulo();
  switch (destino.Tipo) {
    case T::Texto:
      return ParaTexto(valor, origem, destino);
    case T::Inteiro:
    case T::Pequeno:
      return ParaInteiro(valor, origem, destino);
    case T::Valor:
      return ParaValor(valor, origem);
    case T::DataHora:
      return ParaData(valor, origem);
  }
  // Reached only when destino.Tipo holds none of the enumerators listed above.
  return Recusado(QStringLiteral("coluna de tipo desconhecido"));
}
