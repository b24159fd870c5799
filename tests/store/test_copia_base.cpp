#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "uAmbienteTeste.h"
#include "uBaseDados.h"
#include "uComandoCopiarBase.h"
#include "uConexaoPostgres.h"
#include "uConexaoSqlite.h"
#include "uCriaBase.h"
#include "uEsquemaBase.h"

namespace {

// Every table of a store, row by row in key order, each value as the store writes it out ("<NULL>" for
// NULL): two trees with the same lines hold the same rows with the same values of the same kinds.
QStringList Conteudo(const QString& local) {
  std::unique_ptr<TConexaoBanco> conexao;
  TDialetoSql dialeto = TDialetoSql::Sqlite;
  if (TConexaoPostgres::EhEnderecoServidor(local)) {
    conexao = std::make_unique<TConexaoPostgres>(local);
    dialeto = TDialetoSql::Postgresql;
  } else {
    conexao = std::make_unique<TConexaoSqlite>();
    for (const QString& modulo : TEsquemaBase::Modulos())
      if (!conexao->Anexa(TEsquemaBase::AliasModulo(modulo),
                          QFileInfo(TCriaBase::ArquivoModulo(local, modulo)).path()))
        return {QStringLiteral("sem o módulo ") + modulo};
  }
  QStringList linhas;
  for (const TTabelaBase& tabela : TEsquemaBase::Tabelas()) {
    QStringList colunas;
    for (const TColunaBase& coluna : tabela.Colunas)
      colunas << TTradutorSql::Identificador(QString::fromUtf8(coluna.Nome));
    const auto consulta =
        conexao->Obtem(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                           .arg(colunas.join(u','), TEsquemaBase::NomeQualificado(tabela, dialeto)));
    while (consulta->Passo()) {
      QString linha = tabela.NomeCompleto();
      for (int c = 0; c < consulta->Colunas(); ++c)
        linha += u'|' + (consulta->Nulo(c) ? QStringLiteral("<NULL>") : consulta->Texto(c));
      linhas << linha;
    }
  }
  return linhas;
}

testing::AssertionResult Iguais(const QStringList& obtido, const QStringList& esperado) {
  for (qsizetype i = 0; i < std::min(obtido.size(), esperado.size()); ++i)
    if (obtido[i] != esperado[i])
      return testing::AssertionFailure() << "line " << i << ": " << obtido[i].toStdString() << " instead of "
                                         << esperado[i].toStdString();
  if (obtido.size() != esperado.size())
    return testing::AssertionFailure() << obtido.size() << " lines instead of " << esperado.size();
  return testing::AssertionSuccess();
}

// The files and directories under a directory, to see that a refused copy left it as it was.
QStringList Arquivos(const QString& diretorio) {
  QStringList arquivos;
  for (QDirIterator i(diretorio, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
       i.hasNext();)
    arquivos << i.next() + QStringLiteral(" %1").arg(QFileInfo(i.filePath()).size());
  arquivos.sort();
  return arquivos;
}

struct TExecucao {
  int Codigo;
  QString Saida;
  QString Erros;
};

TExecucao Executa(const QStringList& argumentos) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int codigo = ExecutaCopiarBase(argumentos);
  const QString saida = QString::fromStdString(testing::internal::GetCapturedStdout());
  return {codigo, saida, QString::fromStdString(testing::internal::GetCapturedStderr())};
}

TExecucao Copia(const QString& origem, const QString& destino, bool substituir = false) {
  QStringList argumentos{QStringLiteral("--copiar-base"), origem, destino};
  if (substituir) argumentos << QStringLiteral("--substituir");
  return Executa(argumentos);
}

// A database of its own on the test server, dropped with the object.
class TBancoNoServidor {
 public:
  TBancoNoServidor() {
    static int criados = 0;
    FNome = QStringLiteral("copia_%1_%2").arg(QCoreApplication::applicationPid()).arg(++criados);
    TConexaoAlheia(TBaseDados::Servidor(), QStringLiteral("public"))
        .Executa(QStringLiteral("CREATE DATABASE \"%1\"").arg(FNome));
  }
  ~TBancoNoServidor() {
    try {
      TConexaoAlheia(TBaseDados::Servidor(), QStringLiteral("public"))
          .Executa(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(FNome));
    } catch (const std::exception&) {
      // the server goes with the test run
    }
  }
  QString Endereco() const {
    const QString servidor = TBaseDados::Servidor();
    return servidor.left(servidor.lastIndexOf(u'/') + 1) + FNome;
  }

