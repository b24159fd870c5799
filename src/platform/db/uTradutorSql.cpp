/*
 * Rewrites the suite's local SQL into schema-qualified SQL. The statement is tokenized, and
 * TTraducao walks the significant tokens once as a small state machine: flags set by FROM, JOIN,
 * INTO, UPDATE, SET and commas decide what the next token means. Rewrites go into a per-token
 * output array, so whitespace, comments and untouched tokens come out exactly as written. After
 * the walk it checks that parentheses balance, that some table was referred to and that every
 * remaining qualifier names a table of the statement, then joins the output. Traduz builds a fresh
 * TTraducao for each call.
 */
#include "uTradutorSql.h"

#include <QRegularExpression>
#include <QSet>

#include "uEBancoDados.h"
#include "uTokenizadorSql.h"

namespace {

// Words that end a table reference: after them no correlation name can stand.
bool EncerraReferencia(const TToken& t) {
  // Comparison is on the upper-cased text. Any token that is not a plain word, such as a symbol, a
  // parameter or a quoted name, also ends a reference.
  static const QSet<QString> palavras = {
      QStringLiteral("WHERE"),  QStringLiteral("ORDER"),     QStringLiteral("GROUP"),
      QStringLiteral("HAVING"), QStringLiteral("JOIN"),      QStringLiteral("INNER"),
      QStringLiteral("LEFT"),   QStringLiteral("RIGHT"),     QStringLiteral("FULL"),
      QStringLiteral("OUTER"),  QStringLiteral("CROSS"),     QStringLiteral("NATURAL"),
      QStringLiteral("ON"),     QStringLiteral("USING"),     QStringLiteral("UNION"),
      QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"), QStringLiteral("SET"),
      QStringLiteral("VALUES"), QStringLiteral("SELECT"),    QStringLiteral("LIMIT"),
      QStringLiteral("AS")};
  return t.Tipo != TTipoToken::Palavra || palavras.contains(t.Texto.toUpper());
}

bool NomeSimples(const QString& nome) {
  // Anchored and ASCII only, so an accented alias or table name inside a colon reference is
  // refused.
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return re.match(nome).hasMatch();
}

enum class TComando { Selecao, Insercao, Atualizacao, Exclusao };

class TTraducao {
 public:
  TTraducao(const QString& sql, const QString& aliasPadrao, TDialetoSql dialeto)
      : FSql(sql), FAliasPadrao(aliasPadrao), FDialeto(dialeto), FTokens(TTokenizadorSql::Divide(sql)) {
    // FSig maps significant positions to indices in FTokens, so all lookahead skips whitespace and
    // comments.
    for (int i = 0; i < static_cast<int>(FTokens.size()); ++i)
      if (FTokens[i].Significativo()) FSig.push_back(i);
    FSaida.reserve(FTokens.size());
    // The output starts as each token's own text, so tokens that no handler replaces are
    // reproduced verbatim.
    for (const TToken& t : FTokens) FSaida.push_back(t.Texto);
  }

  TTraducaoSql Executa() {
    // Passing -1 leaves out the "perto de" part of the message.
    if (FSig.empty()) Recusa(-1, QStringLiteral("comando vazio"));
    IdentificaComando();
    // FK is a member because handlers read the tokens after it (FK+1, FK+2) while the loop still
    // visits each of them in turn.
    for (FK = 0; FK < Quantos(); ++FK) Visita();
    // An unclosed '(' is caught here; an extra ')' is already refused in FechaParentese.
    if (FProfundidade != 0) Recusa(Quantos() - 1, QStringLiteral("parênteses desbalanceados"));
    if (FResultado.Tabelas.empty()) Recusa(-1, QStringLiteral("nenhuma tabela referida"));
    // This runs after the walk because a correlation name may be declared in FROM after SELECT
    // uses it.
    ConfereQualificadores();
    for (const QString& pedaco : FSaida) FResultado.Texto += pedaco;
    FResultado.Selecao = FComando == TComando::Selecao;
    return std::move(FResultado);
  }

 private:
  int Quantos() const { return static_cast<int>(FSig.size()); }
  const TToken& Sig(int k) const { return FTokens[FSig[k]]; }
  bool Existe(int k) const { return k >= 0 && k < Quantos(); }
  void Substitui(int k, const QString& texto) { FSaida[FSig[k]] = texto; }

