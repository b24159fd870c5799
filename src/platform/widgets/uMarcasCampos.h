#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;
class TMarcaCampo;

// The marks of one check run: at most one per control (marking a control again
// replaces its message); all marks go when the collection is cleared or freed.
class TMarcasCampos : public QObject {
  Q_OBJECT
 public:
  explicit TMarcasCampos(QObject* pai = nullptr);
  ~TMarcasCampos() override;

  void Marca(QWidget* controle, const QString& mensagem);
  void Desmarca(QWidget* controle);
  void Limpa();

  bool AlgumaMarca() const { return Quantidade() > 0; }
  int Quantidade() const;
  bool Marcado(QWidget* controle) const { return Marca(controle) != nullptr; }
  QString Mensagem(QWidget* controle) const;
  TMarcaCampo* Marca(QWidget* controle) const;

 signals:
  void Alteradas();

 private:
  void Esquece(QObject* controle);

  QHash<QObject*, QPointer<TMarcaCampo>> FMarcas;
};
