#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <string>
#include <string_view>
#include <vector>

class TDaoBDE;

// The item codes a list already holds (a price table's, a partner's), read once and kept sorted in
// one block: a run that adds what is missing asks memory, not the store, once per candidate item.
class TCodigosPresentes {
 public:
  // The rows of the data access object's table under the condition; their "Codigo do Item".
  TCodigosPresentes(TDaoBDE& dao, const QStringList& campos, const QVariantList& valores);
  TCodigosPresentes() = default;

  bool Contem(std::string_view codigo) const;  // the code as the store holds it (UTF-8)
  int Quantidade() const { return static_cast<int>(FCodigos.size()); }

 private:
  std::vector<std::string> FCodigos;
};