 private:
  QString FNome;
};

// The demo company's tree, made once and only read, as the origin of the copies.
class CopiaBase : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FDemo = new teste::TDiretorioTemporario;
    TOpcoesCriaBase opcoes;
    opcoes.Demo = true;
    CriaBase(FDemo->Caminho(), opcoes);
    FConteudoDemo = new QStringList(Conteudo(FDemo->Caminho()));
  }
  static void TearDownTestSuite() {
    delete FConteudoDemo;
    delete FDemo;
  }
  static QString Demo() { return FDemo->Caminho(); }
  static const QStringList& ConteudoDemo() { return *FConteudoDemo; }

  // A copy of the demo tree whose last stock price carries a flag longer than its column: any
  // destination refuses that row, after every table before it was written.
  QString OrigemComValorLongo() {
    const QString origem = FDir.Arquivo(QStringLiteral("origem-ruim"));
    EXPECT_EQ(Copia(Demo(), origem).Codigo, 0);
    TConexaoAlheia(TCriaBase::ArquivoModulo(origem, QStringLiteral("VENDAS")))
        .Executa(
            QStringLiteral("PRAGMA ignore_check_constraints = 1; UPDATE TBPRITE SET \"Em Promocao\" = 'XX' "
                           "WHERE rowid = (SELECT max(rowid) FROM TBPRITE)"));
    return origem;
  }

  teste::TDiretorioTemporario FDir;
  static teste::TDiretorioTemporario* FDemo;
  static QStringList* FConteudoDemo;
};
teste::TDiretorioTemporario* CopiaBase::FDemo = nullptr;
QStringList* CopiaBase::FConteudoDemo = nullptr;

TEST_F(CopiaBase, DeArvoreParaArvoreNovaDaAsMesmasTabelas) {
  ASSERT_GT(ConteudoDemo().size(), 1000);
  const QString destino = FDir.Arquivo(QStringLiteral("nova/dados"));
  const TExecucao copia = Copia(Demo(), destino);
  ASSERT_EQ(copia.Codigo, 0) << copia.Erros.toStdString();
  EXPECT_TRUE(copia.Erros.isEmpty()) << copia.Erros.toStdString();
  EXPECT_TRUE(Iguais(Conteudo(destino), ConteudoDemo()));
  // one line per table with the rows read and written, and the total
  for (const TTabelaBase& tabela : TEsquemaBase::Tabelas()) {
    const auto linhas =
        std::count_if(ConteudoDemo().begin(), ConteudoDemo().end(),
                      [&](const QString& linha) { return linha.startsWith(tabela.NomeCompleto() + u'|'); });
    EXPECT_TRUE(copia.Saida.contains(QRegularExpression(
        QStringLiteral("\\n%1 +%2 lidas +%2 gravadas\\n").arg(tabela.NomeCompleto()).arg(linhas))))
        << tabela.NomeCompleto().toStdString() << "\n"
        << copia.Saida.toStdString();
  }
  EXPECT_TRUE(copia.Saida.contains(
      QRegularExpression(QStringLiteral("\\nTotal +%1 lidas +%1 gravadas\\n").arg(ConteudoDemo().size()))))
      << copia.Saida.toStdString();
}

TEST_F(CopiaBase, DestinoComDadosSoETrocadoComSubstituir) {
  const QString destino = FDir.Arquivo(QStringLiteral("destino"));
  ASSERT_EQ(Copia(Demo(), destino).Codigo, 0);
  // another origin: the demo without the items of price table 00001
  const QString origem = FDir.Arquivo(QStringLiteral("origem"));
  ASSERT_EQ(Copia(Demo(), origem).Codigo, 0);
  TConexaoAlheia(TCriaBase::ArquivoModulo(origem, QStringLiteral("VENDAS")))
      .Executa(QStringLiteral("DELETE FROM TBPRITE WHERE \"Codigo da Tabela\" = '00001'"));
  const QStringList conteudoOrigem = Conteudo(origem);
  ASSERT_LT(conteudoOrigem.size(), ConteudoDemo().size());

  const TExecucao recusada = Copia(origem, destino);
  EXPECT_EQ(recusada.Codigo, 1);
  EXPECT_TRUE(recusada.Erros.startsWith("Erro ao copiar a base: ")) << recusada.Erros.toStdString();
  EXPECT_TRUE(recusada.Erros.contains("--substituir")) << recusada.Erros.toStdString();
  EXPECT_TRUE(Iguais(Conteudo(destino), ConteudoDemo()));

  const TExecucao trocada = Copia(origem, destino, true);
  EXPECT_EQ(trocada.Codigo, 0) << trocada.Erros.toStdString();
  EXPECT_TRUE(Iguais(Conteudo(destino), conteudoOrigem));
}

