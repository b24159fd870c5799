#include "uParametroConsulta.h"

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

// The empty date (day 0) has no text form; it travels as NULL.
void TParametroConsulta::DefineData(TDataHora valor) {
  Define(TTipoParametro::Data, valor.Vazia());
  const QDate data = valor.ParaQDate();
  if (data.isValid()) FTexto = data.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

void TParametroConsulta::DefineDataHora(TDataHora valor) {
  Define(TTipoParametro::DataHora, valor.Vazia());
  FTexto = valor.ParaTextoIso();
}

void TParametroConsulta::DefineNulo(TTipoParametro tipo) { Define(tipo, true); }

void TParametroConsulta::Limpa() { Define(TTipoParametro::Nenhum, false); }
