#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "uAmbienteTeste.h"
#include "uBaseDados.h"
#include "uComandoCriarBase.h"
#include "uCriaBase.h"

namespace {

TEST(ComandoCriarBase, ArgumentosInvalidosNaoCriamNada) {
  teste::TDiretorioTemporario dir;
  const QString d = dir.Arquivo(QStringLiteral("base"));
  const QList<QStringList> casos = {
      {},
      {"--criar-base"},
      {"--criar-base", "--demo"},
      {"--demo"},
      {"--criar-base", d, "--itens"},
      {"--criar-base", d, "--itens", "mil"},
      {"--criar-base", d, "--itens", "12x"},
      {"--criar-base", d, "--itens", "0"},
      {"--criar-base", d, "--itens", "-5"},
      {"--criar-base", d, "--itens", "10", "--itens", "20"},
      {"--criar-base", d, "--criar-base", d},
      {"--criar-base", d, "--extra"},
  };
  for (const QStringList& argumentos : casos) {
    EXPECT_EQ(ExecutaCriarBase(argumentos), 1) << argumentos.join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(d)) << argumentos.join(' ').toStdString();
  }
}

TEST(ComandoCriarBase, CriaVaziaDemoOuSinteticaERecusaRepetir) {
  struct TCaso {
    QStringList Opcoes;
    long long Itens;
  };
  const TCaso casos[] = {{{}, 0},
                         {{"--demo"}, TCriaBase::ItensDemo},
                         {{"--itens", "500"}, 500},
                         {{"--itens", "400", "--demo"}, 400}};
  for (const TCaso& caso : casos) {
    teste::TDiretorioTemporario dir;
    const QString d = dir.Arquivo(QStringLiteral("dados"));
    SCOPED_TRACE(caso.Opcoes.join(' ').toStdString());
    EXPECT_EQ(ExecutaCriarBase(QStringList{"--criar-base", d} + caso.Opcoes), 0);
    EXPECT_EQ(ConsultaDaArvore(d)->Numero(QStringLiteral("SELECT count(*) FROM N_ESTOQUE.ITENS")),
              caso.Itens);
    EXPECT_EQ(ExecutaCriarBase(QStringList{"--criar-base", d}), 1);  // the store is there now
  }
}

}  // namespace
