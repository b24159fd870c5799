/*
 * Turns the declared table list into SQL text. The catalogue of tables is built once, on first
 * use, and searched by full name. Each table's columns, types and key then feed the CREATE TABLE,
 * INSERT and SELECT statements. INSERT and SELECT list the columns in the same record order, so
 * parameter i of an insert always belongs to column i. Lookups scan the list in order and return
 * nullptr when nothing matches.
 */
#include "uEsquemaBase.h"

#include <QStringList>

#include "uTabelasEsquema.h"

namespace {

using T = TTipoColunaBase;

// Keeps the name unchanged inside double quotes, so a real column name with blanks stays one
// identifier.
QString Aspas(const char* nome) { return u'"' + QString::fromUtf8(nome) + u'"'; }

}  // namespace

QString TTabelaBase::NomeCompleto() const {
  return QString::fromLatin1(Prefixo) + QString::fromLatin1(NomeBase);
}

const TColunaBase* TTabelaBase::Coluna(const QString& nome) const {
  for (const TColunaBase& coluna : Colunas)
    if (nome == QLatin1String(coluna.Nome)) return &coluna;
  return nullptr;
}

const std::vector<TTabelaBase>& TEsquemaBase::Tabelas() {
  // A function-local static: Declaradas() runs only on the first call, and the references and
  // pointers handed out by Tabela and Coluna stay valid for the rest of the program.
  static const std::vector<TTabelaBase> tabelas = TabelasEsquema::Declaradas();
  return tabelas;
}

const TTabelaBase* TEsquemaBase::Tabela(const QString& nomeCompleto) {
  for (const TTabelaBase& tabela : Tabelas())
    if (tabela.NomeCompleto() == nomeCompleto) return &tabela;
  return nullptr;
}

QStringList TEsquemaBase::Modulos() {
  QStringList modulos;
  for (const TTabelaBase& tabela : Tabelas())
    if (!modulos.contains(QLatin1String(tabela.Modulo))) modulos << QString::fromLatin1(tabela.Modulo);
  return modulos;
}

QString TEsquemaBase::TipoDeclarado(const TColunaBase& coluna, TDialetoSql dialeto) {
  switch (coluna.Tipo) {
    case T::Texto:
      return QStringLiteral("VARCHAR(%1)").arg(coluna.Tamanho);
    case T::Inteiro:
      return QStringLiteral("INTEGER");
    case T::Pequeno:
      return QStringLiteral("SMALLINT");
    case T::Valor:
      return QStringLiteral("NUMERIC(15,4)");
    case T::DataHora:
      return dialeto == TDialetoSql::Postgresql ? QStringLiteral("TIMESTAMP") : QStringLiteral("DATE");
  }
  // Reached only when Tipo holds a value outside the enum; the caller then gets an empty type.
  return {};
}

QString TEsquemaBase::NomeQualificado(const TTabelaBase& tabela, TDialetoSql dialeto) {
  return TTradutorSql::NomeTabela(AliasModulo(QLatin1String(tabela.Modulo)), QLatin1String(tabela.NomeBase),
                                  dialeto);
}

QString TEsquemaBase::ComandoCriacao(const TTabelaBase& tabela, TDialetoSql dialeto) {
  // On a server the CHECK is left out and the table is named inside its module's schema.
  const bool servidor = dialeto == TDialetoSql::Postgresql;
  QStringList linhas;
  for (const TColunaBase& coluna : tabela.Colunas) {
    QString linha = Aspas(coluna.Nome) + u' ' + TipoDeclarado(coluna, dialeto);
    // SQLite keeps any length in a VARCHAR(n): the CHECK makes the size a rule of the store, so no
    // program can leave a value that the suite's programs would cut (a cut code names another row).
    // A server refuses a longer text by itself.
    if (coluna.Tipo == T::Texto && !servidor && tabela.ConfereTamanho)
      linha += QStringLiteral(" CHECK (length(%1) <= %2)").arg(Aspas(coluna.Nome)).arg(coluna.Tamanho);
    // A key column never holds NULL: the suite never keys a row by an empty code.
    for (const char* chave : tabela.Chave)
      if (qstrcmp(chave, coluna.Nome) == 0) linha += QStringLiteral(" NOT NULL");
    linhas << linha;
  }
  // A one-row table has no key and gets no PRIMARY KEY clause.
  if (!tabela.Chave.empty()) {
    QStringList chave;
    for (const char* nome : tabela.Chave) chave << Aspas(nome);
    linhas << QStringLiteral("PRIMARY KEY (%1)").arg(chave.join(QStringLiteral(", ")));
  }
  // On SQLite each module has its own file, so the bare base name is enough: "CREATE TABLE
  // \"TBPRCAB\" (...)".
  const QString nome = servidor ? NomeQualificado(tabela, dialeto) : Aspas(tabela.NomeBase);
  return QStringLiteral("CREATE TABLE %1 (\n  %2\n)").arg(nome, linhas.join(QStringLiteral(",\n  ")));
}

namespace {

// Record order; ComandoInsercao pairs it with the placeholders and ComandoLeitura selects in it.
QString ListaColunas(const TTabelaBase& tabela) {
  QStringList colunas;
  for (const TColunaBase& coluna : tabela.Colunas)
    colunas << TTradutorSql::Identificador(QString::fromUtf8(coluna.Nome));
  return colunas.join(u',');
}

}  // namespace

QString TEsquemaBase::ComandoInsercao(const TTabelaBase& tabela, TDialetoSql dialeto) {
  QStringList parametros;
  // One "?" per column; TGravadorTabela numbers these parameters from 1 in this same order.
  for (std::size_t i = 0; i < tabela.Colunas.size(); ++i) parametros << QStringLiteral("?");
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
      .arg(NomeQualificado(tabela, dialeto), ListaColunas(tabela), parametros.join(u','));
}

QString TEsquemaBase::ComandoLeitura(const TTabelaBase& tabela, TDialetoSql dialeto) {
  QStringList ordem;
  for (const char* chave : tabela.Chave) ordem << TTradutorSql::Identificador(QString::fromUtf8(chave));
  return QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
      .arg(ListaColunas(tabela), NomeQualificado(tabela, dialeto),
           ordem.isEmpty() ? ListaColunas(tabela) : ordem.join(u','));
}
