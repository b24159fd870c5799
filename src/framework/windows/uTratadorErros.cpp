/*
 * Routes exceptions to the application log. ExecutaProtegido wraps one action, and TAplicacao
 * wraps every event delivery in it, so an escaping exception leaves that event counted as not
 * handled instead of ending the program.
 */
#include "uTratadorErros.h"

#include <cstdio>

#include "uETabPrecos.h"
#include "uLog.h"

void RegistraErroAplicacao(const QString& mensagem) {
  if (LogMensagens) {
    LogMensagens->Texto().Erro(mensagem);
    return;
  }
  std::fprintf(stderr, "Erro   : %s\n", mensagem.toLocal8Bit().constData());
}

bool ExecutaProtegido(const std::function<void()>& acao) {
  return ExecutaTratandoErros(acao, RegistraErroAplicacao);
}

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAplicacao::notify(QObject* receptor, QEvent* evento) {
  bool tratado = false;
  ExecutaProtegido([&] { tratado = QApplication::notify(receptor, evento); });
  return tratado;
}
