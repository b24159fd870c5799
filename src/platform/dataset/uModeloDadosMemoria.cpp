/*
 * Adapts a TDadosMemoria to QAbstractTableModel by relaying the dataset's row-change signals as
 * the model's begin and end calls, and by reading cells from the dataset on demand. FLinhas and
 * FColunas hold the shape last announced to the views and change only between the matching begin
 * and end calls. Reads, however, are checked against the dataset's current shape. Edits go through
 * setData as edit, assign and post on the dataset's current record, and FMudando stops that record
 * from being moved while the views take in a change of rows.
 */
#include "uModeloDadosMemoria.h"

#include <cmath>

TModeloDadosMemoria::TModeloDadosMemoria(TDadosMemoria& dados, QObject* parent)
    : QAbstractTableModel(parent), FDados(&dados) {
  FLinhas = dados.Ativo() ? dados.QuantidadeRegistros() : 0;
  FColunas = dados.QuantidadeCampos();
  Liga();
}

void TModeloDadosMemoria::Liga() {
  TDadosMemoria* d = FDados.data();
  connect(d, &TDadosMemoria::InicioReinicio, this, [this] { beginResetModel(); });
  connect(d, &TDadosMemoria::FimReinicio, this, [this] {
    // The counts are read again only at the end of the reset, so the views see the old shape until
    // endResetModel.
    FLinhas = FDados && FDados->Ativo() ? FDados->QuantidadeRegistros() : 0;
    FColunas = FDados ? FDados->QuantidadeCampos() : 0;
    endResetModel();
  });
  connect(d, &TDadosMemoria::InicioInsercao, this, [this](int linha) {
    // TMudanca keeps FMudando above zero for the length of the begin call, which is when views may
    // call TornaAtual.
    const TMudanca mudanca(FMudando);
    beginInsertRows({}, linha, linha);
  });
  connect(d, &TDadosMemoria::FimInsercao, this, [this] {
    const TMudanca mudanca(FMudando);
    // The count changes between the begin and end calls, as Qt requires.
    ++FLinhas;
    endInsertRows();
  });
  connect(d, &TDadosMemoria::InicioRemocao, this, [this](int linha) {
    const TMudanca mudanca(FMudando);
    beginRemoveRows({}, linha, linha);
  });
  connect(d, &TDadosMemoria::FimRemocao, this, [this] {
    const TMudanca mudanca(FMudando);
    --FLinhas;
    endRemoveRows();
  });
  connect(d, &TDadosMemoria::InicioMovimento, this, [this](int de, int para) {
    const TMudanca mudanca(FMudando);
    // Qt reads para as the row before which the moved row lands, counted in the numbering before
    // the move.
    beginMoveRows({}, de, de, {}, para);
  });
  connect(d, &TDadosMemoria::FimMovimento, this, [this] {
    const TMudanca mudanca(FMudando);
    endMoveRows();
  });
  connect(d, &TDadosMemoria::LinhaAlterada, this, [this](int linha, int campo) {
    // A change to a row the views do not know yet, or one arriving when there are no columns, is
    // dropped; a campo below zero refreshes the whole row.
    if (linha < 0 || linha >= FLinhas || FColunas == 0) return;
    const int primeira = campo < 0 ? 0 : campo;
    const int ultima = campo < 0 ? FColunas - 1 : campo;
    emit dataChanged(index(linha, primeira), index(linha, ultima));
  });
  connect(d, &TDadosMemoria::RegistroAtualMudou, this, &TModeloDadosMemoria::LinhaAtualMudou);
}

int TModeloDadosMemoria::LinhaAtual() const { return FDados && FDados->Ativo() ? FDados->LinhaAtual() : -1; }

// The views move their current row while they take in a change of the rows; the dataset is in
// the middle of that change and must not be moved (nor its pending edit posted) from there.
void TModeloDadosMemoria::TornaAtual(int linha) {
  if (FMudando > 0) return;
  if (!FDados || !FDados->Ativo() || linha < 0 || linha >= FDados->QuantidadeRegistros()) return;
  // VaiParaLinha is skipped for the row that is already current.
  if (linha != FDados->LinhaAtual()) FDados->VaiParaLinha(linha);
}

