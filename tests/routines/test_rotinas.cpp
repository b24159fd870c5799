#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>
#include <stdexcept>

#include "uAmbienteTeste.h"
#include "uRotinas.h"

namespace {

void CriaArquivo(const QString& caminho, const QByteArray& conteudo = "x") {
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
  f.write(conteudo);
}

}  // namespace

TEST(FormataTexto, TiposDeLarguraFixa) {
  struct Caso {
    QString texto;
    int largura;
    char tipo;
    QString esperado;
  };
  const Caso casos[] = {
      {"7", 4, 'N', "0007"},        {"12345", 4, 'N', "12345"},  // never cut
      {"", 3, 'N', "000"},          {"7", 4, 'A', "7000"},      {"ab", 5, 'S', "ab   "},
      {"ab", 5, 'P', "   ab"},      {"ab", 7, 'C', "  ab   "},  // H = round(2.5) = 2, one more blank after
      {"ab", 9, 'C', "    ab   "},                              // H = round(3.5) = 4, one fewer blank after
      {"ab", 6, 'C', "  ab  "},     {"abc", 4, 'C', "abc "},    // H = round(0.5) = 0
      {"abcdef", 3, 'C', "abcdef"}, {"ab", 0, 'S', "ab"},       {"ab", -5, 'P', "ab"},
      {"ab", 5, 'Z', "ab"},  // unknown kind: unchanged
  };
  for (const auto& c : casos) {
    EXPECT_EQ(FormataTexto(c.texto, c.largura, QChar(c.tipo)), c.esperado)
        << c.texto.toStdString() << " " << c.largura << " " << c.tipo;
  }
}

TEST(FormataTexto, LarguraEnormeLimitada) {
  EXPECT_EQ(FormataTexto("x", std::numeric_limits<int>::max(), 'S').size(), LarguraMaximaTexto);
}

