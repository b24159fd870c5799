#include "uConexaoAlheia.h"

#include <stdexcept>

namespace {

QString Texto(sqlite3_stmt* consulta, int coluna) {
  if (sqlite3_column_type(consulta, coluna) == SQLITE_NULL) return QStringLiteral("<NULL>");
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(consulta, coluna)));
}

// Finalizes the statement however the reading ends.
struct TFinaliza {
  sqlite3_stmt* consulta;
  ~TFinaliza() { sqlite3_finalize(consulta); }
};

}  // namespace

TConexaoAlheia::TConexaoAlheia(const QString& arquivo, bool somenteLeitura) {
  const int modo = somenteLeitura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (sqlite3_open_v2(arquivo.toUtf8().constData(), &FBanco, modo, nullptr) != SQLITE_OK) {
    const std::string erro = sqlite3_errmsg(FBanco);
    sqlite3_close(FBanco);
    throw std::runtime_error("cannot open " + arquivo.toStdString() + ": " + erro);
  }
  sqlite3_busy_timeout(FBanco, 2000);
}

TConexaoAlheia::~TConexaoAlheia() { sqlite3_close(FBanco); }

void TConexaoAlheia::Anexa(const QString& arquivo, const QString& alias) {
  QString caminho = arquivo;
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
  char* erro = nullptr;
  if (sqlite3_exec(FBanco, sql.toUtf8().constData(), nullptr, nullptr, &erro) != SQLITE_OK) {
    sqlite3_free(erro);
    Falha(sql);
  }
}

QString TConexaoAlheia::Valor(const QString& sql) {
  TFinaliza c{Prepara(sql)};
  const int rc = sqlite3_step(c.consulta);
  if (rc == SQLITE_ROW) return Texto(c.consulta, 0);
  if (rc != SQLITE_DONE) Falha(sql);
  return {};
}

long long TConexaoAlheia::Numero(const QString& sql) {
  TFinaliza c{Prepara(sql)};
  const int rc = sqlite3_step(c.consulta);
  if (rc == SQLITE_ROW) return sqlite3_column_int64(c.consulta, 0);
  if (rc != SQLITE_DONE) Falha(sql);
  return -1;
}

QStringList TConexaoAlheia::Coluna(const QString& sql) {
  TFinaliza c{Prepara(sql)};
  QStringList valores;
  int rc;
  while ((rc = sqlite3_step(c.consulta)) == SQLITE_ROW) valores << Texto(c.consulta, 0);
  if (rc != SQLITE_DONE) Falha(sql);
  return valores;
}

int TConexaoAlheia::Tipo(const QString& sql) {
  TFinaliza c{Prepara(sql)};
  const int rc = sqlite3_step(c.consulta);
  if (rc == SQLITE_ROW) return sqlite3_column_type(c.consulta, 0);
  if (rc != SQLITE_DONE) Falha(sql);
  return -1;
}
