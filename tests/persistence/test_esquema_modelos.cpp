#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QSet>
#include <QStringList>

#include "uBasePersistencia.h"
#include "uRegistroModelos.h"

namespace {

// The declared type a new store gives a property's column; Inteiro columns may be SMALLINT or INTEGER.
QStringList TiposAceitos(const TPropriedade& p) {
  switch (p.Tipo) {
    case TTipoPropriedade::Texto:
      return {QStringLiteral("VARCHAR(%1)").arg(p.Tamanho)};
    case TTipoPropriedade::Moeda:
      return {QStringLiteral("NUMERIC(15,4)")};
    case TTipoPropriedade::DataHora:
      return {QStringLiteral("DATE")};
    case TTipoPropriedade::Inteiro:
      return {QStringLiteral("INTEGER"), QStringLiteral("SMALLINT")};
  }
  return {};
}

struct TColunaLida {
  QString Nome;
  QString Tipo;
  int Chave;  // position in the primary key, from 1; 0 outside it
};

// One module's store file, read as any other program would read it.
class TArquivoLido {
 public:
  explicit TArquivoLido(const QString& arquivo) {
    EXPECT_EQ(sqlite3_open_v2(arquivo.toUtf8().constData(), &FBanco, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
  }
  ~TArquivoLido() { sqlite3_close(FBanco); }
  TArquivoLido(const TArquivoLido&) = delete;
  TArquivoLido& operator=(const TArquivoLido&) = delete;

  std::vector<QStringList> Linhas(const QString& sql) const {
    std::vector<QStringList> linhas;
    sqlite3_stmt* comando = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(FBanco, sql.toUtf8().constData(), -1, &comando, nullptr), SQLITE_OK)
        << sql.toStdString();
    while (sqlite3_step(comando) == SQLITE_ROW) {
      QStringList linha;
      for (int c = 0; c < sqlite3_column_count(comando); ++c)
        linha << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(comando, c)));
      linhas.push_back(linha);
    }
    sqlite3_finalize(comando);
    return linhas;
  }
  std::vector<TColunaLida> Colunas(const QString& tabela) const {
    std::vector<TColunaLida> colunas;
    for (const QStringList& l :
         Linhas(QStringLiteral("SELECT name, type, pk FROM pragma_table_info('%1')").arg(tabela)))
      colunas.push_back({l[0], l[1], l[2].toInt()});
    return colunas;
  }
  QString Criacao(const QString& tabela) const {
    const auto linhas = Linhas(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(tabela));
    return linhas.empty() ? QString() : linhas.front().value(0);
  }
  QStringList Tabelas() const {
    QStringList nomes;
    for (const QStringList& l : Linhas(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
      nomes << l[0];
    return nomes;
  }

 private:
  sqlite3* FBanco = nullptr;
};

using EsquemaModelos = BasePersistencia;

QString Modulo(TTabelas tabela) { return AliasDiretorio(DiretorioDaTabela(tabela)).mid(2); }

// The same facts of a module's schema on a server, as its catalog gives them, the types in the form a
// SQLite file declares them (VARCHAR(n), NUMERIC(15,4), SMALLINT, INTEGER; dates are TIMESTAMP).
QString TipoNoServidor(const QString& tipo) {
  QString t = tipo.toUpper();
  t.replace(QStringLiteral("CHARACTER VARYING"), QStringLiteral("VARCHAR"));
  t.replace(QStringLiteral("TIMESTAMP WITHOUT TIME ZONE"), QStringLiteral("TIMESTAMP"));
  return t;
}

std::vector<TColunaLida> ColunasNoServidor(TBaseDados& base, const QString& modulo, const QString& tabela) {
  std::vector<TColunaLida> colunas;
  const QStringList linhas = base.Alheia(modulo)->Coluna(
      QStringLiteral("SELECT a.attname || '|' || format_type(a.atttypid, a.atttypmod) || '|' || "
                     "coalesce((SELECT array_position(i.indkey::int2[], a.attnum) - "
                     "array_lower(i.indkey::int2[], 1) + 1 "
                     "FROM pg_index i "
                     "WHERE i.indrelid = a.attrelid AND i.indisprimary), 0) "
                     "FROM pg_attribute a WHERE a.attrelid = 'n_%1.%2'::regclass AND a.attnum > 0 "
                     "AND NOT a.attisdropped ORDER BY a.attnum")
          .arg(modulo.toLower(), tabela.toLower()));
  for (const QString& linha : linhas) {
    const QStringList partes = linha.split(u'|');
    colunas.push_back({partes[0], TipoNoServidor(partes[1]), partes[2].toInt()});
  }
  return colunas;
}

}  // namespace

// A new store and the model classes hold the same tables: every store table has a class with
// properties, and every such class a table.
TEST_F(EsquemaModelos, MesmasTabelas) {
  QSet<QString> daBase, dasClasses;
  for (const char* modulo : {"CADASTRO", "ESTOQUE", "VENDAS"}) {
    const QStringList tabelas =
        Base().NoServidor()
            ? Base()
                  .Alheia(QString::fromLatin1(modulo))
                  ->Coluna(QStringLiteral("SELECT upper(table_name) FROM information_schema.tables WHERE "
                                          "table_schema = 'n_%1'")
                               .arg(QString::fromLatin1(modulo).toLower()))
            : TArquivoLido(Base().ArquivoModulo(modulo)).Tabelas();
    for (const QString& nome : tabelas) daBase.insert(QString::fromLatin1(modulo) + u'/' + nome);
  }
  for (const TClasseModelo* classe : RegistroModelos::Classes())
    if (!classe->Propriedades().empty())
      dasClasses.insert(Modulo(classe->Tabela()) + u'/' + NomeBase(classe->Tabela()));
  EXPECT_EQ(dasClasses.size(), 21);
  EXPECT_EQ(daBase, dasClasses);
}

// Per table: columns in property order, declared types by kind and size, the size enforced by a
// CHECK (on a server by the VARCHAR itself), and the primary key made of the properties marked as key,
// in their order.
TEST_F(EsquemaModelos, ColunasTiposTamanhosEChaves) {
  const bool servidor = Base().NoServidor();
  for (const TClasseModelo* classe : RegistroModelos::Classes()) {
    const auto& propriedades = classe->Propriedades();
    if (propriedades.empty()) continue;
    const QString tabela = NomeBase(classe->Tabela());
    const QString modulo = Modulo(classe->Tabela());
    SCOPED_TRACE(classe->Nome().toStdString());
    std::vector<TColunaLida> colunas;
    QString criacao;
    if (servidor) {
      colunas = ColunasNoServidor(Base(), modulo, tabela);
    } else {
      const TArquivoLido arquivo(Base().ArquivoModulo(modulo.toLatin1().constData()));
      colunas = arquivo.Colunas(tabela);
      criacao = arquivo.Criacao(tabela);
    }
    ASSERT_EQ(colunas.size(), propriedades.size());
    int chaves = 0;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
      const TPropriedade& p = propriedades[i];
      const TColunaLida& c = colunas[i];
      SCOPED_TRACE(p.Nome.toStdString());
      EXPECT_EQ(c.Nome, p.Campo.Name());
      QStringList aceitos = TiposAceitos(p);
      if (servidor) aceitos.replaceInStrings(QStringLiteral("DATE"), QStringLiteral("TIMESTAMP"));
      EXPECT_TRUE(aceitos.contains(c.Tipo)) << c.Tipo.toStdString();
      EXPECT_EQ(p.Tipo == TTipoPropriedade::Texto, p.Tamanho > 0);
      const QString limite = QStringLiteral("CHECK (length(\"%1\") <= %2)").arg(c.Nome).arg(p.Tamanho);
      if (!servidor) {
        EXPECT_EQ(criacao.contains(limite), p.Tipo == TTipoPropriedade::Texto);
      }
      EXPECT_EQ(c.Chave > 0, p.Campo.Chave());
      if (p.Campo.Chave()) {
        EXPECT_EQ(c.Chave, ++chaves);
      }
    }
  }
}
