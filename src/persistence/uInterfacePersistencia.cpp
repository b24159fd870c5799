/*
 * Holds one process-wide set of hooks, created on first use with stderr writers, a no-op cursor
 * and a real sleep. Each shorthand calls its hook only when it is set, and the session falls back
 * to TSessao::Padrao().
 */
#include "uInterfacePersistencia.h"

#include <QThread>
#include <cstdio>

#include "uEBancoDados.h"
#include "uSessao.h"

namespace {

void ParaStderr(const QString& mensagem) { std::fprintf(stderr, "%s\n", mensagem.toLocal8Bit().constData()); }

TInterfacePersistencia Padrao() {
  TInterfacePersistencia i;
  i.EscreveErro = ParaStderr;
  i.MostraErro = ParaStderr;
  i.MostraAtencao = ParaStderr;
  i.CursorEspera = [](bool) {};
  i.Espera = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
  return i;
}

}  // namespace

TInterfacePersistencia& InterfacePersistencia() {
  // A function-local static, so it is built on the first call whatever the order of start-up.
  static TInterfacePersistencia instancia = Padrao();
  return instancia;
}

// Replaces every member, so Sessao goes back to nullptr as well.
void RestauraInterfacePersistencia() { InterfacePersistencia() = Padrao(); }

void EscreveErroLog(const QString& mensagem, const std::exception& erro) {
  // The technical detail is registered before the line for people is written.
  EBancoDados::RegistraDetalhe(erro, mensagem);
  EscreveErroLog(mensagem);
}

void EscreveErroLog(const QString& mensagem) {
  if (auto& f = InterfacePersistencia().EscreveErro) f(mensagem);
}

void MostraErroDialogo(const QString& mensagem) {
  if (auto& f = InterfacePersistencia().MostraErro) f(mensagem);
}

void MostraAtencaoDialogo(const QString& mensagem) {
  if (auto& f = InterfacePersistencia().MostraAtencao) f(mensagem);
}

void CursorDeEspera(bool ligado) {
  if (auto& f = InterfacePersistencia().CursorEspera) f(ligado);
}

void EsperaMs(int ms) {
  if (auto& f = InterfacePersistencia().Espera) f(ms);
}

TSessao& SessaoPersistencia() {
  TSessao* sessao = InterfacePersistencia().Sessao;
  return sessao ? *sessao : TSessao::Padrao();
}
