#include "uGravadorTabela.h"

#include <sqlite3.h>

#include <QStringList>

#include "uArquivoSqlite.h"
#include "uEsquemaBase.h"

TGravadorTabela::TGravadorTabela(TArquivoSqlite& conexao, const TTabelaBase& tabela)
    : FConexao(conexao), FTabela(tabela) {
  QStringList colunas;
  QStringList parametros;
  for (const TColunaBase& coluna : tabela.Colunas) {
    FIndices.emplace(coluna.Nome, int(FIndices.size()) + 1);
    colunas << u'"' + QString::fromUtf8(coluna.Nome) + u'"';
    parametros << QStringLiteral("?");
  }
  const QByteArray comando =
      QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
          .arg(QString::fromLatin1(tabela.NomeBase), colunas.join(u','), parametros.join(u','))
          .toUtf8();
  if (sqlite3_prepare_v2(conexao.Handle(), comando.constData(), -1, &FComando, nullptr) != SQLITE_OK)
    conexao.Falha(QStringLiteral("INSERT INTO %1").arg(tabela.NomeBase));
}

TGravadorTabela::~TGravadorTabela() { sqlite3_finalize(FComando); }

int TGravadorTabela::Indice(const char* coluna) const {
  const auto achado = FIndices.find(coluna);
  if (achado == FIndices.end())
    throw EErroBase(
        QStringLiteral("A tabela %1 não tem a coluna \"%2\"").arg(FTabela.NomeCompleto(), coluna));
  return achado->second;
}

void TGravadorTabela::Texto(const char* coluna, const QString& valor) {
  const int indice = Indice(coluna);
  if (valor.isEmpty()) return;
  if (valor.size() > FTabela.Colunas[indice - 1].Tamanho)
    throw EErroBase(
        QStringLiteral("Texto longo demais para %1.\"%2\": %3").arg(FTabela.NomeCompleto(), coluna, valor));
  const QByteArray utf8 = valor.toUtf8();
  sqlite3_bind_text(FComando, indice, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void TGravadorTabela::Inteiro(const char* coluna, int valor) {
  const int indice = Indice(coluna);
  if (valor != 0) sqlite3_bind_int(FComando, indice, valor);
}

void TGravadorTabela::Valor(const char* coluna, TMoeda valor) {
  sqlite3_bind_double(FComando, Indice(coluna), valor.ParaDouble());
}

void TGravadorTabela::Data(const char* coluna, TDataHora valor) {
  const int indice = Indice(coluna);
  if (valor.Vazia()) return;
  const QByteArray texto = valor.ParaTextoIso().toUtf8();
  sqlite3_bind_text(FComando, indice, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
}

void TGravadorTabela::Grava() {
  if (sqlite3_step(FComando) != SQLITE_DONE)
    FConexao.Falha(QStringLiteral("INSERT INTO %1").arg(FTabela.NomeBase));
  sqlite3_reset(FComando);
  sqlite3_clear_bindings(FComando);
  ++FGravadas;
}
