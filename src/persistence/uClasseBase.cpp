/*
 * Runtime access to model properties. TClasseModelo indexes its property list by name. TClasseBase
 * reads and writes properties by position or name through each TPropriedade's function pointers,
 * and raises EModelo for unknown ones. JSON output and input walk the same list. The Modelo
 * conversions turn loosely typed QVariants into each property kind, and failures raise EModelo
 * naming the property and the kind.
 */
#include "uClasseBase.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

QString TPropriedade::NomeTipo() const {
  switch (Tipo) {
    case TTipoPropriedade::Texto:
      return QStringLiteral("string");
    case TTipoPropriedade::Moeda:
      return QStringLiteral("Currency");
    case TTipoPropriedade::DataHora:
      return QStringLiteral("TDateTime");
    case TTipoPropriedade::Inteiro:
      return QStringLiteral("Integer");
  }
  // Reached only for a value outside the four enumerators.
  return {};
}

TClasseModelo::TClasseModelo(const QString& nome, TTabelas tabela, std::vector<TPropriedade> propriedades,
                             TFabrica fabrica)
    : FNome(nome), FTabela(tabela), FPropriedades(std::move(propriedades)), FFabrica(fabrica) {
  FIndices.reserve(static_cast<qsizetype>(FPropriedades.size()));
  // QHash::insert replaces an existing key, so with duplicate names the later position wins.
  for (std::size_t i = 0; i < FPropriedades.size(); ++i)
    FIndices.insert(FPropriedades[i].Nome, static_cast<int>(i));
}

const TPropriedade& TClasseBase::Propriedade(int indice) const {
  const auto& lista = Propriedades();
  // One check covers both negative positions and positions past the end.
  if (indice < 0 || static_cast<std::size_t>(indice) >= lista.size()) {
    throw EModelo(QStringLiteral("%1: propriedade %2 inexistente").arg(ClassName()).arg(indice));
  }
  return lista[static_cast<std::size_t>(indice)];
}

int TClasseBase::IndiceObrigatorio(const QString& nome) const {
  const int indice = Classe().IndicePropriedade(nome);
  // The lookup is case-sensitive, so "codigo_da_tabela" does not find "Codigo_da_Tabela".
  if (indice < 0) throw EModelo(QStringLiteral("%1: propriedade \"%2\" inexistente").arg(ClassName(), nome));
  return indice;
}

QVariant TClasseBase::LePropriedade(int indice) const { return Propriedade(indice).Le(*this); }
void TClasseBase::GravaPropriedade(int indice, const QVariant& valor) {
  Propriedade(indice).Grava(*this, valor);
}
QVariant TClasseBase::LePropriedade(const QString& nome) const {
  return LePropriedade(IndiceObrigatorio(nome));
}
void TClasseBase::GravaPropriedade(const QString& nome, const QVariant& valor) {
  GravaPropriedade(IndiceObrigatorio(nome), valor);
}

