/*
 * Lookup window of one partner kind: its title comes from the kind, and the registry is shown with
 * the kind's lookup columns and code field.
 */
#include "uJanelaConsultaParceiro.h"

#include "uColunasGrade.h"
#include "uDadosMemoria.h"
#include "uGrade.h"
#include "uTipoParceiro.h"

TJanelaConsultaParceiro::TJanelaConsultaParceiro(const TTipoParceiro& tipo, QWidget* pai)
    : TJanelaBasePesquisa(pai), FTipo(tipo) {
  setWindowTitle(tipo.TituloConsulta);
  resize(753, 441);
}

void TJanelaConsultaParceiro::MostraCadastro(TDadosMemoria* cadastro) {
  MostraNaGrade(cadastro, FTipo.ColunasConsulta, FTipo.CampoCodigo);
}
