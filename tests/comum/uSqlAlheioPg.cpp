#include "uSqlAlheioPg.h"

#include <QRegularExpression>
#include <QSet>

#include "uEsquemaBase.h"

namespace {

// Column names that PostgreSQL would fold to lower case when written bare.
const QSet<QString>& ColunasComMaiusculas() {
  // Built on first use and kept. Names with a space are left out, since they can only appear
  // quoted. "Valor_Base" differs from its lower case and is kept; an all-lower-case name is not.
  static const QSet<QString> colunas = [] {
    QSet<QString> nomes;
    for (const TTabelaBase& tabela : TEsquemaBase::Tabelas())
      for (const TColunaBase& coluna : tabela.Colunas) {
        const QString nome = QString::fromUtf8(coluna.Nome);
        if (!nome.contains(u' ') && nome != nome.toLower()) nomes.insert(nome);
      }
    return nomes;
  }();
  return colunas;
}

// A reference to a NUMERIC column ("Preco Unitario", t."Valor_Base"), for the places where SQLite
// would show its number as text: the server's text keeps the scale's zeros ("2.7500"), SQLite's not.
const QString& ReferenciaNumerica() {
  // With Valor columns A and B, this gives (?:\b\w+\.)?"(?:A|B)", which matches "A" and t."B" but
  // never a bare A. That is why it must run after ::Converte has quoted the names.
  static const QString padrao = [] {
    QStringList nomes;
    for (const TTabelaBase& tabela : TEsquemaBase::Tabelas())
      for (const TColunaBase& coluna : tabela.Colunas)
        if (coluna.Tipo == TTipoColunaBase::Valor)
          nomes << QRegularExpression::escape(QString::fromUtf8(coluna.Nome));
    nomes.removeDuplicates();
    return QStringLiteral("(?:\\b\\w+\\.)?\"(?:%1)\"").arg(nomes.join(u'|'));
  }();
  return padrao;
}

// Numbers joined into a text (|| or coalesce with a text) as SQLite writes them.
QString NumerosComoTexto(const QString& s) {
  static const QRegularExpression referencia(ReferenciaNumerica());
  QString saida;
  qsizetype de = 0;
  // For each numeric reference, the trimmed text on either side decides whether to wrap it in
  // tp_s. It is wrapped when || stands right before or after it, when it is the first argument of
  // a coalesce that itself follows ||, or when it is coalesce's first argument and the second
  // starts with a quote. Example: 'R$ ' || "Valor_Base" becomes 'R$ ' || tp_s("Valor_Base").
  for (auto it = referencia.globalMatch(s); it.hasNext();) {
    const auto m = it.next();
    const QStringView antes = QStringView(s).left(m.capturedStart()).trimmed();
    const QStringView depois = QStringView(s).mid(m.capturedEnd()).trimmed();
    // chamada is the text before the '(' that opens the reference's call; chopped(8) drops
    // "coalesce" so the check can look for || before it.
    const QStringView chamada = antes.endsWith(u'(') ? antes.chopped(1).trimmed() : QStringView();
    const bool emCoalesceJuntado =
        chamada.endsWith(u"coalesce", Qt::CaseInsensitive) && chamada.chopped(8).trimmed().endsWith(u"||");
    const bool juntado = antes.endsWith(u"||") || depois.startsWith(u"||") || emCoalesceJuntado;
    const bool comTexto = antes.endsWith(u'(') &&
                          antes.chopped(1).trimmed().endsWith(u"coalesce", Qt::CaseInsensitive) &&
                          depois.startsWith(u',') && depois.mid(1).trimmed().startsWith(u'\'');
    // Text between matches is copied unchanged; de marks the end of the previous match.
    saida += s.mid(de, m.capturedStart() - de);
    saida += juntado || comTexto ? QStringLiteral("tp_s(%1)").arg(m.captured()) : m.captured();
    de = m.capturedEnd();
  }
  saida += s.mid(de);
  // the default of such a coalesce becomes a text as well: coalesce(tp_s(x), 0) -> coalesce(tp_s(x), '0')
  static const QRegularExpression padrao(
      QStringLiteral("(coalesce\\(\\s*tp_s\\([^()]*\\)\\s*,\\s*)(-?\\d+(?:\\.\\d+)?)(\\s*\\))"),
      QRegularExpression::CaseInsensitiveOption);
  // Only a plain number default is quoted, and only when tp_s's argument has no parentheses
  // inside, as [^()]* requires.
  saida.replace(padrao, QStringLiteral("\\1'\\2'\\3"));
  // WHERE 1 becomes WHERE true because PostgreSQL needs a boolean there; the lookahead leaves a
  // comparison such as where 1 = x alone.
  static const QRegularExpression ondeUm(QStringLiteral("\\bwhere\\s+1\\b(?!\\s*=)"),
                                         QRegularExpression::CaseInsensitiveOption);
  saida.replace(ondeUm, QStringLiteral("WHERE true"));
  return saida;
}

bool InicioNome(QChar c) { return c.isLetter() || c == u'_'; }
bool ParteNome(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// End of the quoted run starting at i ('...' or "..."), a doubled quote inside.
qsizetype FimAspas(const QString& s, qsizetype i) {
  // Returns the index just past the closing quote. A doubled quote, as in 'it''s', stays inside
  // the run, and an unclosed run ends at the string's end.
  const QChar aspa = s[i];
  for (++i; i < s.size(); ++i) {
    if (s[i] != aspa) continue;
    if (i + 1 < s.size() && s[i + 1] == aspa) {
      ++i;
      continue;
    }
    return i + 1;
  }
  return s.size();
}

// The matching ')' of the '(' at i, or -1.
qsizetype Fecha(const QString& s, qsizetype i) {
  // Quoted runs are jumped over, so parentheses inside literals do not count. Depth starts at 0,
  // so i must point at the '(' whose partner is wanted. At index 0 of "(a, f(b))" it returns 8.
  int profundidade = 0;
  for (; i < s.size(); ++i) {
    if (s[i] == u'\'' || s[i] == u'"') {
      i = FimAspas(s, i) - 1;
    } else if (s[i] == u'(') {
      ++profundidade;
    } else if (s[i] == u')' && --profundidade == 0) {
      return i;
    }
  }
  return -1;
}

QStringList Argumentos(const QString& dentro) {
  QStringList argumentos;
  // Splits at commas outside nested parentheses and quotes, trimming each piece; empty input still
  // yields one empty string. Example: x, f(a, b), ',' gives x, f(a, b) and ','.
  int profundidade = 0;
  qsizetype de = 0;
  for (qsizetype i = 0; i < dentro.size(); ++i) {
    if (dentro[i] == u'\'' || dentro[i] == u'"') {
      i = FimAspas(dentro, i) - 1;
    } else if (dentro[i] == u'(') {
      ++profundidade;
    } else if (dentro[i] == u')') {
      --profundidade;
    } else if (dentro[i] == u',' && profundidade == 0) {
      argumentos << dentro.mid(de, i - de).trimmed();
      de = i + 1;
    }
  }
  argumentos << dentro.mid(de).trimmed();
  return argumentos;
}

// printf('%s|%.4f', a, b) as a concatenation of the same pieces.
QString Printf(const QStringList& a) {
  QString formato = a.value(0);
  // The format arrives as an SQL literal: its outer quotes are dropped and doubled quotes undone
  // here, and literal() escapes each text piece again when writing it back.
  formato = formato.mid(1, formato.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
  // Only %%, %s, %d and %.Nf are recognised; anything else stays in the literal text.
  static const QRegularExpression especificador(QStringLiteral("%(%|s|d|\\.(\\d+)f)"));
  QStringList partes;
  int argumento = 1;
  qsizetype de = 0;
  auto literal = [&](const QString& texto) {
    if (!texto.isEmpty()) partes << u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\'';
  };
  for (auto m = especificador.globalMatch(formato); m.hasNext();) {
    const auto achado = m.next();
    literal(formato.mid(de, achado.capturedStart() - de));
    de = achado.capturedEnd();
    const QString tipo = achado.captured(1);
    if (tipo == u"%") {
      literal(QStringLiteral("%"));
      continue;
    }
    // A missing argument comes back from value() as an empty string.
    const QString valor = a.value(argumento++);
    // The coalesce calls keep %s and %d from yielding NULL, and %.Nf formats with N digits after
    // the point. Example: printf('%s|%.4f', a, b) becomes (coalesce(tp_s(a), '') || '|' ||
    // to_char(coalesce(b, 0), 'FM999999999999990.0000')).
    if (tipo == u"s")
      partes << QStringLiteral("coalesce(tp_s(%1), '')").arg(valor);
    else if (tipo == u"d")
      partes << QStringLiteral("coalesce(trunc(%1)::bigint::text, '0')").arg(valor);
    else
      partes << QStringLiteral("to_char(coalesce(%1, 0), 'FM999999999999990.%2')")
                    .arg(valor, QString(achado.captured(2).toInt(), u'0'));
  }
  literal(formato.mid(de));
  // An empty format gives the empty literal ''.
  return partes.isEmpty() ? QStringLiteral("''") : u'(' + partes.join(QStringLiteral(" || ")) + u')';
}

QString Converte(const QString& s);

QString Funcao(const QString& nome, const QStringList& a) {
  // Arguments arrive already converted. group_concat's default separator is ','. total maps to
  // coalesce(sum(x), 0) because SQLite's total gives 0 where sum gives NULL. Any other name yields
  // an empty string, so callers pass only these four.
  if (nome == u"group_concat")
    return QStringLiteral("string_agg(tp_s(%1), %2)")
        .arg(a.value(0), a.size() > 1 ? a[1] : QStringLiteral("','"));
  if (nome == u"total") return QStringLiteral("coalesce(sum(%1), 0)").arg(a.value(0));
  if (nome == u"quote") return QStringLiteral("quote_nullable(tp_s(%1))").arg(a.value(0));
  if (nome == u"printf") return Printf(a);
  return {};
}

// Bare mixed-case columns quoted, ifnull as coalesce, and SQLite's functions rewritten.
QString Converte(const QString& s) {
  QString saida;
  for (qsizetype i = 0; i < s.size();) {
    // Quoted runs, both literals and already-quoted names, are copied untouched.
    if (s[i] == u'\'' || s[i] == u'"') {
      const qsizetype fim = FimAspas(s, i);
      saida += s.mid(i, fim - i);
      i = fim;
      continue;
    }
    // A character that cannot start a name, that continues a word, or that follows $ (as in $1 or
    // $f$) is copied alone, so a word is read only from its first character.
    if (!InicioNome(s[i]) || (i > 0 && (ParteNome(s[i - 1]) || s[i - 1] == u'$'))) {
      saida += s[i++];
      continue;
    }
    qsizetype fim = i;
    while (fim < s.size() && ParteNome(s[fim])) ++fim;
    const QString palavra = s.mid(i, fim - i);
    const QString minuscula = palavra.toLower();
    qsizetype depois = fim;
    while (depois < s.size() && s[depois].isSpace()) ++depois;
    // A word counts as a call when, after any spaces, the next character is '('.
    const bool chamada = depois < s.size() && s[depois] == u'(';
    if (chamada && (minuscula == u"group_concat" || minuscula == u"total" || minuscula == u"quote" ||
                    minuscula == u"printf")) {
      const qsizetype fecha = Fecha(s, depois);
      // If no closing ')' is found, the word falls through and is copied as it stands.
      if (fecha > 0) {
        QStringList argumentos = Argumentos(s.mid(depois + 1, fecha - depois - 1));
        // Each argument is converted on its own, so nested calls and columns inside them are
        // rewritten too.
        for (QString& a : argumentos) a = Converte(a);
        saida += Funcao(minuscula, argumentos);
        i = fecha + 1;
        continue;
      }
    }
    // Column matching is exact in case: t.Valor_Base becomes t."Valor_Base", while a word right
    // after a '"' is not quoted again.
    if (chamada && minuscula == u"ifnull")
      saida += QStringLiteral("coalesce");
    else if (ColunasComMaiusculas().contains(palavra) && !(i > 0 && s[i - 1] == u'"'))
      saida += u'"' + palavra + u'"';
    else
      saida += palavra;
    i = fim;
  }
  return saida;
}

// FROM (SELECT ...) without a name gets one: the server requires it.
QString NomeiaSubconsultas(QString s) {
  static const QRegularExpression de(QStringLiteral("\\bfrom\\s*\\("),
                                     QRegularExpression::CaseInsensitiveOption);
  // An alias is AS, or a name that is none of these keywords; a ')' or the end of the text counts
  // as no alias.
  static const QRegularExpression nome(
      QStringLiteral("^\\s*(as\\b|(?!where\\b|order\\b|group\\b|limit\\b|join\\b|"
                     "left\\b|inner\\b|union\\b|on\\b)[A-Za-z_])"),
      QRegularExpression::CaseInsensitiveOption);
  int n = 0;
  for (qsizetype i = 0;;) {
    const auto m = de.match(s, i);
    if (!m.hasMatch()) break;
    // Search resumes just inside the '(', so nested subqueries get names too, each with a new
    // number. Example: FROM (SELECT 1) WHERE x becomes FROM (SELECT 1) AS sub1 WHERE x.
    const qsizetype abre = m.capturedEnd() - 1;
    const qsizetype fecha = Fecha(s, abre);
    if (fecha < 0) break;
    if (!nome.match(s.mid(fecha + 1)).hasMatch()) s.insert(fecha + 1, QStringLiteral(" AS sub%1").arg(++n));
    i = abre + 1;
  }
  return s;
}

QString Gatilho(const QRegularExpressionMatch& m) {
  // The captures are 1 the trigger name, 2 the event, 3 the table, 4 the optional WHEN condition
  // and 5 the message. A PostgreSQL trigger runs a function, so one named after the trigger plus
  // _f is made to raise the message; the message's doubled quotes remain valid in the new literal.
  const QString nome = m.captured(1);
  const QString funcao = QString(nome).remove(u'"') + QStringLiteral("_f");
  const QString quando = m.captured(4).trimmed();
  const QString mensagem = m.captured(5);
  return QStringLiteral(
             "CREATE OR REPLACE FUNCTION \"%1\"() RETURNS trigger LANGUAGE plpgsql AS $f$ BEGIN "
             "RAISE EXCEPTION '%2'; END $f$; "
             "CREATE TRIGGER %3 BEFORE %4 ON %5 FOR EACH ROW %6 EXECUTE FUNCTION \"%1\"()")
      .arg(funcao, mensagem, nome, m.captured(2), m.captured(3),
           quando.isEmpty() ? QString() : QStringLiteral("WHEN (%1)").arg(quando));
}

const TTabelaBase* TabelaDeBase(const QString& base) {
  // Table names are compared without regard to case; returns nullptr when none matches.
  for (const TTabelaBase& t : TEsquemaBase::Tabelas())
    if (base.compare(QLatin1String(t.NomeBase), Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

// INSERT OR REPLACE INTO T (cols) ...: on the key of T the other columns are written over.
QString Substitui(const QString& tabela, const QString& colunas, const QString& resto) {
  // Key columns are quoted for ON CONFLICT. Every listed column whose text differs from them is
  // set from EXCLUDED, the row that failed to insert. Example: keyed on "Id", columns "Id","Nome"
  // give ON CONFLICT ("Id") DO UPDATE SET "Nome" = EXCLUDED."Nome".
  const TTabelaBase* t = TabelaDeBase(tabela);
  QStringList chave, sets;
  if (t)
    for (const char* c : t->Chave) chave << u'"' + QString::fromUtf8(c) + u'"';
  for (const QString& c : Argumentos(colunas))
    if (!chave.contains(c)) sets << QStringLiteral("%1 = EXCLUDED.%1").arg(c);
  return QStringLiteral("INSERT INTO %1 (%2) %3 ON CONFLICT (%4) DO UPDATE SET %5")
      .arg(tabela, colunas, resto, chave.join(u','), sets.join(u','));
}

}  // namespace

QString TSqlAlheioPg::Converte(const QString& sqlOriginal, const QStringList& tabelas) {
  static const QRegularExpression imediato(QStringLiteral("^\\s*BEGIN\\s+(IMMEDIATE|EXCLUSIVE)\\s*;?\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
  // Whole-statement forms are matched on the original text, before any rewriting. BEGIN IMMEDIATE
  // or EXCLUSIVE becomes a transaction that locks the caller's tables at once.
  if (imediato.match(sqlOriginal).hasMatch())
    return QStringLiteral("BEGIN; LOCK TABLE %1 IN EXCLUSIVE MODE").arg(tabelas.join(u','));
  static const QRegularExpression apagaGatilho(
      QStringLiteral("^\\s*DROP\\s+TRIGGER\\s+(?:IF\\s+EXISTS\\s+)?\"?(\\w+)\"?\\s*;?\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  // A PostgreSQL trigger belongs to a table, so the DO block finds every table with a trigger of
  // that name in pg_trigger and drops it there.
  if (const auto m = apagaGatilho.match(sqlOriginal); m.hasMatch())
    return QStringLiteral(
               "DO $d$DECLARE r record; BEGIN FOR r IN SELECT tgrelid::regclass AS t FROM pg_trigger WHERE "
               "tgname = '%1' LOOP EXECUTE format('DROP TRIGGER %I ON %s', '%1', r.t); END LOOP; END$d$")
        .arg(m.captured(1));
  // a server's tables have no CHECK of length to switch off
  static const QRegularExpression pragma(QStringLiteral("^\\s*PRAGMA\\s+[^;]*;?\\s*"),
                                         QRegularExpression::CaseInsensitiveOption);
  QString sql = NumerosComoTexto(::Converte(QString(sqlOriginal).remove(pragma)));
  // a date matched as SQLite keeps it, by its text
  static const QRegularExpression comoTexto(QStringLiteral("(\"[^\"]+\")\\s+(NOT\\s+)?LIKE\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
  // For example, "Data" NOT LIKE x becomes "Data"::text NOT LIKE x.
  sql.replace(comoTexto, QStringLiteral("\\1::text \\2LIKE"));
  static const QRegularExpression gatilho(
      QStringLiteral(
          "CREATE\\s+TRIGGER\\s+(\"?\\w+\"?)\\s+BEFORE\\s+(INSERT|UPDATE|DELETE)\\s+ON\\s+(\\w+)\\s*"
          "(?:WHEN\\s+(.*?))?\\s*BEGIN\\s+SELECT\\s+RAISE\\s*\\(\\s*(?:ABORT|FAIL|ROLLBACK)\\s*,\\s*'((?:[^']"
          "|'')*)'"
          "\\s*\\)\\s*;\\s*END"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  // Triggers are matched after conversion, so names in their WHEN condition are already quoted.
  if (const auto m = gatilho.match(sql); m.hasMatch()) return Gatilho(m);
  static const QRegularExpression ignora(QStringLiteral("^\\s*INSERT\\s+OR\\s+IGNORE\\s+INTO"),
                                         QRegularExpression::CaseInsensitiveOption);
  // The ON CONFLICT clause is appended at the very end of the text.
  if (ignora.match(sql).hasMatch())
    return NomeiaSubconsultas(QString(sql).replace(ignora, QStringLiteral("INSERT INTO")) +
                              QStringLiteral(" ON CONFLICT DO NOTHING"));
  static const QRegularExpression troca(
      QStringLiteral("^\\s*INSERT\\s+OR\\s+REPLACE\\s+INTO\\s+(\\w+)\\s*\\((.*?)\\)\\s*(VALUES.*|SELECT.*)$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  // The column list is taken up to its first ')'.
  if (const auto m = troca.match(sql); m.hasMatch())
    return Substitui(m.captured(1), m.captured(2), m.captured(3));
  return NomeiaSubconsultas(sql);
}

QString TSqlAlheioPg::FuncoesAuxiliares() {
  // a value as SQLite shows it: a NUMERIC without its trailing zeros
  return QStringLiteral(
      "CREATE FUNCTION public.tp_s(numeric) RETURNS text LANGUAGE sql IMMUTABLE AS 'select "
      "trim_scale($1)::text';"
      "CREATE FUNCTION public.tp_s(anynonarray) RETURNS text LANGUAGE sql IMMUTABLE AS 'select $1::text';"
      "CREATE FUNCTION public.tp_s(text) RETURNS text LANGUAGE sql IMMUTABLE AS 'select $1';");
}
