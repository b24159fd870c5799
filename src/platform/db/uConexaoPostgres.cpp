#include "uConexaoPostgres.h"

#include <libpq-fe.h>

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include "uEBancoDados.h"
#include "uTradutorSql.h"

// The connection and its transaction, shared with the statements, which may outlive the
// connection object (a statement object given back after the session closed).
struct TEstadoPostgres {
  PGconn* Conexao = nullptr;
  bool Aberta = false;    // begun by IniciaTransacao and not yet ended by its owner
  bool Desfeita = false;  // a statement failed inside it: the server refuses the rest
  std::int64_t Preparacoes = 0;
  std::int64_t ProximoNome = 0;  // names of the statements prepared on the server
  QString Descricao;
  QHash<QString, QString> Chaves;  // primary key columns by table, as an ORDER BY list

  ~TEstadoPostgres() {
    if (Conexao) PQfinish(Conexao);
  }
};

namespace {

// Type identifiers of the server's catalog (pg_type), for the kinds this program uses.
enum : Oid {
  TipoDesconhecido = 0,
  TipoBigint = 20,
  TipoSmallint = 21,
  TipoInteger = 23,
  TipoText = 25,
  TipoFloat4 = 700,
  TipoFloat8 = 701,
  TipoChar = 1042,
  TipoVarchar = 1043,
  TipoDate = 1082,
  TipoTimestamp = 1114,
  TipoTimestampTz = 1184,
  TipoNumeric = 1700,
};

using TResultado = std::unique_ptr<PGresult, decltype(&PQclear)>;
TResultado Resultado(PGresult* r) { return {r, &PQclear}; }

QString EstadoSql(const PGresult* r) {
  const char* estado = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  return estado ? QString::fromLatin1(estado) : QString();
}

bool EhBloqueio(const QString& estado) {
  return estado == u"55P03" || estado == u"40P01" || estado == u"40001";
}

bool ConexaoPerdida(const QString& estado) {
  return estado.startsWith(u"08") || estado == u"57P01" || estado == u"57P02" || estado == u"57P03";
}

// What a person is told about a failure of the server, by its kind (SQLSTATE).
QString MensagemPorEstado(const QString& estado) {
  if (estado.isEmpty() || ConexaoPerdida(estado))
    return QStringLiteral("A conexão com o servidor do banco de dados foi perdida; nada foi gravado.");
  if (estado == u"40001")
    return QStringLiteral("Outro programa alterou os dados durante a operação; nada foi gravado.");
  if (EhBloqueio(estado))
    return QStringLiteral("Os dados estão em uso por outro programa. Tente novamente em instantes.");
  if (estado == u"53100")
    return QStringLiteral("Não há espaço livre no disco do servidor; nada foi gravado.");
  if (estado.startsWith(u"53")) return QStringLiteral("O servidor do banco de dados está sem recursos.");
  if (estado == u"42501")
    return QStringLiteral("O usuário do banco de dados não tem permissão para esta operação.");
  if (estado.startsWith(u"23") || estado == u"P0001")  // a key, a constraint, a rule of the store
    return QStringLiteral("O registro já existe ou tem um valor que o banco de dados não aceita.");
  if (estado == u"22001" || estado == u"22003" || estado == u"22P02" || estado == u"22007" ||
      estado == u"22008")
    return QStringLiteral("Um valor não cabe no campo do banco de dados.");
  if (estado == u"25P02")
    return QStringLiteral(
        "A operação foi interrompida: o banco de dados desfez a transação em andamento; nada foi gravado.");
  return QStringLiteral("O banco de dados recusou a operação.");
}

QString TextoErro(PGconn* conexao, const PGresult* r) {
  const char* texto = r ? PQresultErrorMessage(r) : nullptr;
  if (!texto || !*texto) texto = conexao ? PQerrorMessage(conexao) : "";
  return QString::fromUtf8(texto).trimmed();
}

// A failed statement: inside a transaction the server has ended it, so every later statement is
// refused (TEstadoPostgres::Desfeita) and only a new transaction can succeed.
[[noreturn]] void Falha(TEstadoPostgres& estado, const PGresult* r, const QString& comando) {
  const QString sqlstate = EstadoSql(r);
  const QString detalhe = TextoErro(estado.Conexao, r) + QStringLiteral(" (SQLSTATE %1)").arg(sqlstate) +
                          (comando.isEmpty() ? QString() : QStringLiteral("\nComando: ") + comando);
  const QString mensagem = MensagemPorEstado(sqlstate);
  if (estado.Aberta) {
    estado.Desfeita = true;
    if (sqlstate == u"40001") throw EConflitoAlteracao(mensagem, detalhe);
    if (EhBloqueio(sqlstate)) throw EEsperaEsgotada(mensagem, detalhe);
    if (sqlstate == u"23505") throw EChaveDuplicada(mensagem, detalhe);
    const QString desfeita = detalhe + QStringLiteral("\nO banco de dados desfez a transação.");
    // a refusal of the row itself: a constraint, a value, a rule (trigger) of the store
    if (sqlstate.startsWith(u"23") || sqlstate.startsWith(u"22") || sqlstate.startsWith(u"P0"))
      throw ELinhaRecusada(mensagem, desfeita);
    throw ETransacaoDesfeita(mensagem, desfeita);
  }
  if (EhBloqueio(sqlstate)) throw EBancoBloqueado(mensagem, detalhe);
  if (sqlstate == u"23505") throw EChaveDuplicada(mensagem, detalhe);
  throw EBancoDados(mensagem, detalhe);
}

void RecusaSeDesfeita(const TEstadoPostgres& estado, const QString& comando) {
  if (!estado.Desfeita) return;
  throw ETransacaoDesfeita(
      QStringLiteral("A operação foi interrompida: o banco de dados desfez a transação em andamento; "
                     "nada foi gravado."),
      QStringLiteral("Comando recusado depois que o banco de dados desfez a transação\nComando: ") + comando);
}

// Runs a text without parameters; raises on failure.
void ExecutaTexto(TEstadoPostgres& estado, const QString& sql) {
  const TResultado r = Resultado(PQexec(estado.Conexao, sql.toUtf8().constData()));
  const ExecStatusType status = PQresultStatus(r.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Falha(estado, r.get(), sql);
}

// The primary key columns of a table ("schema"."table"), quoted and comma-separated; empty when
// it has none or the catalog cannot be read now (a transaction the server already refused).
QString ChaveDaTabela(TEstadoPostgres& estado, const QString& tabela) {
  if (const auto achada = estado.Chaves.constFind(tabela); achada != estado.Chaves.cend()) return *achada;
  if (estado.Desfeita) return {};
  const QByteArray nome = tabela.toUtf8();
  const char* valores[] = {nome.constData()};
  const TResultado r = Resultado(PQexecParams(
      estado.Conexao,
      "SELECT string_agg(quote_ident(a.attname), ',' ORDER BY array_position(i.indkey::int2[], a.attnum)) "
      "FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = ANY(i.indkey) "
      "WHERE i.indrelid = to_regclass($1) AND i.indisprimary",
      1, nullptr, valores, nullptr, nullptr, 0));
  if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) {
    if (estado.Aberta) estado.Desfeita = true;  // the failed read ended the transaction
    return {};
  }
  const QString chave = PQntuples(r.get()) ? QString::fromUtf8(PQgetvalue(r.get(), 0, 0)) : QString();
  estado.Chaves.insert(tabela, chave);
  return chave;
}

// A whole-table read of the data access objects ("select T.* from "s"."t" AS T [where ...]") in the
// table's key order: SQLite gives a keyed read that order by itself and the lists show it, while a
// server returns rows where they lie, and an updated row moves.
QString NaOrdemDaChave(TEstadoPostgres& estado, const QString& sql) {
  static const QRegularExpression leitura(
      QStringLiteral("^\\s*select\\s+(\\w+)\\.\\*\\s+from\\s+(\"[^\"]+\"\\.\"[^\"]+\")\\s+AS\\s+\\1\\b"
                     "(?:(?!\\border\\s+by\\b|\\bjoin\\b|;).)*$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = leitura.match(sql);
  if (!m.hasMatch()) return sql;
  const QString chave = ChaveDaTabela(estado, m.captured(2));
  if (chave.isEmpty()) return sql;
  QStringList colunas = chave.split(u',');
  for (QString& coluna : colunas) coluna.prepend(m.captured(1) + u'.');
  return sql + QStringLiteral(" order by ") + colunas.join(QStringLiteral(", "));
}

// The statement in the server's form: each named parameter (:nome) and each anonymous one (?)
// becomes $n, named ones numbered by first appearance and anonymous ones in the same sequence,
// as SQLite numbers them. Quoted texts and names and comments pass unchanged.
struct TFormaServidor {
  QByteArray Texto;
  QHash<QString, int> Nomes;
  int Quantos = 0;
};

TFormaServidor FormaServidor(const QString& sql) {
  TFormaServidor forma;
  QString saida;
  saida.reserve(sql.size() + 16);
  const qsizetype n = sql.size();
  auto parteNome = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
  for (qsizetype i = 0; i < n;) {
    const QChar c = sql[i];
    const QChar proximo = i + 1 < n ? sql[i + 1] : QChar();
    qsizetype fim = i + 1;
    if (c == u'\'' || c == u'"') {
      while (fim < n && !(sql[fim] == c && !(fim + 1 < n && sql[fim + 1] == c))) fim += sql[fim] == c ? 2 : 1;
      fim = std::min(fim + 1, n);
    } else if (c == u'-' && proximo == u'-') {
      while (fim < n && sql[fim] != u'\n') ++fim;
    } else if (c == u'/' && proximo == u'*') {
      const qsizetype fecha = sql.indexOf(QStringLiteral("*/"), i + 2);
      fim = fecha < 0 ? n : fecha + 2;
    } else if (c == u':' && (proximo.isLetter() || proximo == u'_')) {
      while (fim < n && parteNome(sql[fim])) ++fim;
      const QString nome = sql.mid(i + 1, fim - i - 1);
      int& numero = forma.Nomes[nome];
      if (numero == 0) numero = ++forma.Quantos;
      saida += u'$' + QString::number(numero);
      i = fim;
      continue;
    } else if (c == u'?') {
      saida += u'$' + QString::number(++forma.Quantos);
      i = fim;
      continue;
    }
    saida.append(QStringView(sql).mid(i, fim - i));
    i = fim;
  }
  forma.Texto = saida.toUtf8();
  return forma;
}

// A number as its shortest exact decimal text (1.2345, never 1.2344999999999999).
QByteArray TextoNumero(double valor) {
  std::array<char, 32> buffer{};
  const auto fim = std::to_chars(buffer.data(), buffer.data() + buffer.size(), valor);
  return QByteArray(buffer.data(), fim.ptr - buffer.data());
}

QString TipoDeclaradoDe(Oid tipo, int modificador) {
  switch (tipo) {
    case TipoVarchar:
      return modificador > 4 ? QStringLiteral("VARCHAR(%1)").arg(modificador - 4) : QStringLiteral("VARCHAR");
    case TipoChar:
      return modificador > 4 ? QStringLiteral("CHAR(%1)").arg(modificador - 4) : QStringLiteral("CHAR");
    case TipoText:
      return QStringLiteral("TEXT");
    case TipoSmallint:
      return QStringLiteral("SMALLINT");
    case TipoInteger:
      return QStringLiteral("INTEGER");
    case TipoBigint:
      return QStringLiteral("BIGINT");
    case TipoNumeric:
      if (modificador < 4) return QStringLiteral("NUMERIC");
      return QStringLiteral("NUMERIC(%1,%2)").arg((modificador - 4) >> 16).arg((modificador - 4) & 0xffff);
    case TipoFloat4:
      return QStringLiteral("REAL");
    case TipoFloat8:
      return QStringLiteral("DOUBLE PRECISION");
    case TipoDate:
      return QStringLiteral("DATE");
    case TipoTimestamp:
    case TipoTimestampTz:
      return QStringLiteral("TIMESTAMP");
    default:
      return QString();
  }
}

class TComandoPostgres : public TComandoBanco {
 public:
  TComandoPostgres(std::shared_ptr<TEstadoPostgres> estado, const QString& texto)
      : FEstado(std::move(estado)), FTexto(texto), FForma(FormaServidor(NaOrdemDaChave(*FEstado, texto))) {
    FValores.resize(static_cast<std::size_t>(FForma.Quantos));
  }
  ~TComandoPostgres() override {
    // the server's statements go with the object, while the connection lasts and can take it
    if (!FEstado->Conexao || PQstatus(FEstado->Conexao) != CONNECTION_OK || FEstado->Desfeita) return;
    for (const auto& [tipos, preparado] : FPreparados)
      PQclear(PQexec(FEstado->Conexao, ("DEALLOCATE \"" + preparado.Nome + '"').constData()));
  }

  const QString& TextoSql() const override { return FTexto; }

  int IndiceParametro(const QString& nome) const override { return FForma.Nomes.value(nome, 0); }
  void LigaNulo(int indice) override { Liga(indice, TipoDesconhecido, {}, true); }
  void LigaInteiro(int indice, std::int64_t valor) override {
    Liga(indice, TipoBigint, QByteArray::number(static_cast<qlonglong>(valor)), false);
  }
  void LigaReal(int indice, double valor) override {
    if (!std::isfinite(valor))
      throw EBancoDados(QStringLiteral("Um valor não cabe no campo do banco de dados."),
                        QStringLiteral("número não finito\nComando: ") + FTexto);
    Liga(indice, TipoNumeric, TextoNumero(valor), false);
  }
  // A text goes without a kind of its own: the server takes it as the kind its place asks for
  // (a code, a date, a number written out as a literal).
  void LigaTextoUtf8(int indice, std::string_view valor) override {
    Liga(indice, TipoDesconhecido, QByteArray(valor.data(), static_cast<qsizetype>(valor.size())), false);
  }

  bool Passo() override {
    if (!FExecutado) Executa();
    if (!FResultado) return false;
    return ++FLinha < PQntuples(FResultado.get());
  }
  void Reinicia() override {
    FResultado.reset();
    FExecutado = false;
    FLinha = -1;
  }
  void Libera() override {
    Reinicia();
    for (TValor& v : FValores) v = {};
  }
  std::int64_t LinhasAfetadas() const override { return FAfetadas; }

  int Colunas() const override { return PQnfields(Descricao()); }
  QString NomeColuna(int c) const override { return QString::fromUtf8(PQfname(Descricao(), c)); }
  // Only a column of a table has a declared type; an expression (MAX(...)) has none, as in SQLite.
  QString TipoDeclarado(int c) const override {
    const PGresult* d = Descricao();
    if (PQftable(d, c) == InvalidOid) return QString();
    return TipoDeclaradoDe(PQftype(d, c), PQfmod(d, c));
  }
  bool Nulo(int c) const override { return PQgetisnull(FResultado.get(), FLinha, c) != 0; }
  std::int64_t Inteiro(int c) const override {
    const std::string_view texto = TextoUtf8(c);
    std::int64_t valor = 0;
    const auto fim = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (fim.ec == std::errc() && fim.ptr == texto.data() + texto.size()) return valor;
    return static_cast<std::int64_t>(Real(c));  // a number with decimals, as SQLite reads it: cut
  }
  double Real(int c) const override {
    const std::string_view texto = TextoUtf8(c);
    double valor = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return valor;
  }
  QString Texto(int c) const override {
    const std::string_view bytes = TextoUtf8(c);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  std::string_view TextoUtf8(int c) const override {
    const PGresult* r = FResultado.get();
    if (PQgetisnull(r, FLinha, c)) return {};
    return {PQgetvalue(r, FLinha, c), static_cast<std::size_t>(PQgetlength(r, FLinha, c))};
  }

 private:
  struct TValor {
    Oid Tipo = TipoDesconhecido;
    QByteArray Bytes;
    bool Nulo = true;
    bool Ligado = false;
  };
  struct TPreparado {
    QByteArray Nome;
    TResultado Descricao{nullptr, &PQclear};
  };

  void Liga(int indice, Oid tipo, QByteArray bytes, bool nulo) {
    if (indice < 1 || indice > FForma.Quantos)
      throw EBancoDados(QStringLiteral("O banco de dados recusou a operação."),
                        QStringLiteral("parâmetro %1 fora do comando\nComando: %2").arg(indice).arg(FTexto));
    Reinicia();
    FValores[static_cast<std::size_t>(indice - 1)] = {tipo, std::move(bytes), nulo, true};
  }

  // The statement prepared on the server for the kinds of the values bound now: the server fixes a
  // parameter's kind when it prepares, so other kinds (NULL at first, a number later) get their own.
  TPreparado& Preparado() {
    std::vector<Oid> tipos;
    tipos.reserve(FValores.size());
    for (const TValor& v : FValores) tipos.push_back(v.Nulo ? TipoDesconhecido : v.Tipo);
    if (FUltimo && Serve(FUltimoTipos)) return *FUltimo;
    auto achado = FPreparados.find(tipos);
    if (achado == FPreparados.end())
      achado =
          std::find_if(FPreparados.begin(), FPreparados.end(), [&](const auto& p) { return Serve(p.first); });
    if (achado == FPreparados.end()) {
      RecusaSeDesfeita(*FEstado, FTexto);
      TPreparado preparado;
      preparado.Nome = "tp" + QByteArray::number(static_cast<qlonglong>(++FEstado->ProximoNome));
      const TResultado r =
          Resultado(PQprepare(FEstado->Conexao, preparado.Nome.constData(), FForma.Texto.constData(),
                              static_cast<int>(tipos.size()), tipos.data()));
      if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) Falha(*FEstado, r.get(), FTexto);
      ++FEstado->Preparacoes;
      achado = FPreparados.emplace(tipos, std::move(preparado)).first;
    }
    FUltimo = &achado->second;
    FUltimoTipos = achado->first;
    return achado->second;
  }

  // A NULL fits a parameter of any kind; a value only one prepared for its own kind.
  bool Serve(const std::vector<Oid>& tipos) const {
    for (std::size_t i = 0; i < FValores.size(); ++i)
      if (!FValores[i].Nulo && tipos[i] != FValores[i].Tipo) return false;
    return true;
  }

  const PGresult* Descricao() const {
    if (FResultado) return FResultado.get();
    auto* eu = const_cast<TComandoPostgres*>(this);
    TPreparado& preparado = eu->Preparado();
    if (!preparado.Descricao) {
      preparado.Descricao = Resultado(PQdescribePrepared(FEstado->Conexao, preparado.Nome.constData()));
      if (PQresultStatus(preparado.Descricao.get()) != PGRES_COMMAND_OK) {
        const TResultado falha = std::move(preparado.Descricao);
        preparado.Descricao = TResultado(nullptr, &PQclear);
        Falha(*FEstado, falha.get(), FTexto);
      }
    }
    return preparado.Descricao.get();
  }

  void Executa() {
    RecusaSeDesfeita(*FEstado, FTexto);
    for (const TValor& v : FValores)
      if (!v.Ligado)
        throw EBancoDados(QStringLiteral("O banco de dados recusou a operação."),
                          QStringLiteral("parâmetro sem valor\nComando: ") + FTexto);
    TPreparado& preparado = Preparado();
    std::vector<const char*> valores;
    valores.reserve(FValores.size());
    for (const TValor& v : FValores) valores.push_back(v.Nulo ? nullptr : v.Bytes.constData());
    TResultado r =
        Resultado(PQexecPrepared(FEstado->Conexao, preparado.Nome.constData(),
                                 static_cast<int>(valores.size()), valores.data(), nullptr, nullptr, 0));
    const ExecStatusType status = PQresultStatus(r.get());
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) Falha(*FEstado, r.get(), FTexto);
    const char* afetadas = PQcmdTuples(r.get());
    FAfetadas = afetadas && *afetadas ? std::atoll(afetadas) : 0;
    FResultado = std::move(r);
    FExecutado = true;
    FLinha = -1;
  }

  std::shared_ptr<TEstadoPostgres> FEstado;
  QString FTexto;
  TFormaServidor FForma;
  std::vector<TValor> FValores;
  std::map<std::vector<Oid>, TPreparado> FPreparados;
  TPreparado* FUltimo = nullptr;
  std::vector<Oid> FUltimoTipos;
  TResultado FResultado{nullptr, &PQclear};
  bool FExecutado = false;
  int FLinha = -1;
  std::int64_t FAfetadas = 0;
};

// A connection string's keywords, parsed by libpq itself (URI or key=value), or nullptr.
using TOpcoesConexao = std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)>;
TOpcoesConexao OpcoesDe(const QString& conexao) {
  char* erro = nullptr;
  PQconninfoOption* opcoes = PQconninfoParse(conexao.toUtf8().constData(), &erro);
  PQfreemem(erro);
  return {opcoes, &PQconninfoFree};
}

// Why a connection failed, in words for a person.
QString MensagemDeConexao(const QString& erro, const QString& onde, const QString& banco) {
  if (erro.contains(QLatin1String("password authentication failed")) ||
      erro.contains(QLatin1String("no password supplied")) ||
      erro.contains(QLatin1String("authentication failed")) ||
      erro.contains(QLatin1String("no pg_hba.conf entry")))
    return QStringLiteral(
               "O servidor do banco de dados %1 recusou o usuário ou a senha. A senha é lida do arquivo "
               ".pgpass do usuário (ou de PGPASSFILE / PGPASSWORD).")
        .arg(onde);
  if (erro.contains(QLatin1String("database")) && erro.contains(QLatin1String("does not exist")))
    return QStringLiteral("O banco de dados \"%1\" não existe no servidor %2.").arg(banco, onde);
  if (erro.contains(QLatin1String("role")) && erro.contains(QLatin1String("does not exist")))
    return QStringLiteral("O usuário informado não existe no servidor do banco de dados %1.").arg(onde);
  return QStringLiteral(
             "Não foi possível conectar ao servidor do banco de dados %1: o servidor não responde.")
      .arg(onde);
}

}  // namespace

