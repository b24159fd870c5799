#include "uCriaBase.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "uArquivoSqlite.h"
#include "uDadosDemo.h"
#include "uEsquemaBase.h"

namespace {

// Whether an existing file already holds tables (or is not a store at all, which the open reports).
bool TemTabelas(const QString& arquivo) {
  TArquivoSqlite conexao(arquivo, false);
  sqlite3_stmt* consulta = nullptr;
  if (sqlite3_prepare_v2(conexao.Handle(), "SELECT count(*) FROM sqlite_schema", -1, &consulta, nullptr) !=
      SQLITE_OK)
    conexao.Falha(QStringLiteral("leitura do esquema"));
  const bool tem = sqlite3_step(consulta) == SQLITE_ROW && sqlite3_column_int(consulta, 0) > 0;
  sqlite3_finalize(consulta);
  return tem;
}

void RemoveArquivo(const QString& arquivo) {
  for (const char* sufixo : {"", "-wal", "-shm", "-journal"}) QFile::remove(arquivo + QLatin1String(sufixo));
}

}  // namespace

QString TCriaBase::ArquivoModulo(const QString& diretorio, const QString& modulo) {
  return QDir(diretorio).filePath(QStringLiteral("Sistemas/%1/%1.sqlite3").arg(modulo));
}

TResumoBase TCriaBase::Executa(const QString& diretorio, const TOpcoesCriaBase& opcoes) {
  if (diretorio.trimmed().isEmpty()) throw EErroBase(QStringLiteral("Informe o diretório da base."));
  if (opcoes.Itens < 0) throw EErroBase(QStringLiteral("O número de itens não pode ser negativo."));

  TResumoBase resumo;
  const QStringList modulos = TEsquemaBase::Modulos();
  for (const QString& modulo : modulos) {
    const QString arquivo = ArquivoModulo(diretorio, modulo);
    if (QFileInfo(arquivo).isDir() ||
        (QFileInfo::exists(arquivo) && QFileInfo(arquivo).size() > 0 && TemTabelas(arquivo)))
      throw EErroBase(
          QStringLiteral("A base %1 já existe e não está vazia.").arg(QDir::toNativeSeparators(arquivo)));
    resumo.Arquivos << arquivo;
  }

  QStringList criados;
  try {
    QMap<QString, TArquivoSqlite*> conexoes;
    std::vector<std::unique_ptr<TArquivoSqlite>> donos;
    for (int i = 0; i < modulos.size(); ++i) {
      const QString& arquivo = resumo.Arquivos[i];
      if (!QDir().mkpath(QFileInfo(arquivo).path()))
        throw EErroBase(QStringLiteral("Não foi possível criar o diretório %1.")
                            .arg(QDir::toNativeSeparators(QFileInfo(arquivo).path())));
      criados << arquivo;  // missing or empty before: nothing of value is lost by removing it
      donos.push_back(std::make_unique<TArquivoSqlite>(arquivo, true));
      TArquivoSqlite& conexao = *donos.back();
      // The load writes a new file that a failure removes again: no journal on disk and no syncs
      // while it runs, so that a large tree is written once and fast.
      conexao.Executa(QStringLiteral("PRAGMA journal_mode=MEMORY"));
      conexao.Executa(QStringLiteral("PRAGMA synchronous=OFF"));
      conexao.Executa(QStringLiteral("PRAGMA cache_size=-65536"));
      conexao.Executa(QStringLiteral("BEGIN"));
      conexoes.insert(modulos[i], &conexao);
    }
    for (const TTabelaBase& tabela : TEsquemaBase::Tabelas()) {
      conexoes.value(QLatin1String(tabela.Modulo))->Executa(TEsquemaBase::ComandoCriacao(tabela));
      resumo.Linhas.insert(tabela.NomeCompleto(), 0);
    }
    if (opcoes.Demo || opcoes.Itens > 0) {
      TDadosDemo dados(conexoes, opcoes.Itens > 0 ? opcoes.Itens : ItensDemo);
      dados.Gera();
      for (auto linha = dados.Linhas().begin(); linha != dados.Linhas().end(); ++linha)
        resumo.Linhas[linha.key()] = linha.value();
    }
    for (const auto& conexao : donos) {
      conexao->Executa(QStringLiteral("COMMIT"));
      // How the program works on the store from now on; WAL stays with the file.
      conexao->Executa(QStringLiteral("PRAGMA journal_mode=WAL"));
      conexao->Executa(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
  } catch (...) {
    for (const QString& arquivo : criados) RemoveArquivo(arquivo);
    throw;
  }
  return resumo;
}
