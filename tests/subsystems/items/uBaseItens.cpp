#include "uBaseItens.h"

#include <QDir>

#include "uColunas.h"
#include "uControllers.h"
#include "uCriaBase.h"
#include "uInterfacePersistencia.h"

void BaseItens::SetUp() {
  CriaBase(FDir.Caminho(), TOpcoesCriaBase{.Demo = true});
  FSessao = std::make_unique<TSessao>();
  const QDir sistemas(FDir.Caminho() + "/Sistemas");
  for (const QString& modulo : sistemas.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    FSessao->AdicionaAlias("N_" + modulo, sistemas.filePath(modulo));
  FSessao->Abre();
  TInterfacePersistencia& i = InterfacePersistencia();
  i.Sessao = FSessao.get();
  i.EscreveErro = [this](const QString& linha) { FLog << linha; };
  i.MostraErro = [this](const QString& m) { FLog << m; };
  i.MostraAtencao = [this](const QString& m) { FLog << m; };
  i.Espera = [this](int) { ++FPausas; };
  CriaController(ControllerTBPRCAB)->daoTBPRCAB->BuscaValores({QString()}, {QVariant()});
  CriaController(ControllerITENS)->daoITENS->BuscaValores({QString()}, {QVariant()}, true);
  SelecionaTabela("00001");
}

void BaseItens::TearDown() {
  LiberaController(ControllerTBPRITE);
  LiberaController(ControllerTBINDPR);
  LiberaController(ControllerITENS);
  LiberaController(ControllerTBPRCAB);
  RestauraInterfacePersistencia();
  FSessao.reset();
}

void BaseItens::SelecionaTabela(const QString& codigo) {
  ASSERT_TRUE(ControllerTBPRCAB->daoTBPRCAB->cdsTabela->Localiza(Col::TBPRCAB::Codigo_da_Tabela.Propriedade, codigo));
}

void BaseItens::Executa(const QString& arquivo, const QString& sql, QString* valor) {
  sqlite3* banco = nullptr;
  ASSERT_EQ(sqlite3_open_v2(arquivo.toUtf8().constData(), &banco, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_stmt* c = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(banco, sql.toUtf8().constData(), -1, &c, nullptr), SQLITE_OK)
      << sqlite3_errmsg(banco);
  const int rc = sqlite3_step(c);
  EXPECT_TRUE(rc == SQLITE_ROW || rc == SQLITE_DONE) << sqlite3_errmsg(banco);
  if (valor && rc == SQLITE_ROW)
    *valor = sqlite3_column_type(c, 0) == SQLITE_NULL
                 ? QStringLiteral("<NULL>")
                 : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(c, 0)));
  sqlite3_finalize(c);
  sqlite3_close(banco);
}

void BaseItens::ExecutaVendas(const QString& sql) {
  Executa(TCriaBase::ArquivoModulo(FDir.Caminho(), "VENDAS"), sql, nullptr);
}

QString BaseItens::ValorVendas(const QString& sql) {
  QString valor;
  Executa(TCriaBase::ArquivoModulo(FDir.Caminho(), "VENDAS"), sql, &valor);
  return valor;
}

void BaseItens::ExecutaEstoque(const QString& sql) {
  Executa(TCriaBase::ArquivoModulo(FDir.Caminho(), "ESTOQUE"), sql, nullptr);
}

QString BaseItens::ValorComEstoque(const QString& consulta) {
  QString valor;
  sqlite3* banco = nullptr;
  sqlite3_open_v2(TCriaBase::ArquivoModulo(FDir.Caminho(), "VENDAS").toUtf8().constData(), &banco,
                  SQLITE_OPEN_READWRITE, nullptr);
  const QString anexa =
      QStringLiteral("attach '%1' as e").arg(TCriaBase::ArquivoModulo(FDir.Caminho(), "ESTOQUE"));
  EXPECT_EQ(sqlite3_exec(banco, anexa.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_stmt* c = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(banco, consulta.toUtf8().constData(), -1, &c, nullptr), SQLITE_OK)
      << sqlite3_errmsg(banco);
  if (sqlite3_step(c) == SQLITE_ROW)
    valor = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(c, 0)));
  sqlite3_finalize(c);
  sqlite3_close(banco);
  return valor;
}

QString BaseItens::ItemAtivo(const QString& tabela) {
  return ValorComEstoque(
      QStringLiteral("select t.\"Codigo do Item\" from TBPRITE t join e.ITENS i on "
                     "i.\"Codigo do Item\" = t.\"Codigo do Item\" where t.\"Codigo da Tabela\" = "
                     "'%1' and i.Inativo = 'N' order by 1 limit 1")
          .arg(tabela));
}

QString BaseItens::ItemForaDaTabela(const QString& tabela) {
  return ValorComEstoque(
      QStringLiteral("select i.\"Codigo do Item\" from e.ITENS i where i.Inativo = 'N' and not "
                     "exists (select 1 from TBPRITE t where t.\"Codigo da Tabela\" = '%1' and "
                     "t.\"Codigo do Item\" = i.\"Codigo do Item\") order by 1 limit 1")
          .arg(tabela));
}
