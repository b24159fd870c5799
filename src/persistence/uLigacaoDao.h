#pragma once
#include <QVariant>
#include <string_view>

#include "uColunaDao.h"

class TCampo;
class TClasseBase;
class TParametroConsulta;

// The values of a data access object's statements, as the rules of writing make them: empty
// texts, zero integers and empty dates go as NULL, texts in upper case, a zero amount as NULL or 0
// by its column (ZeroComoNulo). Amounts of model objects go as exact numbers (TMoeda); amounts of
// in-memory rows go as the number they hold, which is the number read from the store.
class TLigacaoDao {
 public:
  // A written value from a field of the in-memory table.
  static void Campo(TParametroConsulta& p, const TCampo& campo, const TColunaDao& coluna);
  // A written value from a property of a model object.
  static void Propriedade(TParametroConsulta& p, const TClasseBase& Obj, int indice,
                          const TColunaDao& coluna);
  // A written text property from the UTF-8 bytes a row of an in-memory table stores.
  static void TextoUtf8(TParametroConsulta& p, std::string_view utf8);
  // A condition value, by the kind of its column.
  static void Condicao(TParametroConsulta& p, const QVariant& valor, const TColunaDao& coluna);
  // The value a checked update expects (from ValoresDoRegistro); `maiusculo` only for a text column.
  static void Esperado(TParametroConsulta& p, TParametroConsulta* maiusculo, const QVariant& valor,
                       const TColunaDao& coluna);
};
