#pragma once
#include <QHashFunctions>
#include <QString>
#include <list>
#include <memory>
#include <unordered_map>

#include "uConexaoBanco.h"

// The hash of a statement text, remembered for the last text: a statement run row after row is
// taken and given back with the same (shared) text, and hashing it twice per row costs more than
// the rest of the lookup. A kept copy of the text cannot change, so same data means same text.
class THashTextoSql {
 public:
  std::size_t operator()(const QString& texto) const;

 private:
  mutable QString FUltimo;
  mutable std::size_t FHash = 0;
};

// Equality of statement texts that skips the comparison of a text with itself.
struct TIgualTextoSql {
  bool operator()(const QString& a, const QString& b) const {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
  }
};

// The prepared statements a connection keeps for reuse, least recently given back first: when full
// the oldest goes, so texts written out once (literal values) never crowd out the statements that
// repeat.
class TGuardaPreparados {
 public:
  explicit TGuardaPreparados(int maximo) : FMaximo(maximo) {}

  // A kept statement of this text, taken out of the keep; nullptr when none is kept.
  std::unique_ptr<TComandoBanco> Retira(const QString& textoSql);
  // Keeps a statement that was given back (freed and unbound by the caller).
  void Guarda(std::unique_ptr<TComandoBanco> comando);
  void Limpa();

 private:
  void DescartaMaisAntigo();

  int FMaximo;
  using TGuardados = std::list<std::unique_ptr<TComandoBanco>>;
  TGuardados FGuardados;
  std::unordered_multimap<QString, TGuardados::iterator, THashTextoSql, TIgualTextoSql> FPorTexto;
};
