#include "uConexaoSqlite.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cstring>

#include "uEBancoDados.h"
#include "uTextoAscii.h"
#include "uTradutorSql.h"

// The transaction begun through the connection, as its statements see it.
struct TEstadoTransacaoSqlite {
  bool Aberta = false;    // begun by IniciaTransacao and not yet ended by its owner
  bool Desfeita = false;  // ended by the store itself: every statement is refused
};

namespace {

bool Bloqueio(int codigo) {
  const int primario = codigo & 0xff;
  return primario == SQLITE_BUSY || primario == SQLITE_LOCKED;
}

// What a person is told about a failure of the store, by its kind.
QString MensagemPorCodigo(int codigo) {
  if (codigo == SQLITE_BUSY_SNAPSHOT)
    return QStringLiteral("Outro programa alterou os dados durante a operação; nada foi gravado.");
  switch (codigo & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return QStringLiteral("Os dados estão em uso por outro programa. Tente novamente em instantes.");
    case SQLITE_FULL:
      return QStringLiteral("Não há espaço livre no disco dos dados; nada foi gravado.");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return QStringLiteral(
          "Os dados não podem ser gravados: o arquivo do banco está protegido contra gravação.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return QStringLiteral("O arquivo do banco de dados está danificado.");
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      return QStringLiteral("Não foi possível ler ou gravar o arquivo do banco de dados.");
    case SQLITE_NOMEM:
      return QStringLiteral("Não há memória suficiente para concluir a operação.");
    case SQLITE_CONSTRAINT:
      return QStringLiteral("O registro já existe ou tem um valor que o banco de dados não aceita.");
    case SQLITE_TOOBIG:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
      return QStringLiteral("Um valor não cabe no campo do banco de dados.");
    default:
      return QStringLiteral("O banco de dados recusou a operação.");
  }
}

// `codigo` is the extended result code. A failure that left the connection in autocommit while
// its transaction was open means the store rolled the transaction back (SQLITE_FULL, some I/O
// and memory errors, a trigger's RAISE(ROLLBACK)): later statements would each commit alone.
[[noreturn]] void Falha(sqlite3* banco, int codigo, const QString& contexto,
                        TEstadoTransacaoSqlite* transacao = nullptr) {
  const QString detalhe = QString::fromUtf8(banco ? sqlite3_errmsg(banco) : sqlite3_errstr(codigo)) +
                          QStringLiteral(" (código %1)").arg(codigo) +
                          (contexto.isEmpty() ? QString() : QStringLiteral("\nComando: ") + contexto);
  if (transacao && transacao->Aberta && banco && sqlite3_get_autocommit(banco)) {
    transacao->Desfeita = true;
    throw ETransacaoDesfeita(MensagemPorCodigo(codigo),
                             detalhe + QStringLiteral("\nO banco de dados desfez a transação."));
  }
  if (codigo == SQLITE_BUSY_SNAPSHOT) throw EConflitoAlteracao(MensagemPorCodigo(codigo), detalhe);
  if (codigo == SQLITE_CONSTRAINT_PRIMARYKEY || codigo == SQLITE_CONSTRAINT_UNIQUE)
    throw EChaveDuplicada(MensagemPorCodigo(codigo), detalhe);
  if (Bloqueio(codigo)) throw EBancoBloqueado(MensagemPorCodigo(codigo), detalhe);
  throw EBancoDados(MensagemPorCodigo(codigo), detalhe);
}

// A statement after the store ended the transaction would run in autocommit: it never runs.
void RecusaSeDesfeita(const TEstadoTransacaoSqlite& transacao, const QString& comando) {
  if (!transacao.Desfeita) return;
  throw ETransacaoDesfeita(
      QStringLiteral("A operação foi interrompida: o banco de dados desfez a transação em andamento; "
                     "nada foi gravado."),
      QStringLiteral("Comando recusado depois que o banco de dados desfez a transação\nComando: ") + comando);
}

class TComandoSqlite : public TComandoBanco {
 public:
  TComandoSqlite(sqlite3* banco, sqlite3_stmt* comando, const QString& texto,
                 std::shared_ptr<TEstadoTransacaoSqlite> transacao)
      : FBanco(banco), FComando(comando), FTexto(texto), FTransacao(std::move(transacao)) {}
  ~TComandoSqlite() override { sqlite3_finalize(FComando); }

  const QString& TextoSql() const override { return FTexto; }

  int IndiceParametro(const QString& nome) const override {
    return sqlite3_bind_parameter_index(FComando, (u':' + nome).toUtf8().constData());
  }
  void LigaNulo(int indice) override { Confere(sqlite3_bind_null(FComando, indice)); }
  void LigaInteiro(int indice, std::int64_t valor) override {
    Confere(sqlite3_bind_int64(FComando, indice, valor));
  }
  void LigaReal(int indice, double valor) override { Confere(sqlite3_bind_double(FComando, indice, valor)); }
  // The bytes stay in a buffer of the statement until the next binding of the same index or
  // Libera, so sqlite uses them without a copy of its own and the buffer's memory is reused.
  void LigaTextoUtf8(int indice, std::string_view valor) override {
    if (indice < 1 || indice > sqlite3_bind_parameter_count(FComando)) {
      Confere(sqlite3_bind_text(FComando, indice, "", 0, SQLITE_STATIC));  // sqlite's range error
      return;
    }
    if (FTextos.empty()) FTextos.resize(static_cast<std::size_t>(sqlite3_bind_parameter_count(FComando)) + 1);
    QByteArray& utf8 = FTextos[static_cast<std::size_t>(indice)];
    utf8.resize(static_cast<qsizetype>(valor.size()));
    if (!valor.empty()) std::memcpy(utf8.data(), valor.data(), valor.size());
    // A length of -1 tells sqlite the text ends at its terminator (a QByteArray always has one):
    // the store's length() checks then read it in place instead of copying it to terminate it.
    // A text that holds a NUL itself keeps its exact length.
    const bool terminada = std::memchr(utf8.constData(), 0, static_cast<std::size_t>(utf8.size())) == nullptr;
    const int tamanho = terminada ? -1 : static_cast<int>(utf8.size());
    Confere(sqlite3_bind_text(FComando, indice, utf8.constData(), tamanho, SQLITE_STATIC));
  }

  bool Passo() override {
    RecusaSeDesfeita(*FTransacao, FTexto);
    const int codigo = sqlite3_step(FComando);
    if (codigo == SQLITE_ROW) return true;
    if (codigo == SQLITE_DONE) return false;
    const int estendido = sqlite3_extended_errcode(FBanco);
    sqlite3_reset(FComando);  // leaves the statement reusable after a failure
    Falha(FBanco, estendido, FTexto, FTransacao.get());
  }
  void Reinicia() override { sqlite3_reset(FComando); }
  void Libera() override {
    sqlite3_reset(FComando);
    sqlite3_clear_bindings(FComando);
  }
  std::int64_t LinhasAfetadas() const override { return sqlite3_changes64(FBanco); }

  int Colunas() const override { return sqlite3_column_count(FComando); }
  QString NomeColuna(int c) const override { return QString::fromUtf8(sqlite3_column_name(FComando, c)); }
  QString TipoDeclarado(int c) const override {
    return QString::fromUtf8(sqlite3_column_decltype(FComando, c));
  }
  bool Nulo(int c) const override { return sqlite3_column_type(FComando, c) == SQLITE_NULL; }
  std::int64_t Inteiro(int c) const override { return sqlite3_column_int64(FComando, c); }
  double Real(int c) const override { return sqlite3_column_double(FComando, c); }
  QString Texto(int c) const override {
    const std::string_view bytes = TextoUtf8(c);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  std::string_view TextoUtf8(int c) const override {
    // a stored text as its bytes: the text form would first copy it to end it with a zero (every
    // attached store shares the UTF-8 of the session's own database)
    // (a number comes as its text, as sqlite3_column_text gives it; no bytes are NULL or an empty text)
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(FComando, c));
    if (!bytes)
      return sqlite3_column_type(FComando, c) == SQLITE_NULL ? std::string_view() : std::string_view("", 0);
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(FComando, c))};
  }

