#include <gtest/gtest.h>

#include <limits>

#include "uArquivoIni.h"
#include "uAmbienteTeste.h"
#include "uDataHora.h"
#include "uMoeda.h"

#include <QFile>

TEST(TMoeda, ArredondaCentavosComMetadesParaOPar) {
  struct Caso { const char* entrada; const char* esperado; };
  const Caso casos[] = {{"1.125", "1.12"}, {"1.135", "1.14"}, {"-1.125", "-1.12"}, {"-1.135", "-1.14"},
                        {"13.574", "13.57"}, {"0.005", "0.00"}, {"0.015", "0.02"}, {"2.6666", "2.67"}};
  for (const auto& c : casos) {
    const auto m = TMoeda::DeTexto(QString::fromLatin1(c.entrada));
    ASSERT_TRUE(m) << c.entrada;
    EXPECT_EQ(m->ArredondaCentavos().ParaTexto(2), QString::fromLatin1(c.esperado)) << c.entrada;
  }
  EXPECT_EQ(ArredondaCentavos(12.34L * 1.1L).ParaTexto(2), "13.57");
  EXPECT_EQ(ArredondaCentavos(10.0L * 0.9L).ParaTexto(2), "9.00");
}

TEST(TMoeda, TextoEExtremosSemEstouro) {
  EXPECT_EQ(TMoeda::DeTexto(u"12,5", u',')->Bruto(), 125000);
  EXPECT_FALSE(TMoeda::DeTexto(u""));
  EXPECT_FALSE(TMoeda::DeTexto(u"1.2.3"));
  EXPECT_FALSE(TMoeda::DeTexto(u"abc"));
  EXPECT_EQ(TMoeda::DeTexto(u"0.00005")->Bruto(), 0);  // half to even
  EXPECT_EQ(TMoeda::DeTexto(u"0.00015")->Bruto(), 2);
  const TMoeda maximo = TMoeda::DeBruto(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ((maximo + TMoeda::DeInteiro(1)).Bruto(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ((-TMoeda::DeBruto(std::numeric_limits<std::int64_t>::min())).Bruto(),
            std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(TMoeda::DeDouble(std::numeric_limits<double>::quiet_NaN()).Bruto(), 0);
  EXPECT_EQ(TMoeda::DeDouble(1e300).Bruto(), std::numeric_limits<std::int64_t>::max());
  maximo.ArredondaCentavos();  // no overflow
  EXPECT_EQ(TMoeda::DeTexto(u"12.5")->ParaTextoCurto(), "12.5");
  EXPECT_EQ(TMoeda::DeTexto(u"-0.0001")->ParaTextoCurto(), "-0.0001");
  EXPECT_EQ(TMoeda::DeTexto(u"100")->ParaTextoCurto(), "100");
}

TEST(TDataHora, ContaDiasDesde30DeDezembroDe1899) {
  EXPECT_EQ(TDataHora::DeQDate(QDate(1899, 12, 30)).Dias(), 0.0);
  EXPECT_EQ(TDataHora::DeQDate(QDate(1900, 1, 1)).Dias(), 2.0);
  const TDataHora manha = TDataHora::DeQDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
  EXPECT_DOUBLE_EQ(manha.Dias(), -1.25);
  EXPECT_EQ(manha.ParaQDateTime(), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
  const auto lido = TDataHora::DeTextoIso(u"2024-01-31 10:00:00");
  ASSERT_TRUE(lido);
  EXPECT_EQ(lido->ParaTextoIso(), "2024-01-31 10:00:00");
  EXPECT_EQ(lido->SoData().ParaTextoIso(), "2024-01-31 00:00:00");
  EXPECT_TRUE(TDataHora().ParaTextoIso().isEmpty());
  EXPECT_FALSE(TDataHora::DeTextoIso(u"31/01/2024"));
  EXPECT_FALSE(TDataHora(1e300).ParaQDateTime().isValid());
}

TEST(TArquivoIni, SecoesEChavesSemCaixaEPadroes) {
  teste::TDiretorioTemporario dir;
  QFile f(dir.Arquivo("p.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("; comentario\n[Mapeamento]\r\nComando = net use X: \\\\srv\\d \r\n[UNIDADES]\nX=/srv\n");
  f.close();
  const TArquivoIni ini(dir.Arquivo("p.ini"));
  EXPECT_EQ(ini.Valor("MAPEAMENTO", "COMANDO"), "net use X: \\\\srv\\d");
  EXPECT_EQ(ini.Valor("unidades", "x"), "/srv");
  EXPECT_EQ(ini.Valor("NADA", "X", "p"), "p");
  const TArquivoIni ausente(dir.Arquivo("nao.ini"));
  EXPECT_FALSE(ausente.Existe());
  EXPECT_EQ(ausente.Valor("A", "B", "d"), "d");
}
