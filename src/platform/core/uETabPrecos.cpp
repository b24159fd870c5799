/*
 * Error objects keep their message twice, as a QString and as UTF-8 text for what();
 * ExecutaTratandoErros runs a command, logs the detail of whatever it raised, then hands the
 * message to the handler.
 */
#include "uETabPrecos.h"

#include "uRegistroTecnico.h"

ETabPrecos::ETabPrecos(const QString& mensagem, const QString& detalhe)
    : FMensagem(mensagem), FDetalhe(detalhe), FTexto(mensagem.toStdString()) {}

ETabPrecos::ETabPrecos(const std::string& mensagem)
    : FMensagem(QString::fromStdString(mensagem)), FTexto(mensagem) {}

void ETabPrecos::RegistraDetalhe(const std::exception& erro, const QString& contexto) {
  const auto* nosso = dynamic_cast<const ETabPrecos*>(&erro);
  if (!nosso || nosso->Detalhe().isEmpty()) return;
  TRegistroTecnico::Escreve((contexto.isEmpty() ? QString() : contexto + QStringLiteral(": ")) +
                            nosso->Mensagem() + u'\n' + nosso->Detalhe());
}

bool ExecutaTratandoErros(const std::function<void()>& acao,
                          const std::function<void(const QString&)>& trata) {
  try {
    acao();
    return true;
  } catch (const std::exception& e) {
    ETabPrecos::RegistraDetalhe(e);
    trata(QString::fromUtf8(e.what()));
  } catch (...) {
    // Anything not derived from std::exception has no text or detail, so the handler gets only
    // this fixed message and nothing is logged.
    trata(QStringLiteral("Erro desconhecido"));
  }
  return false;
}
