#include "uParametroConsulta.h"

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
  Digitos(d, hora.hour(), 2), *d++ = u':', Digitos(d, hora.minute(), 2), *d++ = u':', Digitos(d, hora.second(), 2);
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
}

void TParametroConsulta::DefineTexto(const QString& valor) {
  Define(TTipoParametro::Texto, false);
  FTexto = valor;
}

void TParametroConsulta::DefineSmallInt(int valor) {
  Define(TTipoParametro::SmallInt, false);
  FInteiro = valor;
}

void TParametroConsulta::DefineInteiro(std::int32_t valor) {
  Define(TTipoParametro::Inteiro, false);
  FInteiro = valor;
}

void TParametroConsulta::DefineFloat(double valor) {
  Define(TTipoParametro::Float, false);
  FFloat = valor;
}

void TParametroConsulta::DefineMoeda(TMoeda valor) {
  Define(TTipoParametro::Moeda, false);
  FInteiro = valor.Bruto();
}

// The empty date (day 0) has no text form; it travels as NULL.
void TParametroConsulta::DefineData(TDataHora valor) {
  Define(TTipoParametro::Data, valor.Vazia());
  const QDate data = valor.ParaQDate();
  if (data.isValid()) FTexto = data.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

void TParametroConsulta::DefineDataHora(TDataHora valor) {
  Define(TTipoParametro::DataHora, valor.Vazia());
  FTexto = TextoIso(valor);
}

void TParametroConsulta::DefineNulo(TTipoParametro tipo) { Define(tipo, true); }

void TParametroConsulta::Limpa() { Define(TTipoParametro::Nenhum, false); }
