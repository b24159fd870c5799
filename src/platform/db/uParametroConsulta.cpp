#include "uParametroConsulta.h"

#include <bit>
#include <cstring>

#include "uTextoAscii.h"

namespace {

// Rows written together mostly carry the same date (the day of a price adjustment).
QByteArray TextoIso(TDataHora valor) {
  thread_local double ultimoDias = 0;
  thread_local QByteArray ultimoTexto;
  if (valor.Dias() != ultimoDias || ultimoTexto.isNull()) {
    ultimoTexto = valor.ParaTextoIso().toLatin1();
    ultimoDias = valor.Dias();
  }
  return ultimoTexto;
}

}  // namespace

void TParametroConsulta::Define(TTipoParametro tipo, bool nulo) {
  FTipo = tipo;
  FNulo = nulo;
  FInteiro = 0;
  FFloat = 0;
  FUtf8.resize(0);  // its memory kept for the next text
  FAlterado = true;
}

// The same value set again leaves the parameter as it is: unchanged, it need not be bound again.
void TParametroConsulta::DefineTexto(const QString& valor) {
  thread_local QByteArray utf8;
  TextoAscii::ParaUtf8(valor, utf8);
  DefineTextoUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void TParametroConsulta::DefineTextoUtf8(std::string_view valor) {
  if (Igual(TTipoParametro::Texto, false) && Utf8() == valor) return;
  Define(TTipoParametro::Texto, false);
  FUtf8.resize(static_cast<qsizetype>(valor.size()));
  if (!valor.empty()) std::memcpy(FUtf8.data(), valor.data(), valor.size());
}

void TParametroConsulta::DefineSmallInt(int valor) {
  if (Igual(TTipoParametro::SmallInt, false) && FInteiro == valor) return;
  Define(TTipoParametro::SmallInt, false);
  FInteiro = valor;
}

void TParametroConsulta::DefineInteiro(std::int32_t valor) {
  if (Igual(TTipoParametro::Inteiro, false) && FInteiro == valor) return;
  Define(TTipoParametro::Inteiro, false);
  FInteiro = valor;
}

void TParametroConsulta::DefineFloat(double valor) {
  // the same bits: 0.0 and -0.0 are different values to the store
  if (Igual(TTipoParametro::Float, false) &&
      std::bit_cast<std::uint64_t>(FFloat) == std::bit_cast<std::uint64_t>(valor))
    return;
  Define(TTipoParametro::Float, false);
  FFloat = valor;
}

void TParametroConsulta::DefineMoeda(TMoeda valor) {
  if (Igual(TTipoParametro::Moeda, false) && FInteiro == valor.Bruto()) return;
  Define(TTipoParametro::Moeda, false);
  FInteiro = valor.Bruto();
}

// The empty date (day 0) has no text form; it travels as NULL.
void TParametroConsulta::DefineData(TDataHora valor) {
  const QDate data = valor.ParaQDate();
  const QByteArray texto =
      data.isValid() ? data.toString(QStringLiteral("yyyy-MM-dd")).toUtf8() + " 00:00:00" : QByteArray();
  if (Igual(TTipoParametro::Data, valor.Vazia()) && FUtf8 == texto) return;
  Define(TTipoParametro::Data, valor.Vazia());
  FUtf8 = texto;
}

void TParametroConsulta::DefineDataHora(TDataHora valor) {
  const QByteArray texto = TextoIso(valor);
  if (Igual(TTipoParametro::DataHora, valor.Vazia()) && FUtf8 == texto) return;
  Define(TTipoParametro::DataHora, valor.Vazia());
  FUtf8 = texto;
}

void TParametroConsulta::DefineNulo(TTipoParametro tipo) {
  if (Igual(tipo, true)) return;
  Define(tipo, true);
}

void TParametroConsulta::Limpa() { Define(TTipoParametro::Nenhum, false); }
