#include "uVinculoCampos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

#include "uCampo.h"
#include "uDadosMemoria.h"
#include "uEditorNumero.h"
#include "uErroDados.h"
#include "uMarcasCampos.h"

namespace {

// The minimum date of a date editor stands for the empty date.
void PreparaEditorData(QDateTimeEdit* e) {
  if (e->specialValueText().isEmpty()) e->setSpecialValueText(QStringLiteral(" "));
}

QString MensagemInvalido(QWidget* editor) {
  QString texto;
  if (auto* e = qobject_cast<QLineEdit*>(editor))
    texto = e->text();
  else if (auto* e = qobject_cast<QComboBox*>(editor))
    texto = e->currentText();
  return QStringLiteral("'%1' não é um valor válido").arg(texto.trimmed());
}

// FGravando for the length of one write, however it ends.
struct TGravando {
  bool& gravando;
  explicit TGravando(bool& g) : gravando(g) { gravando = true; }
  ~TGravando() { gravando = false; }
};

}  // namespace

TVinculoCampos::TVinculoCampos(QObject* pai) : QObject(pai), FMarcas(new TMarcasCampos(this)) {}

TVinculoCampos::~TVinculoCampos() {
  for (const auto& c : FSinais) disconnect(c);
}

void TVinculoCampos::DefineDados(TDadosMemoria* dados) {
  for (const auto& c : FSinais) disconnect(c);
  FSinais.clear();
  FDados = dados;
  if (dados) {
    auto recarrega = [this] {
      if (!FGravando) CarregaEditores();
    };
    FSinais << connect(dados, &TDadosMemoria::DadosMudaram, this, recarrega);
    FSinais << connect(dados, &TDadosMemoria::EstadoMudou, this, recarrega);
    FSinais << connect(dados, &TDadosMemoria::RegistroAtualMudou, this, recarrega);
    FSinais << connect(dados, &TDadosMemoria::LinhaAlterada, this, recarrega);
    FSinais << connect(dados, &TDadosMemoria::FimReinicio, this, recarrega);
  }
  CarregaEditores();
}

void TVinculoCampos::Liga(QWidget* editor, const QString& campo) {
  if (!editor) return;
  const bool novo = !FLigacoes.contains(editor);
  FLigacoes[editor] = TLigacao{campo, {}, {}, false};
  if (novo) Conecta(editor);
  Carrega(editor, FLigacoes[editor]);
}

void TVinculoCampos::LigaMarcacao(QWidget* caixa, const QString& campo, const QString& marcado,
                                  const QString& desmarcado) {
  if (!caixa) return;
  const bool novo = !FLigacoes.contains(caixa);
  FLigacoes[caixa] = TLigacao{campo, marcado, desmarcado, true};
  if (novo) Conecta(caixa);
  Carrega(caixa, FLigacoes[caixa]);
}

void TVinculoCampos::Conecta(QWidget* editor) {
  FOrdem.append(editor);
  if (auto* e = qobject_cast<QDateTimeEdit*>(editor)) PreparaEditorData(e);
  connect(editor, &QObject::destroyed, this,
          [this](QObject* o) { FLigacoes.remove(static_cast<QWidget*>(o)); });
  // Values go to the record when the user leaves the editor, or at once for choices.
  if (auto* e = qobject_cast<QLineEdit*>(editor)) {
    connect(e, &QLineEdit::editingFinished, this, [this, editor] { EditorSaiu(editor); });
  } else if (auto* e = qobject_cast<QAbstractSpinBox*>(editor)) {
    connect(e, &QAbstractSpinBox::editingFinished, this, [this, editor] { EditorSaiu(editor); });
  } else if (auto* e = qobject_cast<QComboBox*>(editor)) {
    connect(e, &QComboBox::activated, this, [this, editor] { EditorSaiu(editor); });
    if (e->lineEdit())
      connect(e->lineEdit(), &QLineEdit::editingFinished, this, [this, editor] { EditorSaiu(editor); });
  } else if (auto* e = qobject_cast<QCheckBox*>(editor)) {
    connect(e, &QCheckBox::clicked, this, [this, editor] { EditorSaiu(editor); });
  }
}

