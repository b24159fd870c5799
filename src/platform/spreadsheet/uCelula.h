#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

#include "uDataHora.h"
#include "uMoeda.h"

enum class TTipoCelula { Vazia, Texto, Valor, Inteiro, Data };

// How a spreadsheet shows a column's numbers: amounts as Brazilian currency with two places
// ("R$ 1.234,56"), whole numbers, dates as dd/mm/yyyy, or the text as it stands.
enum class TFormatoCelula { Texto, Valor, Inteiro, Data };

// One cell of a spreadsheet or CSV row, in its kind. Amounts stay exact (TMoeda) on the way to a
// file and back; only a spreadsheet's own number (a double) is converted, at the last step.
class TCelula {
 public:
  TCelula() = default;  // empty
  explicit TCelula(QString texto);
  explicit TCelula(TMoeda valor);
  explicit TCelula(std::int64_t inteiro);
  explicit TCelula(TDataHora data);

  TTipoCelula Tipo() const { return static_cast<TTipoCelula>(FValor.index()); }
  bool Vazia() const { return Tipo() == TTipoCelula::Vazia; }
  // The format a writer gives the cell: its kind's; an empty cell is text.
  TFormatoCelula Formato() const;

  // Each reads its own kind and gives the empty value of that kind for the others.
  QString Texto() const;
  TMoeda Valor() const;
  std::int64_t Inteiro() const;
  TDataHora Data() const;
  // An amount or a whole number as an amount; nothing for the other kinds (a price typed as text
  // is read with TLeitorCsv::LeValor).
  std::optional<TMoeda> ComoValor() const;

  // Kind and value, for the technical log and failing tests: "valor 12.5", "texto \"abc\"".
  QString Descricao() const;

  bool operator==(const TCelula& outra) const = default;

 private:
  // the order of the alternatives is the order of TTipoCelula
  std::variant<std::monostate, QString, TMoeda, std::int64_t, TDataHora> FValor;
};
