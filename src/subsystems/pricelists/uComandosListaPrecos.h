#pragma once
#include <QObject>
#include <QSet>
#include <functional>
#include <optional>

#include "uFonteListaPrecos.h"

class QAction;
class TJanelaBase;
class TJanelaBaseLista;

// "Imprimir" (Ctrl+P) and "Exportar" (Ctrl+Shift+E) of a window that shows a price list: the list the
// window names (its table, its partner, the items its grid shows) read from the store, then shown in
// the print preview, or written to a PDF, spreadsheet or CSV file the user names.
class TComandosListaPrecos : public QObject {
  Q_OBJECT
 public:
  // What the window shows now; nothing when it has no current list.
  using TPedidoAtual = std::function<std::optional<TPedidoLista>()>;

  TComandosListaPrecos(TJanelaBase& janela, TPedidoAtual pedido);

  QAction* Imprimir() const { return FImprimir; }
  QAction* Exportar() const { return FExportar; }
  // Puts the commands on the window's bar before `antes` (at its end for nullptr); in a list window
  // also in the grid's context menu, enabled only while the list has rows.
  void Coloca(QAction* antes = nullptr);

  // The item codes (field `campo`) of the rows the list's grid shows after its filters.
  static QSet<QString> CodigosVisiveis(const TJanelaBaseLista& janela, const QString& campo);
  // The folder the file dialogs of price lists open in: the one of the last file exported or
  // imported (the user's documents before the first).
  static QString& PastaDosArquivos();
  // The price table current in the main window's list; empty when there is none.
  static QString TabelaCorrente();
  // The list of the table current in the main window, with only the items a list window's grid
  // shows (`janela` nullptr: all of them).
  static std::optional<TPedidoLista> PedidoDaTabelaCorrente(const TJanelaBaseLista* janela = nullptr);
  // The file name the export offers: "Tabela_00001.xlsx", "Tabela_00002_Cliente_0003.xlsx".
  static QString NomeSugerido(const TPedidoLista& pedido);

 private:
  std::optional<TListaPrecos> Le();
  void Imprime();
  void Exporta();
  QString PerguntaArquivo(const TPedidoLista& pedido);

  TJanelaBase& FJanela;
  TPedidoAtual FPedido;
  QAction* FImprimir;
  QAction* FExportar;
};
