#pragma once
#include <QString>
#include <memory>

#include "uTipoPessoaCodigo.h"

class TCAD_P_DEST;
class TCAD_P_DESTController;

// Proposes the next free partner code of a kind (four characters, "0000".."9999" then
// "A000".."Z999"), inside the interval that the parameter record CAD_P_DEST gives the kind,
// reusing gaps left by deleted partners when the record says so (Reutiliza_Cod = "S").
class TGeraCodigo {
 public:
  explicit TGeraCodigo(TTipoPessoaCodigo TipoPessoa);
  ~TGeraCodigo();
  TGeraCodigo(const TGeraCodigo&) = delete;
  TGeraCodigo& operator=(const TGeraCodigo&) = delete;

  // The proposed code; "0000" after the warning "Fim dos códigos disponíveis!" when none is left.
  static QString Proximo_Codigo(TTipoPessoaCodigo TipoPessoa);
  // Order of codes: numeric before lettered; numbers as integers; letters, then their number.
  static bool Eh_Menor(const QString& Valor1, const QString& Valor2);
  static bool Eh_Menor_Igual(const QString& Valor1, const QString& Valor2);
  // The code `passo` positions later; empty after "Z999".
  static QString Incrementa(const QString& codigo, int passo);

  std::unique_ptr<TCAD_P_DEST> CAD_P_DEST;

 private:
  void CarregaIntervalo();
  QString ProcuraLivre();
  QString UltimoMaisUm();

  std::unique_ptr<TCAD_P_DESTController> _CAD_P_DESTCtrl;
  QString FIntervaloInicio;
  QString FIntervaloFim;
  TTipoPessoaCodigo FTipoPessoa;
};
