#pragma once
#include <initializer_list>

#include "uDaoBDE.h"

class TDadosMemoria;
class TGrade;
class TJanelaBase;

// One shown column of a grid over an in-memory table: field, caption, width (0: the grid's own).
// The width is a minimum: the column also fits its caption and its usual values.
struct TColunaGrade {
  const char* Campo;
  const char* Titulo;
  int Largura = 0;
};

// Shows exactly these columns, in this order and with these captions; every other field is hidden.
void ConfiguraColunasGrade(TGrade& grade, TDadosMemoria& dados, std::initializer_list<TColunaGrade> colunas);

// The display pattern of a grid's amount columns, by field (" ,0.000;- ,0.000", ...); an amount
// column without one shows the shortest plain form.
struct TFormatoColuna {
  const char* Campo;
  const char* Formato;
};
void FormataColunasGrade(TGrade& grade, TDadosMemoria& dados, std::initializer_list<TFormatoColuna> formatos);

// A window's progress bar (in its wait state) as the progress of a long walk over a table: each
// position repaints the window, and the cursor shows busy while a walk runs.
class TProgressoJanela final : public TBarraProgresso {
 public:
  explicit TProgressoJanela(TJanelaBase& janela) : FJanela(janela) {}
  void DefineMaximo(int maximo) override;
  void DefinePosicao(int posicao) override;
  void Inicia() override;
  void Termina() override;

 private:
  TJanelaBase& FJanela;
};