void TVinculoCampos::Desliga(QWidget* editor) {
  if (!FLigacoes.remove(editor)) return;
  FOrdem.removeAll(editor);
  disconnect(editor, nullptr, this, nullptr);
}

QList<QWidget*> TVinculoCampos::Editores() const {
  QList<QWidget*> lista;
  for (const QPointer<QWidget>& w : FOrdem)
    if (w && FLigacoes.contains(w)) lista.append(w);
  return lista;
}

QString TVinculoCampos::CampoDe(QWidget* editor) const {
  const auto it = FLigacoes.constFind(editor);
  return it == FLigacoes.cend() ? QString() : it->campo;
}

TCampo* TVinculoCampos::Campo(QWidget* editor) const {
  const QString nome = CampoDe(editor);
  return FDados && !nome.isEmpty() ? FDados->ProcuraCampo(nome) : nullptr;
}

QWidget* TVinculoCampos::EditorDe(const QString& campo) const {
  for (QWidget* w : Editores())
    if (FLigacoes.value(w).campo.compare(campo, Qt::CaseInsensitive) == 0) return w;
  return nullptr;
}

void TVinculoCampos::EditorSaiu(QWidget* editor) {
  if (FCarregando || !FDados || !FDados->Editando()) return;
  GravaEditor(editor);
}

bool TVinculoCampos::GravaEditores() {
  bool ok = true;
  for (QWidget* w : Editores()) ok = GravaEditor(w) && ok;
  return ok;
}

bool TVinculoCampos::GravaEditor(QWidget* editor) {
  const auto it = FLigacoes.constFind(editor);
  if (it == FLigacoes.cend() || !FDados || !FDados->Editando()) return true;
  return Grava(editor, *it);
}

void TVinculoCampos::CarregaEditores() {
  for (QWidget* w : Editores()) Carrega(w, FLigacoes.value(w));
}

void TVinculoCampos::Carrega(QWidget* editor, const TLigacao& ligacao) {
  TCampo* campo = FDados && FDados->Ativo() ? FDados->ProcuraCampo(ligacao.campo) : nullptr;
  const bool temRegistro = campo && FDados->NumeroRegistro() > 0;
  // A number field whose text is not a number keeps it, with its mark, while the record is being
  // edited: rules that rewrite the row when other fields are left must not wipe what the user is to
  // correct (and then save the row over it). Undoing or saving ends the edit and reloads it.
  if (auto* e = qobject_cast<TEditorNumero*>(editor); e && !e->Valor() && FDados && FDados->Editando())
    return;
  // So does any editor whose value did not convert.
  if (FMarcas->Marcado(editor)) {
    if (FDados && FDados->Editando()) return;
    FMarcas->Desmarca(editor);
  }
  FCarregando = true;
  const QSignalBlocker bloqueio(editor);
  if (auto* e = qobject_cast<TEditorNumero*>(editor)) {
    e->DefineValor(temRegistro ? campo->ComoMoeda() : TMoeda());
  } else if (auto* e = qobject_cast<QLineEdit*>(editor)) {
    const QString texto = temRegistro ? campo->ComoTexto() : QString();
    // A stored value longer than the editor's typing limit (a store of another program) is shown
    // whole: setText would cut it, and saving would then write the cut text back.
    static const char* const limite = "limiteDigitacao";
    if (!e->property(limite).isValid()) e->setProperty(limite, e->maxLength());
    e->setMaxLength(std::max(e->property(limite).toInt(), static_cast<int>(texto.size())));
    e->setText(texto);
    e->setCursorPosition(0);  // a long text shows from its start
  } else if (auto* e = qobject_cast<QDoubleSpinBox*>(editor)) {
    e->setValue(temRegistro ? campo->ComoReal() : 0.0);
  } else if (auto* e = qobject_cast<QSpinBox*>(editor)) {
    e->setValue(temRegistro ? static_cast<int>(campo->ComoInteiro()) : 0);
  } else if (auto* e = qobject_cast<QDateTimeEdit*>(editor)) {
    const TDataHora d = temRegistro ? campo->ComoDataHora() : TDataHora();
    if (d.Vazia())
      e->setDateTime(e->minimumDateTime());
    else
      e->setDateTime(d.ParaQDateTime());
  } else if (auto* e = qobject_cast<QComboBox*>(editor)) {
    const QString texto = temRegistro ? campo->ComoTexto() : QString();
    int indice = e->findData(texto);
    if (indice < 0) indice = e->findText(texto);
    if (indice < 0 && campo && temRegistro && campo->Tipo() == TTipoCampo::Inteiro)
      indice = e->findData(campo->ComoInteiro());
    if (e->isEditable() && indice < 0)
      e->setEditText(texto);
    else
      e->setCurrentIndex(indice);
  } else if (auto* e = qobject_cast<QCheckBox*>(editor)) {
    if (!temRegistro)
      e->setChecked(false);
    else if (ligacao.porTexto)
      e->setChecked(campo->ComoTexto() == ligacao.marcado);
    else
      e->setChecked(campo->ComoLogico());
  }
  FCarregando = false;
}

