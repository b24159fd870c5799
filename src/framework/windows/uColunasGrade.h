#pragma once
#include <initializer_list>
#include <span>

class TDadosMemoria;
class TGrade;

// One shown column of a grid over an in-memory table: field, caption, width (0: the grid's own).
// The width is a minimum: the column also fits its caption and its usual values.
struct TColunaGrade {
  const char* Campo;
  const char* Titulo;
  int Largura = 0;
};

// Shows exactly these columns, in this order and with these captions; every other field is hidden.
void ConfiguraColunasGrade(TGrade& grade, TDadosMemoria& dados, std::span<const TColunaGrade> colunas);
inline void ConfiguraColunasGrade(TGrade& grade, TDadosMemoria& dados,
                                  std::initializer_list<TColunaGrade> colunas) {
  ConfiguraColunasGrade(grade, dados, std::span<const TColunaGrade>(colunas.begin(), colunas.size()));
}

// The display pattern of a grid's amount columns, by field (" ,0.000;- ,0.000", ...); an amount
// column without one shows the shortest plain form.
struct TFormatoColuna {
  const char* Campo;
  const char* Formato;
};
void FormataColunasGrade(TGrade& grade, TDadosMemoria& dados, std::initializer_list<TFormatoColuna> formatos);