  [[noreturn]] void Recusa(int k, const QString& motivo) const {
    // Existe is false for -1 and for an index past the end, so those messages name no token.
    const QString onde = Existe(k) ? QStringLiteral(" perto de '%1'").arg(Sig(k).Texto) : QString();
    throw EBancoDados(
        QStringLiteral("Falha interna: um comando do banco de dados não é suportado."),
        QStringLiteral("SQL local não suportado (%1%2): %3").arg(motivo, onde, FSql.simplified()));
  }

  void IdentificaComando() {
    const QString primeira = Sig(0).Tipo == TTipoToken::Palavra ? Sig(0).Texto.toUpper() : QString();
    if (primeira == u"SELECT")
      FComando = TComando::Selecao;
    else if (primeira == u"INSERT")
      FComando = TComando::Insercao;
    else if (primeira == u"UPDATE")
      FComando = TComando::Atualizacao, FEsperaTabela = true;
    else if (primeira == u"DELETE")
      FComando = TComando::Exclusao;
    else
      Recusa(0, QStringLiteral("só SELECT, INSERT, UPDATE e DELETE são aceitos"));
    // INTO and FROM are only checked here; their visit through Palavra then sets FEsperaTabela.
    if (FComando == TComando::Insercao && !(Existe(1) && Sig(1).EhPalavra(u"INTO")))
      Recusa(1, QStringLiteral("INSERT sem INTO"));
    if (FComando == TComando::Exclusao && !(Existe(1) && Sig(1).EhPalavra(u"FROM")))
      Recusa(1, QStringLiteral("DELETE sem FROM"));
  }

  void Visita() {
    const TToken& t = Sig(FK);
    // The command word was already classified by IdentificaComando.
    if (FK == 0) return;
    // Whatever token follows FROM, JOIN, INTO, UPDATE or a FROM-list comma is handled as a table
    // reference.
    if (FEsperaTabela) return ReferenciaTabela();
    // A colon reference anywhere else, for example in a WHERE, is refused rather than passed
    // through.
    if (t.Tipo == TTipoToken::IdentificadorAspas && t.Texto.startsWith(QStringLiteral("\":")))
      Recusa(FK, QStringLiteral("referência de tabela fora de FROM, JOIN, INTO ou UPDATE"));
    if (t.Tipo == TTipoToken::Parametro) return RegistraParametro(t.Texto.mid(1));
    if (t.EhSimbolo(u"(")) return AbreParentese();
    if (t.EhSimbolo(u")")) return FechaParentese();
    if (t.EhSimbolo(u",")) return Virgula();
    if (t.Tipo == TTipoToken::Palavra) Palavra(t);
  }

  void Palavra(const TToken& t) {
    const QString p = t.Texto.toUpper();
    // FProfundidadeFrom records the depth of this list, so only commas at the same depth add
    // tables, and a comma inside a call or a subquery's select list does not. INTO sets no FROM
    // list, so INSERT commas never expect tables.
    if (p == u"FROM" || p == u"JOIN" || p == u"INTO") {
      FEsperaTabela = true;
      FProfundidadeFrom = FProfundidade;
      FEmFrom = p != u"INTO";
    } else if (p == u"SET" && FComando == TComando::Atualizacao && FProfundidade == 0) {
      FEmSet = true;
      AlvoDeSet();
    } else if (p == u"WHERE" || p == u"ORDER" || p == u"GROUP" || p == u"HAVING" || p == u"ON" ||
               p == u"UNION" || p == u"VALUES" || p == u"LIMIT") {
      FEmFrom = false;
      // A WHERE inside a subquery of the SET list does not end that list.
      if (FProfundidade == 0) FEmSet = false;
    } else if (p == u"SELECT" && FComando == TComando::Insercao && FProfundidade == 0) {
      FEmFrom = false;
    }
  }

  void AbreParentese() {
    ++FProfundidade;
    // the column list right after the INSERT target
    if (FTabelaInsert && FK == FIndiceInsert + 1) FColunasInsert = FProfundidade;
    // The column list is identified by its depth, so nested parentheses inside it (deeper) never
    // count as a new column.
    if (FColunasInsert == FProfundidade) AlvoDeInsert();
  }

