#pragma once
#include <QPointer>
#include <QWidget>

// The error sign beside a control: a small red disc with "!" whose tool tip is
// the message. It lives in the control's parent and follows the control through
// moves, resizes, showing and hiding.
class TMarcaCampo : public QWidget {
  Q_OBJECT
 public:
  static constexpr int Tamanho = 16;

  TMarcaCampo(QWidget* controle, const QString& mensagem);
  ~TMarcaCampo() override;

  QWidget* Controle() const { return FControle; }
  QString Mensagem() const { return FMensagem; }
  void DefineMensagem(const QString& mensagem);
  QSize sizeHint() const override { return {Tamanho, Tamanho}; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  void Acompanha();

  QPointer<QWidget> FControle;
  QString FMensagem;
};
