#pragma once
#include <QString>

class TDaoBDE;

// What stopped a whole-table run at one item, for the log: the lock of another user or program
// that outlasted every attempt (then no item is to blame), or that item's own row.
// `acao` completes "o item X não pôde ser ..." ("gravado", "copiado", "incluído").
QString MotivoFalhaItem(const TDaoBDE& dao, const QString& item, const QString& acao);
