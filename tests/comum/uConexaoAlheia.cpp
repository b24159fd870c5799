/*
 * Gives tests a connection to a store that works either on an SQLite file or on a server schema
 * through libpq. Each public method checks FPg and takes the server path when it is set, otherwise
 * the SQLite one. On the server, statements first pass through TSqlAlheioPg::Converte with the
 * module's table list, and the results are reshaped into the text and types SQLite would return.
 * Failures on either side end in std::runtime_error carrying the statement.
 */
#include "uConexaoAlheia.h"

#include <stdexcept>

#include "uEsquemaBase.h"
#include "uSqlAlheioPg.h"

namespace {

QString Texto(sqlite3_stmt* consulta, int coluna) {
  // NULL reads as the text "<NULL>" so a test can tell it from an empty string.
  if (sqlite3_column_type(consulta, coluna) == SQLITE_NULL) return QStringLiteral("<NULL>");
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(consulta, coluna)));
}

// Finalizes the statement however the reading ends.
struct TFinaliza {
  sqlite3_stmt* consulta;
  // Owning the statement here means a throw from Falha after a failed step still finalizes it.
  ~TFinaliza() { sqlite3_finalize(consulta); }
};

// A value as SQLite shows a number it stored: a server's NUMERIC(15,4) "12.5000" is "12.5", "12.0000" "12".
QString TextoPg(const PGresult* r, int linha, int coluna) {
  if (PQgetisnull(r, linha, coluna)) return QStringLiteral("<NULL>");
  QString texto = QString::fromUtf8(PQgetvalue(r, linha, coluna));
  // Only values of the numeric type with a decimal point are trimmed, so "100" keeps its zeros.
  if (PQftype(r, coluna) == 1700 && texto.contains(u'.')) {
    while (texto.endsWith(u'0')) texto.chop(1);
    if (texto.endsWith(u'.')) texto.chop(1);
  }
  return texto;
}

}  // namespace

TConexaoAlheia::TConexaoAlheia(const QString& conexao, const QString& esquema) {
  FPg = PQconnectdb(conexao.toUtf8().constData());
  if (PQstatus(FPg) != CONNECTION_OK)
    throw std::runtime_error("cannot connect: " + std::string(PQerrorMessage(FPg)));
  // The module schema is searched before public, and ISO dates keep date text in year-month-day
  // order.
  ExecutaPg(QStringLiteral("SET search_path TO %1, public; SET DateStyle = 'ISO, YMD'").arg(esquema));
  // Collects the tables whose module matches the schema, ignoring case, so schema "n_vendas" takes
  // every table of module VENDAS.
  for (const TTabelaBase& tabela : TEsquemaBase::Tabelas())
    if (esquema.compare(QStringLiteral("n_") + QLatin1String(tabela.Modulo), Qt::CaseInsensitive) == 0)
      FTabelas << QString::fromLatin1(tabela.NomeBase);
}

