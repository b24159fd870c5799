/*
 * Helpers shared by the table reader's tests. Pasta locates the sample folder fixed at build time,
 * and Texto, Linha and TodasAsLinhas turn decoded values and rows into plain text, so tests can
 * compare whole rows as strings.
 */
#include "uAmostrasParadox.h"

#include <QFileInfo>

namespace AmostrasParadox {

QString Pasta() {
  const QString pasta = QStringLiteral(TABPRECOS_AMOSTRAS_PARADOX);
  // Returns an empty string, which the tests take as the signal to skip, when the path is not an
  // existing folder; otherwise it returns the folder's absolute path.
  return QFileInfo(pasta).isDir() ? QDir(pasta).absolutePath() : QString();
}

QString Texto(const TValorParadox& valor) {
  struct TVisitante {
    QString operator()(std::monostate) const { return QStringLiteral("NULL"); }
    // Inner quotes are not escaped, so a value with an apostrophe prints as 'Neptune's Trident
    // Supply'.
    QString operator()(const QString& s) const { return u'\'' + s + u'\''; }
    QString operator()(std::int64_t i) const { return QString::number(i); }
    // Fifteen significant digits with 'g', which drops trailing zeros: 1356.75 stays "1356.75" and
    // 2295.0 prints "2295".
    QString operator()(double d) const { return QString::number(d, 'g', 15); }
    // Sign, then the digit string, then the decimal count: a negative value with digits "40000000"
    // and 6 decimals gives "bcd(-40000000/6)".
    QString operator()(const TDecimalParadox& d) const {
      return QStringLiteral("bcd(%1%2/%3)")
          .arg(d.Negativo ? QStringLiteral("-") : QString(), d.Digitos)
          .arg(d.Decimais);
    }
    QString operator()(const QDate& d) const { return d.toString(QStringLiteral("yyyy-MM-dd")); }
    QString operator()(const QTime& t) const { return t.toString(QStringLiteral("HH:mm:ss.zzz")); }
    QString operator()(const QDateTime& d) const {
      return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    }
    QString operator()(bool b) const { return b ? QStringLiteral("true") : QStringLiteral("false"); }
    // Only the length of binary values is printed, so byte contents never enter a compared line.
    QString operator()(const QByteArray& b) const { return QStringLiteral("bytes(%1)").arg(b.size()); }
  };
  return std::visit(TVisitante{}, valor);
}

QString Linha(const std::vector<TValorParadox>& linha) {
  QStringList valores;
  for (const auto& valor : linha) valores << Texto(valor);
  return valores.join(QStringLiteral(" | "));
}

// Reads from the table's current position to the end, so rows already consumed by Proximo are not
// included and the table ends exhausted.
QStringList TodasAsLinhas(TTabelaParadox& tabela) {
  QStringList linhas;
  std::vector<TValorParadox> linha;
  while (tabela.Proximo(linha)) linhas << Linha(linha);
  return linhas;
}

}  // namespace AmostrasParadox