int TModeloDadosMemoria::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : FLinhas; }

int TModeloDadosMemoria::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : FColunas; }

// While the dataset's controls are suspended the views still hold the old shape, so
// every read is checked against the dataset as it is now.
bool TModeloDadosMemoria::Valida(const QModelIndex& indice) const {
  return FDados && FDados->Ativo() && indice.isValid() && indice.row() < FDados->QuantidadeRegistros() &&
         indice.column() < FDados->QuantidadeCampos();
}

QVariant TModeloDadosMemoria::data(const QModelIndex& indice, int papel) const {
  if (!Valida(indice)) return {};
  const TCampo& campo = FDados->Campo(indice.column());
  // Model rows are positions in the dataset's current order; field reads use the stored row that
  // LinhaFisica maps each one to.
  const int linha = FDados->LinhaFisica(indice.row());
  const bool numerico = campo.Tipo() == TTipoCampo::Inteiro || campo.Tipo() == TTipoCampo::Real;
  switch (papel) {
    case Qt::TextAlignmentRole:
      // Only stored numeric fields align right; lookup fields keep the default whatever their
      // kind.
      return numerico && !campo.Pesquisa() ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case PapelValor:
      return campo.ValorNa(linha);
    case Qt::DisplayRole:
      if (campo.Pesquisa()) {
        // A looked-up amount is shown like a stored one.
        const QVariant v = campo.ValorNa(linha);
        if (v.typeId() == QMetaType::Double)
          return FFormatos.value(indice.column()).Formata(TMoeda::DeDouble(v.toDouble()));
        if (v.typeId() == QMetaType::LongLong) return QString::number(v.toLongLong());
        return v;
      }
      switch (campo.Tipo()) {
        case TTipoCampo::Data:
          if (campo.NuloNa(linha)) return {};
          return TDataHora(campo.RealNa(linha)).ParaQDate().toString(QStringLiteral("dd/MM/yyyy"));
        case TTipoCampo::Real:
          return FFormatos.value(indice.column())
              .Formata(campo.NuloNa(linha) ? TMoeda() : TMoeda::DeDouble(campo.RealNa(linha)));
        case TTipoCampo::Inteiro:
          return campo.NuloNa(linha) ? QVariant() : QVariant(QString::number(campo.InteiroNa(linha)));
        default:
          return campo.ValorNa(linha);
      }
    case Qt::EditRole:
      return campo.ValorNa(linha);
    default:
      return {};
  }
}

void TModeloDadosMemoria::DefineFormato(int coluna, const QString& padrao) {
  FFormatos.insert(coluna, TFormatoNumero(padrao));
  // The pattern is stored for any column, but only an existing column is refreshed, and only in
  // the display role.
  if (FLinhas > 0 && coluna >= 0 && coluna < FColunas)
    emit dataChanged(index(0, coluna), index(FLinhas - 1, coluna), {Qt::DisplayRole});
}

QVariant TModeloDadosMemoria::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (papel != Qt::DisplayRole || !FDados) return {};
  // Vertical headers number the rows from 1.
  if (orientacao == Qt::Vertical) return secao + 1;
  if (secao < 0 || secao >= FDados->QuantidadeCampos()) return {};
  return FDados->Campo(secao).Rotulo();
}

Qt::ItemFlags TModeloDadosMemoria::flags(const QModelIndex& indice) const {
  if (!Valida(indice)) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Lookup fields are never editable.
  if (!FSomenteLeitura && !FDados->Campo(indice.column()).Pesquisa()) f |= Qt::ItemIsEditable;
  return f;
}

bool TModeloDadosMemoria::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
  if (papel != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable)) return false;
  try {
    TornaAtual(indice.row());
    FDados->Edita();
    FDados->Campo(indice.column()).DefineValor(valor);
    FDados->Grava();
    return true;
  } catch (const EErroDados&) {
    // Any EErroDados from the three steps above lands here, and Cancela drops the pending edit so
    // the record is not left being edited.
    FDados->Cancela();
    return false;
  }
}
