#pragma once
#include <QApplication>
#include <QString>
#include <functional>

// The application-wide handler of errors that no window catches: the message goes to the
// main window's log as a red "Erro   : " line, never to a dialog. Without a log (before the
// main window exists, or in a command-line run) the message goes to the standard error.
void RegistraErroAplicacao(const QString& mensagem);

// Runs `acao`; an exception it raises is handed to RegistraErroAplicacao. False when it raised.
// Windows run the handlers of their commands and events through it.
bool ExecutaProtegido(const std::function<void()>& acao);

// An application object whose event delivery hands escaping exceptions to the handler
// above instead of ending the program.
class TAplicacao : public QApplication {
 public:
  TAplicacao(int& argc, char** argv);
  bool notify(QObject* receptor, QEvent* evento) override;
};
