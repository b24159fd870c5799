#pragma once
#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>

#include "uDadosMemoria.h"
#include "uFormatoNumero.h"

// Presents an in-memory dataset to Qt views: one row per visible record in the
// dataset's current order and filter, one column per field (header = field label).
// Display role: texts; amounts as Brazilian text in their column's pattern (DefineFormato; without
// one, the shortest plain form), a NULL amount as zero; integers as plain text; dates as
// dd/MM/yyyy; logical values as bool. Nothing shown depends on the machine's locale. Edit role:
// the field's value (numbers as numbers, dates as QDateTime). PapelValor: the field's raw value
// (TCampo::Valor).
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
  // The display pattern of a column of amounts (" ,0.000;- ,0.000", ...).
  void DefineFormato(int coluna, const QString& padrao);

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
  QHash<int, TFormatoNumero> FFormatos;
};
