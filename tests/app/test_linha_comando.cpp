#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "uInicializacao.h"

namespace {

TEST(LinhaComando, AceitaUnidadeECriarBaseERecusaOResto) {
  struct Caso {
    QStringList argumentos;
    bool aceito;
  };
  const Caso casos[] = {
      {{}, true},
      {{"D"}, true},
      {{"--criar-base", "/tmp/x", "--demo"}, true},
      {{"--copiar-base", "/tmp/x", "/tmp/y", "--substituir"}, true},
      {{"--versao"}, false},
      {{"-x"}, false},
      {{"D", "E"}, false},
      {{"D", "--demo"}, false},
      {{"--onde"}, true},
      {{"--onde", "D"}, false},
  };
  for (const Caso& c : casos) {
    const QString erro = TInicializacao::VerificaArgumentos(c.argumentos);
    EXPECT_EQ(erro.isEmpty(), c.aceito) << c.argumentos.join(' ').toStdString() << ": " << erro.toStdString();
  }
  EXPECT_TRUE(TInicializacao::VerificaArgumentos({"--versao"}).contains("--versao"));
}

// The program itself: an unknown option prints the usage and ends with status 2, without a display
// and without a window.
TEST(LinhaComando, OpcaoDesconhecidaMostraOUsoESaiComDois) {
  QProcess programa;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.remove("DISPLAY");
  ambiente.remove("WAYLAND_DISPLAY");
  ambiente.remove("QT_QPA_PLATFORM");
  programa.setProcessEnvironment(ambiente);
  programa.start(QStringLiteral(PROGRAMA_TABPRECOS), {QStringLiteral("--nada")});
  ASSERT_TRUE(programa.waitForFinished(30000));
  EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(programa.exitCode(), 2);
  const QString saida = QString::fromLocal8Bit(programa.readAllStandardError());
  EXPECT_TRUE(saida.contains("--nada")) << saida.toStdString();
  EXPECT_TRUE(saida.contains("Uso: tabprecos")) << saida.toStdString();
}

}  // namespace

namespace {

// The program copied into a directory of its own, with an INI there that points drive X: at a demo
// tree the program itself made: as an installed program on a site.
class ProgramaInstalado : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    Programa = FDir.filePath("tabprecos");
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAMA_TABPRECOS), Programa));
    QFile(Programa).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(Executa({"--criar-base", FDir.filePath("arvore"), "--demo"}), 0) << Erro.toStdString();
    QFile ini(FDir.filePath("tabprecos.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("[UNIDADES]\nX=" + FDir.filePath("arvore") + "\n").toUtf8());
  }
  // Runs the program without a display; its exit code, its output in Saida and Erro.
  int Executa(const QStringList& argumentos) {
    QProcess programa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ambiente.remove(variavel);
    programa.setProcessEnvironment(ambiente);
    programa.start(Programa, argumentos);
    EXPECT_TRUE(programa.waitForFinished(60000));
    Saida = QString::fromLocal8Bit(programa.readAllStandardOutput());
    Erro = QString::fromLocal8Bit(programa.readAllStandardError());
    return programa.exitStatus() == QProcess::NormalExit ? programa.exitCode() : -1;
  }
  QString Arquivo(const QString& nome) const { return FDir.filePath(nome); }

  QString Programa, Saida, Erro;

 private:
  QTemporaryDir FDir;
};

