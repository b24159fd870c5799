/*
 * Turns field, property and condition values into statement parameters. Campo and Propriedade
 * apply the writing rules to a row's values. The helpers Texto, DataHora, Moeda and Inteiro serve
 * both of Propriedade's two ways of reading a property. TextoUtf8 applies the same rules to raw
 * bytes. Condicao and Esperado bind by the column's letter instead, and keep empty texts as texts.
 */
#include "uLigacaoDao.h"

#include "uClasseBase.h"
#include "uDadosMemoria.h"
#include "uParametroConsulta.h"
#include "uTextoAscii.h"

namespace {

// The store keeps texts in capitals; most texts are capital ASCII already and go as they are.
QString Maiusculas(const QString& texto) {
  // The check comes first, so a text with no lower-case letter is passed on without building an
  // upper-case copy.
  return TextoAscii::SemMinusculas(texto) ? texto : texto.toUpper();
}

double ParaDouble(const QVariant& valor) {
  if (valor.metaType() == QMetaType::fromType<TMoeda>()) return valor.value<TMoeda>().ParaDouble();
  // A date becomes its day count, the number Dias() returns.
  if (valor.metaType() == QMetaType::fromType<TDataHora>()) return valor.value<TDataHora>().Dias();
  return valor.toDouble();
}

}  // namespace

void TLigacaoDao::Campo(TParametroConsulta& p, const TCampo& campo, const TColunaDao& coluna) {
  const bool nulo = campo.Nulo();
  switch (campo.Tipo()) {
    case TTipoCampo::Texto: {
      const QString texto = campo.ComoTexto();
      if (nulo || texto.isEmpty())
        p.DefineNulo(TTipoParametro::Texto);
      else
        p.DefineTexto(Maiusculas(texto));
      break;
    }
    case TTipoCampo::Inteiro:
    case TTipoCampo::Logico:
      // A logical field goes with the integers, so false (0) is written as NULL, just like a zero
      // integer.
      if (nulo || campo.ComoInteiro() == 0)
        p.DefineNulo(TTipoParametro::SmallInt);
      else
        p.DefineSmallInt(static_cast<int>(campo.ComoInteiro()));
      break;
    case TTipoCampo::Real:
      // A null real follows the column: NULL when ZeroComoNulo is set, else 0. A non-null zero is
      // written as NULL whatever the column says.
      if (nulo) {
        if (coluna.ZeroComoNulo)
          p.DefineNulo(TTipoParametro::Float);
        else
          p.DefineFloat(0);
      } else if (campo.ComoReal() == 0) {
        p.DefineNulo(TTipoParametro::Float);
      } else {
        p.DefineFloat(campo.ComoReal());
      }
      break;
    case TTipoCampo::Data:
      // A date whose day count is not positive is written as NULL.
      if (nulo || campo.ComoDataHora().Dias() <= 0)
        p.DefineNulo(TTipoParametro::DataHora);
      else
        p.DefineDataHora(campo.ComoDataHora());
      break;
  }
}

namespace {

void Texto(TParametroConsulta& p, const QString& texto) {
  if (texto.isEmpty())
    p.DefineNulo(TTipoParametro::Texto);
  else
    p.DefineTexto(Maiusculas(texto));
}

void DataHora(TParametroConsulta& p, TDataHora data) {
  if (data.Dias() > 0)
    p.DefineDataHora(data);
  else
    p.DefineNulo(TTipoParametro::DataHora);
}

void Moeda(TParametroConsulta& p, TMoeda moeda, const TColunaDao& coluna) {
  // Any non-zero amount goes as an exact TMoeda. A zero amount goes as NULL when the column has
  // ZeroComoNulo, else as the Float 0.
  if (!moeda.Zero())
    p.DefineMoeda(moeda);
  else if (coluna.ZeroComoNulo)
    p.DefineNulo(TTipoParametro::Float);
  else
    p.DefineFloat(0);
}

void Inteiro(TParametroConsulta& p, int valor) {
  if (valor != 0)
    p.DefineSmallInt(valor);
  else
    p.DefineNulo(TTipoParametro::SmallInt);
}

}  // namespace

