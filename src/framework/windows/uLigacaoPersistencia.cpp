/*
 * Fills the persistence interface's callbacks. Logged errors go to the message log, or to standard
 * error before the log exists. Shown errors and warnings go to the message dialogs, and the wait
 * state goes to the application's override cursor.
 */
#include "uLigacaoPersistencia.h"

#include <QApplication>
#include <QCursor>
#include <cstdio>

#include "uInterfacePersistencia.h"
#include "uLog.h"
#include "uMensagensTalmo.h"

void LigaPersistenciaAJanelas() {
  TInterfacePersistencia& interface = InterfacePersistencia();
  interface.EscreveErro = [](const QString& mensagem) {
    if (LogMensagens)
      LogMensagens->Texto().Erro(mensagem);
    else
      std::fprintf(stderr, "Erro   : %s\n", qPrintable(mensagem));  // before the log exists
  };
  interface.MostraErro = [](const QString& mensagem) { TMensagens::MSG_Erro(mensagem); };
  interface.MostraAtencao = [](const QString& mensagem) { TMensagens::MSG_Atencao(mensagem); };
  // Override cursors stack, so each call that turns the cursor on needs one that turns it off.
  interface.CursorEspera = [](bool ligado) {
    if (ligado)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  };
}
