/*
 * Turns a filter text into a tree of TNo nodes once, then evaluates that tree against one stored
 * row at a time. Separa splits the text into tokens closed by a Fim token, and TAnalisador walks
 * them by recursive descent (Ou over E over Fator over Comparacao over Operando). When a dataset
 * is given, the parser binds field names through it and converts each literal to the kind of the
 * field it is compared with. Depth is limited twice: by the height each And, Or or Not node
 * reaches, and by the count of open parentheses and Not. Evaluation reads both operands as TValor
 * and compares two numbers numerically, anything else as byte strings.
 */
#include "uExpressaoFiltro.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "uDadosMemoria.h"
#include "uErroDados.h"

namespace {

enum class TTipoToken {
  Fim,
  Nome,
  NomeEntreColchetes,
  Texto,
  Numero,
  Operador,
  AbreParentese,
  FechaParentese
};

struct TToken {
  TTipoToken tipo = TTipoToken::Fim;
  QString texto;
  int posicao = 0;
};

enum class TOperador { Igual, Diferente, Menor, Maior, MenorIgual, MaiorIgual };

// After Ajusta, a literal compared with a bound field is Texto or Numero, with a logical value
// held as 1 or 0 in numero; campo stays null when the parse had no dataset.
struct TOperando {
  enum Tipo { Campo, Texto, Numero, Logico } tipo = Texto;
  QString nome;
  const TCampo* campo = nullptr;
  std::string texto;
  double numero = 0;
};

// Nulo marks a NULL field value, and any comparison that meets one is false.
struct TValor {
  enum Tipo { Nulo, Texto, Numero } tipo = Nulo;
  std::string texto;
  double numero = 0;
};

}  // namespace

struct TExpressaoFiltro::TNo {
  enum Tipo { E, Ou, Nao, Comparacao, EhNulo } tipo = Comparacao;
  std::unique_ptr<TNo> a, b;
  int altura = 1;  // levels of the tree below and including this node
  TOperando esquerda, direita;
  TOperador operador = TOperador::Igual;
  bool negado = false;  // IS NOT NULL
};

