#include "uJanelaBasePrincipal.h"

#include <QHeaderView>

#include "uGrade.h"
#include "uNavegador.h"

TJanelaBasePrincipal::TJanelaBasePrincipal(QWidget* pai) : TJanelaBaseLista(TTipoJanela::Principal, pai) {
  // The main window's grid takes these navigator hints.
  Navegador()->DefineDica(TBotaoNavegador::SalvaMarca, QStringLiteral("Salvar marca"));
  Navegador()->DefineDica(TBotaoNavegador::Filtro, QStringLiteral("Filtro"));
  // The few columns of the main list fill the window's width.
  Grade()->horizontalHeader()->setStretchLastSection(true);
}
