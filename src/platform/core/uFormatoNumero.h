#pragma once
#include <QString>
#include <QStringView>
#include <array>

#include "uMoeda.h"

// A display pattern of amounts in the suite's notation ("positive;negative;zero" sections,
// e.g. " ,0.000;- ,0.000" or ",0.00000;(,0.00000)"): in a section "0" is a digit always shown,
// "#" a digit shown when needed, "." the decimal point, "," anywhere among the digits asks for
// thousands separators, text in quotes and any other character is written as it stands. A value
// without a negative section of its own is written "-" and the positive section. The text is
// always Brazilian ("1.234,56"), whatever the machine's locale, and the rounding is exact, halves
// to even. An empty pattern writes the shortest plain form ("12,5", "10").
class TFormatoNumero {
 public:
  static constexpr QChar SeparadorDecimal = u',';
  static constexpr QChar SeparadorMilhar = u'.';

  TFormatoNumero() = default;
  explicit TFormatoNumero(QStringView padrao);

  QString Formata(TMoeda valor) const;
  const QString& Padrao() const { return FPadrao; }
  bool Vazio() const { return FPadrao.isEmpty(); }
  // Places shown by the positive section (at most), 4 for an empty pattern.
  int Decimais() const;

 private:
  struct TSecao {
    QString prefixo, sufixo;
    bool milhares = false;
    int minimoInteiros = 0;
    int minimoDecimais = 0, maximoDecimais = 0;
  };
  static TSecao Interpreta(QStringView texto);
  static QString Escreve(const TSecao& secao, TMoeda valorAbsoluto);

  QString FPadrao;
  std::array<TSecao, 3> FSecoes;
  std::array<bool, 3> FTextos{};  // the section is written (an empty one falls back)
  int FQuantidadeSecoes = 0;
};
