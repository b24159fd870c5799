#pragma once
#include <QString>
#include <memory>

class TDadosMemoria;

// A dataset filter expression, parsed once and evaluated per stored row:
//   Inativo='N'      ([Tipo]='C' Or [TIPO]='E')      Not (Preco <= 10.5)      Data IS NULL
// Comparisons = <> != < > <= >= between fields (Nome or [Nome with blanks]) and
// 'texts' ('' for a quote), numbers, True/False or other fields; And, Or, Not and
// parentheses; keywords in any letter case. A comparison with a NULL value is false.
// Texts compare by code point and with letter case; a literal compared with a numeric,
// date (dd/MM/yyyy or yyyy-MM-dd) or logical field is read as that kind.
class TExpressaoFiltro {
 public:
  // Parsing, evaluation and freeing walk the tree recursively: a deeper expression (nested
  // parentheses or Not, or a chain of And/Or terms) is refused rather than exhausting the stack.
  static constexpr int MaximoNiveis = 256;

  // Parses the text; given a dataset, also binds the field names. EErroDados on a
  // malformed expression, an unknown field or a literal of the wrong kind.
  TExpressaoFiltro(const QString& texto, const TDadosMemoria* dados);
  ~TExpressaoFiltro();
  TExpressaoFiltro(const TExpressaoFiltro&) = delete;
  TExpressaoFiltro& operator=(const TExpressaoFiltro&) = delete;

  bool Avalia(int linhaFisica) const;

  struct TNo;

 private:
  std::unique_ptr<TNo> FRaiz;
};
