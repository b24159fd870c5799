#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <Qt>
#include <functional>

// Helpers shared by the tests of every library.
namespace teste {

// A temporary directory that lives as long as the object.
class TDiretorioTemporario {
 public:
  TDiretorioTemporario();
  QString Caminho() const { return FDir.path(); }
  QString Arquivo(const QString& nome) const { return FDir.filePath(nome); }

 private:
  QTemporaryDir FDir;
};

// Runs `acao` on the modal window that will be active next, as a user would answer it: a
// single-shot timer polls for QApplication::activeModalWidget() other than the one active now.
void QuandoModalAparecer(std::function<void(class QWidget*)> acao, int esperaMaximaMs = 5000);

// Answers the next modal window as a person does: once it has the focus, `olha` sees it and one key
// (with its modifiers) is typed where its focus is: Enter on its focused button, Esc, Alt+letter.
void RespondeComTecla(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier,
                      std::function<void(class QWidget*)> olha = {});

// A person at the keyboard: every key goes to the widget that has the focus at that moment
// (QApplication::focusWidget(), or the active window when nothing has it), so focus order,
// shortcuts and parsing take part. Events are processed after each key.
void Digita(const QString& texto);
void Tecla(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
// A person reaching `campo` (the focus as a Tab gives it, so a text field selects its text),
// typing `texto` there key by key and leaving it with Tab.
void DigitaNoCampo(class QWidget* campo, const QString& texto);
// The widget keys go to now.
class QWidget* Focado();

// Shows a window of the program and waits until its activation (FormActivate) and the wait state
// of its first load are over.
template <class TJanela>
void EsperaAtivar(TJanela& janela, int esperaMaximaMs = 10000) {
  janela.show();
  ASSERT_TRUE(QTest::qWaitFor([&janela] { return janela.Ativada() && !janela.EmEspera(); }, esperaMaximaMs));
}

}  // namespace teste
