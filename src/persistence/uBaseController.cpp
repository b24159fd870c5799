/*
 * Builds the table's empty structure after construction and frees the data access object on
 * destruction.
 */
#include "uBaseController.h"

TBaseController::~TBaseController() { TBaseController::BeforeDestruction(); }

void TBaseController::AfterConstruction() {
  TDadosMemoria& dados = *FDao->cdsTabela;
  try {
    dados.Fecha();
    dados.CriaDados();
  } catch (const std::exception&) {
    dados.Esvazia();
    dados.Abre();
  }
}

void TBaseController::BeforeDestruction() { FDao.reset(); }
