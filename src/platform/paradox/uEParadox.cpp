/*
 * Keeps the message as a QString and, UTF-8 encoded, for what().
 */
#include "uEParadox.h"

EParadox::EParadox(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString()), FMensagem(mensagem) {}