TEST_F(CopiaBase, FalhaNoMeioDeixaODestinoComoEstava) {
  const QString origem = OrigemComValorLongo();
  struct TCaso {
    const char* Nome;
    std::function<void(const QString&)> Prepara;
    QStringList Conteudo;  // what the destination holds before and after
  };
  const TCaso casos[] = {
      {"diretório que não existe", [](const QString&) {}, {}},
      {"diretório vazio", [](const QString& d) { QDir().mkpath(d); }, {}},
      {"árvore vazia", [](const QString& d) { CriaBase(d, {}); }, {}},
      {"árvore com dados", [](const QString& d) { Copia(Demo(), d); }, ConteudoDemo()},
  };
  int n = 0;
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.Nome);
    const QString destino = FDir.Arquivo(QStringLiteral("destino%1").arg(++n));
    caso.Prepara(destino);
    const QStringList arquivos = Arquivos(destino);
    const bool existia = QFileInfo::exists(destino);
    const TExecucao copia = Copia(origem, destino, true);
    EXPECT_EQ(copia.Codigo, 1);
    EXPECT_TRUE(copia.Erros.startsWith("Erro ao copiar a base: ")) << copia.Erros.toStdString();
    EXPECT_TRUE(copia.Erros.contains("VEN_TBPRITE")) << copia.Erros.toStdString();
    EXPECT_TRUE(copia.Erros.contains("Nada foi gravado")) << copia.Erros.toStdString();
    EXPECT_EQ(QFileInfo::exists(destino), existia);
    if (existia) {
      EXPECT_EQ(Arquivos(destino), arquivos);
    }
    if (QFileInfo::exists(TCriaBase::ArquivoModulo(destino, QStringLiteral("VENDAS")))) {
      EXPECT_TRUE(Iguais(Conteudo(destino), caso.Conteudo));
    }
  }
}

TEST_F(CopiaBase, ContagemQueNaoConfereDesfazACopia) {
  const QString destino = FDir.Arquivo(QStringLiteral("destino"));
  ASSERT_EQ(Copia(Demo(), destino).Codigo, 0);
  // a rule of the destination that takes away every brand as it arrives
  TConexaoAlheia(TCriaBase::ArquivoModulo(destino, QStringLiteral("ESTOQUE")))
      .Executa(QStringLiteral("CREATE TRIGGER some AFTER INSERT ON MARCAS BEGIN DELETE FROM MARCAS WHERE "
                              "rowid = NEW.rowid; END"));
  const TExecucao copia = Copia(Demo(), destino, true);
  EXPECT_EQ(copia.Codigo, 1);
  EXPECT_TRUE(copia.Saida.contains(QRegularExpression("\\nEST_MARCAS +[1-9][0-9]* lidas +0 gravadas\\n")))
      << copia.Saida.toStdString();
  EXPECT_FALSE(copia.Saida.contains("Base copiada")) << copia.Saida.toStdString();
  EXPECT_TRUE(copia.Erros.startsWith("Erro ao copiar a base: a tabela EST_MARCAS"))
      << copia.Erros.toStdString();
  EXPECT_TRUE(Iguais(Conteudo(destino), ConteudoDemo()));
}

