#include "uTratadorErros.h"

#include <cstdio>
#include <exception>

#include "uEBancoDados.h"
#include "uLog.h"

void RegistraErroAplicacao(const QString& mensagem) {
  if (LogMensagens) {
    LogMensagens->Texto().Erro(mensagem);
    return;
  }
  std::fprintf(stderr, "Erro   : %s\n", mensagem.toLocal8Bit().constData());
}

bool ExecutaProtegido(const std::function<void()>& acao) {
  try {
    acao();
    return true;
  } catch (const std::exception& e) {
    EBancoDados::RegistraDetalhe(e);
    RegistraErroAplicacao(QString::fromUtf8(e.what()));
  } catch (...) {
    RegistraErroAplicacao(QStringLiteral("Erro desconhecido"));
  }
  return false;
}

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAplicacao::notify(QObject* receptor, QEvent* evento) {
  bool tratado = false;
  ExecutaProtegido([&] { tratado = QApplication::notify(receptor, evento); });
  return tratado;
}
