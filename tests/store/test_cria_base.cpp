#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "uAmbienteTeste.h"
#include "uArquivoSqlite.h"
#include "uBaseDados.h"
#include "uCriaBase.h"
#include "uEsquemaBase.h"

namespace {

// A data tree made once with the demo company, shared by the tests that only read it.
class CriaBaseDemo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FDir = new teste::TDiretorioTemporario;
    TOpcoesCriaBase opcoes;
    opcoes.Demo = true;
    FResumo = new TResumoBase(CriaBase(FDir->Caminho(), opcoes));
  }
  static void TearDownTestSuite() {
    delete FResumo;
    delete FDir;
  }
  std::unique_ptr<TConexaoAlheia> Base() const { return ConsultaDaArvore(FDir->Caminho()); }
  static teste::TDiretorioTemporario* FDir;
  static TResumoBase* FResumo;
};
teste::TDiretorioTemporario* CriaBaseDemo::FDir = nullptr;
TResumoBase* CriaBaseDemo::FResumo = nullptr;

TEST_F(CriaBaseDemo, UmArquivoPorModuloComONomeDoDiretorio) {
  for (const char* modulo : {"CADASTRO", "ESTOQUE", "VENDAS"})
    EXPECT_TRUE(
        QFileInfo::exists(FDir->Arquivo(QStringLiteral("Sistemas/%1/%1.sqlite3").arg(QLatin1String(modulo)))))
        << modulo;
}

TEST_F(CriaBaseDemo, ResumoConfereComAsLinhasGravadas) {
  auto base = Base();
  for (const TTabelaBase& tabela : TEsquemaBase::Tabelas()) {
    const QString esquema = QLatin1String(tabela.Modulo) == QLatin1String("VENDAS")
                                ? QString()
                                : QStringLiteral("N_%1.").arg(QLatin1String(tabela.Modulo));
    const long long linhas = base->Numero(
        QStringLiteral("SELECT count(*) FROM %1\"%2\"").arg(esquema, QLatin1String(tabela.NomeBase)));
    EXPECT_GT(linhas, 0) << tabela.NomeBase;  // the demo fills every table
    EXPECT_EQ(linhas, FResumo->Total(tabela.NomeCompleto())) << tabela.NomeBase;
  }
}

TEST_F(CriaBaseDemo, ContagensDosCadastros) {
  auto base = Base();
  struct TCaso {
    const char* Comando;
    long long Esperado;
  };
  const TCaso casos[] = {
      {"SELECT count(*) FROM TBPRCAB", 5},
      {"SELECT count(*) FROM TBPRCAB WHERE \"Codigo da Tabela\" IN ('00001','00002','00003','00004','00005')",
       5},
      {"SELECT count(*) FROM N_ESTOQUE.ITENS", TCriaBase::ItensDemo},
      {"SELECT count(*) FROM N_ESTOQUE.MARCAS", 10},
      {"SELECT count(*) FROM N_ESTOQUE.FAMILIA", 8},
      {"SELECT count(DISTINCT \"Codigo da Marca\") FROM N_ESTOQUE.ITENS", 10},
      {"SELECT count(DISTINCT \"Codigo da Familia\") FROM N_ESTOQUE.ITENS", 8},
      {"SELECT count(*) FROM N_CADASTRO.SYSTABLE", 1},
      {"SELECT count(*) FROM N_CADASTRO.P_DEST", 1},
      // The site is not one of the restricted installations.
      {"SELECT count(*) FROM N_CADASTRO.SYSTABLE WHERE \"Codigo do Cliente\" = '0003' OR "
       "\"Codigo_Cliente_Confeccao\" IN ('0185','0195','0196','0200','0222','0204','0171')",
       0},
  };
  for (const TCaso& caso : casos)
    EXPECT_EQ(base->Numero(QLatin1String(caso.Comando)), caso.Esperado) << caso.Comando;
}

