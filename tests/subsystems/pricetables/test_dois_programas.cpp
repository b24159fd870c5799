#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QThread>

#include "uMoeda.h"
#include "uReajusteTabela.h"
#include "uTesteComBase.h"

namespace {

using TPrecos = QMap<QString, TMoeda>;

TOpcoesCriaBase MilItens() {
  TOpcoesCriaBase o;
  o.Itens = 1000;
  return o;
}

// Two programs on one store, each with its own connection: two processes running the adjustment
// (tests/outro_programa), started at the same moment.
class DoisProgramas : public TesteComBase {
 protected:
  DoisProgramas() : TesteComBase(MilItens()) {}

  TPrecos Precos() {
    TPrecos precos;
    const QStringList linhas =
        Base().Alheia()->Coluna(QStringLiteral("SELECT \"Codigo do Item\" || '=' || \"Preco Unitario\" FROM "
                                               "TBPRITE WHERE \"Codigo da Tabela\" = '00001'"));
    for (const QString& linha : linhas) {
      const auto partes = linha.split(u'=');
      precos.insert(partes[0], TMoeda::DeTexto(partes[1]).value_or(TMoeda::DeInteiro(-999999)));
    }
    return precos;
  }

  // What one adjustment makes of the prices (items without a price stay as they are).
  static TPrecos Reajustados(TPrecos precos, int percentual) {
    for (TMoeda& preco : precos)
      if (preco > TMoeda()) preco = TReajusteTabela::Reajusta(preco, TMoeda::DeInteiro(percentual));
    return precos;
  }

  // Starts both programs, lets them go together and returns what each printed.
  QStringList ReajustaAoMesmoTempo(const QList<int>& percentuais) {
    const QString sinal = Base().Raiz() + QStringLiteral("/ja");
    std::vector<std::unique_ptr<QProcess>> programas;
    QStringList prontos;
    for (int p : percentuais) {
      prontos << Base().Raiz() + QStringLiteral("/pronto%1").arg(p);
      auto programa = std::make_unique<QProcess>();
      const auto outro = Base().ParaOutro();
      programa->start(QStringLiteral(OUTRO_PROGRAMA_REAJUSTE),
                      {outro.Raiz, outro.BancoServidor, QStringLiteral("00001"), QString::number(p),
                       prontos.last(), sinal});
      EXPECT_TRUE(programa->waitForStarted(10000));
      programas.push_back(std::move(programa));
    }
    for (const QString& pronto : prontos)
      for (int ms = 0; ms < 60000 && !QFile::exists(pronto); ms += 5) QThread::msleep(5);
    QFile(sinal).open(QIODevice::WriteOnly);
    QStringList saidas;
    for (auto& programa : programas) {
      EXPECT_TRUE(programa->waitForFinished(120000));
      EXPECT_EQ(programa->exitCode(), 0) << programa->readAllStandardError().toStdString();
      saidas << QString::fromUtf8(programa->readAllStandardOutput()).trimmed();
    }
    return saidas;
  }
};

// Two programs adjusting the same table at the same moment: both adjustments end applied, one after
// the other, or one is refused with its reason; never part of one, never one from a stale read.
TEST_F(DoisProgramas, ReajustesAoMesmoTempoAplicamOsDoisOuRecusamUmInteiro) {
  const TPrecos antes = Precos();
  ASSERT_GT(antes.size(), 500);
  const QStringList saidas = ReajustaAoMesmoTempo({10, 20});
  ASSERT_EQ(saidas.size(), 2);
  const bool dez = saidas[0] == u"aplicado", vinte = saidas[1] == u"aplicado";
  for (const QString& saida : saidas)
    if (saida != u"aplicado") {
      EXPECT_TRUE(saida.startsWith(u"recusado: Reajuste da tabela 00001 desfeito, nenhum preço foi alterado"))
          << saida.toStdString();
    }
  SCOPED_TRACE(saidas.join(u'\n').toStdString());
  ASSERT_TRUE(dez || vinte) << saidas.join('\n').toStdString();
  const TPrecos depois = Precos();
  if (dez && vinte) {
    EXPECT_TRUE(depois == Reajustados(Reajustados(antes, 10), 20) ||
                depois == Reajustados(Reajustados(antes, 20), 10));
  } else {
    EXPECT_EQ(depois, Reajustados(antes, dez ? 10 : 20));
  }
  EXPECT_NE(depois, antes);
}

}  // namespace
