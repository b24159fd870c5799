#pragma once
#include "uJanelaBaseLista.h"

class QAction;

// A list over one table's rows with the standard commands: Detalhe, Atualizar, Excluir and
// Fechar on the bar and in "Opções", all but Fechar in the context menu; Excluir needs a row.
// The window gives what each command does; the handlers run through ExecutaProtegido.
class TJanelaListaTabela : public TJanelaBaseLista {
  Q_OBJECT
 public:
  explicit TJanelaListaTabela(QWidget* pai = nullptr);
  ~TJanelaListaTabela() override;

  QAction* actDetalhe;
  QAction* actAtualizar;
  QAction* actExcluir;
  QAction* actFechar;

  virtual void actDetalheExecute() = 0;
  virtual void actAtualizarExecute() = 0;
  virtual void actExcluirExecute() = 0;
};