TEST_F(CriaBaseDemo, ItensCobremTiposEInativos) {
  auto base = Base();
  const QStringList tipos = base->Coluna(
      QStringLiteral("SELECT DISTINCT coalesce(\"Tipo do Item\", '') FROM N_ESTOQUE.ITENS ORDER BY 1"));
  EXPECT_EQ(tipos, QStringList({"", "D", "M", "P", "PI", "T"}));
  const long long inativos =
      base->Numero(QStringLiteral("SELECT count(*) FROM N_ESTOQUE.ITENS WHERE Inativo = 'S'"));
  EXPECT_GT(inativos, 5);
  EXPECT_EQ(
      base->Numero(QStringLiteral("SELECT count(*) FROM N_ESTOQUE.ITENS WHERE Inativo = 'N'")) + inativos,
      TCriaBase::ItensDemo);
  // Every item's type, brand, family, group and colour is in its register.
  EXPECT_EQ(base->Numero(QStringLiteral(
                "SELECT count(*) FROM N_ESTOQUE.ITENS i WHERE (i.\"Tipo do Item\" IS NOT NULL AND NOT EXISTS "
                "(SELECT 1 FROM N_ESTOQUE.TPITEM t WHERE t.\"Tipo do Item\" = i.\"Tipo do Item\")) "
                "OR NOT EXISTS (SELECT 1 FROM N_ESTOQUE.MARCAS m WHERE m.\"Codigo da Marca\" = i.\"Codigo da "
                "Marca\") "
                "OR NOT EXISTS (SELECT 1 FROM N_ESTOQUE.FAMILIA f WHERE f.\"Codigo da Familia\" = i.\"Codigo "
                "da Familia\") "
                "OR NOT EXISTS (SELECT 1 FROM N_ESTOQUE.GRUPOS g WHERE g.\"Codigo do Grupo\" = i.\"Codigo do "
                "Grupo\") "
                "OR (i.\"Codigo da Cor_Tecido\" IS NOT NULL AND NOT EXISTS (SELECT 1 FROM N_ESTOQUE.CORES c "
                "WHERE c.\"Codigo da Cor_Tecido\" = i.\"Codigo da Cor_Tecido\"))")),
            0);
}

TEST_F(CriaBaseDemo, ItensDasTabelasExistemNoEstoqueEVendemSe) {
  auto base = Base();
  const QString orfaos = QStringLiteral(
      "SELECT count(*) FROM %1 x WHERE NOT EXISTS (SELECT 1 FROM N_ESTOQUE.ITENS i "
      "WHERE i.\"Codigo do Item\" = x.\"Codigo do Item\" AND i.\"Descricao do Item\" = x.\"Descricao do "
      "Item\")");
  for (const char* tabela : {"TBPRITE", "TBPRCIT", "TBPRRIT"})
    EXPECT_EQ(base->Numero(orfaos.arg(QLatin1String(tabela))), 0);
  EXPECT_EQ(base->Numero(QStringLiteral(
                "SELECT count(*) FROM TBPRITE WHERE substr(\"Tipo do Item\",1,1) NOT IN ('P','T')")),
            0);
  for (const char* tabela : {"00001", "00002", "00003", "00004", "00005"})
    EXPECT_GT(base->Numero(QStringLiteral("SELECT count(*) FROM TBPRITE WHERE \"Codigo da Tabela\" = '%1'")
                               .arg(QLatin1String(tabela))),
              50)
        << tabela;
  // Some new products are not yet in the master table, and some inactive ones still are.
  EXPECT_GT(base->Numero(QStringLiteral(
                "SELECT count(*) FROM N_ESTOQUE.ITENS i WHERE Inativo = 'N' AND substr(\"Tipo do Item\",1,1) "
                "IN ('P','T') "
                "AND NOT EXISTS (SELECT 1 FROM TBPRITE p WHERE p.\"Codigo da Tabela\" = '00001' "
                "AND p.\"Codigo do Item\" = i.\"Codigo do Item\")")),
            0);
  EXPECT_GT(base->Numero(QStringLiteral(
                "SELECT count(*) FROM TBPRITE p JOIN N_ESTOQUE.ITENS i USING (\"Codigo do Item\") "
                "WHERE i.Inativo = 'S'")),
            0);
  // A client's or representative's items belong to the items of the same table.
  EXPECT_EQ(
      base->Numero(QStringLiteral("SELECT count(*) FROM TBPRCIT c WHERE NOT EXISTS (SELECT 1 FROM TBPRITE p "
                                  "WHERE p.\"Codigo da Tabela\" = c.\"Codigo da Tabela\" AND p.\"Codigo do "
                                  "Item\" = c.\"Codigo do Item\")")),
      0);
  EXPECT_EQ(
      base->Numero(QStringLiteral("SELECT count(*) FROM TBPRRIT c WHERE NOT EXISTS (SELECT 1 FROM TBPRITE p "
                                  "WHERE p.\"Codigo da Tabela\" = c.\"Codigo da Tabela\" AND p.\"Codigo do "
                                  "Item\" = c.\"Codigo do Item\")")),
      0);
}

