#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class TDadosMemoria;

// The walk of the data access object's MontaLookup (copying columns of another table into the
// records with the same key) done on the stored rows: keys compared as stored bytes, the other
// table searched through its key index, values copied typed. It moves both tables exactly as the
// record-by-record walk does and leaves the same values, without editing each record.
//
// It applies only where it cannot differ from that walk: one text key in both tables, not filtered,
// controls suspended, the other table not empty, and fields of the same kind on both sides that
// nothing watches as they change. Otherwise it does nothing and answers false.
class TCopiaPesquisa {
 public:
  // Both tables ordered by `chave` and on their first record, as MontaLookup leaves them;
  // `aCadaLinha` after each record of `dados`.
  static bool Executa(TDadosMemoria& dados, TDadosMemoria& pesquisa, const QString& chave,
                      const QStringList& campos, const std::function<void()>& aCadaLinha);
};
