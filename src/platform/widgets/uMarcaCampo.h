#pragma once
#include <QMargins>
#include <QPointer>
#include <QWidget>

class QLineEdit;

// The error sign of a control: a small red disc with "!" whose tool tip is the message. It is a
// child of the control, drawn inside its right end (the control's text gives way to it), so it
// goes wherever the control goes and covers no other control.
class TMarcaCampo : public QWidget {
  Q_OBJECT
 public:
  static constexpr int Tamanho = 16;

  TMarcaCampo(QWidget* controle, const QString& mensagem);
  ~TMarcaCampo() override;

  QWidget* Controle() const { return FControle; }
  QString Mensagem() const { return FMensagem; }
  void DefineMensagem(const QString& mensagem);
  // Gives the control's text its room back; call before freeing a sign whose control lives on.
  void DevolveMargens();
  QSize sizeHint() const override { return {Tamanho, Tamanho}; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  void Acompanha();

  QPointer<QWidget> FControle;
  QPointer<QLineEdit> FTexto;  // the control's text, whose right margin makes room for the sign
  QMargins FMargens;           // its margins before the sign
  QString FMensagem;
};