 private:
  void Confere(int codigo) const {
    if (codigo != SQLITE_OK) Falha(FBanco, codigo, FTexto);
  }

  sqlite3* FBanco;
  sqlite3_stmt* FComando;
  QString FTexto;
  std::shared_ptr<TEstadoTransacaoSqlite> FTransacao;
  std::vector<QByteArray> FTextos;  // bound texts by parameter index; freed after sqlite3_finalize
};

}  // namespace

TConexaoSqlite::TConexaoSqlite() : FTransacao(std::make_shared<TEstadoTransacaoSqlite>()) {
  // one thread uses a connection (the program's work never leaves the window thread): no lock
  // around every call into the store, which a run over many rows pays per bound and read value
  const int codigo = sqlite3_open_v2(
      ":memory:", &FBanco, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
      nullptr);
  if (codigo != SQLITE_OK) {
    sqlite3_close_v2(FBanco);
    FBanco = nullptr;
    Falha(nullptr, codigo, QString());
  }
  sqlite3_busy_timeout(FBanco, EsperaBloqueioMs);
}

TConexaoSqlite::~TConexaoSqlite() {
  DescartaPreparados();
  // v2: statements still held by statement objects keep the connection alive until freed
  sqlite3_close_v2(FBanco);
}

void TConexaoSqlite::Executa(const QString& sql) {
  RecusaSeDesfeita(*FTransacao, sql);
  char* erro = nullptr;
  const int codigo = sqlite3_exec(FBanco, sql.toUtf8().constData(), nullptr, nullptr, &erro);
  sqlite3_free(erro);
  if (codigo != SQLITE_OK) Falha(FBanco, sqlite3_extended_errcode(FBanco), sql, FTransacao.get());
}

