#pragma once
#include <QString>
#include <exception>
#include <functional>

class TSessao;

// What the persistence framework needs from the layers above it, without linking them: the
// message log installs its error-line writer here, the program its dialogs and its wait cursor.
// Until they do, errors go to stderr and the cursor is left alone. Tests replace the pause of the
// retry policies so that a provoked failure costs no real second.
struct TInterfacePersistencia {
  std::function<void(const QString&)> EscreveErro;    // a red "Erro" line of the message log
  std::function<void(const QString&)> MostraErro;     // the error dialog
  std::function<void(const QString&)> MostraAtencao;  // the warning dialog
  std::function<void(bool)> CursorEspera;             // hourglass on (true) / off (false)
  std::function<void(int)> Espera;                    // pause of the retry policies, in ms
  TSessao* Sessao = nullptr;                          // nullptr: TSessao::Padrao()
};

// The process-wide instance; assign its members at start-up.
TInterfacePersistencia& InterfacePersistencia();
// The defaults again (stderr writers, a real sleep, the default session).
void RestauraInterfacePersistencia();

// Shorthands that tolerate an empty member.
void EscreveErroLog(const QString& mensagem);
// The line for people in the message log; what the store said about `erro` to the technical log.
void EscreveErroLog(const QString& mensagem, const std::exception& erro);
void MostraErroDialogo(const QString& mensagem);
void MostraAtencaoDialogo(const QString& mensagem);
void CursorDeEspera(bool ligado);
void EsperaMs(int ms);
TSessao& SessaoPersistencia();
