#pragma once
#include <QChar>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "uETabPrecos.h"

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

// A modal window once it has closed: its result, and the window itself for what it tells after
// closing (a detail window's FAlterou). The window is freed with this object; it is empty when the
// window could not be opened.
template <class T>
struct TModal {
  int Resultado = 0;
  std::unique_ptr<T> Janela;
  bool Ok() const { return Resultado == ResultadoOk; }
};

// The one way a window opens modally: a new window made by `cria` (without a parent), set up by
// `prepara` before it shows, shown modally and owned by what is returned. A failure to create, set
// up or show it goes to the error dialog and gives an empty result.
template <class T>
TModal<T> AbreModalCriada(const std::function<std::unique_ptr<T>()>& cria,
                          const std::function<void(T&)>& prepara = {}) {
  TModal<T> modal;
  ExecutaTratandoErros(
      [&] {
        modal.Janela = cria();
        if (prepara) prepara(*modal.Janela);
        modal.Resultado = ExibeModal(modal.Janela.get());
      },
      [&modal](const QString& mensagem) {
        modal = TModal<T>();
        ReportaFalhaAbertura(mensagem);
      });
  return modal;
}

// The same for a window of class T made by its default constructor.
template <class T>
TModal<T> AbreModal(const std::function<void(T&)>& prepara = {}) {
  return AbreModalCriada<T>([] { return std::make_unique<T>(); }, prepara);
}