TEST_F(CopiaBase, ArgumentosOuLocaisInvalidosNaoCopiamNada) {
  const QString d = FDir.Arquivo(QStringLiteral("destino"));
  const QString semArvore = FDir.Arquivo(QStringLiteral("sem-arvore"));
  QDir().mkpath(semArvore);
  const QString parcial = FDir.Arquivo(QStringLiteral("parcial"));
  CriaBase(parcial, {});
  QFile::remove(TCriaBase::ArquivoModulo(parcial, QStringLiteral("CADASTRO")));
  const QString o = Demo();
  const QString comSenha = QStringLiteral("postgresql://postgres:segredo@127.0.0.1:1/x");
  const QList<QStringList> casos = {
      {},
      {"--copiar-base"},
      {"--copiar-base", o},
      {"--copiar-base", o, "--substituir"},
      {"--copiar-base", "--substituir", o, d},
      {"--copiar-base", o, d, "--extra"},
      {"--copiar-base", o, d, "mais"},
      {"--copiar-base", o, d, comSenha},
      {"--copiar-base", o, d, "--substituir", "--substituir"},
      {"--copiar-base", o, d, "--copiar-base", o, d},
      {"--substituir"},
      {"--copiar-base", FDir.Arquivo(QStringLiteral("nada")), d},
      {"--copiar-base", semArvore, d},
      {"--copiar-base", parcial, d},
      {"--copiar-base", o, parcial},
      {"--copiar-base", o, o + "/."},
      {"--copiar-base", o, comSenha},
      {"--copiar-base", comSenha, d},
  };
  const QStringList arquivosParcial = Arquivos(parcial);
  for (const QStringList& argumentos : casos) {
    const std::string nome = argumentos.join(' ').toStdString();
    const TExecucao copia = Executa(argumentos);
    EXPECT_EQ(copia.Codigo, 1) << nome;
    EXPECT_TRUE(copia.Erros.startsWith("Erro ao copiar a base: "))
        << nome << ": " << copia.Erros.toStdString();
    EXPECT_FALSE(copia.Erros.contains("segredo")) << nome << ": " << copia.Erros.toStdString();
    EXPECT_FALSE(QFileInfo::exists(d)) << nome;
    EXPECT_EQ(Arquivos(parcial), arquivosParcial) << nome;
  }
  EXPECT_TRUE(Iguais(Conteudo(o), ConteudoDemo()));
}

TEST_F(CopiaBase, DeArvoreParaServidorEDeVoltaDaAsMesmasTabelas) {
  if (!TBaseDados::NoServidor()) GTEST_SKIP() << "no PostgreSQL server (TABPRECOS_TESTE_PG)";
  const TBancoNoServidor banco;
  const TExecucao ida = Copia(Demo(), banco.Endereco());
  ASSERT_EQ(ida.Codigo, 0) << ida.Erros.toStdString();
  EXPECT_TRUE(ida.Saida.startsWith("Base criada em ")) << ida.Saida.toStdString();
  const QString volta = FDir.Arquivo(QStringLiteral("volta"));
  const TExecucao vinda = Copia(banco.Endereco(), volta);
  ASSERT_EQ(vinda.Codigo, 0) << vinda.Erros.toStdString();
  EXPECT_TRUE(Iguais(Conteudo(volta), ConteudoDemo()));

  // on the server too: rows there are kept unless replaced, and a failure keeps them as they were
  const QStringList noServidor = Conteudo(banco.Endereco());
  EXPECT_EQ(noServidor.size(), ConteudoDemo().size());
  EXPECT_EQ(Copia(Demo(), banco.Endereco()).Codigo, 1);
  EXPECT_EQ(Copia(OrigemComValorLongo(), banco.Endereco(), true).Codigo, 1);
  EXPECT_TRUE(Iguais(Conteudo(banco.Endereco()), noServidor));
  const TExecucao trocada = Copia(Demo(), banco.Endereco(), true);
  EXPECT_EQ(trocada.Codigo, 0) << trocada.Erros.toStdString();
  EXPECT_TRUE(Iguais(Conteudo(banco.Endereco()), noServidor));

  // a database the copy failed to fill is left without the tables it made for it
  const TBancoNoServidor outro;
  const TExecucao falha = Copia(FDir.Arquivo(QStringLiteral("origem-ruim")), outro.Endereco());
  EXPECT_EQ(falha.Codigo, 1);
  EXPECT_TRUE(falha.Erros.contains("VEN_TBPRITE")) << falha.Erros.toStdString();
  EXPECT_FALSE(TConexaoPostgres(outro.Endereco()).TemEsquema(QStringLiteral("N_VENDAS")));
}

}  // namespace
