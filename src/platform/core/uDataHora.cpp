#include "uDataHora.h"

#include <cmath>
#include <cstdio>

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
  return DeDataEHora(dataHora.date(), dataHora.time());
}

TDataHora TDataHora::DeDataEHora(const QDate& data, const QTime& hora) {
  if (!data.isValid()) return {};
  const double dias = static_cast<double>(Epoca.daysTo(data));
  const double fracao = (hora.isValid() ? hora.msecsSinceStartOfDay() : 0) / (SegundosPorDia * 1000.0);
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
  if (texto.size() < 19) return std::nullopt;
  // date and time read apart: a local date-time would refuse a midnight a daylight-saving change skipped
  const QDate d = QDate::fromString(texto.left(10).toString(), QStringLiteral("yyyy-MM-dd"));
  const QTime h = QTime::fromString(texto.mid(11, 8).toString(), QStringLiteral("HH:mm:ss"));
  if (!d.isValid() || !h.isValid()) return std::nullopt;
  return DeDataEHora(d, h);
}

TDataHora TDataHora::SoData() const { return TDataHora(std::trunc(FDias)); }

QDate TDataHora::ParaQDate() const {
  if (Vazia() || !std::isfinite(FDias) || std::fabs(FDias) > 3.0e6) return {};
  return Epoca.addDays(static_cast<qint64>(std::trunc(FDias)));
}

QTime TDataHora::ParaQTime() const {
  const double fracao = std::fabs(FDias - std::trunc(FDias));
  long long segundos = std::llround(fracao * SegundosPorDia);
  if (segundos >= 86400) segundos = 86399;
  return QTime::fromMSecsSinceStartOfDay(static_cast<int>(segundos * 1000));
}

QDateTime TDataHora::ParaQDateTime() const {
  const QDate data = ParaQDate();
  if (!data.isValid()) return {};
  return QDateTime(data, ParaQTime());
}

// Written out from the date and the time of day themselves: no time zone is consulted (nor looked
// up on every call), so a midnight that a daylight-saving change skipped stays as it is.
QString TDataHora::Formata(bool iso) const {
  const QDate d = ParaQDate();
  if (!d.isValid()) return {};
  const QTime h = ParaQTime();
  char texto[40];
  if (iso)
    std::snprintf(texto, sizeof texto, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(),
                  h.hour(), h.minute(), h.second());
  else
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d %02d:%02d:%02d", d.day(), d.month(), d.year(),
                  h.hour(), h.minute(), h.second());
  return QString::fromLatin1(texto);
}

QString TDataHora::ParaTextoIso() const { return Formata(true); }

QString TDataHora::ParaTextoBr() const { return Formata(false); }
