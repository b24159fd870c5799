/*
 * Presents the source model's rows as one flat list, reordered by the values of the chosen
 * columns, with a caption row before each group and one level of nesting per column. Reconstroi
 * sorts the source rows into FOrdem, and MontaGrupos records the groups in pre-order as ranges of
 * FOrdem. MontaVisiveis then combines the groups with the collapsed paths into FVisiveis, the list
 * of visible rows; FOrdinalFonte and FLinhaOrdinal map back from source rows and ordinals. Row-set
 * changes in the source rebuild once, on the next event-loop pass. Expande, ExpandeTodos, Revela
 * and DefineColunas call ConcluiAdiado first, so they work on a finished layout.
 */
#include "uModeloAgrupado.h"

#include <QFont>
#include <algorithm>

namespace {
const QChar SeparadorCaminho(0x1f);

// Compares two key lists entry by entry, ignoring case, and returns the first non-zero result.
// Both lists always hold one entry per grouping column, since Reconstroi builds every list from
// the same FColunas.
int ComparaChaves(const QStringList& a, const QStringList& b) {
  for (qsizetype i = 0; i < a.size(); ++i) {
    const int r = QString::compare(a.at(i), b.at(i), Qt::CaseInsensitive);
    if (r != 0) return r;
  }
  return 0;
}
}  // namespace

TModeloAgrupado::TModeloAgrupado(QObject* pai) : QAbstractProxyModel(pai) {}