TEST(FormataTexto, ValorEmCentavos) {
  struct Caso {
    QString texto;
    int largura;
    QChar separador;
    QString esperado;
  };
  const Caso casos[] = {
      {"12,34", 8, u',', "00001234"}, {"12.34", 8, u'.', "00001234"}, {"12", 2, u',', "1200"},
      {"0,125", 4, u',', "0012"},  // half to even
      {"0,135", 4, u',', "0014"},     {"0,1250001", 4, u',', "0013"}, {"-1,5", 5, u',', "-00150"},
      {"-0,001", 3, u',', "000"},     {" 3,4 ", 0, u',', "340"},      {"", 4, u',', "0000"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(FormataTexto(c.texto, c.largura, u'M', c.separador), c.esperado) << c.texto.toStdString();
  }
  EXPECT_THROW(FormataTexto("12a", 8, u'M', u','), std::invalid_argument);
  EXPECT_THROW(FormataTexto("1.2", 8, u'M', u','), std::invalid_argument);
  EXPECT_THROW(FormataTexto(",", 8, u'M', u','), std::invalid_argument);
  EXPECT_THROW(FormataTexto(QString(60, u'9'), 8, u'M', u','), std::invalid_argument);
}

TEST(NomeIdentificador, TrocaSeparadoresERemovePontos) {
  EXPECT_EQ(NomeIdentificador(u"Codigo da Tabela"), "Codigo_da_Tabela");
  EXPECT_EQ(NomeIdentificador(u"Vr. Unit/Cx-2"), "Vr_Unit_Cx_2");
  EXPECT_EQ(NomeIdentificador(u"Utiliza_TalmoPedidos"), "Utiliza_TalmoPedidos");
  EXPECT_EQ(NomeIdentificador(u""), "");
}

TEST(TruncaValor, CortaSemArredondar) {
  struct Caso {
    int decimais;
    const char* valor;
    const char* esperado;
  };
  const Caso casos[] = {{2, "1.2399", "1.23"},   {2, "-1.2399", "-1.23"},     {0, "9.9999", "9"},
                        {0, "-9.9999", "-9"},    {1, "0.0999", "0"},          {3, "1.2399", "1.239"},
                        {4, "1.2399", "1.2399"}, {255, "-5.0001", "-5.0001"}, {-1, "7.5", "7"}};
  for (const auto& c : casos) {
    const TMoeda obtido = TruncaValor(c.decimais, *TMoeda::DeTexto(QString::fromLatin1(c.valor)));
    EXPECT_EQ(obtido, *TMoeda::DeTexto(QString::fromLatin1(c.esperado))) << c.decimais << " " << c.valor;
  }
}

TEST(Rotinas, SeInteiroEMeses) {
  EXPECT_EQ(SeInteiro(true, 1, 2), 1);
  EXPECT_EQ(SeInteiro(false, 1, 2), 2);
  EXPECT_EQ(MesesNomes[0], u"Todos");
  EXPECT_EQ(MesesNomes[3], u"Março");
  EXPECT_EQ(MesesNomes[12], u"Dezembro");
  EXPECT_EQ(MesesValores[0], u"%");
  EXPECT_EQ(MesesValores[9], u"09");
}

TEST(DiretorioAplicacao, TerminaComSeparador) {
  const QString dir = DiretorioAplicacao();
  EXPECT_TRUE(dir.endsWith(QDir::separator())) << dir.toStdString();
  EXPECT_TRUE(QFileInfo(dir + QFileInfo(QCoreApplication::applicationFilePath()).fileName()).exists());
  EXPECT_EQ(IncluiSeparadorFinal("C:\\", u'\\'), "C:\\");
  EXPECT_EQ(IncluiSeparadorFinal("C:\\Prog", u'\\'), "C:\\Prog\\");
  EXPECT_EQ(IncluiSeparadorFinal("C:\\Prog\\", u'\\'), "C:\\Prog\\");
  EXPECT_EQ(IncluiSeparadorFinal("/", u'/'), "/");
  EXPECT_EQ(IncluiSeparadorFinal("/op", u'/'), "/op/");
}

TEST(LeIni, LeDoArquivoDoProgramaOuDaOPadrao) {
  const QString ini = ArquivoIniPrograma();
  EXPECT_EQ(QFileInfo(ini).completeBaseName(),
            QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
  ASSERT_FALSE(QFile::exists(ini)) << "leftover " << ini.toStdString();
  EXPECT_EQ(LeIni("MAPEAMENTO", "COMANDO", "padrao"), "padrao");
  CriaArquivo(ini, "[MAPEAMENTO]\nCOMANDO=net use X: \\\\srv\\dados\n");
  EXPECT_EQ(LeIni("MAPEAMENTO", "COMANDO", "padrao"), "net use X: \\\\srv\\dados");
  EXPECT_EQ(LeIni("MAPEAMENTO", "OUTRA", "padrao"), "padrao");
  EXPECT_EQ(LeIni("OUTRA", "COMANDO", ""), "");
  QFile::remove(ini);
}

TEST(VersaoPrograma, QuatroNumeros) {
  const QStringList partes = VersaoPrograma().split(u'.');
  ASSERT_EQ(partes.size(), 4);
  for (const QString& p : partes) {
    bool ok = false;
    p.toInt(&ok);
    EXPECT_TRUE(ok) << p.toStdString();
  }
  EXPECT_EQ(partes[0].toInt(), TABPRECOS_VERSAO_MAIOR);
}

TEST(LimpaTemporarios, ApagaSoOsArquivosDeConsulta) {
  teste::TDiretorioTemporario tmp;
  const QStringList apagar = {"_QSQ1.DB", "_QSQ1.MB", "_QSQ10000.DB", "_QSQ77.MB"};
  const QStringList manter = {"_QSQ0.DB", "_QSQ10001.DB", "_QSQ5.TXT", "QSQ5.DB", "_qsq5.db", "_QSQ01.DB"};
  for (const QString& n : apagar + manter) CriaArquivo(tmp.Arquivo(n));
  LimpaTemporarios(tmp.Caminho());
  for (const QString& n : apagar) EXPECT_FALSE(QFile::exists(tmp.Arquivo(n))) << n.toStdString();
  for (const QString& n : manter) EXPECT_TRUE(QFile::exists(tmp.Arquivo(n))) << n.toStdString();
  LimpaTemporarios(tmp.Arquivo("nao-existe"));  // a missing directory is no error
}
