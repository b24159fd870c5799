/*
 * Opens the VENDAS store of a test data tree read-only and attaches the CADASTRO and ESTOQUE files
 * as N_CADASTRO and N_ESTOQUE, then answers single-column queries through Numero and Coluna.
 * Failures are checked with EXPECT, because gtest's ASSERT macros can only be used in functions
 * returning void. A bad statement is therefore reported, and the caller still gets a result.
 */
#include "uBaseTeste.h"

#include <gtest/gtest.h>

#include "uCriaBase.h"

TBaseTeste::TBaseTeste(const QString& raiz) {
  const QString vendas = TCriaBase::ArquivoModulo(raiz, QStringLiteral("VENDAS"));
  EXPECT_EQ(sqlite3_open_v2(vendas.toUtf8().constData(), &FBanco, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  for (const char* modulo : {"CADASTRO", "ESTOQUE"}) {
    const QString arquivo =
        TCriaBase::ArquivoModulo(raiz, QLatin1String(modulo)).replace(u'\'', QLatin1String("''"));
    const QString comando = QStringLiteral("ATTACH '%1' AS N_%2").arg(arquivo, QLatin1String(modulo));
    EXPECT_EQ(sqlite3_exec(FBanco, comando.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(FBanco);
  }
}

TBaseTeste::~TBaseTeste() { sqlite3_close(FBanco); }

long long TBaseTeste::Numero(const QString& comando) const {
  sqlite3_stmt* consulta = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(FBanco, comando.toUtf8().constData(), -1, &consulta, nullptr), SQLITE_OK)
      << sqlite3_errmsg(FBanco) << " em " << comando.toStdString();
  // Stays -1 when the statement fails to prepare or yields no row.
  long long numero = -1;
  if (consulta && sqlite3_step(consulta) == SQLITE_ROW) numero = sqlite3_column_int64(consulta, 0);
  // sqlite3_finalize accepts a null statement, so it can run on every path, including a failed
  // prepare.
  sqlite3_finalize(consulta);
  return numero;
}

// Steps through every row until the statement stops yielding one, so the list is empty when
// nothing matches or the prepare failed.
QStringList TBaseTeste::Coluna(const QString& comando) const {
  sqlite3_stmt* consulta = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(FBanco, comando.toUtf8().constData(), -1, &consulta, nullptr), SQLITE_OK)
      << sqlite3_errmsg(FBanco) << " em " << comando.toStdString();
  QStringList valores;
  while (consulta && sqlite3_step(consulta) == SQLITE_ROW)
    valores << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(consulta, 0)));
  sqlite3_finalize(consulta);
  return valores;
}