QString TClasseBase::ObjectToJSON() const {
  QJsonObject json;
  for (const TPropriedade& p : Propriedades()) {
    const QVariant v = p.Le(*this);
    switch (p.Tipo) {
      case TTipoPropriedade::Texto:
        json.insert(p.Nome, v.toString());
        break;
      case TTipoPropriedade::Moeda:
        // Amounts are written as JSON doubles, so they carry double precision rather than TMoeda's
        // exact value.
        json.insert(p.Nome, v.value<TMoeda>().ParaDouble());
        break;
      case TTipoPropriedade::DataHora:
        json.insert(p.Nome, v.value<TDataHora>().ParaTextoIso());
        break;
      case TTipoPropriedade::Inteiro:
        json.insert(p.Nome, v.toInt());
        break;
    }
  }
  return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

void TClasseBase::JSONToObject(const QString& json) {
  // Malformed JSON or a non-object top level yields an empty object, so nothing is written and no
  // error is raised.
  const QJsonObject objeto = QJsonDocument::fromJson(json.toUtf8()).object();
  for (auto i = objeto.begin(); i != objeto.end(); ++i) {
    const int indice = Classe().IndicePropriedade(i.key());
    // Members are visited in key order. A conversion failure throws midway and leaves the members
    // written before it in place.
    if (indice >= 0) GravaPropriedade(indice, i.value().toVariant());
  }
}

namespace Modelo {

namespace {

// Marked noreturn so the converters can end on a call to it without a return value.
[[noreturn]] void NaoCabe(const QVariant& valor, const char* propriedade, const char* tipo) {
  throw EModelo(QStringLiteral("Valor \"%1\" inválido para a propriedade %2 (%3)")
                    .arg(valor.toString(), QString::fromLatin1(propriedade), QString::fromLatin1(tipo)));
}

// Bool is not included here. ParaInteiro accepts it separately, while the amount and date
// converters reject it.
bool Inteiro64(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
      return true;
    default:
      return false;
  }
}

bool PontoFlutuante(const QVariant& v) {
  return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

}  // namespace

QString ParaTexto(const QVariant& valor, const char* propriedade) {
  if (valor.isNull()) return {};
  // TMoeda and TDataHora values use their own text forms before the generic QVariant conversion.
  if (valor.metaType() == QMetaType::fromType<TMoeda>()) return valor.value<TMoeda>().ParaTextoCurto();
  if (valor.metaType() == QMetaType::fromType<TDataHora>()) return valor.value<TDataHora>().ParaTextoIso();
  if (!valor.canConvert<QString>()) NaoCabe(valor, propriedade, "string");
  return valor.toString();
}

TMoeda ParaMoeda(const QVariant& valor, const char* propriedade) {
  if (valor.isNull()) return {};
  if (valor.metaType() == QMetaType::fromType<TMoeda>()) return valor.value<TMoeda>();
  if (PontoFlutuante(valor)) {
    // Infinite and NaN doubles are rejected instead of being turned into an amount.
    if (!std::isfinite(valor.toDouble())) NaoCabe(valor, propriedade, "Currency");
    return TMoeda::DeDouble(valor.toDouble());
  }
  if (Inteiro64(valor)) return TMoeda::DeInteiro(valor.toLongLong());
  // Blank text is a zero amount. Text is read first with '.' and then with ',' as the decimal
  // separator.
  if (valor.typeId() == QMetaType::QString || valor.typeId() == QMetaType::QByteArray) {
    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty()) return {};
    if (auto lido = TMoeda::DeTexto(texto, u'.')) return *lido;
    if (auto lido = TMoeda::DeTexto(texto, u',')) return *lido;
  }
  // Any other value, such as bool or unreadable text, raises.
  NaoCabe(valor, propriedade, "Currency");
}

TDataHora ParaDataHora(const QVariant& valor, const char* propriedade) {
  if (valor.isNull()) return {};
  if (valor.metaType() == QMetaType::fromType<TDataHora>()) return valor.value<TDataHora>();
  if (PontoFlutuante(valor) || Inteiro64(valor)) {
    if (!std::isfinite(valor.toDouble())) NaoCabe(valor, propriedade, "TDateTime");
    // Numbers go unchanged, as a double, to TDataHora's constructor.
    return TDataHora(valor.toDouble());
  }
  if (valor.typeId() == QMetaType::QDateTime) return TDataHora::DeQDateTime(valor.toDateTime());
  if (valor.typeId() == QMetaType::QDate) return TDataHora::DeQDate(valor.toDate());
  if (valor.typeId() == QMetaType::QString || valor.typeId() == QMetaType::QByteArray) {
    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty()) return {};
    // Text is accepted only in the ISO form that DeTextoIso reads.
    if (auto lido = TDataHora::DeTextoIso(texto)) return *lido;
  }
  NaoCabe(valor, propriedade, "TDateTime");
}

int ParaInteiro(const QVariant& valor, const char* propriedade) {
  if (valor.isNull()) return 0;
  long long numero = 0;
  bool ok = false;
  if (Inteiro64(valor) || valor.typeId() == QMetaType::Bool) {
    numero = valor.toLongLong(&ok);
    // A ULongLong above long long's maximum is rejected rather than converted.
    if (valor.typeId() == QMetaType::ULongLong && valor.toULongLong() > std::numeric_limits<long long>::max())
      ok = false;
  } else if (PontoFlutuante(valor)) {
    const double d = valor.toDouble();
    // The 1e18 bound keeps llround inside long long's range. Rounding is to the nearest integer
    // with halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    ok = std::isfinite(d) && std::fabs(d) < 1e18;
    if (ok) numero = std::llround(d);
  } else if (valor.metaType() == QMetaType::fromType<TMoeda>()) {
    numero = std::llround(valor.value<TMoeda>().ParaLongDouble());
    ok = true;
  } else if (valor.typeId() == QMetaType::QString || valor.typeId() == QMetaType::QByteArray) {
    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty()) return 0;
    // Only whole-number text is read, so "12.5" fails and raises.
    numero = texto.toLongLong(&ok);
  }
  // Types not handled above leave ok false. Results outside int, such as 3000000000, also raise.
  if (!ok || numero < std::numeric_limits<int>::min() || numero > std::numeric_limits<int>::max()) {
    NaoCabe(valor, propriedade, "Integer");
  }
  return static_cast<int>(numero);
}

}  // namespace Modelo
