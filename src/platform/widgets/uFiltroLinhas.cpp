/*
 * Filters and sorts a source model's rows with one condition per column. DefineFiltro prepares
 * each condition once, with its text, the text read as a number and a LIKE expression when needed,
 * and keeps it in FCondicoes. Reaplica then re-runs the filter in one step. filterAcceptsRow
 * checks every source row against each condition through Testa, reading the display role as the
 * text and the edit role as the raw value for ordering. The same proxy also removes the editable
 * flag from columns made read-only, one at a time or all together.
 */
#include "uFiltroLinhas.h"

#include "uTextosComponentes.h"

namespace {

// Trims the text first; empty text gives no number. A comma becomes a dot, so "1,5" reads as 1.5.
// Any text that still fails to parse gives no number, and ordering then falls back to comparing
// text.
std::optional<double> ComoNumero(const QString& texto) {
  QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  t.replace(u',', u'.');
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok ? std::optional<double>(v) : std::nullopt;
}

// Only integer and floating-point types count as numbers. Strings holding digits, dates and
// booleans do not, so compara parses their text instead.
bool EhNumerico(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
      return true;
    default:
      return false;
  }
}

// LIKE pattern as an anchored, case-insensitive expression.
QRegularExpression PadraoParece(const QString& texto) {
  // '%' becomes ".*", '_' becomes '.', and every other character is escaped so that regex specials
  // match literally. For example "ab%_" gives "ab.*.", anchored, which matches "abXY1" but not
  // "ab". DotMatchesEverything lets both wildcards also cover line breaks.
  QString re;
  for (const QChar c : texto) {
    if (c == u'%')
      re += QStringLiteral(".*");
    else if (c == u'_')
      re += u'.';
    else
      re += QRegularExpression::escape(QString(c));
  }
  return QRegularExpression(
      QRegularExpression::anchoredPattern(re),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

}  // namespace

const QList<TDescricaoOperador>& OperadoresFiltro() {
  using namespace TextoComponente;
  // Built once, on the first call. The order of this list is the order in which the operators are
  // offered.
  static const QList<TDescricaoOperador> lista = {
      {TOperadorFiltro::Contem, OperadorContem, "≈"},
      {TOperadorFiltro::NaoContem, OperadorNaoContem, "≉"},
      {TOperadorFiltro::Igual, OperadorIgual, "="},
      {TOperadorFiltro::Diferente, OperadorDiferente, "≠"},
      {TOperadorFiltro::Menor, OperadorMenor, "<"},
      {TOperadorFiltro::MenorIgual, OperadorMenorIgual, "≤"},
      {TOperadorFiltro::Maior, OperadorMaior, ">"},
      {TOperadorFiltro::MaiorIgual, OperadorMaiorIgual, "≥"},
      {TOperadorFiltro::Parece, OperadorParece, "%"},
      {TOperadorFiltro::NaoParece, OperadorNaoParece, "!%"},
      {TOperadorFiltro::ComecaCom, OperadorComecaCom, "a…"},
      {TOperadorFiltro::NaoComecaCom, OperadorNaoComecaCom, "!a…"},
      {TOperadorFiltro::TerminaCom, OperadorTerminaCom, "…a"},
      {TOperadorFiltro::NaoTerminaCom, OperadorNaoTerminaCom, "!…a"},
      {TOperadorFiltro::EhBranco, OperadorEhBranco, "∅"},
      {TOperadorFiltro::NaoEhBranco, OperadorNaoEhBranco, "!∅"},
  };
  return lista;
}

const TDescricaoOperador& DescricaoOperador(TOperadorFiltro op) {
  for (const auto& d : OperadoresFiltro())
    if (d.operador == op) return d;
  // An operator missing from the list falls back to the first entry, so callers always get a valid
  // reference.
  return OperadoresFiltro().front();
}

TFiltroLinhas::TFiltroLinhas(QObject* pai) : QSortFilterProxyModel(pai) {
  setFilterCaseSensitivity(Qt::CaseInsensitive);
  setSortCaseSensitivity(Qt::CaseInsensitive);
  // Amounts and dates are shown as formatted text; they sort by what they hold.
  setSortRole(Qt::EditRole);
}

TFiltroLinhas::TCondicao TFiltroLinhas::Prepara(int coluna, TOperadorFiltro operador, const QString& texto) {
  TCondicao c;
  c.coluna = coluna;
  c.operador = operador;
  c.texto = texto;
  // The number is parsed once per condition, not once per row.
  c.numero = ComoNumero(texto);
  // Only the two LIKE operators build an expression; every other condition keeps an empty default
  // one that Testa never uses.
  if (operador == TOperadorFiltro::Parece || operador == TOperadorFiltro::NaoParece)
    c.padrao = PadraoParece(texto);
  return c;
}

void TFiltroLinhas::DefineFiltro(int coluna, TOperadorFiltro operador, const QString& texto) {
  // semTexto is true for every operator except the two blank tests, because only those two make
  // sense with empty text.
  const bool semTexto = operador != TOperadorFiltro::EhBranco && operador != TOperadorFiltro::NaoEhBranco;
  // Empty text switches off a text-based operator, while EhBranco with empty text stays active.
  const bool ativa = !(semTexto && texto.isEmpty());
  const TCondicao* atual = Condicao(coluna);
  // Returns early when nothing would change: no active condition is being set and none exists, or
  // the same operator and text are already set. Either way the invalidate is skipped.
  if (!ativa && !atual) return;
  if (ativa && atual && atual->operador == operador && atual->texto == texto) return;
  // Keeps at most one condition per column. A new condition goes to the end, so the conditions are
  // tested in the order they were set.
  FCondicoes.removeIf([coluna](const TCondicao& c) { return c.coluna == coluna; });
  if (ativa) FCondicoes.append(Prepara(coluna, operador, texto));
  Reaplica();
}

// Contem with empty text is inactive, so this only removes the column's condition.
void TFiltroLinhas::LimpaFiltro(int coluna) { DefineFiltro(coluna, TOperadorFiltro::Contem, QString()); }

void TFiltroLinhas::LimpaFiltros() {
  // Skips the invalidate when there is nothing to clear.
  if (FCondicoes.isEmpty()) return;
  FCondicoes.clear();
  Reaplica();
}

// One layout change instead of one signal per range of hidden rows: at 100,000
// rows the views and the grouping then follow a new filter in one step.
void TFiltroLinhas::Reaplica() { invalidate(); }

// The pointer points into FCondicoes and is valid only until the list next changes. DefineFiltro
// finishes reading it before removeIf runs.
const TFiltroLinhas::TCondicao* TFiltroLinhas::Condicao(int coluna) const {
  for (const auto& c : FCondicoes)
    if (c.coluna == coluna) return &c;
  return nullptr;
}

TOperadorFiltro TFiltroLinhas::Operador(int coluna) const {
  const TCondicao* c = Condicao(coluna);
  // With no condition, this reports the same state that LimpaFiltro leaves: Contem with empty
  // text.
  return c ? c->operador : TOperadorFiltro::Contem;
}

QString TFiltroLinhas::TextoFiltro(int coluna) const {
  const TCondicao* c = Condicao(coluna);
  return c ? c->texto : QString();
}

bool TFiltroLinhas::Aceita(TOperadorFiltro operador, const QString& filtro, const QVariant& valor) {
  // Builds a new condition on each call, with no raw value. Ordering then uses the value's own
  // type, or else its text parsed as a number.
  return Testa(Prepara(0, operador, filtro), valor);
}

bool TFiltroLinhas::Testa(const TCondicao& c, const QVariant& valor, const QVariant& bruto) {
  // A null value counts as empty text: the blank tests accept it, and Contem with any non-empty
  // text rejects it.
  const QString texto = valor.isNull() ? QString() : valor.toString();
  const auto cs = Qt::CaseInsensitive;
  // Ordering compares numbers as numbers when both sides are numbers.
  auto compara = [&]() -> int {
    // Order of preference: the raw edit-role value if it is numeric, then the displayed value if
    // it is numeric, then the displayed text parsed. For example, shown "1.234,50" with a raw
    // 1234.5 against the filter "1000" compares 1234.5 > 1000. The comparison is numeric only when
    // both sides are numbers; otherwise it is a case-insensitive text comparison.
    const std::optional<double> n = EhNumerico(bruto)   ? std::optional<double>(bruto.toDouble())
                                    : EhNumerico(valor) ? std::optional<double>(valor.toDouble())
                                                        : ComoNumero(texto);
    if (c.numero && n) return *n < *c.numero ? -1 : (*n > *c.numero ? 1 : 0);
    return QString::compare(texto, c.texto, cs);
  };
  switch (c.operador) {
    case TOperadorFiltro::Contem:
      return texto.contains(c.texto, cs);
    case TOperadorFiltro::NaoContem:
      return !texto.contains(c.texto, cs);
    case TOperadorFiltro::Igual:
      return compara() == 0;
    case TOperadorFiltro::Diferente:
      return compara() != 0;
    case TOperadorFiltro::Menor:
      // Empty cells never pass an ordering test, even though empty text sorts before any filter
      // text.
      return !texto.isEmpty() && compara() < 0;
    case TOperadorFiltro::MenorIgual:
      return !texto.isEmpty() && compara() <= 0;
    case TOperadorFiltro::Maior:
      return !texto.isEmpty() && compara() > 0;
    case TOperadorFiltro::MaiorIgual:
      return !texto.isEmpty() && compara() >= 0;
    case TOperadorFiltro::Parece:
      return c.padrao.match(texto).hasMatch();
    case TOperadorFiltro::NaoParece:
      return !c.padrao.match(texto).hasMatch();
    case TOperadorFiltro::ComecaCom:
      return texto.startsWith(c.texto, cs);
    case TOperadorFiltro::NaoComecaCom:
      return !texto.startsWith(c.texto, cs);
    case TOperadorFiltro::TerminaCom:
      return texto.endsWith(c.texto, cs);
    case TOperadorFiltro::NaoTerminaCom:
      return !texto.endsWith(c.texto, cs);
    case TOperadorFiltro::EhBranco:
      return texto.trimmed().isEmpty();
    case TOperadorFiltro::NaoEhBranco:
      return !texto.trimmed().isEmpty();
  }
  // Reached only for a value outside the enum; such a condition lets the row through.
  return true;
}

bool TFiltroLinhas::filterAcceptsRow(int linhaFonte, const QModelIndex& paiFonte) const {
  const QAbstractItemModel* fonte = sourceModel();
  for (const auto& c : FCondicoes) {
    // Conditions hold source column numbers and read the source model directly, so sorting the
    // proxy does not affect them.
    const QModelIndex indice = fonte->index(linhaFonte, c.coluna, paiFonte);
    if (!Testa(c, indice.data(Qt::DisplayRole), indice.data(Qt::EditRole))) return false;
  }
  return true;
}

void TFiltroLinhas::DefineSomenteLeitura(int coluna, bool somenteLeitura) {
  if (somenteLeitura)
    FSomenteLeitura.insert(coluna);
  else
    FSomenteLeitura.remove(coluna);
}

void TFiltroLinhas::DefineTudoSomenteLeitura(bool somenteLeitura) { FTudoSomenteLeitura = somenteLeitura; }

bool TFiltroLinhas::SomenteLeitura(int coluna) const {
  // The grid-wide flag wins over the per-column set, so clearing one column has no effect while it
  // is on.
  return FTudoSomenteLeitura || FSomenteLeitura.contains(coluna);
}

Qt::ItemFlags TFiltroLinhas::flags(const QModelIndex& indice) const {
  Qt::ItemFlags f = QSortFilterProxyModel::flags(indice);
  // Removes only the editable flag; every other flag from the base model is kept.
  if (indice.isValid() && SomenteLeitura(indice.column())) f &= ~Qt::ItemIsEditable;
  return f;
}
