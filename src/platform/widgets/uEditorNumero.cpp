#include "uEditorNumero.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include "uMarcasCampos.h"

namespace {

// Any text may be typed, but only a number is finished input: the line edit then does not report
// the end of editing for the rest, so nothing bound to the field (the record, rules run on leaving
// it) reads it or reloads the field over the text the user is to correct.
class TValidadorNumero : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& texto, int&) const override {
    return TEditorNumero::Interpreta(texto) ? Acceptable : Intermediate;
  }
};

}  // namespace

TEditorNumero::TEditorNumero(QWidget* pai) : TEditorNumero(QString(), pai) {}

TEditorNumero::TEditorNumero(const QString& padrao, QWidget* pai)
    : QLineEdit(pai), FFormato(padrao), FMarcas(new TMarcasCampos(this)) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setValidator(new TValidadorNumero(this));
  connect(this, &QLineEdit::textEdited, this, [this](const QString& texto) { FValor = Interpreta(texto); });
  Mostra();
}

// The marks go while the field is still whole: a mark watches its control.
TEditorNumero::~TEditorNumero() { delete FMarcas; }

void TEditorNumero::DefineFormato(const QString& padrao) {
  FFormato = TFormatoNumero(padrao);
  if (!hasFocus()) Mostra();
}

std::optional<TMoeda> TEditorNumero::Interpreta(const QString& texto) {
  QString t = texto.trimmed();
  if (t.isEmpty()) return TMoeda();
  t.replace(u'.', TFormatoNumero::SeparadorDecimal);
  return TMoeda::DeTexto(t, TFormatoNumero::SeparadorDecimal);
}

void TEditorNumero::DefineValor(TMoeda valor) {
  FValor = valor;
  FMarcas->Desmarca(this);
  if (hasFocus())
    setText(TextoEdicao());
  else
    Mostra();
}

QString TEditorNumero::MensagemInvalido() const {
  return QStringLiteral("'%1' não é um número válido").arg(text().trimmed());
}

QString TEditorNumero::Marca() const { return FMarcas->Mensagem(const_cast<TEditorNumero*>(this)); }

bool TEditorNumero::Confere() {
  if (FValor) {
    FMarcas->Desmarca(this);
    return true;
  }
  FMarcas->Marca(this, MensagemInvalido());
  return false;
}

QString TEditorNumero::TextoEdicao() const {
  return FValor ? FValor->ParaTextoCurto(TFormatoNumero::SeparadorDecimal) : text();
}

void TEditorNumero::Mostra() {
  if (FValor) setText(FFormato.Formata(*FValor));
}

void TEditorNumero::keyPressEvent(QKeyEvent* evento) {
  // The decimal point, whichever key gave it, is written as the Brazilian one.
  if (evento->text() == u"." && !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    QKeyEvent virgula(evento->type(), Qt::Key_Comma, evento->modifiers() & ~Qt::KeypadModifier,
                      QString(TFormatoNumero::SeparadorDecimal), evento->isAutoRepeat(), evento->count());
    QLineEdit::keyPressEvent(&virgula);
    evento->setAccepted(virgula.isAccepted());
    return;
  }
  QLineEdit::keyPressEvent(evento);
}

void TEditorNumero::focusInEvent(QFocusEvent* evento) {
  const bool selecionaTudo = evento->reason() == Qt::OtherFocusReason;
  // Back from the context menu the text is as the user left it.
  if (FValor && evento->reason() != Qt::PopupFocusReason) setText(TextoEdicao());
  QLineEdit::focusInEvent(evento);
  // Tab and shortcuts already select the whole text; a focus given by the window does too, so
  // that what the user types replaces the value.
  if (selecionaTudo) selectAll();
}

void TEditorNumero::focusOutEvent(QFocusEvent* evento) {
  // The popup of the context menu is not leaving the field.
  if (evento->reason() == Qt::PopupFocusReason) return QLineEdit::focusOutEvent(evento);
  QLineEdit::focusOutEvent(evento);  // editingFinished, for a number only: the binding reads it now
  if (Confere()) Mostra();
}
