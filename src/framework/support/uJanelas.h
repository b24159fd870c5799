#pragma once
#include <QChar>
#include <QString>
#include <QWidget>
#include <exception>

class QTableView;

// Window helpers shared by every window of the program.

// Keyboard navigation of detail windows and operation dialogs. `Key` is the typed character:
// Enter (13) presses a focused button, or moves to the next control; Esc (27) moves to the
// previous one; both are left to a dropped-down lookup list. A consumed key becomes 0.
void TeclaNavegacao(QWidget* janela, QChar& Key);

// Lets `janela` see every key before its controls and hand Enter and Esc to TeclaNavegacao.
void InstalaTeclaNavegacao(QWidget* janela);

// True when the control is, or belongs to, a lookup combo whose list is dropped down.
bool ListaAberta(QWidget* controle);

// Every data-bound editor owned by the window becomes writable (true) or read-only (false);
// other controls are left as they are.
void HabilitaEdicao(QWidget* janela, bool editavel);

// Striped rows from the shared styles: even rows `Even`, odd rows `Odd`.
void ZebraGrade(QTableView* grade);

// Modal result of a window that is not a QDialog (1 = Ok), and how such a window closes with one.
inline constexpr int ResultadoOk = 1;
void FechaComResultado(QWidget* janela, int resultado);

// Shows a window modally and returns its modal result.
int ExibeModal(QWidget* janela);

// Reports a failure to open a window with the error dialog (nothing for an empty message).
void ReportaFalhaAbertura(const QString& mensagem);

// Creates a window of class T owned by the application, keeps it in `janela` while it is shown
// modally, and frees it afterwards (leaving `janela` empty). True when it closed with Ok.
template <class T>
bool AbreModal(T*& janela) {
  bool ok = false;
  janela = nullptr;
  try {
    janela = new T();
    ok = ExibeModal(janela) == ResultadoOk;
  } catch (const std::exception& e) {
    ReportaFalhaAbertura(QString::fromUtf8(e.what()));
  }
  delete janela;
  janela = nullptr;
  return ok;
}