TEST_F(CriaBaseDemo, PrecosEmCentavosEDatasIso) {
  auto base = Base();
  for (const char* tabela : {"TBPRITE", "TBPRCIT", "TBPRRIT"}) {
    SCOPED_TRACE(tabela);
    EXPECT_EQ(base->Numero(
                  QStringLiteral("SELECT count(*) FROM %1 WHERE \"Preco Unitario\" <= 0 "
                                 "OR abs(\"Preco Unitario\" * 100 - round(\"Preco Unitario\" * 100)) > 1e-6")
                      .arg(QLatin1String(tabela))),
              0);
    EXPECT_EQ(
        base->Numero(
            QStringLiteral("SELECT count(*) FROM %1 WHERE typeof(\"Data Ultimo Reajuste\") <> 'text' "
                           "OR \"Data Ultimo Reajuste\" NOT GLOB "
                           "'[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]'")
                .arg(QLatin1String(tabela))),
        0);
  }
  // Not every price is a whole number of reais.
  EXPECT_GT(base->Numero(QStringLiteral(
                "SELECT count(*) FROM TBPRITE WHERE \"Preco Unitario\" <> round(\"Preco Unitario\")")),
            0);
}

TEST_F(CriaBaseDemo, IndicesParceirosRepresentantesECondicoes) {
  auto base = Base();
  // Every brand and family pair of the items has its price index.
  EXPECT_EQ(base->Numero(QStringLiteral(
                "SELECT count(*) FROM N_ESTOQUE.ITENS i WHERE NOT EXISTS (SELECT 1 FROM TBINDPR x "
                "WHERE x.\"Codigo da Marca\" = i.\"Codigo da Marca\" AND x.\"Codigo da Familia\" = "
                "i.\"Codigo da Familia\")")),
            0);
  const QStringList tiposParceiro =
      base->Coluna(QStringLiteral("SELECT DISTINCT Tipo FROM N_CADASTRO.DESTINAT ORDER BY 1"));
  EXPECT_TRUE(tiposParceiro.contains("C") && tiposParceiro.contains("E") && tiposParceiro.size() > 2)
      << tiposParceiro.join(',').toStdString();
  EXPECT_GT(base->Numero(QStringLiteral(
                "SELECT count(*) FROM N_CADASTRO.DESTINAT WHERE Tipo IN ('C','E') AND Inativo = 'S'")),
            0);
  // Clients of a table are active clients of type C or E, with the register's company name.
  EXPECT_EQ(base->Numero(QStringLiteral(
                "SELECT count(*) FROM TBPRCLI c WHERE NOT EXISTS (SELECT 1 FROM N_CADASTRO.DESTINAT d "
                "WHERE d.Codigo = c.Codigo AND d.Tipo IN ('C','E') AND d.Inativo = 'N' "
                "AND d.\"Razao Social\" = c.\"Razao Social\")")),
            0);
  EXPECT_EQ(base->Numero(QStringLiteral(
                "SELECT count(*) FROM TBPRREP r WHERE NOT EXISTS (SELECT 1 FROM N_CADASTRO.REPRESEN x "
                "WHERE x.\"Codigo do Representante\" = r.\"Codigo do Representante\" "
                "AND x.\"Razao Social Represent\" = r.\"Razao Social Represent\")")),
            0);
  EXPECT_EQ(
      base->Numero(QStringLiteral("SELECT count(*) FROM TBPRCPG t WHERE NOT EXISTS (SELECT 1 FROM CONDPGTO c "
                                  "WHERE c.\"Condicao de Pagamento\" = t.\"Condicao de Pagamento\" "
                                  "AND c.\"Taxa Financeira\" = t.\"Taxa Financeira\")")),
      0);
  // The partner codes lie in the intervals of the code parameters.
  EXPECT_EQ(base->Numero(QStringLiteral(
                "SELECT count(*) FROM N_CADASTRO.DESTINAT d, N_CADASTRO.P_DEST p WHERE "
                "(d.Tipo IN ('C','E') AND d.Codigo NOT BETWEEN p.Cliente_Inicial AND p.Cliente_Final) "
                "OR (d.Tipo = 'F' AND d.Codigo NOT BETWEEN p.Fornecedor_Inicial AND p.Fornecedor_Final)")),
            0);
  // Representatives never get a password from the demo.
  EXPECT_EQ(base->Numero(QStringLiteral("SELECT count(*) FROM N_CADASTRO.REPRESEN WHERE Senha IS NOT NULL")),
            0);
}

