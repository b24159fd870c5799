#include "uParametroConsulta.h"

#include <bit>

namespace {

void Digitos(QChar*& destino, int valor, int largura) {
  for (int i = largura - 1; i >= 0; --i, valor /= 10) destino[i] = QChar(u'0' + valor % 10);
  destino += largura;
}

// "YYYY-MM-DD HH:MM:SS" as TDataHora::ParaTextoIso writes it, without the general date formatter:
// price adjustments bind one date per written row. Years outside 1..9999 take the general way.
QString TextoIsoNovo(TDataHora valor) {
  const QDateTime dh = valor.ParaQDateTime();
  if (!dh.isValid()) return {};
  int ano, mes, dia;
  dh.date().getDate(&ano, &mes, &dia);
  if (ano < 1 || ano > 9999) return valor.ParaTextoIso();
  const QTime hora = dh.time();
  QString texto(19, Qt::Uninitialized);
  QChar* d = texto.data();
  Digitos(d, ano, 4), *d++ = u'-', Digitos(d, mes, 2), *d++ = u'-', Digitos(d, dia, 2), *d++ = u' ';
  Digitos(d, hora.hour(), 2), *d++ = u':', Digitos(d, hora.minute(), 2), *d++ = u':',
                              Digitos(d, hora.second(), 2);
  return texto;
}

// Rows written together mostly carry the same date (the day of a price adjustment).
QString TextoIso(TDataHora valor) {
  thread_local double ultimoDias = 0;
  thread_local QString ultimoTexto;
  if (valor.Dias() != ultimoDias || ultimoTexto.isNull()) {
    ultimoTexto = TextoIsoNovo(valor);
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
  FTexto.clear();
  FAlterado = true;
}

// The same value set again leaves the parameter as it is: unchanged, it need not be bound again.
void TParametroConsulta::DefineTexto(const QString& valor) {
  if (Igual(TTipoParametro::Texto, false) && FTexto == valor) return;
  Define(TTipoParametro::Texto, false);
  FTexto = valor;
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
  const QString texto =
      data.isValid() ? data.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00") : QString();
  if (Igual(TTipoParametro::Data, valor.Vazia()) && FTexto == texto) return;
  Define(TTipoParametro::Data, valor.Vazia());
  FTexto = texto;
}

void TParametroConsulta::DefineDataHora(TDataHora valor) {
  const QString texto = TextoIso(valor);
  if (Igual(TTipoParametro::DataHora, valor.Vazia()) && FTexto == texto) return;
  Define(TTipoParametro::DataHora, valor.Vazia());
  FTexto = texto;
}

void TParametroConsulta::DefineNulo(TTipoParametro tipo) {
  if (Igual(tipo, true)) return;
  Define(tipo, true);
}

void TParametroConsulta::Limpa() { Define(TTipoParametro::Nenhum, false); }
