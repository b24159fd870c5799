#pragma once
#include <QDateTime>
#include <QString>
#include <compare>
#include <optional>

// A date and time counted as the suite counts them: days since 30 December 1899
// (the integer part), the time of day as the fraction of a day. 0 is the empty date.
// Before the epoch the fraction still counts forward from midnight (-1.25 is
// 29 December 1899, 06:00), as in the suite's files.
class TDataHora {
 public:
  constexpr TDataHora() = default;
  constexpr explicit TDataHora(double dias) : FDias(dias) {}

  static TDataHora Agora();
  static TDataHora Hoje();                                  // today at midnight
  static TDataHora DeQDateTime(const QDateTime& dataHora);  // invalid gives the empty date
  static TDataHora DeQDate(const QDate& data);
  // A wall-clock date and time, whatever the machine's time zone says of it.
  static TDataHora DeDataEHora(const QDate& data, const QTime& hora);
  // "YYYY-MM-DD HH:MM:SS", "YYYY-MM-DD", or with a 'T'; anything else gives nullopt.
  static std::optional<TDataHora> DeTextoIso(QStringView texto);

  constexpr double Dias() const { return FDias; }
  constexpr bool Vazia() const { return FDias == 0.0; }
  TDataHora SoData() const;         // midnight of the same day
  QDateTime ParaQDateTime() const;  // local time, to the second; invalid when empty
  QDate ParaQDate() const;
  QTime ParaQTime() const;       // the time of day, whole seconds
  QString ParaTextoIso() const;  // "YYYY-MM-DD HH:MM:SS"; empty text when empty
  QString ParaTextoBr() const;   // "dd/MM/yyyy hh:mm:ss" as shown to users; empty when empty

  constexpr auto operator<=>(const TDataHora&) const = default;

 private:
  QString Formata(bool iso) const;  // ParaTextoIso or ParaTextoBr
  double FDias = 0.0;
};
