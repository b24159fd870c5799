#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <stdexcept>
#include <vector>

#include "uCampoModel.h"
#include "uDataHora.h"
#include "uETabPrecos.h"
#include "uMoeda.h"
#include "uTabelas.h"

// Failure of the model layer (unknown class or property, a value that does not fit a property).
class EModelo : public ETabPrecos {
 public:
  explicit EModelo(const QString& mensagem) : ETabPrecos(mensagem) {}
};

// The four kinds of model property. Values travel in QVariants holding QString, TMoeda,
// TDataHora and int respectively.
enum class TTipoPropriedade { Texto, Moeda, DataHora, Inteiro };

class TClasseBase;

// One published property: name, kind, column attribute and direct access to its field.
struct TPropriedade {
  QString Nome;  // Codigo_da_Tabela
  TTipoPropriedade Tipo;
  TCampoModel Campo;  // Name = the column, "Codigo da Tabela"
  QVariant (*Le)(const TClasseBase& objeto);
  void (*Grava)(TClasseBase& objeto, const QVariant& valor);  // raises EModelo when the value does not fit
  int Tamanho = 0;  // characters a text column holds in the store; 0 for the other kinds
  // The field itself, of the property's kind (QString, TMoeda, TDataHora, int): walks over many rows
  // read and write it without a QVariant. nullptr for classes without fields of their own. Reading
  // through it from a const object is fine; writing skips nothing, the setters only assign.
  void* (*Endereco)(TClasseBase& objeto) = nullptr;

  // Type name as the suite's tools print it: "string", "Currency", "TDateTime", "Integer".
  QString NomeTipo() const;
};

// A model class as the registry knows it: its name, its table, its properties in declaration
// order and how to create an empty object of it.
class TClasseModelo {
 public:
  using TFabrica = std::unique_ptr<TClasseBase> (*)(const TClasseModelo& classe);

  TClasseModelo(const QString& nome, TTabelas tabela, std::vector<TPropriedade> propriedades,
                TFabrica fabrica);
  TClasseModelo(const TClasseModelo&) = delete;
  TClasseModelo& operator=(const TClasseModelo&) = delete;

  const QString& Nome() const { return FNome; }
  TTabelas Tabela() const { return FTabela; }
  const std::vector<TPropriedade>& Propriedades() const { return FPropriedades; }
  // Position of the property in Propriedades(); -1 when the class has none of that name (case-sensitive).
  int IndicePropriedade(const QString& nome) const { return FIndices.value(nome, -1); }
  std::unique_ptr<TClasseBase> Cria() const { return FFabrica(*this); }

 private:
  QString FNome;
  TTabelas FTabela;
  std::vector<TPropriedade> FPropriedades;
  QHash<QString, int> FIndices;
  TFabrica FFabrica;
};

// Common base of the model classes: one object carries one row of its table. Properties are
// listed, read and written by name (or, in loops, by their position in the class's list).
// A new object has empty texts, zero amounts, zero integers and empty dates.
class TClasseBase {
 public:
  virtual ~TClasseBase() = default;

  virtual const TClasseModelo& Classe() const = 0;
  const QString& ClassName() const { return Classe().Nome(); }
  const std::vector<TPropriedade>& Propriedades() const { return Classe().Propriedades(); }
  bool TemPropriedade(const QString& nome) const { return Classe().IndicePropriedade(nome) >= 0; }

  // By position; a position outside the list raises EModelo.
  QVariant LePropriedade(int indice) const;
  void GravaPropriedade(int indice, const QVariant& valor);
  // By name; an unknown name raises EModelo. Writing converts the value to the property's kind
  // (numbers, texts "12.5"/"12,5", ISO dates, QDate/QDateTime); NULL writes the default.
  QVariant LePropriedade(const QString& nome) const;
  void GravaPropriedade(const QString& nome, const QVariant& valor);

  // JSON object with one member per property (amounts as numbers, dates as ISO text).
  QString ObjectToJSON() const;
  // Reads the members that name properties; others are ignored.
  void JSONToObject(const QString& json);

 protected:
  TClasseBase() = default;
  TClasseBase(const TClasseBase&) = default;
  TClasseBase& operator=(const TClasseBase&) = default;

 private:
  const TPropriedade& Propriedade(int indice) const;
  int IndiceObrigatorio(const QString& nome) const;
};

// Conversions used by the generated property writers; each raises EModelo naming the property.
namespace Modelo {
QString ParaTexto(const QVariant& valor, const char* propriedade);
TMoeda ParaMoeda(const QVariant& valor, const char* propriedade);
TDataHora ParaDataHora(const QVariant& valor, const char* propriedade);
int ParaInteiro(const QVariant& valor, const char* propriedade);

template <class T>
T Converte(const QVariant& valor, const char* propriedade);
template <>
inline QString Converte<QString>(const QVariant& v, const char* p) {
  return ParaTexto(v, p);
}
template <>
inline TMoeda Converte<TMoeda>(const QVariant& v, const char* p) {
  return ParaMoeda(v, p);
}
template <>
inline TDataHora Converte<TDataHora>(const QVariant& v, const char* p) {
  return ParaDataHora(v, p);
}
template <>
inline int Converte<int>(const QVariant& v, const char* p) {
  return ParaInteiro(v, p);
}
}  // namespace Modelo
