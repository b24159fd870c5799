#pragma once
#include <QString>

#include "uListaPrecos.h"

// Price lists the tests lay out, print and preview.
class TListasExemplo {
 public:
  // A company's real-looking list for a client: "COMERCIAL EXEMPLO LTDA", table "00001", several brands and
  // families over a few pages, one item without brand, promotions, a price of 1.234,50 and a description too
  // long for its column.
  static TListaPrecos Demonstracao();
  // Two brands of two families each and one item without brand, the rows out of order.
  static TListaPrecos DuasMarcas();
  // `primeiros` rows of brand 01 / family 01, then two rows of brand 02 / family 01.
  static TListaPrecos GrupoApos(int primeiros);
  static TLinhaLista Linha(const QString& codigo, const QString& descricao, TMoeda preco,
                           const QString& marca = {}, const QString& familia = {});
  static TMoeda Reais(const char* texto) { return *TMoeda::DeTexto(QString::fromLatin1(texto)); }
};
