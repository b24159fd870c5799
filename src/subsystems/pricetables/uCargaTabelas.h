#pragma once
#include <QString>

class TBarraProgresso;

// The data work of the main window's load: the four program-wide controllers that every other
// window reads (price tables, stock items, brands, families), created once and reloaded whole.
class TCargaTabelas {
 public:
  // Creates the controllers that do not exist yet; positions 10, 20, 30 and 40.
  static void CriaControllers(TBarraProgresso* progresso = nullptr);
  // Reloads the price tables (position 10), stock items (20), brands (30) and families (40).
  static void Recarrega(TBarraProgresso* progresso = nullptr);
  // The two halves of Recarrega: the grid detaches from the price tables around the first.
  static void RecarregaTabelas();
  static void RecarregaCadastros(TBarraProgresso* progresso = nullptr);
  // Frees the four controllers, clearing their references.
  static void LiberaControllers();
};
