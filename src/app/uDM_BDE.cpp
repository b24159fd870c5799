/*
 * Keeps DM_BDE pointing at the live module; its destruction drops the connections and closes the
 * default session.
 */
#include "uDM_BDE.h"

#include "uSessao.h"

TDM_BDE* DM_BDE = nullptr;

TDM_BDE::TDM_BDE(QObject* pai) : QObject(pai) {
  setObjectName(QStringLiteral("DM_BDE"));
  DM_BDE = this;
}

TDM_BDE::~TDM_BDE() {
  TSessao& sessao = TSessao::Padrao();
  sessao.DerrubaConexoes();
  if (sessao.Ativa()) sessao.Fecha();
  if (DM_BDE == this) DM_BDE = nullptr;
}
