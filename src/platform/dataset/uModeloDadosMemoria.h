#pragma once
#include <QAbstractTableModel>
#include <QPointer>

#include "uDadosMemoria.h"

// Presents an in-memory dataset to Qt views: one row per visible record in the
// dataset's current order and filter, one column per field (header = field label).
// Display role: texts, numbers (amounts as numbers), dates as dd/MM/yyyy, logical
// values as bool. Edit role: the same, dates as
// QDateTime. PapelValor: the field's raw value (TCampo::Valor).
// Editing a cell writes through the dataset (edit, assign, post). The model follows the
// dataset's signals exactly: reset for reloads and for resuming suspended controls,
// rows inserted/removed/moved for append/delete/post, dataChanged for edits.
class TModeloDadosMemoria : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int PapelValor = Qt::UserRole + 1;

  explicit TModeloDadosMemoria(TDadosMemoria& dados, QObject* parent = nullptr);

  TDadosMemoria* Dados() const { return FDados; }
  void DefineSomenteLeitura(bool somenteLeitura) { FSomenteLeitura = somenteLeitura; }
  bool SomenteLeitura() const { return FSomenteLeitura; }

  int LinhaAtual() const;      // the dataset's current record as a model row; -1 none
  void TornaAtual(int linha);  // makes a model row the dataset's current record

  int rowCount(const QModelIndex& pai = {}) const override;
  int columnCount(const QModelIndex& pai = {}) const override;
  QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;

 signals:
  void LinhaAtualMudou(int linha);

 private:
  void Liga();
  bool Valida(const QModelIndex& indice) const;

  // Marks the time the views spend taking in a change of rows (see TornaAtual).
  struct TMudanca {
    explicit TMudanca(int& contador) : Contador(contador) { ++Contador; }
    ~TMudanca() { --Contador; }
    int& Contador;
  };

  QPointer<TDadosMemoria> FDados;
  int FMudando = 0;
  int FLinhas = 0;  // as last announced to the views
  int FColunas = 0;
  bool FSomenteLeitura = false;
};
