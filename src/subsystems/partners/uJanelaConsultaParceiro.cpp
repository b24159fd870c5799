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
  if (cadastro && !cadastro->Vazio()) cadastro->Primeiro();
  LigaDados(cadastro);
  if (cadastro) ConfiguraColunasGrade(*Grade(), *cadastro, FTipo.ColunasConsulta);
}

bool TJanelaConsultaParceiro::Confirma() {
  TDadosMemoria* dados = Dados();
  const int linha = Grade()->LinhaAtual();
  if (!dados || linha < 0) return false;
  // The grid's current row: the one the user sees picked, also after filtering.
  FCodigo = dados->CampoPorNome(FTipo.CampoCodigo).TextoNa(dados->LinhaFisica(linha));
  return true;
}
