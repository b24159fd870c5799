#pragma once
#include <QAbstractProxyModel>
#include <QList>
#include <QSet>
#include <vector>

// Flat proxy that sorts the rows of its source by one or more columns and puts a
// caption row in front of each group ("Marca: ACME (12)"), nested per column.
// Groups can be collapsed and expanded; the source stays untouched.
class TModeloAgrupado : public QAbstractProxyModel {
  Q_OBJECT
 public:
  static constexpr int PapelGrupo = Qt::UserRole + 900;  // bool: the row is a group caption
  static constexpr int PapelNivel = Qt::UserRole + 901;  // int: nesting level of the caption row

  explicit TModeloAgrupado(QObject* pai = nullptr);

  void setSourceModel(QAbstractItemModel* fonte) override;
  void DefineColunas(const QList<int>& colunas);
  QList<int> Colunas() const { return FColunas; }
  // Column whose cell carries the caption text (the grid spans it over the row).
  void DefineColunaLegenda(int coluna);
  int ColunaLegenda() const { return FColunaLegenda; }

  bool EhGrupo(int linha) const;
  int Nivel(int linha) const;
  int Contagem(int linha) const;  // rows of the group (all levels below), -1 for a data row
  QString Valor(int linha) const;
  QString Legenda(int linha) const;  // "<column caption>: <value> (<count>)"
  bool Expandido(int linha) const;
  void Expande(int linha, bool expandido);
  void Alterna(int linha) { Expande(linha, !Expandido(linha)); }
  void ExpandeTodos(bool expandido);
  // Expands the groups that hold the source row so it becomes visible.
  void Revela(int linhaFonte);
  // Position (0-based) of a data row among all data rows in grouped order, -1 for captions.
  int Ordinal(int linha) const;
  int OrdinalDaFonte(int linhaFonte) const;
  // Finishes a regrouping that is waiting for the event loop.
  void ConcluiAdiado();
  int QuantidadeGrupos() const { return static_cast<int>(FGrupos.size()); }

  QModelIndex index(int linha, int coluna, const QModelIndex& pai = {}) const override;
  QModelIndex parent(const QModelIndex& filho) const override;
  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QModelIndex mapToSource(const QModelIndex& indice) const override;
  QModelIndex mapFromSource(const QModelIndex& indiceFonte) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
  void sort(int coluna, Qt::SortOrder ordem = Qt::AscendingOrder) override;

 private:
  struct TGrupo {
    int nivel = 0;
    QString valor;
    QString caminho;  // values of this group and its parents, the key of its collapsed state
    int inicio = 0;   // range of FOrdem
    int fim = 0;
    int fimSubarvore = 0;  // index after the last descendant in FGrupos (pre-order)
  };
  void Reconstroi();
  void MontaGrupos(int nivel, int inicio, int fim, QString caminho, const std::vector<QStringList>& chaves);
  void MontaVisiveis();
  void ReconstroiComReset();
  void ReconstroiAdiado();
  int GrupoDaLinha(int linha) const;
  void AoAlterarDados(const QModelIndex& de, const QModelIndex& ate, const QList<int>& papeis);

  QList<int> FColunas;
  int FColunaLegenda = 0;
  std::vector<int> FOrdem;         // source rows in grouped order
  std::vector<int> FOrdinalFonte;  // source row -> position in FOrdem
  std::vector<TGrupo> FGrupos;     // pre-order
  std::vector<int> FVisiveis;      // >= 0: position in FOrdem; < 0: -(group + 1)
  std::vector<int> FLinhaOrdinal;  // position in FOrdem -> visible row or -1
  QSet<QString> FRecolhidos;
  bool FAdiado = false;
};
