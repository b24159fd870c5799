#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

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