bool TConexaoPostgres::TemSenha(const QString& conexao) {
  const TOpcoesConexao opcoes = OpcoesDe(conexao);
  for (const PQconninfoOption* o = opcoes.get(); o && o->keyword; ++o)
    if (qstrcmp(o->keyword, "password") == 0 && o->val && *o->val) return true;
  return false;
}

bool TConexaoPostgres::EhEnderecoServidor(const QString& local) {
  return local.startsWith(QLatin1String("postgresql://")) || local.startsWith(QLatin1String("postgres://"));
}

TConexaoPostgres::TConexaoPostgres(const QString& conexao, int esperaBloqueioMs)
    : FEstado(std::make_shared<TEstadoPostgres>()) {
  if (!OpcoesDe(conexao))
    throw EBancoDados(QStringLiteral("A conexão com o banco de dados está mal escrita no arquivo INI."),
                      QStringLiteral("cadeia de conexão que o libpq não entende"));
  // the user's own keywords come last (expanded from "dbname") and win over these defaults
  const QByteArray espera = QByteArray::number(EsperaConexaoS);
  const QByteArray texto = conexao.toUtf8();
  const char* chaves[] = {"connect_timeout", "application_name", "client_encoding", "dbname", nullptr};
  const char* valores[] = {espera.constData(), "tabprecos", "UTF8", texto.constData(), nullptr};
  FEstado->Conexao = PQconnectdbParams(chaves, valores, 1);
  PGconn* c = FEstado->Conexao;
  const QString servidor = QString::fromUtf8(c && PQhost(c) ? PQhost(c) : "?");
  const QString porta = QString::fromUtf8(c && PQport(c) ? PQport(c) : "?");
  const QString banco = QString::fromUtf8(c && PQdb(c) ? PQdb(c) : "?");
  const QString usuario = QString::fromUtf8(c && PQuser(c) ? PQuser(c) : "?");
  const QString onde = servidor + u':' + porta;
  FEstado->Descricao = usuario + u'@' + onde + u'/' + banco;
  if (!c || PQstatus(c) != CONNECTION_OK) {
    const QString erro = c ? QString::fromUtf8(PQerrorMessage(c)).trimmed() : QStringLiteral("sem memória");
    throw EBancoDados(MensagemDeConexao(erro, onde, banco),
                      QStringLiteral("Conexão a %1: %2").arg(FEstado->Descricao, erro));
  }
  // dates as the program writes them; a lock waits a bounded time, then the retry policy decides
  ExecutaTexto(*FEstado, QStringLiteral("SET DateStyle = 'ISO, YMD'; SET lock_timeout = %1; "
                                        "SET standard_conforming_strings = on")
                             .arg(esperaBloqueioMs));
}

