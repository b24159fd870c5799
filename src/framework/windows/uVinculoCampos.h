#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QWidget;
class TCampo;
class TDadosMemoria;
class TMarcasCampos;

// Binds editors to the fields of a dataset's current record, in the spirit of a data widget
// mapper: editors show the current record whenever it moves or changes, and hand their value to
// the field when the user leaves them (or on GravaEditores) while the dataset is editing or
// inserting. Known editors: TEditorNumero (amounts, exact), QLineEdit (text), QDoubleSpinBox and
// QSpinBox (numbers),
// QDateEdit / QDateTimeEdit (dates; the minimum date shows and stores the empty date),
// QComboBox (the item data when the items carry data, its text otherwise),
// QCheckBox (a logical field, or a text field with the checked/unchecked values).
class TVinculoCampos : public QObject {
  Q_OBJECT
 public:
  explicit TVinculoCampos(QObject* pai = nullptr);
  ~TVinculoCampos() override;

  // The dataset whose current record is shown; nullptr unbinds. Editors stay bound by name.
  void DefineDados(TDadosMemoria* dados);
  TDadosMemoria* Dados() const { return FDados; }

  void Liga(QWidget* editor, const QString& campo);
  // A check box bound to a text field that stores `marcado` / `desmarcado` ("S" / "N").
  void LigaMarcacao(QWidget* caixa, const QString& campo, const QString& marcado = "S",
                    const QString& desmarcado = "N");
  void Desliga(QWidget* editor);
  QList<QWidget*> Editores() const;
  QString CampoDe(QWidget* editor) const;  // empty when not bound
  TCampo* Campo(QWidget* editor) const;    // nullptr when unbound or the field is missing
  QWidget* EditorDe(const QString& campo) const;

  // Editors -> current record (only in edit or insert state); true when all values converted.
  // An editor whose value is no value of its field's kind writes nothing and gets a mark (which
  // its next good value, or a reload of the record outside editing, takes away); the typing
  // stays in it while the record is being edited.
  bool GravaEditores();
  bool GravaEditor(QWidget* editor);
  // Current record -> editors.
  void CarregaEditores();

  // The marks of the editors whose value did not convert.
  const TMarcasCampos& Marcas() const { return *FMarcas; }

 private:
  struct TLigacao {
    QString campo;
    QString marcado, desmarcado;  // check boxes on text fields
    bool porTexto = false;
  };
  void Conecta(QWidget* editor);
  void Carrega(QWidget* editor, const TLigacao& ligacao);
  bool Grava(QWidget* editor, const TLigacao& ligacao);
  void EditorSaiu(QWidget* editor);

  void GravaValor(QWidget* editor, const TLigacao& ligacao, TCampo& campo);

  QPointer<TDadosMemoria> FDados;
  TMarcasCampos* FMarcas;
  QHash<QWidget*, TLigacao> FLigacoes;
  QList<QPointer<QWidget>> FOrdem;
  QList<QMetaObject::Connection> FSinais;
  bool FCarregando = false;
  bool FGravando = false;
};