void TConexaoSqlite::IniciaTransacao() {
  *FTransacao = {};
  Executa(QStringLiteral("BEGIN"));
  FTransacao->Aberta = true;
}

void TConexaoSqlite::ConfirmaTransacao() {
  Executa(QStringLiteral("COMMIT"));
  *FTransacao = {};
}

void TConexaoSqlite::DesfazTransacao() {
  *FTransacao = {};
  if (!sqlite3_get_autocommit(FBanco)) Executa(QStringLiteral("ROLLBACK"));
}

QString TConexaoSqlite::ArquivoDoModulo(const QString& caminhoModulo) {
  QString caminho = QDir::fromNativeSeparators(caminhoModulo);
  while (caminho.size() > 1 && caminho.endsWith(u'/')) caminho.chop(1);
  const QString nome = caminho.section(u'/', -1);
  return caminho + u'/' + nome + QStringLiteral(".sqlite3");
}

namespace {

// A failure to open a module's store, naming the module and its file; a lock stays a lock, so that
// the caller can wait and try again.
[[noreturn]] void FalhaDoModulo(const QString& alias, const QString& arquivo, const EBancoDados& erro) {
  const QString mensagem = QStringLiteral("Não foi possível abrir os dados do módulo %1 (%2): %3")
                               .arg(alias, QDir::toNativeSeparators(arquivo), erro.Mensagem());
  if (dynamic_cast<const EBancoBloqueado*>(&erro)) throw EBancoBloqueado(mensagem, erro.Detalhe());
  throw EBancoDados(mensagem, erro.Detalhe());
}

}  // namespace

bool TConexaoSqlite::Anexa(const QString& alias, const QString& caminhoModulo) {
  const QString arquivo = ArquivoDoModulo(caminhoModulo);
  const QFileInfo info(arquivo);
  if (!info.isFile()) return false;
  // SQLite takes a file of 0 bytes for an empty database and the journal pragma below would write
  // a new store into it: such a file (cut short by a failed copy, or being created) is left as it is.
  if (info.size() == 0)
    FalhaDoModulo(
        alias, arquivo,
        EBancoDados(QStringLiteral("O arquivo do banco de dados está vazio (0 bytes)."),
                    QStringLiteral("arquivo de 0 bytes: não anexado, para não virar um banco novo")));
  // mode=rw: a missing file is an error, never a new empty store
  QUrl uri = QUrl::fromLocalFile(arquivo);
  uri.setQuery(QStringLiteral("mode=rw"));
  const QString nome = TTradutorSql::Identificador(alias);
  auto anexo = Obtem(QStringLiteral("ATTACH DATABASE :uri AS %1").arg(nome));
  anexo->LigaTexto(anexo->IndiceParametro(QStringLiteral("uri")), uri.toString(QUrl::FullyEncoded));
  try {
    anexo->Passo();  // a failed ATTACH leaves nothing attached
  } catch (const EBancoDados& e) {
    FalhaDoModulo(alias, arquivo, e);
  }
  anexo.reset();  // not kept: an attach text is used once
  try {
    try {
      Executa(QStringLiteral("PRAGMA %1.journal_mode=WAL").arg(nome));
    } catch (const EBancoBloqueado&) {
      // another program holds the store; it keeps its journal mode, reads and writes still work
    }
    Executa(QStringLiteral("PRAGMA %1.synchronous=NORMAL").arg(nome));
    // long runs of writes in one transaction (a whole table's prices) keep their pages in memory
    Executa(QStringLiteral("PRAGMA %1.cache_size=-%2").arg(nome).arg(CacheKiB));
  } catch (const EBancoDados& e) {
    // half-attached is not attached: a later attempt must find the name free
    sqlite3_exec(FBanco, QStringLiteral("DETACH DATABASE %1").arg(nome).toUtf8().constData(), nullptr,
                 nullptr, nullptr);
    FalhaDoModulo(alias, arquivo, e);
  }
  return true;
}

std::unique_ptr<TComandoBanco> TConexaoSqlite::Obtem(const QString& textoSql) {
  if (auto guardado = FGuardados.Retira(textoSql)) return guardado;
  const QByteArray utf8 = textoSql.toUtf8();
  sqlite3_stmt* comando = nullptr;
  const int codigo = sqlite3_prepare_v3(FBanco, utf8.constData(), static_cast<int>(utf8.size()),
                                        SQLITE_PREPARE_PERSISTENT, &comando, nullptr);
  if (codigo != SQLITE_OK) {
    sqlite3_finalize(comando);
    Falha(FBanco, codigo, textoSql);
  }
  ++FPreparacoes;
  return std::make_unique<TComandoSqlite>(FBanco, comando, textoSql, FTransacao);
}

void TConexaoSqlite::Devolve(std::unique_ptr<TComandoBanco> comando) {
  if (!comando) return;
  comando->Libera();
  FGuardados.Guarda(std::move(comando));
}

void TConexaoSqlite::DescartaPreparados() { FGuardados.Limpa(); }
