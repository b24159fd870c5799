#pragma once
#include <QLineEdit>
#include <optional>

#include "uFormatoNumero.h"
#include "uMoeda.h"

class TMarcasCampos;

// The number field of every window: holds an exact amount and shows it with its display pattern
// (thousands separators, the pattern's places) while the user is elsewhere, and plainly
// ("1234,5", no grouping) while the user types, so that a "." never stands for grouping. "," is
// the decimal separator; a typed "." (the numeric keypad's decimal key on many keyboards) is
// taken as "," too, so "1.234,56" is not a number. An empty field is zero. Text that is not a
// number keeps no value: leaving the field marks it without reporting editingFinished, and Valor()
// is empty until the text is a number again.
class TEditorNumero : public QLineEdit {
  Q_OBJECT
 public:
  explicit TEditorNumero(QWidget* pai = nullptr);
  explicit TEditorNumero(const QString& padrao, QWidget* pai = nullptr);
  ~TEditorNumero() override;

  void DefineFormato(const QString& padrao);
  const TFormatoNumero& Formato() const { return FFormato; }

  std::optional<TMoeda> Valor() const { return FValor; }
  void DefineValor(TMoeda valor);
  // Marks the field when its text is not a number (and clears the mark when it is); true when it is.
  bool Confere();
  QString MensagemInvalido() const;
  QString Marca() const;  // the message of the field's mark; empty when unmarked

  // The text as the user's field reads it: "," or "." as the decimal point, no grouping.
  static std::optional<TMoeda> Interpreta(const QString& texto);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;

 private:
  void Mostra();
  QString TextoEdicao() const;

  TFormatoNumero FFormato;
  std::optional<TMoeda> FValor = TMoeda();
  TMarcasCampos* FMarcas;
};
