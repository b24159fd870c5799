#include "uModuloJornal.h"

#include <QDir>
#include <QFileInfo>
#include <deque>

#include "uArquivoSqlite.h"
#include "uConexaoPostgres.h"
#include "uCriaBase.h"

namespace {

using T = TTipoColunaBase;

// The suite's tables whose rows the runs write.
constexpr const char* Journaled[] = {"TBPRCAB", "TBPRITE", "TBPRCLI", "TBPRCIT",
                                     "TBPRREP", "TBPRRIT", "TBPRCPG"};

// Names made at run time live as long as the program: TTabelaBase keeps plain C strings.
const char* Guarda(const QString& texto) {
  static std::deque<QByteArray> guardados;
  return guardados.emplace_back(texto.toUtf8()).constData();
}

TTabelaBase Execucoes() {
  return {"TABPRECOS",
          "TPR_",
          "JOR_EXECUCOES",
          {
              {"Numero", T::Inteiro, 0},
              {"Tipo", T::Texto, 20},
              {"Descricao", T::Texto, 250},
              {"Codigo da Tabela", T::Texto, 20},
              {"Parceiro", T::Texto, 40},
              {"Parametros", T::Texto, 250},
              {"Data Hora", T::DataHora, 0},
              {"Usuario", T::Texto, 60},
              {"Maquina", T::Texto, 60},
              {"Linhas", T::Inteiro, 0},
              {"Desfaz", T::Inteiro, 0},
              {"Desfeita Por", T::Inteiro, 0},
          },
          {"Numero"}};
}

// The images of a suite table: its columns after the run's number and the image; keyed by the
// run, the table's own key and the image.
TTabelaBase Imagens(const TTabelaBase& original) {
  TTabelaBase tabela{"TABPRECOS",
                     "TPR_",
                     Guarda(QStringLiteral("JOR_") + QLatin1String(original.NomeBase)),
                     {{"Execucao", T::Inteiro, 0}, {"Imagem", T::Texto, 1}},
                     {"Execucao"}};
  for (const TColunaBase& coluna : original.Colunas) tabela.Colunas.push_back(coluna);
  for (const char* chave : original.Chave) tabela.Chave.push_back(chave);
  tabela.Chave.push_back("Imagem");
  tabela.ConfereTamanho = false;  // its rows are copies of the suite's, checked when they were written
  return tabela;
}

}  // namespace

const std::vector<TTabelaBase>& TModuloJornal::Tabelas() {
  static const std::vector<TTabelaBase> tabelas = [] {
    std::vector<TTabelaBase> t{Execucoes()};
    for (const char* nome : Journaled)
      t.push_back(Imagens(*TEsquemaBase::Tabela(QStringLiteral("VEN_") + nome)));
    return t;
  }();
  return tabelas;
}

QStringList TModuloJornal::ComandosCriacao(TDialetoSql dialeto) {
  QStringList comandos;
  for (const TTabelaBase& tabela : Tabelas()) comandos << TEsquemaBase::ComandoCriacao(tabela, dialeto);
  // A run's rows are read by run, its key. So is an item's price history: one look-up of the key per
  // run kept, never an index by item, which every run would have to update all over (its cost would
  // grow with the history). The runs to prune are found by date.
  const QString execucoes = dialeto == TDialetoSql::Postgresql
                                ? TTradutorSql::NomeTabela(Alias(), QStringLiteral("JOR_EXECUCOES"), dialeto)
                                : TTradutorSql::Identificador(QStringLiteral("JOR_EXECUCOES"));
  comandos << QStringLiteral("CREATE INDEX \"JOR_EXECUCOES_DATA\" ON %1 (\"Data Hora\")").arg(execucoes);
  return comandos;
}

void TModuloJornal::GaranteNoDiretorio(const QString& raiz) {
  const QString arquivo = TCriaBase::ArquivoModulo(raiz, Modulo());
  if (QFileInfo::exists(arquivo)) return;
  if (!QDir().mkpath(QFileInfo(arquivo).path()))
    throw EErroBase(QStringLiteral("Não foi possível criar o diretório %1.")
                        .arg(QDir::toNativeSeparators(QFileInfo(arquivo).path())));
  // made aside and renamed: a failure never leaves a half-made store that would be taken for one
  const QString novo = arquivo + QStringLiteral(".novo");
  QFile::remove(novo);
  {
    TArquivoSqlite banco(novo, true);
    banco.Executa(QStringLiteral("BEGIN"));
    for (const QString& comando : ComandosCriacao(TDialetoSql::Sqlite)) banco.Executa(comando);
    banco.Executa(QStringLiteral("COMMIT"));
  }
  if (!QFile::rename(novo, arquivo)) {
    QFile::remove(novo);
    if (!QFileInfo::exists(arquivo))  // another program made it meanwhile: that one serves
      throw EErroBase(
          QStringLiteral("Não foi possível criar o arquivo %1.").arg(QDir::toNativeSeparators(arquivo)));
  }
}

void TModuloJornal::GaranteNoServidor(TConexaoPostgres& conexao) {
  constexpr TDialetoSql dialeto = TDialetoSql::Postgresql;
  if (conexao.TemEsquema(Alias())) return;
  conexao.Executa(QStringLiteral("CREATE SCHEMA ") +
                  TTradutorSql::Identificador(TTradutorSql::NomeEsquema(Alias(), dialeto)));
  for (const QString& comando : ComandosCriacao(dialeto)) conexao.Executa(comando);
}