void TLigacaoDao::Propriedade(TParametroConsulta& p, const TClasseBase& Obj, int indice,
                              const TColunaDao& coluna) {
  const TPropriedade& propriedade = Obj.Propriedades()[static_cast<std::size_t>(indice)];
  // the field itself where the class has one: a written row's values without a QVariant each
  if (propriedade.Endereco) {
    // The const_cast only serves Endereco's signature; the pointer is only read through.
    const void* campo = propriedade.Endereco(const_cast<TClasseBase&>(Obj));  // only read
    switch (propriedade.Tipo) {
      case TTipoPropriedade::Texto:
        Texto(p, *static_cast<const QString*>(campo));
        return;
      case TTipoPropriedade::DataHora:
        DataHora(p, *static_cast<const TDataHora*>(campo));
        return;
      case TTipoPropriedade::Moeda:
        Moeda(p, *static_cast<const TMoeda*>(campo), coluna);
        return;
      case TTipoPropriedade::Inteiro:
        Inteiro(p, *static_cast<const int*>(campo));
        return;
    }
  }
  // Without a field address, the property's reader boxes the value in a QVariant, and the same
  // helpers apply to the unboxed value.
  const QVariant valor = propriedade.Le(Obj);
  switch (propriedade.Tipo) {
    case TTipoPropriedade::Texto:
      Texto(p, valor.toString());
      break;
    case TTipoPropriedade::DataHora:
      DataHora(p, valor.value<TDataHora>());
      break;
    case TTipoPropriedade::Moeda:
      Moeda(p, valor.value<TMoeda>(), coluna);
      break;
    case TTipoPropriedade::Inteiro:
      Inteiro(p, valor.toInt());
      break;
  }
}

void TLigacaoDao::TextoUtf8(TParametroConsulta& p, std::string_view utf8) {
  if (utf8.empty())
    p.DefineNulo(TTipoParametro::Texto);
  else if (TextoAscii::SemMinusculas(utf8))
    p.DefineTextoUtf8(utf8);
  else
    p.DefineTexto(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUpper());
}

void TLigacaoDao::Condicao(TParametroConsulta& p, const QVariant& valor, const TColunaDao& coluna) {
  // The letter is matched in either case, so 'i' and 'I' both bind an integer. Any other letter
  // binds the value's text as given: it is not upper-cased, and an empty text is not turned into
  // NULL.
  switch (coluna.Letra.toUpper().unicode()) {
    case 'I':
      p.DefineInteiro(valor.toInt());
      break;
    case 'F':
      p.DefineFloat(ParaDouble(valor));
      break;
    case 'D':
      // A date goes through Modelo::ParaDataHora, which is also given "Valores".
      p.DefineData(Modelo::ParaDataHora(valor, "Valores"));
      break;
    default:
      p.DefineTexto(valor.toString());
      break;
  }
}

void TLigacaoDao::Esperado(TParametroConsulta& p, TParametroConsulta* maiusculo, const QVariant& valor,
                           const TColunaDao& coluna) {
  switch (coluna.Letra.toUpper().unicode()) {
    case 'I':
      // An invalid QVariant (no value read) expects NULL. A valid integer is narrowed from 64 to
      // 32 bits.
      if (valor.isValid())
        p.DefineInteiro(static_cast<std::int32_t>(valor.toLongLong()));
      else
        p.DefineNulo(TTipoParametro::SmallInt);
      break;
    case 'F':
      if (valor.isValid())
        p.DefineFloat(ParaDouble(valor));
      else
        p.DefineNulo(TTipoParametro::Float);
      break;
    case 'D':
      // A date expects NULL unless the value is valid and has a positive day count.
      if (valor.isValid() && valor.value<TDataHora>().Dias() > 0)
        p.DefineDataHora(valor.value<TDataHora>());
      else
        p.DefineNulo(TTipoParametro::DataHora);
      break;
    default:
      // For a text column, `maiusculo`, when given, receives the upper-case copy of the same
      // value, or NULL alongside it.
      if (valor.isValid()) {
        p.DefineTexto(valor.toString());
        if (maiusculo) maiusculo->DefineTexto(valor.toString().toUpper());
      } else {
        p.DefineNulo(TTipoParametro::Texto);
        if (maiusculo) maiusculo->DefineNulo(TTipoParametro::Texto);
      }
      break;
  }
}