TEST_F(ProgramaInstalado, ExportaAListaSemJanela) {
  ASSERT_EQ(Executa({"--exportar", "00001", Arquivo("lista.csv")}), 0) << Erro.toStdString();
  const QRegularExpressionMatch itens = QRegularExpression(": (\\d+) itens").match(Saida);
  ASSERT_TRUE(itens.hasMatch()) << Saida.toStdString();
  QFile csv(Arquivo("lista.csv"));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QByteArray bytes = csv.readAll();
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));  // the BOM a spreadsheet program needs to read UTF-8
  const QStringList linhas = QString::fromUtf8(bytes).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_FALSE(linhas.isEmpty());
  EXPECT_TRUE(
      linhas.first().endsWith(QStringLiteral("Código;Descrição;Unidade;Marca;Família;Preço;Promoção")))
      << linhas.first().toStdString();
  EXPECT_EQ(linhas.size() - 1, itens.captured(1).toInt());

  ASSERT_EQ(Executa({"--exportar", "00002", Arquivo("cliente.pdf"), "--cliente", "0003"}), 0)
      << Erro.toStdString();
  QProcess pdftotext;
  pdftotext.start("pdftotext", {Arquivo("cliente.pdf"), "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(30000));
  const QString texto = QString::fromUtf8(pdftotext.readAllStandardOutput());
  EXPECT_TRUE(texto.contains("Tabela de Preços 00002")) << texto.left(400).toStdString();
  EXPECT_TRUE(texto.contains("Cliente 0003")) << texto.left(400).toStdString();
}

TEST_F(ProgramaInstalado, ExportacaoRecusadaDizPorQue) {
  struct Caso {
    QStringList argumentos;
    int codigo;
    QString mensagem;
  };
  const Caso casos[] = {
      {{"--exportar", "00009", Arquivo("x.csv")}, 1, "A tabela de preços 00009 não existe."},
      {{"--exportar", "00001", Arquivo("x.txt")}, 2, "deve terminar em .pdf, .xlsx ou .csv"},
      {{"--exportar", "00001"}, 2, "Uso: --exportar TABELA"},
      {{"--exportar", "00001", Arquivo("x.csv"), "--cliente"}, 2, "Argumento inesperado"},
      {{"--exportar", "00002", Arquivo("x.csv"), "--representante", "ZZZZ"},
       1,
       "O representante ZZZZ não tem lista própria da tabela de preços 00002."},
      {{"--exportar", "00001", Arquivo("falta/x.xlsx")}, 1, "Não foi possível gravar o arquivo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumentos.join(' ').toStdString());
    EXPECT_EQ(Executa(c.argumentos), c.codigo);
    EXPECT_TRUE(Erro.contains(c.mensagem)) << Erro.toStdString();
  }
  EXPECT_FALSE(QFile::exists(Arquivo("x.csv")));
}

}  // namespace

namespace {

// The program as a package installs it: a directory without an INI, the user's configuration and state
// in directories of their own (XDG_CONFIG_HOME, XDG_STATE_HOME).
TEST(ProgramaNoSistema, OndeECriarBaseLevamOUsuarioAoIniDaSuaConfiguracao) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString bin = dir.filePath("usr/bin"), programa = bin + "/tabprecos";
  const QString ini = dir.filePath("cfg/tabprecos/tabprecos.ini"), base = dir.filePath("demo");
  QDir().mkpath(bin);
  ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAMA_TABPRECOS), programa));
  QFile(programa).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QString saida;
  const auto executa = [&](const QStringList& argumentos) {
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ambiente.remove(variavel);
    ambiente.insert("XDG_CONFIG_HOME", dir.filePath("cfg"));
    ambiente.insert("XDG_STATE_HOME", dir.filePath("estado"));
    processo.setProcessEnvironment(ambiente);
    processo.start(programa, argumentos);
    EXPECT_TRUE(processo.waitForFinished(60000));
    saida = QString::fromLocal8Bit(processo.readAllStandardOutput() + processo.readAllStandardError());
    return processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
  };

  ASSERT_EQ(executa({"--onde"}), 0) << saida.toStdString();
  EXPECT_TRUE(saida.contains("Arquivo INI: nenhum encontrado")) << saida.toStdString();
  for (const QString& esperado : {bin + "/tabprecos.ini", ini, QStringLiteral("/etc/tabprecos/tabprecos.ini"),
                                  "Registros (logs): " + dir.filePath("estado/tabprecos/Logs/")})
    EXPECT_TRUE(saida.contains(esperado)) << esperado.toStdString() << "\n" << saida.toStdString();

  ASSERT_EQ(executa({"--criar-base", base, "--demo"}), 0) << saida.toStdString();
  EXPECT_TRUE(saida.contains("o arquivo INI " + ini + " precisa ter as linhas\n  [UNIDADES]\n  X=" + base))
      << saida.toStdString();
  // the command it shows, run as a user would paste it
  const QString comando = saida.section(QStringLiteral("Por exemplo:\n"), 1).trimmed();
  ASSERT_EQ(QProcess::execute("/bin/sh", {"-c", comando}), 0) << comando.toStdString();

  ASSERT_EQ(executa({"--onde"}), 0);
  EXPECT_TRUE(saida.contains("Arquivo INI lido: " + ini)) << saida.toStdString();
  ASSERT_EQ(executa({"--exportar", "00001", dir.filePath("lista.csv")}), 0) << saida.toStdString();
  ASSERT_EQ(executa({"--criar-base", dir.filePath("outra")}), 0) << saida.toStdString();
  EXPECT_TRUE(saida.contains("ponha na seção [UNIDADES] do arquivo INI " + ini +
                             " a linha\n  X=" + dir.filePath("outra")))
      << saida.toStdString();
}

}  // namespace
