/*
 * Forwards field definitions to TDadosMemoria under the suite's own type names (string to text,
 * float to real, boolean to logical), and guards the edit-state calls on Editando, so calling
 * Edita while already editing, or Grava or Cancela with nothing pending, does nothing.
 */
#include "uRotinasDados.h"

#include "uDadosMemoria.h"

void AdicionaCampoString(TDadosMemoria& Dados, const QString& Nome, int Tamanho) {
  Dados.AdicionaCampoTexto(Nome, Tamanho);
}

void AdicionaCampoData(TDadosMemoria& Dados, const QString& Nome) { Dados.AdicionaCampoData(Nome); }

void AdicionaCampoInteiro(TDadosMemoria& Dados, const QString& Nome) { Dados.AdicionaCampoInteiro(Nome); }

void AdicionaCampoFloat(TDadosMemoria& Dados, const QString& Nome) { Dados.AdicionaCampoReal(Nome); }

void AdicionaCampoBoolean(TDadosMemoria& Dados, const QString& Nome) { Dados.AdicionaCampoLogico(Nome); }

void EditaRegistro(TDadosMemoria& Dados) {
  if (!Dados.Editando()) Dados.Edita();
}

void GravaRegistro(TDadosMemoria& Dados) {
  if (Dados.Editando()) Dados.Grava();
}

void CancelaRegistro(TDadosMemoria& Dados) {
  if (Dados.Editando()) Dados.Cancela();
}
