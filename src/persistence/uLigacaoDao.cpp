#include "uLigacaoDao.h"

#include "uClasseBase.h"
#include "uDadosMemoria.h"
#include "uParametroConsulta.h"

namespace {

double ParaDouble(const QVariant& valor) {
  if (valor.metaType() == QMetaType::fromType<TMoeda>()) return valor.value<TMoeda>().ParaDouble();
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
        p.DefineTexto(texto.toUpper());
      break;
    }
    case TTipoCampo::Inteiro:
    case TTipoCampo::Logico:
      if (nulo || campo.ComoInteiro() == 0)
        p.DefineNulo(TTipoParametro::SmallInt);
      else
        p.DefineSmallInt(static_cast<int>(campo.ComoInteiro()));
      break;
    case TTipoCampo::Real:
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
      if (nulo || campo.ComoDataHora().Dias() <= 0)
        p.DefineNulo(TTipoParametro::DataHora);
      else
        p.DefineDataHora(campo.ComoDataHora());
      break;
  }
}

void TLigacaoDao::Propriedade(TParametroConsulta& p, const TClasseBase& Obj, int indice,
                              const TColunaDao& coluna) {
  const TPropriedade& propriedade = Obj.Propriedades()[static_cast<std::size_t>(indice)];
  const QVariant valor = propriedade.Le(Obj);
  switch (propriedade.Tipo) {
    case TTipoPropriedade::Texto: {
      const QString texto = valor.toString();
      if (texto.isEmpty())
        p.DefineNulo(TTipoParametro::Texto);
      else
        p.DefineTexto(texto.toUpper());
      break;
    }
    case TTipoPropriedade::DataHora: {
      const TDataHora data = valor.value<TDataHora>();
      if (data.Dias() > 0)
        p.DefineDataHora(data);
      else
        p.DefineNulo(TTipoParametro::DataHora);
      break;
    }
    case TTipoPropriedade::Moeda: {
      const TMoeda moeda = valor.value<TMoeda>();
      if (!moeda.Zero())
        p.DefineMoeda(moeda);
      else if (coluna.ZeroComoNulo)
        p.DefineNulo(TTipoParametro::Float);
      else
        p.DefineFloat(0);
      break;
    }
    case TTipoPropriedade::Inteiro:
      if (valor.toInt() != 0)
        p.DefineSmallInt(valor.toInt());
      else
        p.DefineNulo(TTipoParametro::SmallInt);
      break;
  }
}

void TLigacaoDao::Condicao(TParametroConsulta& p, const QVariant& valor, const TColunaDao& coluna) {
  switch (coluna.Letra.toUpper().unicode()) {
    case 'I': p.DefineInteiro(valor.toInt()); break;
    case 'F': p.DefineFloat(ParaDouble(valor)); break;
    case 'D': p.DefineData(Modelo::ParaDataHora(valor, "Valores")); break;
    default: p.DefineTexto(valor.toString()); break;
  }
}

void TLigacaoDao::Esperado(TParametroConsulta& p, TParametroConsulta* maiusculo, const QVariant& valor,
                           const TColunaDao& coluna) {
  switch (coluna.Letra.toUpper().unicode()) {
    case 'I':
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
      if (valor.isValid() && valor.value<TDataHora>().Dias() > 0)
        p.DefineDataHora(valor.value<TDataHora>());
      else
        p.DefineNulo(TTipoParametro::DataHora);
      break;
    default:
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