  void FechaParentese() {
    if (FProfundidade == 0) Recusa(FK, QStringLiteral("')' sem '('"));
    // Closing the list clears it. In "INSERT INTO T (a, b) VALUES (1, 2)" the VALUES parentheses
    // then open at the same depth but are neither the column list nor its commas.
    if (FColunasInsert == FProfundidade) FColunasInsert = -1;
    --FProfundidade;
  }

  void Virgula() {
    if (FEmFrom && FProfundidade == FProfundidadeFrom)
      FEsperaTabela = true;
    else if (FEmSet && FProfundidade == 0)
      AlvoDeSet();
    else if (FColunasInsert == FProfundidade)
      AlvoDeInsert();
  }

  void ReferenciaTabela() {
    FEsperaTabela = false;
    const TToken& t = Sig(FK);
    TTabelaReferida tabela;
    if (t.Tipo == TTipoToken::IdentificadorAspas && t.Texto.startsWith(QStringLiteral("\":"))) {
      // ":N_VENDAS:TbPrCab" without its quotes splits into "", "N_VENDAS" and "TbPrCab", hence
      // exactly three parts.
      const QStringList partes = t.SemAspas().split(u':');
      if (partes.size() != 3 || !NomeSimples(partes[1]) || !NomeSimples(partes[2]))
        Recusa(FK, QStringLiteral("a referência de tabela deve ser \":ALIAS:TABELA\""));
      tabela = {partes[1].toUpper(), partes[2].toUpper()};
    } else if (t.Tipo == TTipoToken::Palavra && !EncerraReferencia(t)) {
      // A bare word takes the statement's default alias and is refused when there is none.
      if (FAliasPadrao.isEmpty()) Recusa(FK, QStringLiteral("tabela sem alias e comando sem banco"));
      tabela = {FAliasPadrao.toUpper(), t.Texto.toUpper()};
    } else {
      Recusa(FK, QStringLiteral("referência de tabela esperada"));
    }
    const QString qualificada = TTradutorSql::NomeTabela(tabela.Alias, tabela.Base, FDialeto);
    const bool temCorrelacao =
        Existe(FK + 1) && (Sig(FK + 1).EhPalavra(u"AS") || !EncerraReferencia(Sig(FK + 1)));
    if (temCorrelacao) {
      const int k = Sig(FK + 1).EhPalavra(u"AS") ? FK + 2 : FK + 1;
      if (!Existe(k) || Sig(k).Tipo != TTipoToken::Palavra)
        Recusa(k, QStringLiteral("nome de correlação esperado"));
      FCorrelacoes.insert(Sig(k).Texto.toUpper());
      // With a correlation name the reference becomes just the qualified name; the name itself
      // stays as the next token and becomes the only accepted qualifier for that table.
      Substitui(FK, qualificada);
    } else if (FComando == TComando::Insercao && !FTabelaInsert) {
      // The INSERT target gets no AS, but its base name still counts as a qualifier so that a
      // BASE."col" in the column list passes DescartaQualificador.
      FCorrelacoes.insert(tabela.Base);
      Substitui(FK, qualificada);
    } else {
      FCorrelacoes.insert(tabela.Base);
      // Elsewhere " AS BASE" is appended, so BASE.col written against the old name keeps
      // resolving: ":N_VENDAS:TbPrCab" becomes "N_VENDAS"."TBPRCAB" AS TBPRCAB.
      Substitui(FK, qualificada + QStringLiteral(" AS ") + tabela.Base);
    }
    // Only the first table of an INSERT is its target; tables in an INSERT ... SELECT get the AS
    // form.
    if (FComando == TComando::Insercao && !FTabelaInsert) FTabelaInsert = true, FIndiceInsert = FK;
    FResultado.Tabelas.push_back(tabela);
  }

