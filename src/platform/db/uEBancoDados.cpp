/*
 * Writes the store's detail of a database error to the technical log, with the caller's context in
 * front.
 */
#include "uEBancoDados.h"

#include "uRegistroTecnico.h"

EBancoDados::EBancoDados(const QString& mensagem, const QString& detalhe)
    : std::runtime_error(mensagem.toStdString()), FDetalhe(detalhe) {}

void EBancoDados::RegistraDetalhe(const std::exception& erro, const QString& contexto) {
  const auto* banco = dynamic_cast<const EBancoDados*>(&erro);
  // Other exceptions, and database errors without detail, leave the log untouched.
  if (!banco || banco->Detalhe().isEmpty()) return;
  TRegistroTecnico::Escreve((contexto.isEmpty() ? QString() : contexto + QStringLiteral(": ")) +
                            banco->Mensagem() + u'\n' + banco->Detalhe());
}