namespace {

using TNo = TExpressaoFiltro::TNo;

// Every parse error goes through here, so each message quotes the expression and adds a detail.
[[noreturn]] void Falha(const QString& texto, const QString& detalhe) {
  // a message quotes a long text by its start only
  constexpr qsizetype MaximoCitado = 200;
  const QString citado =
      texto.size() > MaximoCitado ? texto.left(MaximoCitado) + QStringLiteral("...") : texto;
  throw EErroDados(QStringLiteral("Expressão de filtro inválida: %1 (%2)").arg(citado, detalhe));
}

std::vector<TToken> Separa(const QString& texto) {
  std::vector<TToken> tokens;
  const qsizetype n = texto.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = texto[i];
    TToken t;
    // Positions are 1-based because they are quoted in messages.
    t.posicao = static_cast<int>(i) + 1;
    if (c.isSpace()) {
      ++i;
      continue;
    }
    if (c == u'(' || c == u')') {
      t.tipo = c == u'(' ? TTipoToken::AbreParentese : TTipoToken::FechaParentese;
      ++i;
    } else if (c == u'\'') {
      t.tipo = TTipoToken::Texto;
      ++i;
      for (;;) {
        if (i >= n) Falha(texto, QStringLiteral("texto sem aspa final"));
        if (texto[i] == u'\'') {
          // Two quotes in a row stand for one quote: 'it''s' yields the text it's.
          if (i + 1 < n && texto[i + 1] == u'\'') {
            t.texto += u'\'';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        t.texto += texto[i++];
      }
    } else if (c == u'[') {
      // The name runs to the first ']' after the '[', so a bracketed name cannot hold ']'; blanks
      // around it are trimmed.
      const qsizetype fim = texto.indexOf(u']', i);
      if (fim < 0) Falha(texto, QStringLiteral("colchete sem fechamento"));
      t.tipo = TTipoToken::NomeEntreColchetes;
      t.texto = texto.mid(i + 1, fim - i - 1).trimmed();
      if (t.texto.isEmpty()) Falha(texto, QStringLiteral("nome de campo vazio"));
      i = fim + 1;
    } else if (c.isDigit() || (c == u'.' && i + 1 < n && texto[i + 1].isDigit()) ||
               (c == u'-' && i + 1 < n && (texto[i + 1].isDigit() || texto[i + 1] == u'.'))) {
      t.tipo = TTipoToken::Numero;
      qsizetype j = i + 1;
      while (j < n && (texto[j].isDigit() || texto[j] == u'.')) ++j;
      t.texto = texto.mid(i, j - i);
      i = j;
    } else if (c.isLetter() || c == u'_') {
      t.tipo = TTipoToken::Nome;
      qsizetype j = i + 1;
      while (j < n && (texto[j].isLetterOrNumber() || texto[j] == u'_')) ++j;
      t.texto = texto.mid(i, j - i);
      i = j;
    } else if (c == u'=' || c == u'<' || c == u'>' || c == u'!') {
      t.tipo = TTipoToken::Operador;
      t.texto = c;
      ++i;
      // A second character joins only to form <=, >=, ==, != or <>; == is then refused by
      // Comparacao as an unknown operator, and a lone ! is refused just below.
      if (i < n && (texto[i] == u'=' || (c == u'<' && texto[i] == u'>'))) t.texto += texto[i++];
      if (t.texto == u"!") Falha(texto, QStringLiteral("operador '!'"));
    } else {
      Falha(texto, QStringLiteral("caractere '%1' na posição %2").arg(c).arg(t.posicao));
    }
    tokens.push_back(t);
  }
  // The Fim token lets Atual() read one past the last real token without a bounds check; its
  // position is one past the end of the text.
  tokens.push_back(TToken{TTipoToken::Fim, {}, static_cast<int>(n) + 1});
  return tokens;
}

// Only unbracketed names can be keywords, so [And] is a field called And.
bool EhPalavra(const TToken& t, const char* palavra) {
  return t.tipo == TTipoToken::Nome && t.texto.compare(QLatin1String(palavra), Qt::CaseInsensitive) == 0;
}

class TAnalisador {
 public:
  TAnalisador(const QString& texto, const TDadosMemoria* dados)
      : FTexto(texto), FTokens(Separa(texto)), FDados(dados) {}

  // Ou sits at the lowest precedence, so Not binds tighter than And and And tighter than Or;
  // leftover tokens, such as an extra ')', are reported as unexpected.
  std::unique_ptr<TNo> Analisa() {
    if (FTokens.front().tipo == TTipoToken::Fim) Falha(FTexto, QStringLiteral("expressão vazia"));
    auto raiz = Ou();
    if (Atual().tipo != TTipoToken::Fim) Inesperado();
    return raiz;
  }

 private:
  const TToken& Atual() const { return FTokens[FPos]; }
  [[noreturn]] void Inesperado() const {
    const TToken& t = Atual();
    if (t.tipo == TTipoToken::Fim) Falha(FTexto, QStringLiteral("fim inesperado"));
    Falha(FTexto, QStringLiteral("'%1' inesperado na posição %2").arg(t.texto).arg(t.posicao));
  }

  std::unique_ptr<TNo> Binario(TNo::Tipo tipo, std::unique_ptr<TNo> a, std::unique_ptr<TNo> b) {
    auto no = std::make_unique<TNo>();
    no->tipo = tipo;
    no->a = std::move(a);
    no->b = std::move(b);
    // Chains lean left, so a Or b Or c becomes Ou(Ou(a,b),c) and each extra term adds one level:
    // 256 terms joined by Or reach height 256, while 257 exceed MaximoNiveis and are refused.
    no->altura = 1 + std::max(no->a->altura, no->b ? no->b->altura : 0);
    if (no->altura > TExpressaoFiltro::MaximoNiveis) Profunda();
    return no;
  }

  [[noreturn]] void Profunda() const {
    Falha(FTexto, QStringLiteral("mais de %1 níveis de parênteses, Not, And ou Or")
                      .arg(TExpressaoFiltro::MaximoNiveis));
  }

  // Counts the nesting of parentheses and Not while they are parsed.
  class TNivel {
   public:
    // The level is counted on entry, before the recursive parse, so deep nesting is refused before
    // the stack grows; the destructor gives the level back even when a parse error throws.
    explicit TNivel(const TAnalisador& analisador) : FAnalisador(analisador) {
      if (++FAnalisador.FAninhamento > TExpressaoFiltro::MaximoNiveis) FAnalisador.Profunda();
    }
    ~TNivel() { --FAnalisador.FAninhamento; }
    TNivel(const TNivel&) = delete;
    TNivel& operator=(const TNivel&) = delete;

   private:
    const TAnalisador& FAnalisador;
  };

  std::unique_ptr<TNo> Ou() {
    auto no = E();
    while (EhPalavra(Atual(), "or")) {
      ++FPos;
      no = Binario(TNo::Ou, std::move(no), E());
    }
    return no;
  }

  std::unique_ptr<TNo> E() {
    auto no = Fator();
    while (EhPalavra(Atual(), "and")) {
      ++FPos;
      no = Binario(TNo::E, std::move(no), Fator());
    }
    return no;
  }

  // Not applies to the next factor only: Not a = 1 And b parses as (Not (a = 1)) And b.
  std::unique_ptr<TNo> Fator() {
    if (EhPalavra(Atual(), "not")) {
      ++FPos;
      const TNivel nivel(*this);
      // The Nao node has no second child, and Binario takes its height from a alone.
      return Binario(TNo::Nao, Fator(), nullptr);
    }
    if (Atual().tipo == TTipoToken::AbreParentese) {
      ++FPos;
      const TNivel nivel(*this);
      auto no = Ou();
      if (Atual().tipo != TTipoToken::FechaParentese) Inesperado();
      ++FPos;
      return no;
    }
    return Comparacao();
  }

  std::unique_ptr<TNo> Comparacao() {
    auto no = std::make_unique<TNo>();
    no->esquerda = Operando();
    if (EhPalavra(Atual(), "is")) {
      ++FPos;
      no->tipo = TNo::EhNulo;
      if (EhPalavra(Atual(), "not")) {
        ++FPos;
        no->negado = true;
      }
      if (!EhPalavra(Atual(), "null")) Inesperado();
      ++FPos;
      // IS NULL needs a field on the left, so 5 IS NULL is refused.
      if (no->esquerda.tipo != TOperando::Campo) Falha(FTexto, QStringLiteral("IS NULL sem campo"));
      return no;
    }
    // Without a dataset a field's kind is unknown, so any lone field is accepted; with one, only a
    // logical field may stand alone.
    if (Atual().tipo != TTipoToken::Operador) {
      // A logical field alone means "field = True".
      if (no->esquerda.tipo == TOperando::Campo &&
          (!no->esquerda.campo || no->esquerda.campo->Tipo() == TTipoCampo::Logico)) {
        no->direita.tipo = TOperando::Logico;
        no->direita.numero = 1;
        return no;
      }
      Inesperado();
    }
    const QString op = Atual().texto;
    ++FPos;
    if (op == u"=")
      no->operador = TOperador::Igual;
    else if (op == u"<>" || op == u"!=")
      no->operador = TOperador::Diferente;
    else if (op == u"<")
      no->operador = TOperador::Menor;
    else if (op == u">")
      no->operador = TOperador::Maior;
    else if (op == u"<=")
      no->operador = TOperador::MenorIgual;
    else if (op == u">=")
      no->operador = TOperador::MaiorIgual;
    else
      Falha(FTexto, QStringLiteral("operador '%1'").arg(op));
    no->direita = Operando();
    // Both directions are tried because the literal may be on either side: Preco > '10,5' and
    // '10,5' < Preco both turn the text into 10.5. Nothing changes when both sides are fields or
    // neither is bound.
    Ajusta(no->esquerda, no->direita);
    Ajusta(no->direita, no->esquerda);
    return no;
  }

  TOperando Operando() {
    const TToken& t = Atual();
    TOperando o;
    switch (t.tipo) {
      case TTipoToken::Texto:
        o.tipo = TOperando::Texto;
        o.texto = t.texto.toStdString();
        break;
      case TTipoToken::Numero: {
        bool ok = false;
        o.tipo = TOperando::Numero;
        o.numero = t.texto.toDouble(&ok);
        if (!ok) Falha(FTexto, QStringLiteral("número '%1'").arg(t.texto));
        break;
      }
      case TTipoToken::Nome:
        // Keywords cannot be unbracketed operands; True and False become logical literals 1 and 0,
        // and any other name falls through to a field.
        for (const char* reservada : {"and", "or", "not", "is", "null"}) {
          if (EhPalavra(t, reservada)) Inesperado();
        }
        if (EhPalavra(t, "true") || EhPalavra(t, "false")) {
          o.tipo = TOperando::Logico;
          o.numero = EhPalavra(t, "true") ? 1 : 0;
          break;
        }
        [[fallthrough]];
      case TTipoToken::NomeEntreColchetes:
        o.tipo = TOperando::Campo;
        o.nome = t.texto;
        // With no dataset the name stays unbound, so an unknown name is not caught here.
        if (FDados) {
          o.campo = FDados->ProcuraCampo(t.texto);
          if (!o.campo) Falha(FTexto, QStringLiteral("campo '%1' não encontrado").arg(t.texto));
        }
        break;
      default:
        Inesperado();
    }
    ++FPos;
    return o;
  }

  // Reads a literal compared with a field as that field's kind.
  void Ajusta(TOperando& literal, const TOperando& outro) {
    if (literal.tipo == TOperando::Campo || outro.tipo != TOperando::Campo || !outro.campo) return;
    const TCampo& campo = *outro.campo;
    // A lookup field is compared by its shown text, whatever its stored kind.
    const TTipoCampo tipo = campo.Pesquisa() ? TTipoCampo::Texto : campo.Tipo();
    const QString texto = QString::fromStdString(literal.texto);
    switch (tipo) {
      case TTipoCampo::Texto:
        if (literal.tipo == TOperando::Numero)
          literal.texto = QString::number(literal.numero, 'g', 15).toStdString();
        if (literal.tipo == TOperando::Logico) literal.texto = literal.numero ? "True" : "False";
        literal.tipo = TOperando::Texto;
        return;
      case TTipoCampo::Inteiro:
      case TTipoCampo::Real:
        if (literal.tipo == TOperando::Texto) {
          bool ok = false;
          // A comma is accepted as decimal separator: '10,5' reads as 10.5.
          literal.numero = QString(texto).replace(u',', u'.').trimmed().toDouble(&ok);
          if (!ok)
            Falha(FTexto, QStringLiteral("'%1' não é número para o campo %2").arg(texto, campo.Nome()));
        }
        break;
      case TTipoCampo::Data:
        if (literal.tipo == TOperando::Texto) {
          std::string chave;
          // The text goes through the field's own key form, and that key is then read as a number;
          // an empty key counts as failure.
          if (!campo.ChaveDe(texto, false, chave) || chave.empty()) {
            Falha(FTexto, QStringLiteral("'%1' não é data para o campo %2").arg(texto, campo.Nome()));
          }
          literal.numero = std::stod(chave);
        }
        break;
      case TTipoCampo::Logico:
        if (literal.tipo == TOperando::Texto) {
          std::string chave;
          if (!campo.ChaveDe(texto, false, chave) || chave.empty()) {
            Falha(FTexto, QStringLiteral("'%1' não é lógico para o campo %2").arg(texto, campo.Nome()));
          }
          // Only a key of exactly "1" reads as true; any other non-empty key reads as false.
          literal.numero = chave == "1";
        } else if (literal.tipo == TOperando::Numero) {
          // A number compared with a logical field counts as true when nonzero, so 5 becomes 1.
          literal.numero = literal.numero != 0;
        }
        break;
    }
    // The Texto case returned above, so numeric, date and logical fields all leave their literal
    // as a number.
    literal.tipo = TOperando::Numero;
  }

  QString FTexto;
  std::vector<TToken> FTokens;
  size_t FPos = 0;
  const TDadosMemoria* FDados;
  mutable int FAninhamento = 0;  // open parentheses and Not around the current token
};

// A literal passes through as it is. A field yields Nulo when NULL, its shown text when it is a
// lookup, its raw bytes when it is text, and its real value otherwise, so dates, integers and
// logicals compare as numbers.
TValor Le(const TOperando& o, int linha) {
  TValor v;
  switch (o.tipo) {
    case TOperando::Texto:
      v.tipo = TValor::Texto;
      v.texto = o.texto;
      return v;
    case TOperando::Numero:
    case TOperando::Logico:
      v.tipo = TValor::Numero;
      v.numero = o.numero;
      return v;
    case TOperando::Campo:
      break;
  }
  // Only a Campo operand reaches this point.
  const TCampo& campo = *o.campo;
  if (campo.NuloNa(linha)) return v;
  if (campo.Pesquisa()) {
    v.tipo = TValor::Texto;
    v.texto = campo.TextoNa(linha).toStdString();
  } else if (campo.Tipo() == TTipoCampo::Texto) {
    v.tipo = TValor::Texto;
    v.texto = campo.BytesNa(linha);
  } else {
    v.tipo = TValor::Numero;
    v.numero = campo.RealNa(linha);
  }
  return v;
}

// Two numbers compare numerically. When either side is text, numbers are first written with 15
// significant digits and the byte strings are compared, so 10 against '9' compares '10' with '9'
// and comes out smaller.
int Compara(const TValor& a, const TValor& b) {
  if (a.tipo == TValor::Numero && b.tipo == TValor::Numero)
    return (a.numero > b.numero) - (a.numero < b.numero);
  const auto texto = [](const TValor& v) {
    return v.tipo == TValor::Texto ? v.texto : QString::number(v.numero, 'g', 15).toStdString();
  };
  const int c = texto(a).compare(texto(b));
  return (c > 0) - (c < 0);
}

bool Avalia(const TNo& no, int linha) {
  switch (no.tipo) {
    case TNo::E:
      // And and Or short-circuit, so the right side is not read once the left side decides.
      return Avalia(*no.a, linha) && Avalia(*no.b, linha);
    case TNo::Ou:
      return Avalia(*no.a, linha) || Avalia(*no.b, linha);
    case TNo::Nao:
      return !Avalia(*no.a, linha);
    case TNo::EhNulo:
      // negado flips the test, so IS NOT NULL is true when the field holds a value.
      return no.esquerda.campo->NuloNa(linha) != no.negado;
    case TNo::Comparacao:
      break;
  }
  const TValor a = Le(no.esquerda, linha);
  const TValor b = Le(no.direita, linha);
  // A NULL side makes every operator false, <> included, so Not (x = 1) is true for a NULL x.
  if (a.tipo == TValor::Nulo || b.tipo == TValor::Nulo) return false;
  const int c = Compara(a, b);
  switch (no.operador) {
    case TOperador::Igual:
      return c == 0;
    case TOperador::Diferente:
      return c != 0;
    case TOperador::Menor:
      return c < 0;
    case TOperador::Maior:
      return c > 0;
    case TOperador::MenorIgual:
      return c <= 0;
    case TOperador::MaiorIgual:
      return c >= 0;
  }
  return false;
}

}  // namespace

// The parser is a temporary; only the tree it returns is kept.
TExpressaoFiltro::TExpressaoFiltro(const QString& texto, const TDadosMemoria* dados)
    : FRaiz(TAnalisador(texto, dados).Analisa()) {}

TExpressaoFiltro::~TExpressaoFiltro() = default;

bool TExpressaoFiltro::Avalia(int linhaFisica) const { return ::Avalia(*FRaiz, linhaFisica); }
