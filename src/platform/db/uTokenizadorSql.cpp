/*
 * Splits one SQL statement into tokens that cover every character, so joining their texts gives
 * the statement back unchanged. Divide walks left to right, picks a token kind from the current
 * and next character, and asks one of the Fim* helpers for the offset just past the token. Each
 * token keeps its start offset for messages. Any input no branch accepts, such as an unclosed
 * quote or comment, a bare ':' or a stray character, stops the walk through Recusa, which throws
 * EBancoDados.
 */
#include "uTokenizadorSql.h"

#include "uEBancoDados.h"

namespace {

bool InicioIdentificador(QChar c) { return c.isLetter() || c == u'_'; }
bool ParteIdentificador(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Positions are reported from 1 (offset 0 shows as 1), and the statement is shown with its
// whitespace collapsed.
[[noreturn]] void Recusa(const QString& sql, int posicao, const QString& motivo) {
  throw EBancoDados(QStringLiteral("Falha interna: um comando do banco de dados não foi reconhecido."),
                    QStringLiteral("SQL local não reconhecido na posição %1 (%2): %3")
                        .arg(posicao + 1)
                        .arg(motivo, sql.simplified()));
}

// End of a quoted run that starts at `inicio`; a doubled quote is part of the content.
int FimAspas(const QString& sql, int inicio, QChar aspa, const char* nome) {
  // Returns the offset just past the closing quote. For 'a''b' from 0: i=2 sees a doubled quote
  // and jumps to 4, i=5 closes, and the result is 6.
  int i = inicio + 1;
  while (i < sql.size()) {
    if (sql[i] == aspa) {
      if (i + 1 < sql.size() && sql[i + 1] == aspa) {
        i += 2;
        continue;
      }
      return i + 1;
    }
    ++i;
  }
  // An unclosed run is reported at its opening quote.
  Recusa(sql, inicio, QString::fromLatin1(nome) + QStringLiteral(" sem fim"));
}

// Returns the first offset at or after i whose character fails the test, or the string's size.
int FimEnquanto(const QString& sql, int i, bool (*pertence)(QChar)) {
  while (i < sql.size() && pertence(sql[i])) ++i;
  return i;
}

bool Digito(QChar c) { return c.isDigit(); }
bool Branco(QChar c) { return c.isSpace(); }

// Takes digits, at most one '.', then digits. "1.2.3" stops at "1.2" and ".3" becomes a second
// number; "12." keeps the trailing dot.
int FimNumero(const QString& sql, int i) {
  i = FimEnquanto(sql, i, Digito);
  if (i < sql.size() && sql[i] == u'.') i = FimEnquanto(sql, i + 1, Digito);
  return i;
}

int FimComentario(const QString& sql, int i) {
  if (sql[i] == u'-') {
    const int fim = sql.indexOf(u'\n', i);
    return fim < 0 ? sql.size() : fim + 1;
  }
  const int fim = sql.indexOf(QStringLiteral("*/"), i + 2);
  if (fim < 0) Recusa(sql, i, QStringLiteral("comentário sem fim"));
  return fim + 2;
}

int FimSimbolo(const QString& sql, int i) {
  static const QString duplos[] = {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                   QStringLiteral("!="), QStringLiteral("||")};
  const QStringView resto = QStringView(sql).mid(i);
  // Two-character operators are tried first so that "<=" is not split into '<' and '='.
  for (const QString& d : duplos)
    if (resto.startsWith(d)) return i + 2;
  if (QStringLiteral("(),.*=<>+-/%").contains(sql[i])) return i + 1;
  // Everything else is refused, including ';' and a lone '!'.
  Recusa(sql, i, QStringLiteral("caractere '%1' inesperado").arg(sql[i]));
}

}  // namespace

std::vector<TToken> TTokenizadorSql::Divide(const QString& sql) {
  std::vector<TToken> tokens;
  int i = 0;
  while (i < sql.size()) {
    const QChar c = sql[i];
    // A null QChar at the end fails every test below, so a last '-', '/', ':' or '.' is handled as
    // a single character.
    const QChar proximo = i + 1 < sql.size() ? sql[i + 1] : QChar();
    TTipoToken tipo;
    int fim;
    if (c.isSpace()) {
      tipo = TTipoToken::Espaco, fim = FimEnquanto(sql, i, Branco);
    } else if ((c == u'-' && proximo == u'-') || (c == u'/' && proximo == u'*')) {
      tipo = TTipoToken::Comentario, fim = FimComentario(sql, i);
    } else if (InicioIdentificador(c)) {
      tipo = TTipoToken::Palavra, fim = FimEnquanto(sql, i, ParteIdentificador);
    } else if (c == u'"') {
      tipo = TTipoToken::IdentificadorAspas, fim = FimAspas(sql, i, c, "identificador entre aspas");
    } else if (c == u'\'') {
      tipo = TTipoToken::Texto, fim = FimAspas(sql, i, c, "texto entre apóstrofos");
    } else if (c == u':') {
      // The token keeps its colon, for example ":pCodigo".
      if (!InicioIdentificador(proximo)) Recusa(sql, i, QStringLiteral("':' sem nome de parâmetro"));
      tipo = TTipoToken::Parametro, fim = FimEnquanto(sql, i + 1, ParteIdentificador);
    } else if (c.isDigit() || (c == u'.' && proximo.isDigit())) {
      tipo = TTipoToken::Numero, fim = FimNumero(sql, i);
    } else {
      tipo = TTipoToken::Simbolo, fim = FimSimbolo(sql, i);
    }
    tokens.push_back(TToken{tipo, sql.mid(i, fim - i), i});
    i = fim;
  }
  return tokens;
}
