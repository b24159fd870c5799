#include "uDataHora.h"

#include <cmath>

namespace {

const QDate Epoca(1899, 12, 30);
constexpr double SegundosPorDia = 86400.0;

}  // namespace

TDataHora TDataHora::Agora() { return DeQDateTime(QDateTime::currentDateTime()); }

TDataHora TDataHora::Hoje() { return DeQDate(QDate::currentDate()); }

TDataHora TDataHora::DeQDate(const QDate& data) {
  if (!data.isValid()) return {};
  return TDataHora(static_cast<double>(Epoca.daysTo(data)));
}

TDataHora TDataHora::DeQDateTime(const QDateTime& dataHora) {
  if (!dataHora.isValid()) return {};
  const double dias = static_cast<double>(Epoca.daysTo(dataHora.date()));
  const double fracao = dataHora.time().msecsSinceStartOfDay() / (SegundosPorDia * 1000.0);
  // Before the epoch the integer part is negative but the fraction still counts forward.
  return TDataHora(dias < 0 ? dias - fracao : dias + fracao);
}

std::optional<TDataHora> TDataHora::DeTextoIso(QStringView texto) {
  texto = texto.trimmed();
  if (texto.size() == 10) {
    const QDate d = QDate::fromString(texto.toString(), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) return std::nullopt;
    return DeQDate(d);
  }
  QString t = texto.left(19).toString();
  if (t.size() != 19) return std::nullopt;
  t[10] = u' ';
  const QDateTime dh = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!dh.isValid()) return std::nullopt;
  return DeQDateTime(dh);
}

TDataHora TDataHora::SoData() const { return TDataHora(std::trunc(FDias)); }

QDate TDataHora::ParaQDate() const {
  if (Vazia() || !std::isfinite(FDias) || std::fabs(FDias) > 3.0e6) return {};
  return Epoca.addDays(static_cast<qint64>(std::trunc(FDias)));
}

QDateTime TDataHora::ParaQDateTime() const {
  const QDate data = ParaQDate();
  if (!data.isValid()) return {};
  const double fracao = std::fabs(FDias - std::trunc(FDias));
  long long segundos = std::llround(fracao * SegundosPorDia);
  if (segundos >= 86400) segundos = 86399;
  return QDateTime(data, QTime::fromMSecsSinceStartOfDay(static_cast<int>(segundos * 1000)));
}

QString TDataHora::ParaTextoIso() const {
  const QDateTime dh = ParaQDateTime();
  return dh.isValid() ? dh.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QString TDataHora::ParaTextoBr() const {
  const QDateTime dh = ParaQDateTime();
  return dh.isValid() ? dh.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}