  // At the start of an INSERT column or a SET target: `BASE."col"` loses `BASE.`.
  void DescartaQualificador(int k, bool exigeIgual) {
    // Only the pattern word '.' name counts; an unqualified column is left as it is.
    if (!(Existe(k + 2) && Sig(k).Tipo == TTipoToken::Palavra && Sig(k + 1).EhSimbolo(u".") &&
          (Sig(k + 2).Tipo == TTipoToken::IdentificadorAspas || Sig(k + 2).Tipo == TTipoToken::Palavra)))
      return;
    if (exigeIgual && !(Existe(k + 3) && Sig(k + 3).EhSimbolo(u"=")))
      Recusa(k + 3, QStringLiteral("'=' esperado após o alvo do SET"));
    // The qualifier must be a table or correlation name already seen.
    if (!FCorrelacoes.contains(Sig(k).Texto.toUpper()))
      Recusa(k, QStringLiteral("qualificador de coluna que não é a tabela do comando"));
    // Only the qualifier and the dot are blanked; for example UPDATE ... SET T."X" = 1 comes out
    // as SET "X" = 1. The index is recorded so that ConfereQualificadores skips it.
    Substitui(k, QString());
    Substitui(k + 1, QString());
    FDescartados.insert(k);
  }

  // FK is on the SET keyword or the comma, so the target starts at FK + 1; the same holds for the
  // '(' or comma of an INSERT column list.
  void AlvoDeSet() { DescartaQualificador(FK + 1, true); }
  void AlvoDeInsert() { DescartaQualificador(FK + 1, false); }

  void RegistraParametro(const QString& nome) {
    // The check before appending keeps each name once, in order of first appearance.
    if (!FResultado.Parametros.contains(nome)) FResultado.Parametros.append(nome);
  }

  // Every remaining `X.` qualifier must name a table of the statement (case ignored).
  void ConfereQualificadores() const {
    for (int k = 0; k + 1 < Quantos(); ++k) {
      if (Sig(k).Tipo != TTipoToken::Palavra || !Sig(k + 1).EhSimbolo(u".") || FDescartados.contains(k))
        continue;
      // In A.B.C only A, the head of the chain, is a qualifier to check.
      if (k > 0 && Sig(k - 1).EhSimbolo(u".")) continue;
      if (!FCorrelacoes.contains(Sig(k).Texto.toUpper()))
        Recusa(k, QStringLiteral("qualificador '%1' não é tabela do comando").arg(Sig(k).Texto));
    }
  }

  // A reference to the caller's statement, used only in messages; the object lives only inside one
  // Traduz call.
  const QString& FSql;
  const QString FAliasPadrao;
  const TDialetoSql FDialeto;
  std::vector<TToken> FTokens;
  std::vector<int> FSig;        // indices of the significant tokens
  std::vector<QString> FSaida;  // output text per token
  TTraducaoSql FResultado;
  TComando FComando = TComando::Selecao;
  // Upper-cased names that may qualify a column: each correlation name, or the base name of a
  // table that has none.
  QSet<QString> FCorrelacoes;
  // Significant indices whose qualifier was removed by DescartaQualificador.
  QSet<int> FDescartados;
  int FK = 0;
  int FProfundidade = 0;
  int FProfundidadeFrom = 0;
  // -1 while no list is open; no depth is ever negative, so it never matches.
  int FColunasInsert = -1;  // depth of the INSERT column list while it is open
  int FIndiceInsert = -2;
  bool FEsperaTabela = false;
  bool FEmFrom = false;
  bool FEmSet = false;
  bool FTabelaInsert = false;
};

}  // namespace

QString TTradutorSql::Identificador(const QString& nome) {
  // A quote inside is doubled: a"b becomes "a""b".
  return u'"' + QString(nome).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

TTraducaoSql TTradutorSql::Traduz(const QString& sqlLocal, const QString& aliasPadrao, TDialetoSql dialeto) {
  return TTraducao(sqlLocal, aliasPadrao, dialeto).Executa();
}

QString TTradutorSql::NomeEsquema(const QString& alias, TDialetoSql dialeto) {
  // PostgreSQL folds unquoted names to lower case, so schemas are named in lower case there;
  // SQLite keeps the alias as given.
  return dialeto == TDialetoSql::Postgresql ? alias.toLower() : alias;
}

QString TTradutorSql::NomeTabela(const QString& alias, const QString& base, TDialetoSql dialeto) {
  // For example ("N_VENDAS", "TBPRCAB") gives "n_vendas"."tbprcab" on PostgreSQL and
  // "N_VENDAS"."TBPRCAB" on SQLite.
  const QString tabela = dialeto == TDialetoSql::Postgresql ? base.toLower() : base;
  return Identificador(NomeEsquema(alias, dialeto)) + u'.' + Identificador(tabela);
}
