/*
 * Wires the four standard commands into the bar, the options menu and the context menu, where
 * nullptr gives a separator.
 */
#include "uJanelaListaTabela.h"

TJanelaListaTabela::TJanelaListaTabela(QWidget* pai)
    : TJanelaBaseLista(pai),
      actDetalhe(CriaComando(TComando::Detalhe)),
      actAtualizar(CriaComando(TComando::Atualizar)),
      actExcluir(CriaComando(TComando::Excluir)),
      actFechar(CriaComando(TComando::Fechar)) {
  AdicionaNaBarra({actDetalhe, actAtualizar, actExcluir, nullptr, actFechar});
  // Virtual calls happen only when a command runs, once the window is whole.
  AoExecutar(actDetalhe, [this] { actDetalheExecute(); });
  AoExecutar(actAtualizar, [this] { actAtualizarExecute(); });
  AoExecutar(actExcluir, [this] { actExcluirExecute(); });
  AdicionaMenuOpcoes({actDetalhe, actAtualizar, actExcluir, nullptr, actFechar});
  DefineMenuContexto({actDetalhe, actAtualizar, nullptr, actExcluir});
  // Only Excluir depends on a row: it is disabled on an empty dataset, while Detalhe and Atualizar
  // stay enabled.
  DefineComandosDeLinha({actExcluir});
}

TJanelaListaTabela::~TJanelaListaTabela() = default;
