#pragma once
#include <QObject>
#include <QString>

class QWidget;
class TCampo;
class TMarcasCampos;

// The marker of failed checks of one save or confirmation: an error sign beside each failing
// control with the message as its tool tip, one per control. A window creates a fresh one per
// run; freeing it removes its marks.
class TValida : public QObject {
  Q_OBJECT
 public:
  explicit TValida(QObject* pai = nullptr);
  ~TValida() override;

  // Marks `Controle` with `Mensagem` unconditionally and gives it the focus if it can take it.
  void Controller(QWidget* Controle, const QString& Mensagem);
  // True when `Campo` is filled (by its type); otherwise marks `Controle` as Controller does.
  // A filled field clears the mark of `Controle`.
  bool Campo(QWidget* Controle, const TCampo& Campo, const QString& Mensagem);

  // Emptiness of a field by its type: texts and reals when NULL or empty text, integers when not
  // above 0, dates when empty, logical fields never.
  static bool Vazio(const TCampo& campo);

  TMarcasCampos& Marcas() const { return *FMarcas; }
  bool AlgumaMarca() const;

 private:
  void Marca(QWidget* controle, const QString& mensagem);
  TMarcasCampos* FMarcas;
};
