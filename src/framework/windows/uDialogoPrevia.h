#pragma once
#include <QDialog>
#include <QString>
#include <functional>

#include "uPreviaExecucao.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TBarraProgresso;
class TJanelaBase;

// A whole-table run a window asks to preview: its name and what it works on, the price lists it
// writes, the run itself (true when it committed), and what the window puts back in memory after
// a run that was undone under it (rows it appended or changed in the window's datasets).
struct TPedidoPrevia {
  QString Titulo;     // the run's name, as its dialog's title
  QString Descricao;  // what it works on: "Tabela 00001 - TABELA"
  TPreviaExecucao Previa;
  std::function<bool(TBarraProgresso*)> Execucao;
  std::function<void()> AoDesfazer{};
  std::function<void(bool)> Habilita{};  // the window's own fields off while the preview is made
  int Painel = 0;                        // the status panel of the wait text
};

// What a whole-table run will write, shown before it writes anything: how many rows of its price
// lists it changes, inserts and deletes and how many it leaves alone, the sum of the prices before
// and after, the largest rises and falls and the first rows it touches as "antes → depois".
// "&Confirmar" (the focus when it opens: Enter) lets the run go on; "&Voltar" and Esc go back to
// the run's dialog, nothing written. A run that would change nothing is shown too, saying so.
class TDialogoPrevia : public QDialog {
  Q_OBJECT
 public:
  TDialogoPrevia(const QString& titulo, const QString& descricao, const TResumoPrevia& resumo,
                 QWidget* pai = nullptr);

  QPushButton* BotaoConfirmar() const { return FConfirmar; }
  QPushButton* BotaoVoltar() const { return FVoltar; }
  // The counts and sums as shown, one "rótulo: valor" line each.
  QStringList Totais() const;
  // The rows of a page ("Primeiras", "Altas", "Baixas") as shown, their cells joined by "|".
  QStringList Linhas(const QString& pagina) const;

  // The run of `pedido` done for its effect alone in `janela`'s wait state, then shown; true when
  // the person confirmed. A run that failed has said why in the message log: nothing is shown.
  // The window's focus is where it was when the preview goes.
  static bool Confirma(TJanelaBase& janela, const TPedidoPrevia& pedido);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void MontaTotais(const TResumoPrevia& resumo, class QVBoxLayout& camadas);
  QTableWidget* NovaPagina(const QString& nome, const QString& legenda,
                           const std::vector<TLinhaPrevia>& linhas, bool comLista);

  QTabWidget* FPaginas;
  QPushButton* FConfirmar;
  QPushButton* FVoltar;
  QList<QLabel*> FTotais;
};