void TModeloAgrupado::setSourceModel(QAbstractItemModel* fonte) {
  // Drops every link to the previous source, so its signals no longer trigger rebuilds.
  if (sourceModel()) disconnect(sourceModel(), nullptr, this, nullptr);
  beginResetModel();
  QAbstractProxyModel::setSourceModel(fonte);
  if (fonte) {
    // Any change of the row set or order rebuilds the groups; plain edits pass through.
    for (auto sinal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
      connect(fonte, sinal, this, &TModeloAgrupado::ReconstroiAdiado);
    for (auto sinal : {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
      connect(fonte, sinal, this, &TModeloAgrupado::ReconstroiComReset);
    connect(fonte, &QAbstractItemModel::rowsMoved, this, &TModeloAgrupado::ReconstroiAdiado);
    connect(fonte, &QAbstractItemModel::modelReset, this, &TModeloAgrupado::ReconstroiComReset);
    connect(fonte, &QAbstractItemModel::layoutChanged, this, &TModeloAgrupado::ReconstroiComReset);
    connect(fonte, &QAbstractItemModel::dataChanged, this, &TModeloAgrupado::AoAlterarDados);
  }
  Reconstroi();
  endResetModel();
}

void TModeloAgrupado::DefineColunas(const QList<int>& colunas) {
  if (colunas == FColunas) return;
  // A pending deferred rebuild is closed first; otherwise ReconstroiComReset would return early
  // and the new columns would only take effect on the next event-loop pass.
  ConcluiAdiado();
  FColunas = colunas;
  // Collapsed paths are built from the values of the old columns and mean nothing for the new
  // ones.
  FRecolhidos.clear();
  ReconstroiComReset();
}

void TModeloAgrupado::DefineColunaLegenda(int coluna) {
  if (coluna == FColunaLegenda) return;
  FColunaLegenda = coluna;
  // All rows are signalled, because each caption's text moves to another column.
  if (!FGrupos.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TModeloAgrupado::ReconstroiComReset() {
  if (FAdiado) return;  // the pending rebuild covers it
  beginResetModel();
  Reconstroi();
  endResetModel();
}

// Rows appended or removed one by one (a dataset being filled) would each cost a
// full regrouping: they are gathered into one rebuild when control returns to the
// event loop.
void TModeloAgrupado::ReconstroiAdiado() {
  if (FAdiado) return;
  FAdiado = true;
  // The reset opens now and closes later, in the queued call or in ConcluiAdiado, so every row
  // change in between falls inside one begin/end pair.
  beginResetModel();
  QMetaObject::invokeMethod(
      this,
      [this] {
        // ConcluiAdiado may already have rebuilt and closed the reset; then the queued call does
        // nothing.
        if (!FAdiado) return;
        Reconstroi();
        FAdiado = false;
        endResetModel();
      },
      Qt::QueuedConnection);
}

void TModeloAgrupado::AoAlterarDados(const QModelIndex& de, const QModelIndex& ate,
                                     const QList<int>& papeis) {
  if (FAdiado) return;
  // Editing a grouping column can move the row to another group or rename one, so the whole layout
  // is rebuilt.
  for (int c : FColunas)
    if (c >= de.column() && c <= ate.column()) return ReconstroiComReset();
  // Other edits are forwarded over the full height for the changed columns; source and visible
  // rows do not match one to one.
  if (rowCount() > 0) emit dataChanged(index(0, de.column()), index(rowCount() - 1, ate.column()), papeis);
}

void TModeloAgrupado::ConcluiAdiado() {
  if (!FAdiado) return;
  Reconstroi();
  FAdiado = false;
  endResetModel();
}

void TModeloAgrupado::Reconstroi() {
  FOrdem.clear();
  FGrupos.clear();
  QAbstractItemModel* fonte = sourceModel();
  const int linhas = fonte ? fonte->rowCount() : 0;
  // Before grouping, FOrdem is the identity: source row i sits at ordinal i.
  FOrdem.resize(linhas);
  for (int i = 0; i < linhas; ++i) FOrdem[i] = i;
  if (!FColunas.isEmpty() && linhas > 0) {
    std::vector<QStringList> chaves(linhas);
    for (int l = 0; l < linhas; ++l)
      for (int c : FColunas) chaves[l].append(fonte->index(l, c).data(Qt::DisplayRole).toString());
    // Being stable, the sort keeps the source's own order inside each group.
    std::stable_sort(FOrdem.begin(), FOrdem.end(),
                     [&](int a, int b) { return ComparaChaves(chaves[a], chaves[b]) < 0; });
    MontaGrupos(0, 0, linhas, QString(), chaves);
  }
  FOrdinalFonte.assign(linhas, -1);
  // Inverts the permutation: FOrdem [2,0,1] gives FOrdinalFonte [1,2,0].
  for (int i = 0; i < linhas; ++i) FOrdinalFonte[FOrdem[i]] = i;
  MontaVisiveis();
}

// `caminho` is taken by value: FGrupos grows while the recursion runs.
void TModeloAgrupado::MontaGrupos(int nivel, int inicio, int fim, QString caminho,
                                  const std::vector<QStringList>& chaves) {
  int i = inicio;
  while (i < fim) {
    const QString& valor = chaves[FOrdem[i]].at(nivel);
    int j = i + 1;
    while (j < fim && QString::compare(chaves[FOrdem[j]].at(nivel), valor, Qt::CaseInsensitive) == 0) ++j;
    const int g = static_cast<int>(FGrupos.size());
    TGrupo grupo;
    grupo.nivel = nivel;
    grupo.valor = valor;
    // Upper-casing makes the path match the case-insensitive grouping. For example, ACME then azul
    // gives separator, ACME, separator, AZUL.
    grupo.caminho = caminho + SeparadorCaminho + valor.toUpper();
    grupo.inicio = i;
    grupo.fim = j;
    FGrupos.push_back(grupo);
    if (nivel + 1 < FColunas.size()) MontaGrupos(nivel + 1, i, j, grupo.caminho, chaves);
    // Set after the recursion, so it points past all descendants. For groups ACME[0,3) with
    // children azul and verde, then Beta with child azul, the values are 3, 2, 3, 5 and 5.
    FGrupos[g].fimSubarvore = static_cast<int>(FGrupos.size());
    i = j;
  }
}

void TModeloAgrupado::MontaVisiveis() {
  FVisiveis.clear();
  // Ordinals left at -1 are the ones hidden under a collapsed group.
  FLinhaOrdinal.assign(FOrdem.size(), -1);
  auto adicionaDados = [this](int inicio, int fim) {
    for (int o = inicio; o < fim; ++o) {
      FLinhaOrdinal[o] = static_cast<int>(FVisiveis.size());
      FVisiveis.push_back(o);
    }
  };
  if (FGrupos.empty()) {
    adicionaDados(0, static_cast<int>(FOrdem.size()));
    return;
  }
  // Data rows appear only under deepest-level groups; higher captions are followed by their
  // sub-captions.
  const int ultimoNivel = static_cast<int>(FColunas.size()) - 1;
  std::size_t g = 0;
  while (g < FGrupos.size()) {
    const TGrupo& grupo = FGrupos[g];
    // Group g is stored as -(g+1), so group 0 is -1, never clashing with ordinal 0.
    FVisiveis.push_back(-static_cast<int>(g) - 1);
    if (FRecolhidos.contains(grupo.caminho)) {
      // A collapsed group skips its whole subtree. With ACME collapsed, the list goes from -1
      // straight to -4, -5 and then ordinal 3.
      g = grupo.fimSubarvore;
      continue;
    }
    if (grupo.nivel == ultimoNivel) adicionaDados(grupo.inicio, grupo.fim);
    ++g;
  }
}

int TModeloAgrupado::GrupoDaLinha(int linha) const {
  if (linha < 0 || linha >= static_cast<int>(FVisiveis.size())) return -1;
  const int v = FVisiveis[linha];
  // Decodes -(g+1): -3 gives group 2, and a data row gives -1.
  return v < 0 ? -v - 1 : -1;
}

bool TModeloAgrupado::EhGrupo(int linha) const { return GrupoDaLinha(linha) >= 0; }

int TModeloAgrupado::Nivel(int linha) const {
  const int g = GrupoDaLinha(linha);
  return g >= 0 ? FGrupos[g].nivel : -1;
}

int TModeloAgrupado::Contagem(int linha) const {
  const int g = GrupoDaLinha(linha);
  return g >= 0 ? FGrupos[g].fim - FGrupos[g].inicio : -1;
}

QString TModeloAgrupado::Valor(int linha) const {
  const int g = GrupoDaLinha(linha);
  return g >= 0 ? FGrupos[g].valor : QString();
}

QString TModeloAgrupado::Legenda(int linha) const {
  const int g = GrupoDaLinha(linha);
  if (g < 0) return {};
  const TGrupo& grupo = FGrupos[g];
  const QString titulo =
      sourceModel()->headerData(FColunas.at(grupo.nivel), Qt::Horizontal, Qt::DisplayRole).toString();
  // For example, "Marca: ACME (3)", with the title taken from the source's header for the group's
  // column.
  return QStringLiteral("%1: %2 (%3)").arg(titulo, grupo.valor).arg(grupo.fim - grupo.inicio);
}

bool TModeloAgrupado::Expandido(int linha) const {
  const int g = GrupoDaLinha(linha);
  return g >= 0 && !FRecolhidos.contains(FGrupos[g].caminho);
}

// Only the rows under the caption come and go, so the view keeps its place.
void TModeloAgrupado::Expande(int linha, bool expandido) {
  ConcluiAdiado();
  const int g = GrupoDaLinha(linha);
  // Non-captions and groups already in the asked state change nothing and emit nothing.
  if (g < 0 || Expandido(linha) == expandido) return;
  const int antes = rowCount();
  if (expandido) {
    FRecolhidos.remove(FGrupos[g].caminho);
    std::vector<int> anteriores = FVisiveis;
    MontaVisiveis();
    const int novas = rowCount() - antes;
    // Swapping restores the old rows while beginInsertRows runs, since views may still query the
    // old layout; the new rows come back before endInsertRows. The new rows always sit right after
    // the caption.
    std::swap(FVisiveis, anteriores);
    if (novas > 0) beginInsertRows({}, linha + 1, linha + novas);
    std::swap(FVisiveis, anteriores);
    if (novas > 0) endInsertRows();
  } else {
    FRecolhidos.insert(FGrupos[g].caminho);
    std::vector<int> anteriores = FVisiveis;
    std::vector<int> ordinais = FLinhaOrdinal;
    MontaVisiveis();
    const int removidas = antes - rowCount();
    std::swap(FVisiveis, anteriores);
    // FLinhaOrdinal is swapped as well, so mapFromSource also answers with the old layout during
    // beginRemoveRows.
    std::swap(FLinhaOrdinal, ordinais);
    if (removidas > 0) beginRemoveRows({}, linha + 1, linha + removidas);
    std::swap(FVisiveis, anteriores);
    std::swap(FLinhaOrdinal, ordinais);
    if (removidas > 0) endRemoveRows();
  }
  // The caption's arrow and text change, so its cell is refreshed.
  const QModelIndex legenda = index(linha, FColunaLegenda);
  emit dataChanged(legenda, legenda);
}

void TModeloAgrupado::ExpandeTodos(bool expandido) {
  ConcluiAdiado();
  beginResetModel();
  FRecolhidos.clear();
  if (!expandido)
    for (const TGrupo& g : FGrupos) FRecolhidos.insert(g.caminho);
  MontaVisiveis();
  endResetModel();
}

void TModeloAgrupado::Revela(int linhaFonte) {
  ConcluiAdiado();
  if (linhaFonte < 0 || linhaFonte >= static_cast<int>(FOrdinalFonte.size())) return;
  const int o = FOrdinalFonte[linhaFonte];
  // A row that is already visible needs no reset.
  if (FLinhaOrdinal[o] >= 0) return;
  beginResetModel();
  // Group ranges nest, so the groups covering the ordinal are exactly its ancestors; only those
  // are expanded.
  for (const TGrupo& g : FGrupos)
    if (o >= g.inicio && o < g.fim) FRecolhidos.remove(g.caminho);
  MontaVisiveis();
  endResetModel();
}

int TModeloAgrupado::Ordinal(int linha) const {
  if (linha < 0 || linha >= static_cast<int>(FVisiveis.size())) return -1;
  return FVisiveis[linha] >= 0 ? FVisiveis[linha] : -1;
}

int TModeloAgrupado::OrdinalDaFonte(int linhaFonte) const {
  return linhaFonte >= 0 && linhaFonte < static_cast<int>(FOrdinalFonte.size()) ? FOrdinalFonte[linhaFonte]
                                                                                : -1;
}

QModelIndex TModeloAgrupado::index(int linha, int coluna, const QModelIndex& pai) const {
  if (pai.isValid() || linha < 0 || coluna < 0 || linha >= rowCount() || coluna >= columnCount()) return {};
  return createIndex(linha, coluna);
}

QModelIndex TModeloAgrupado::parent(const QModelIndex&) const { return {}; }

int TModeloAgrupado::rowCount(const QModelIndex& pai) const {
  return pai.isValid() ? 0 : static_cast<int>(FVisiveis.size());
}

int TModeloAgrupado::columnCount(const QModelIndex& pai) const {
  return pai.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

QModelIndex TModeloAgrupado::mapToSource(const QModelIndex& indice) const {
  const int o = indice.isValid() ? Ordinal(indice.row()) : -1;
  if (o < 0) return {};
  // The visible row becomes an ordinal, and the ordinal becomes a source row through FOrdem.
  return sourceModel()->index(FOrdem[o], indice.column());
}

QModelIndex TModeloAgrupado::mapFromSource(const QModelIndex& indiceFonte) const {
  if (!indiceFonte.isValid() || indiceFonte.row() >= static_cast<int>(FOrdinalFonte.size())) return {};
  // A source row hidden under a collapsed group maps to an invalid index.
  const int linha = FLinhaOrdinal[FOrdinalFonte[indiceFonte.row()]];
  return linha < 0 ? QModelIndex() : index(linha, indiceFonte.column());
}

QVariant TModeloAgrupado::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid()) return {};
  const int g = GrupoDaLinha(indice.row());
  if (g < 0) {
    // Data rows answer PapelGrupo with false instead of passing the role on to the source.
    if (papel == PapelGrupo) return false;
    return sourceModel()->data(mapToSource(indice), papel);
  }
  switch (papel) {
    case PapelGrupo:
      return true;
    case PapelNivel:
      return FGrupos[g].nivel;
    case Qt::DisplayRole:
      if (indice.column() != FColunaLegenda) return {};
      // Indents 4 spaces per level and shows the state, e.g. level 1 expanded gives "    ▾ Cor:
      // azul (2)".
      return QString(FGrupos[g].nivel * 4, u' ') +
             (Expandido(indice.row()) ? QStringLiteral("▾ ") : QStringLiteral("▸ ")) + Legenda(indice.row());
    case Qt::FontRole: {
      QFont f;
      f.setBold(true);
      return f;
    }
    default:
      return {};
  }
}

bool TModeloAgrupado::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
  const QModelIndex fonte = mapToSource(indice);
  return fonte.isValid() && sourceModel()->setData(fonte, valor, papel);
}

Qt::ItemFlags TModeloAgrupado::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  // Captions can be selected but not edited, and setData on them fails because mapToSource returns
  // no source index.
  if (EhGrupo(indice.row())) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  return sourceModel()->flags(mapToSource(indice));
}

QVariant TModeloAgrupado::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (orientacao == Qt::Horizontal)
    return sourceModel() ? sourceModel()->headerData(secao, orientacao, papel) : QVariant();
  // Vertical headers number the visible rows from 1, captions included.
  return papel == Qt::DisplayRole ? QVariant(secao + 1) : QVariant();
}

// Ordering inside the groups is the source's; the groups keep their own.
void TModeloAgrupado::sort(int coluna, Qt::SortOrder ordem) {
  // If the source reports its new order through layoutChanged or rowsMoved, the groups are
  // rebuilt, and the stable sort keeps that order inside each group.
  if (sourceModel()) sourceModel()->sort(coluna, ordem);
}
