#pragma once
#include <QString>
#include <vector>

enum class TTipoToken {
  Espaco,              // blanks and line breaks
  Comentario,          // -- to the end of the line, or /* ... */
  Palavra,             // keyword or plain identifier
  IdentificadorAspas,  // "Codigo da Tabela", ":N_VENDAS:TBPRCAB"
  Texto,               // 'literal', '' inside doubles a quote
  Parametro,           // :pCodigo_da_Tabela
  Numero,              // 12, 1.5, .25
  Simbolo              // ( ) , . * = <> <= >= + - / % ||
};

struct TToken {
  TTipoToken Tipo;
  QString Texto;  // exactly as written, quotes and colon included
  int Posicao;    // offset in the statement, for error messages

  bool Significativo() const { return Tipo != TTipoToken::Espaco && Tipo != TTipoToken::Comentario; }
  bool EhSimbolo(QStringView s) const { return Tipo == TTipoToken::Simbolo && Texto == s; }
  bool EhPalavra(QStringView palavra) const {
    return Tipo == TTipoToken::Palavra && Texto.compare(palavra, Qt::CaseInsensitive) == 0;
  }
  // Content of a quoted identifier, without the quotes.
  QString SemAspas() const {
    return Texto.mid(1, Texto.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
  }
};

// Splits local SQL into tokens whose texts, joined, give back the statement unchanged.
// Anything outside the local SQL that the suite writes (unterminated quotes, stray
// characters, ';') raises EBancoDados naming the position.
class TTokenizadorSql {
 public:
  static std::vector<TToken> Divide(const QString& sql);
};
