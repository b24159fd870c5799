#pragma once
#include <QSet>
#include <QStyledItemDelegate>

// Draws the grid's cells: group captions in bold over the whole row, upper-case
// columns shown and edited in upper case.
class TDelegateGrade : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit TDelegateGrade(QObject* pai = nullptr);

  void DefineMaiuscula(int coluna, bool maiuscula);
  bool Maiuscula(int coluna) const { return FMaiusculas.contains(coluna); }

  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                        const QModelIndex& indice) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;

 private:
  QSet<int> FMaiusculas;
};