TConexaoPostgres::~TConexaoPostgres() { DescartaPreparados(); }

QString TConexaoPostgres::ArgumentoMostravel(const QString& argumento) {
  if (EhEnderecoServidor(argumento) || TemSenha(argumento)) return QStringLiteral("(endereço de servidor)");
  return argumento;
}

QString TConexaoPostgres::Descricao() const { return FEstado->Descricao; }

bool TConexaoPostgres::TemEsquema(const QString& alias) {
  const QByteArray esquema = TTradutorSql::NomeEsquema(alias, TDialetoSql::Postgresql).toUtf8();
  const char* valores[] = {esquema.constData()};
  const TResultado r =
      Resultado(PQexecParams(FEstado->Conexao, "SELECT 1 FROM pg_namespace WHERE nspname = $1", 1, nullptr,
                             valores, nullptr, nullptr, 0));
  if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) Falha(*FEstado, r.get(), QStringLiteral("pg_namespace"));
  return PQntuples(r.get()) > 0;
}

bool TConexaoPostgres::Anexa(const QString& alias, const QString&) { return TemEsquema(alias); }

QString TConexaoPostgres::LocalDoModulo(const QString& caminhoModulo) const {
  QString modulo = caminhoModulo;
  while (modulo.endsWith(u'/') || modulo.endsWith(u'\\')) modulo.chop(1);
  modulo = modulo.section(u'/', -1).section(u'\\', -1);
  return QStringLiteral("esquema %1 em %2")
      .arg(TTradutorSql::NomeEsquema(QStringLiteral("N_") + modulo, TDialetoSql::Postgresql),
           FEstado->Descricao);
}

