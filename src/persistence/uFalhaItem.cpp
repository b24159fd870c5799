/*
 * Builds the log's reason for a whole-table run stopping at an item: the query's lock when it
 * reports one, otherwise that item's own row.
 */
#include "uFalhaItem.h"

#include "uConsulta.h"
#include "uDaoBDE.h"

QString MotivoFalhaItem(const TDaoBDE& dao, const QString& item, const QString& acao) {
  if (dao.Query && dao.Query->Bloqueada())
    return QStringLiteral(
        "a tabela de itens ficou bloqueada por outro usuário ou programa em todas as tentativas; tente de "
        "novo quando ele terminar");
  return QStringLiteral("o item %1 não pôde ser %2").arg(item, acao);
}
