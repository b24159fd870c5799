#pragma once
#include <QWidget>
#include <functional>
#include <optional>

// How the window helpers recognise the program's editors. Qt's standard editors are known from
// the start; the grid and editor classes of the program register their own kinds, which are
// asked before the standard ones (the latest registration first).
class TRegistroEditores {
 public:
  // A kind of data-bound editor: does it recognise the widget, and how it becomes read-only.
  struct TTipoEditor {
    std::function<bool(QWidget*)> Reconhece;
    std::function<void(QWidget*, bool somenteLeitura)> DefineSomenteLeitura;
  };
  // Whether the widget is (or belongs to) a lookup combo whose list is dropped down; an empty
  // result leaves the question to the next kind.
  using TListaSuspensa = std::function<std::optional<bool>(QWidget*)>;

  static void RegistraEditor(TTipoEditor tipo);
  static void RegistraListaSuspensa(TListaSuspensa teste);

  // The kind that handles the widget, or nullptr when it is no data-bound editor.
  static const TTipoEditor* TipoDe(QWidget* w);
  static bool ListaAbertaEm(QWidget* w);

  // Marks an editor that is not bound to data (a search field, say): the helpers leave it alone.
  static void MarcaSemVinculo(QWidget* w);
  // Read-only state as the helpers left it.
  static bool SomenteLeitura(const QWidget* w);
  // Blocks or releases mouse, wheel and key input on a widget that has no read-only mode of its
  // own (combo boxes, check boxes); Tab still moves on.
  static void BloqueiaEntrada(QWidget* w, bool bloqueia);
};
