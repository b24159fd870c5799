#pragma once
#include <QPointer>
#include <QStringList>
#include <memory>

#include "uDadosMemoria.h"
#include "uJanelaBase.h"

class TDaoBDE;
class TValida;
class TVinculoCampos;

// Detail windows: editors bound to the current record of the opener's dataset, the commands
// "Novo", "Alterar", "Salvar", "Desfazer", separator, "Fechar", their enabling by dataset state,
// read-only editors outside edit/insert (HabilitaEdicao), the key field disabled while an
// existing record is edited, Enter/Esc focus moves (Esc never closes), and the save flow:
// focus next, new TValida, the window's rules, write through the data access object, post.
// Closing discards a pending edit or insertion without asking.
class TJanelaBaseDetalhe : public TJanelaBase {
  Q_OBJECT
 public:
  explicit TJanelaBaseDetalhe(QWidget* pai = nullptr);
  ~TJanelaBaseDetalhe() override;

  // The opener's dataset and the data access object that writes it (its cdsTabela is usually
  // `dados`). Call in FormActivate (or before showing) after the editors are bound.
  void DefineDados(TDadosMemoria* dados, TDaoBDE* dao);
  TDadosMemoria* Dados() const { return FDados; }
  TDaoBDE* Dao() const { return FDao; }
  TVinculoCampos& Vinculo() const { return *FVinculo; }

  // The key editor and the key columns (database column names, "Codigo da Tabela") with which an
  // edited record is updated; the key values are taken from the record as it was before editing.
  void DefineChave(QWidget* editorChave, const QStringList& colunasChave);
  QWidget* EditorChave() const { return FEditorChave; }
  // The focus after the key when an existing record is edited (default: the next in tab order).
  void DefinePrimeiroAposChave(QWidget* editor) { FAposChave = editor; }

  TValida* Valida() const { return FValida.get(); }  // the validator of the last save

  // The commands' handlers (also callable directly).
  void Novo();
  void Alterar();
  bool Salvar();  // true when the record was written and posted
  void Desfazer();

  // Enabling by state: Novo/Alterar when not editing, Salvar/Desfazer when editing.
  void AtualizaComandos();

 protected:
  // Defaults of a new record (after the append).
  virtual void PreencheNovo() {}
  // The window's rules: mark each failing field with Valida()->Controller / Campo; return true
  // when every rule passed. All rules are checked before the result is returned.
  virtual bool ValidaRegras(TValida& valida);
  // Writes the record: update by key when editing, insert when inserting. False when the
  // statement failed (already logged); the record then stays in edit so nothing is lost. An edited
  // row is written only while the store still holds it as it was shown; otherwise a message says
  // so and the typing stays.
  virtual bool GravaRegistro(bool inserindo);
  // After a successful post.
  virtual void AposSalvar() {}

  void closeEvent(QCloseEvent* evento) override;

 private:
  void EstadoMudou(TEstadoDados estado);
  QVariantList ValoresChave() const;

  QPointer<TDadosMemoria> FDados;
  TDaoBDE* FDao = nullptr;
  TVinculoCampos* FVinculo;
  std::unique_ptr<TValida> FValida;
  QPointer<QWidget> FEditorChave;
  QPointer<QWidget> FAposChave;
  QStringList FColunasChave;
  QVariantList FChaveAntes;
  QVariantList FLidos;  // the edited row as it was shown (TDaoBDE::ValoresDoRegistro)
  QList<QMetaObject::Connection> FLigacoes;
};
