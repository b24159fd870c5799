#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string_view>

#include "uDataHora.h"
#include "uMoeda.h"

enum class TTipoParametro { Nenhum, Texto, SmallInt, Inteiro, Float, Data, DataHora, Moeda };

// A named parameter of a statement. Its value is kept until it is set again or the
// statement text changes; a parameter without a value fails the statement when it runs.
class TParametroConsulta {
 public:
  explicit TParametroConsulta(const QString& nome) : FNome(nome) {}

  void DefineTexto(const QString& valor);
  // The same from UTF-8 bytes as a dataset stores them: no text of its own on the way.
  void DefineTextoUtf8(std::string_view valor);
  void DefineSmallInt(int valor);  // the value is kept whole, never cut to 16 bits
  void DefineInteiro(std::int32_t valor);
  void DefineFloat(double valor);
  // An exact amount: it reaches the store as the number its decimal form names (Inteiro holds the
  // ten-thousandths), never through a text of its own.
  void DefineMoeda(TMoeda valor);
  void DefineData(TDataHora valor);      // stored as "YYYY-MM-DD 00:00:00"
  void DefineDataHora(TDataHora valor);  // stored as "YYYY-MM-DD HH:MM:SS"
  void DefineNulo(TTipoParametro tipo);  // typed NULL
  void Limpa();                          // no value

  const QString& Nome() const { return FNome; }
  TTipoParametro Tipo() const { return FTipo; }
  bool Definido() const { return FTipo != TTipoParametro::Nenhum; }
  bool Nulo() const { return FNulo; }
  std::int64_t Inteiro() const { return FInteiro; }
  double Float() const { return FFloat; }
  // A text, or a date in ISO form, as UTF-8: what the back-ends bind.
  std::string_view Utf8() const { return {FUtf8.constData(), static_cast<std::size_t>(FUtf8.size())}; }
  // Whether the value changed since the statement last took it (MarcaLigado): a statement run row
  // after row binds again only what changed, the rest stays bound in the back-end.
  bool Alterado() const { return FAlterado; }
  void MarcaLigado() { FAlterado = false; }

 private:
  void Define(TTipoParametro tipo, bool nulo);
  bool Igual(TTipoParametro tipo, bool nulo) const { return FTipo == tipo && FNulo == nulo; }

  QString FNome;
  TTipoParametro FTipo = TTipoParametro::Nenhum;
  bool FNulo = false;
  std::int64_t FInteiro = 0;
  double FFloat = 0;
  QByteArray FUtf8;
  bool FAlterado = true;
};