bool TVinculoCampos::Grava(QWidget* editor, const TLigacao& ligacao) {
  TCampo* campo = FDados->ProcuraCampo(ligacao.campo);
  if (!campo || campo->Pesquisa()) return true;
  const TGravando gravando(FGravando);
  try {
    if (auto* e = qobject_cast<TEditorNumero*>(editor)) {
      // Text that is not a number stores nothing; the field shows its own mark.
      const std::optional<TMoeda> valor = e->Valor();
      if (!valor) return e->Confere();
      campo->DefineMoeda(*valor);
    } else {
      GravaValor(editor, ligacao, *campo);
    }
  } catch (const EErroDados&) {
    // The record keeps its previous value; the editor says why and keeps the typing.
    FMarcas->Marca(editor, MensagemInvalido(editor));
    return false;
  }
  FMarcas->Desmarca(editor);
  return true;
}

void TVinculoCampos::GravaValor(QWidget* editor, const TLigacao& ligacao, TCampo& campo) {
  if (auto* e = qobject_cast<QLineEdit*>(editor)) {
    if (e->text().isEmpty())
      campo.DefineNulo();
    else
      campo.DefineValor(e->text());
  } else if (auto* e = qobject_cast<QDoubleSpinBox*>(editor)) {
    campo.DefineValor(e->value());
  } else if (auto* e = qobject_cast<QSpinBox*>(editor)) {
    campo.DefineValor(e->value());
  } else if (auto* e = qobject_cast<QDateTimeEdit*>(editor)) {
    if (e->dateTime() == e->minimumDateTime())
      campo.DefineNulo();
    else if (e->displayedSections() & QDateTimeEdit::TimeSections_Mask)
      campo.DefineDataHora(TDataHora::DeQDateTime(e->dateTime()));
    else if (campo.Nulo() || campo.ComoDataHora().ParaQDateTime().date() != e->date())
      campo.DefineDataHora(TDataHora::DeQDate(e->date()));
    // else: the same day; a field that shows no time keeps the time of day the record holds
  } else if (auto* e = qobject_cast<QComboBox*>(editor)) {
    const QVariant dado = e->currentIndex() >= 0 ? e->currentData() : QVariant();
    const QString texto = dado.isValid() && !e->isEditable() ? dado.toString() : e->currentText();
    if (texto.isEmpty())
      campo.DefineNulo();
    else
      campo.DefineValor(texto);
  } else if (auto* e = qobject_cast<QCheckBox*>(editor)) {
    if (ligacao.porTexto)
      campo.DefineTexto(e->isChecked() ? ligacao.marcado : ligacao.desmarcado);
    else
      campo.DefineLogico(e->isChecked());
  }
}
