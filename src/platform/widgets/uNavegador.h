#pragma once
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

class QToolButton;
class TGrade;

// Buttons of the record navigator, in the order they appear.
enum class TBotaoNavegador {
  Primeiro,
  PaginaAnterior,
  Anterior,
  Proximo,
  ProximaPagina,
  Ultimo,
  Incluir,
  Excluir,
  Editar,
  Gravar,
  Cancelar,
  Atualizar,
  IrParaMarca,
  SalvaMarca,
  Filtro,
};

// Small bar of buttons under a grid that moves its current row, keeps a bookmark
// and opens the filter row. Insert, delete, edit, post, cancel and refresh are
// hidden by default; when shown they only report through `Acionado`, the window
// decides what they do (the navigator never deletes a row).
class TNavegador : public QWidget {
  Q_OBJECT
 public:
  explicit TNavegador(QWidget* pai = nullptr);

  void DefineGrade(TGrade* grade);
  TGrade* Grade() const { return FGrade; }

  QToolButton* Botao(TBotaoNavegador botao) const;
  void DefineVisivel(TBotaoNavegador botao, bool visivel);
  bool Visivel(TBotaoNavegador botao) const;
  // A hint of the window's own replaces the one of the component texts.
  void DefineDica(TBotaoNavegador botao, const QString& dica);
  QString Dica(TBotaoNavegador botao) const;
  void DefineDicasVisiveis(bool visiveis);

  void Aciona(TBotaoNavegador botao);
  bool TemMarca() const { return FMarca.isValid(); }

 signals:
  void Acionado(TBotaoNavegador botao);

 private:
  void AtualizaEstado();
  void AtualizaTextos();

  QPointer<TGrade> FGrade;
  QHash<int, QToolButton*> FBotoes;
  QHash<int, QString> FDicasProprias;
  QHash<int, bool> FVisiveis;
  QPersistentModelIndex FMarca;  // a row of the grid's source model
  bool FDicasVisiveis = true;
  QList<QMetaObject::Connection> FLigacoes;
};