TConexaoAlheia::TResultadoPg TConexaoAlheia::ExecutaPg(const QString& sql) {
  const QString convertido = TSqlAlheioPg::Converte(sql, FTabelas);
  TResultadoPg r(PQexec(FPg, convertido.toUtf8().constData()), &PQclear);
  const ExecStatusType status = PQresultStatus(r.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw std::runtime_error(std::string(PQresultErrorMessage(r.get())) + " in " + convertido.toStdString());
  return r;
}

TConexaoAlheia::TConexaoAlheia(const QString& arquivo, bool somenteLeitura) {
  const int modo = somenteLeitura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  // sqlite3_open_v2 allocates a handle even when it fails, so its message is read and the handle
  // closed before throwing.
  if (sqlite3_open_v2(arquivo.toUtf8().constData(), &FBanco, modo, nullptr) != SQLITE_OK) {
    const std::string erro = sqlite3_errmsg(FBanco);
    sqlite3_close(FBanco);
    throw std::runtime_error("cannot open " + arquivo.toStdString() + ": " + erro);
  }
  // Waits up to two seconds on a locked file before a statement fails as busy.
  sqlite3_busy_timeout(FBanco, 2000);
}

TConexaoAlheia::~TConexaoAlheia() {
  // On a server connection FBanco is null, and sqlite3_close treats null as a no-op.
  sqlite3_close(FBanco);
  if (FPg) PQfinish(FPg);
}

void TConexaoAlheia::Anexa(const QString& arquivo, const QString& alias) {
  if (FPg) return;  // every schema of the server is reachable already
  QString caminho = arquivo;
  // Single quotes in the path are doubled, so O'Brien.db is attached as 'O''Brien.db'.
  Executa(QStringLiteral("ATTACH '%1' AS %2").arg(caminho.replace(u'\'', QLatin1String("''")), alias));
}

void TConexaoAlheia::Falha(const QString& sql) const {
  throw std::runtime_error(std::string(sqlite3_errmsg(FBanco)) + " in " + sql.toStdString());
}

sqlite3_stmt* TConexaoAlheia::Prepara(const QString& sql) {
  sqlite3_stmt* consulta = nullptr;
  if (sqlite3_prepare_v2(FBanco, sql.toUtf8().constData(), -1, &consulta, nullptr) != SQLITE_OK) Falha(sql);
  return consulta;
}

void TConexaoAlheia::Executa(const QString& sql) {
  if (FPg) {
    ExecutaPg(sql);
    return;
  }
  char* erro = nullptr;
  if (sqlite3_exec(FBanco, sql.toUtf8().constData(), nullptr, nullptr, &erro) != SQLITE_OK) {
    sqlite3_free(erro);
    Falha(sql);
  }
}

QString TConexaoAlheia::Valor(const QString& sql) {
  if (FPg) {
    const TResultadoPg r = ExecutaPg(sql);
    // No row gives an empty string, while a NULL gives "<NULL>".
    return PQntuples(r.get()) > 0 ? TextoPg(r.get(), 0, 0) : QString();
  }
  TFinaliza c{Prepara(sql)};
  const int rc = sqlite3_step(c.consulta);
  if (rc == SQLITE_ROW) return Texto(c.consulta, 0);
  if (rc != SQLITE_DONE) Falha(sql);
  return {};
}

long long TConexaoAlheia::Numero(const QString& sql) {
  if (FPg) {
    const TResultadoPg r = ExecutaPg(sql);
    // The server value is read as floating point and truncated, so "12.5000" gives 12.
    return PQntuples(r.get()) > 0 ? static_cast<long long>(std::atof(PQgetvalue(r.get(), 0, 0))) : -1;
  }
  TFinaliza c{Prepara(sql)};
  const int rc = sqlite3_step(c.consulta);
  if (rc == SQLITE_ROW) return sqlite3_column_int64(c.consulta, 0);
  if (rc != SQLITE_DONE) Falha(sql);
  return -1;
}

QStringList TConexaoAlheia::Coluna(const QString& sql) {
  if (FPg) {
    const TResultadoPg r = ExecutaPg(sql);
    QStringList valores;
    for (int i = 0; i < PQntuples(r.get()); ++i) valores << TextoPg(r.get(), i, 0);
    return valores;
  }
  TFinaliza c{Prepara(sql)};
  QStringList valores;
  int rc;
  while ((rc = sqlite3_step(c.consulta)) == SQLITE_ROW) valores << Texto(c.consulta, 0);
  if (rc != SQLITE_DONE) Falha(sql);
  return valores;
}

int TConexaoAlheia::Tipo(const QString& sql) {
  if (FPg) {
    const TResultadoPg r = ExecutaPg(sql);
    if (PQntuples(r.get()) == 0) return -1;
    if (PQgetisnull(r.get(), 0, 0)) return SQLITE_NULL;
    // The server's column type codes are sorted into an integer group and a float group; every
    // other type reports as text.
    switch (PQftype(r.get(), 0)) {
      case 20:
      case 21:
      case 23:
        return SQLITE_INTEGER;
      case 700:
      case 701:
        return SQLITE_FLOAT;
      case 1700:
        // A numeric value is typed by its trimmed text: "12.0000" becomes "12" and reads as
        // SQLITE_INTEGER, "12.5000" becomes "12.5" and reads as SQLITE_FLOAT.
        return TextoPg(r.get(), 0, 0).contains(u'.') ? SQLITE_FLOAT : SQLITE_INTEGER;
      default:
        return SQLITE_TEXT;
    }
  }
  TFinaliza c{Prepara(sql)};
  const int rc = sqlite3_step(c.consulta);
  if (rc == SQLITE_ROW) return sqlite3_column_type(c.consulta, 0);
  if (rc != SQLITE_DONE) Falha(sql);
  return -1;
}