std::unique_ptr<TComandoBanco> TConexaoPostgres::Obtem(const QString& textoSql) {
  if (auto guardado = FGuardados.Retira(textoSql)) return guardado;
  return std::make_unique<TComandoPostgres>(FEstado, textoSql);
}

void TConexaoPostgres::Devolve(std::unique_ptr<TComandoBanco> comando) {
  if (!comando) return;
  comando->Libera();
  FGuardados.Guarda(std::move(comando));
}

void TConexaoPostgres::DescartaPreparados() { FGuardados.Limpa(); }

std::int64_t TConexaoPostgres::Preparacoes() const { return FEstado->Preparacoes; }

void TConexaoPostgres::Executa(const QString& sql) {
  RecusaSeDesfeita(*FEstado, sql);
  ExecutaTexto(*FEstado, sql);
}

void TConexaoPostgres::IniciaTransacao() {
  FEstado->Aberta = false;
  FEstado->Desfeita = false;
  // One snapshot for the whole run, as a SQLite transaction reads: a row another program changed
  // after the run read it fails the run's write (a serialization failure, retried from a fresh
  // read) instead of being overwritten from a stale value.
  ExecutaTexto(*FEstado, QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ"));
  FEstado->Aberta = true;
}

void TConexaoPostgres::ConfirmaTransacao() {
  RecusaSeDesfeita(*FEstado, QStringLiteral("COMMIT"));
  FEstado->Aberta = false;  // a failed COMMIT has ended the transaction as well
  ExecutaTexto(*FEstado, QStringLiteral("COMMIT"));
}

void TConexaoPostgres::DesfazTransacao() {
  FEstado->Aberta = false;
  FEstado->Desfeita = false;
  if (PQtransactionStatus(FEstado->Conexao) != PQTRANS_IDLE)
    ExecutaTexto(*FEstado, QStringLiteral("ROLLBACK"));
}
