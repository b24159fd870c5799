#include "uDataExcel.h"

namespace {

constexpr double PrimeiroDeMarco1900 = 61;  // the same serial in both counts
constexpr double Dias1904 = 1462;           // 1 January 1904 in the 1900 system

}  // namespace

double TDataExcel::Serial(TDataHora data) {
  const double dias = data.Dias();
  return dias > 1 && dias < PrimeiroDeMarco1900 ? dias - 1 : dias;
}

TDataHora TDataExcel::DeSerial(double serial, bool sistema1904) {
  if (sistema1904) return TDataHora(serial + Dias1904);
  return TDataHora(serial > 0 && serial < PrimeiroDeMarco1900 - 1 ? serial + 1 : serial);
}
