/*
 * Gives the Portuguese name used in messages for each kind of Paradox column.
 */
#include "uCampoParadox.h"

QString NomeTipoParadox(TTipoParadox tipo) {
  // Every enumerator has its own case and there is no default, so compilers that warn on unhandled
  // enumerators will point out a new kind.
  switch (tipo) {
    case TTipoParadox::Alfa:
      return QStringLiteral("alfa");
    case TTipoParadox::Data:
      return QStringLiteral("data");
    case TTipoParadox::Curto:
      return QStringLiteral("inteiro curto");
    case TTipoParadox::Longo:
      return QStringLiteral("inteiro longo");
    case TTipoParadox::Moeda:
      return QStringLiteral("moeda");
    case TTipoParadox::Numero:
      return QStringLiteral("número");
    case TTipoParadox::Logico:
      return QStringLiteral("lógico");
    case TTipoParadox::Memo:
      return QStringLiteral("memo");
    case TTipoParadox::MemoBinario:
      return QStringLiteral("memo binário");
    case TTipoParadox::MemoFormatado:
      return QStringLiteral("memo formatado");
    case TTipoParadox::Ole:
      return QStringLiteral("OLE");
    case TTipoParadox::Grafico:
      return QStringLiteral("gráfico");
    case TTipoParadox::Hora:
      return QStringLiteral("hora");
    case TTipoParadox::DataHora:
      return QStringLiteral("data e hora");
    case TTipoParadox::Autoincremento:
      return QStringLiteral("autoincremento");
    case TTipoParadox::Bcd:
      return QStringLiteral("BCD");
    case TTipoParadox::Bytes:
      return QStringLiteral("bytes");
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return QStringLiteral("desconhecido");
}
