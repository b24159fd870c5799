#pragma once
#include <QDialog>
#include <vector>

#include "uConsultaJornal.h"

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableWidget;
class TGrade;

// "Histórico": the journal's runs, newest first, in a grid with a filter row (number, date, kind,
// description, table, partner, rows, user, machine, state; Ctrl+F reaches it), and below it the rows
// the current run wrote, before → after. "Desfazer execução" (Alt+D) puts a run's rows back as they
// were before it, after a question; a refusal lists the rows changed since. Esc closes.
class TJanelaHistorico : public QDialog {
  Q_OBJECT
 public:
  explicit TJanelaHistorico(QWidget* pai = nullptr);

  // The text a run's "Situação" column shows.
  static QString Situacao(const TExecucaoJornal& execucao);
  // A price of a row's image as the window shows it ("—" when the row did not exist).
  static QString TextoPreco(const std::optional<TMoeda>& preco, bool existia);

  // The runs again from the store (after an undo, or when the window opens).
  void Recarrega();
  bool Desfez() const { return FDesfez; }

 private:
  void MostraLinhas();
  void Desfaz();
  const TExecucaoJornal* ExecucaoAtual() const;

  std::vector<TExecucaoJornal> FExecucoes;
  QStandardItemModel* FModelo = nullptr;
  TGrade* FGrade = nullptr;
  QTableWidget* FLinhas = nullptr;
  QLabel* FResumo = nullptr;
  QPushButton* FDesfazer = nullptr;
  bool FDesfez = false;
};
