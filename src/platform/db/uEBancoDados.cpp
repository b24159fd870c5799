#include "uEBancoDados.h"

EBancoDados::EBancoDados(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
