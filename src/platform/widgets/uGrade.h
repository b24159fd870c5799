#pragma once
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QTableView>

#include "uFiltroLinhas.h"

class TCabecalhoFiltro;
class TDelegateGrade;
class TModeloAgrupado;

// The data grid of list and lookup windows: a table over any item model with the
// filter row always shown, optional group rows with counts, read-only and
// upper-case columns, striped rows and a current row that follows the dataset.
// Rows are never deleted from the grid itself. "Source row" is a row of the model
// given to DefineModelo.
class TGrade : public QTableView {
  Q_OBJECT
 public:
  explicit TGrade(QWidget* pai = nullptr);
  ~TGrade() override;

  void DefineModelo(QAbstractItemModel* fonte);
  QAbstractItemModel* Modelo() const;
  TFiltroLinhas* Filtro() const { return FFiltro; }
  TModeloAgrupado* Agrupamento() const { return FAgrupado; }
  TCabecalhoFiltro* Cabecalho() const { return FCabecalho; }
  TDelegateGrade* Delegate() const { return FDelegate; }

  // Columns.
  void DefineColunaSomenteLeitura(int coluna, bool somenteLeitura);
  void DefineTudoSomenteLeitura(bool somenteLeitura);
  bool ColunaSomenteLeitura(int coluna) const;
  void DefineColunaMaiuscula(int coluna, bool maiuscula);
  bool ColunaMaiuscula(int coluna) const;
  // A column's given width is a minimum: it never gets narrower than its caption (with room for
  // the sort mark and the filter cell's operator) nor than its values as the first rows show them
  // and, when given, a typical value. Runs over the rows shown at the time of the call.
  void AjustaLarguraColuna(int coluna, int larguraDada, const QString& valorTipico = QString());
  // The same again for every column adjusted so far (after their values were filled in).
  void ReajustaLarguras();
  int LarguraLegenda(int coluna) const;
  int LarguraValores(int coluna, int linhas = 100) const;
  int LarguraTexto(const QString& texto) const;  // one cell holding this text

  // Filter row: sets the condition and shows it in the column's cell.
  void DefineFiltro(int coluna, TOperadorFiltro operador, const QString& texto);
  void LimpaFiltros();
  void FocaFiltro(int coluna = -1);

  // Grouping by source columns, outermost first; an empty list ends grouping.
  void AgrupaPor(const QList<int>& colunas);
  QList<int> ColunasAgrupadas() const;
  bool Agrupada() const;
  void ExpandeTodos();
  void RecolheTodos();
  bool LinhaEhGrupo(int linhaVista) const;

  // Current row.
  int LinhaAtual() const;                 // source row, -1 when none (or on a group caption)
  bool DefineLinhaAtual(int linhaFonte);  // false when the row is filtered out or does not exist
  int LinhaFonte(int linhaVista) const;
  int LinhaVista(int linhaFonte) const;

  // Position for the status bar: "<n> de <total>", n counted from 1 among the rows
  // that pass the filter (0 when there is no current row).
  int Posicao() const;
  int Total() const;
  QString TextoPosicao() const;

  // Moving through the data rows (group captions are skipped).
  void Primeiro();
  void Anterior();
  void Proximo();
  void Ultimo();
  void PaginaAnterior();
  void ProximaPagina();
  bool NoInicio() const;
  bool NoFim() const;

  // Striped rows: even rows (the first, third, ...) and odd rows.
  void DefineCoresLinhas(const QColor& par, const QColor& impar);
  // Same for any item view, through its palette's Base and AlternateBase.
  static void AplicaCoresLinhas(QAbstractItemView* vista, const QColor& par, const QColor& impar);
  QColor CorPar() const;
  QColor CorImpar() const;

  // Menu shown on a right click (after the row under the mouse becomes current); not owned.
  void DefineMenuContexto(QMenu* menu);
  QMenu* MenuContexto() const { return FMenu; }

 signals:
  void LinhaAtualAlterada(int linhaFonte);
  void PosicaoAlterada(const QString& texto);
  // Double click or Enter on a data row.
  void LinhaAtivada(int linhaFonte);
  void MenuContextoSolicitado(const QPoint& posicaoGlobal, int linhaFonte);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void contextMenuEvent(QContextMenuEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;
  void updateGeometries() override;

 private:
  void TrocaModeloVista(QAbstractItemModel* modelo);
  QModelIndex IndiceFonte(const QModelIndex& indiceVista) const;
  void AoMudarLinha(const QModelIndex& atual);
  void AoMudarEstrutura();
  void AplicaSpans();
  int PrimeiraColunaVisivel() const;
  int LinhaDados(int inicio, int passo) const;  // first data row from `inicio` in direction `passo`
  void VaiParaLinhaVista(int linhaVista);
  int LinhasPorPagina() const;
  void AvisaPosicao();

  TFiltroLinhas* FFiltro;
  TModeloAgrupado* FAgrupado;
  TCabecalhoFiltro* FCabecalho;
  TDelegateGrade* FDelegate;
  QPointer<QMenu> FMenu;
  int FLinhaAtual = -1;
  int FColunaLegenda = -1;
  QString FUltimaPosicao;
  bool FRestaurando = false;
  QList<QMetaObject::Connection> FLigacoesVista;
  QHash<int, QPair<int, QString>> FLargurasDadas;  // column: given width and typical value
};

// "<n> de <total>", the separator taken from the component texts.
QString MontaTextoPosicao(int posicao, int total);