TEST(CriaBase, ItensSinteticos) {
  teste::TDiretorioTemporario dir;
  TOpcoesCriaBase opcoes;
  opcoes.Itens = 3000;
  const TResumoBase resumo = CriaBase(dir.Caminho(), opcoes);
  auto base = ConsultaDaArvore(dir.Caminho());
  EXPECT_EQ(base->Numero(QStringLiteral("SELECT count(*) FROM N_ESTOQUE.ITENS")), 3000);
  EXPECT_EQ(resumo.Total(QStringLiteral("EST_ITENS")), 3000);
  const long long vendaveis = base->Numero(
      QStringLiteral("SELECT count(*) FROM N_ESTOQUE.ITENS WHERE substr(\"Tipo do Item\",1,1) IN ('P','T')"));
  EXPECT_GT(vendaveis, 3000 / 2);
  for (const char* tabela : {"00001", "00002", "00003", "00004", "00005"}) {
    const long long itens =
        base->Numero(QStringLiteral("SELECT count(*) FROM TBPRITE WHERE \"Codigo da Tabela\" = '%1'")
                         .arg(QLatin1String(tabela)));
    EXPECT_GT(itens, vendaveis / 2) << tabela;
    EXPECT_LE(itens, vendaveis) << tabela;
  }
  EXPECT_EQ(base->Numero(QStringLiteral(
                "SELECT count(*) FROM (SELECT DISTINCT \"Codigo do Item\" FROM N_ESTOQUE.ITENS)")),
            3000);
}

TEST(CriaBase, RecusaBaseExistenteENaoATocar) {
  teste::TDiretorioTemporario dir;
  CriaBase(dir.Caminho(), {});
  const QString vendas = TCriaBase::ArquivoModulo(dir.Caminho(), QStringLiteral("VENDAS"));
  const QDateTime antes = QFileInfo(vendas).lastModified();
  TOpcoesCriaBase demo;
  demo.Demo = true;
  EXPECT_THROW(CriaBase(dir.Caminho(), demo), EErroBase);
  EXPECT_TRUE(QFileInfo::exists(vendas));
  EXPECT_EQ(QFileInfo(vendas).lastModified(), antes);
  EXPECT_EQ(ConsultaDaArvore(dir.Caminho())->Numero(QStringLiteral("SELECT count(*) FROM TBPRCAB")), 0);
}

TEST(CriaBase, AceitaArquivoVazioERecusaArquivoQueNaoEBase) {
  teste::TDiretorioTemporario dir;
  const QString cadastro = TCriaBase::ArquivoModulo(dir.Caminho(), QStringLiteral("CADASTRO"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(cadastro).path()));
  {
    QFile vazio(cadastro);
    ASSERT_TRUE(vazio.open(QIODevice::WriteOnly));
  }
  EXPECT_NO_THROW(CriaBase(dir.Caminho(), {}));

  teste::TDiretorioTemporario outro;
  const QString lixo = TCriaBase::ArquivoModulo(outro.Caminho(), QStringLiteral("ESTOQUE"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(lixo).path()));
  {
    QFile arquivo(lixo);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(QByteArray(4096, 'x'));
  }
  EXPECT_THROW(CriaBase(outro.Caminho(), {}), EErroBase);
  // Nothing half-made is left behind.
  EXPECT_FALSE(QFileInfo::exists(TCriaBase::ArquivoModulo(outro.Caminho(), QStringLiteral("VENDAS"))));
  EXPECT_EQ(QFileInfo(lixo).size(), 4096);
}

TEST(CriaBase, RecusaDiretorioVazioEItensNegativos) {
  EXPECT_THROW(CriaBase(QString(), {}), EErroBase);
  teste::TDiretorioTemporario dir;
  TOpcoesCriaBase opcoes;
  opcoes.Itens = -1;
  EXPECT_THROW(CriaBase(dir.Caminho(), opcoes), EErroBase);
  EXPECT_FALSE(QFileInfo::exists(dir.Arquivo(QStringLiteral("Sistemas"))));
}

}  // namespace
