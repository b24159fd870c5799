#pragma once
#include <QString>
#include <QStringList>

#include "uETabPrecos.h"

// An undo refused: the rows the run wrote that were changed since (by a later run, an item edit or
// another program), or rows the run deleted that exist again. Nothing was restored.
class EConflitoDesfazer : public ETabPrecos {
 public:
  EConflitoDesfazer(const QString& mensagem, QStringList linhas)
      : ETabPrecos(mensagem), FLinhas(std::move(linhas)) {}
  const QStringList& Linhas() const { return FLinhas; }  // "Item da tabela 00001 / 0000000014"

 private:
  QStringList FLinhas;
};

// "Desfazer execução": puts back, in one transaction, every row of a journaled run as it was
// before the run, when every one of them is still as the run left it; the undo is itself a run of
// the journal (its images are the run's, swapped), and the run is marked as undone by it.
class TDesfazExecucao {
 public:
  static constexpr int ConflitosListados = 50;  // rows a refusal names; the count is always whole

  explicit TDesfazExecucao(int numero) : FNumero(numero) {}
  // The number of the undo's own journal entry. Raises EConflitoDesfazer, or ETabPrecos when the
  // run is unknown or undone already; the store's failures as EBancoDados. Nothing is half-restored.
  int Executa();

 private:
  QStringList Conflitos() const;
  void Restaura(int desfazer) const;
  QString Descreve(int& desfeitaPor, QString& tabela, QString& parceiro) const;

  int FNumero;
};
