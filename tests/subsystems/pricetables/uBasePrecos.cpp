#include "uBasePrecos.h"

#include "uColunas.h"
#include "uControllers.h"
#include "uCriaBase.h"
#include "uInterfacePersistencia.h"

TConexaoPrecos::TConexaoPrecos(const QString& arquivo) {
  EXPECT_EQ(sqlite3_open_v2(arquivo.toUtf8().constData(), &FBanco, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
}

TConexaoPrecos::~TConexaoPrecos() { sqlite3_close(FBanco); }

void TConexaoPrecos::Executa(const QString& sql) {
  char* erro = nullptr;
  const int rc = sqlite3_exec(FBanco, sql.toUtf8().constData(), nullptr, nullptr, &erro);
  EXPECT_EQ(rc, SQLITE_OK) << (erro ? erro : "") << " in " << sql.toStdString();
  sqlite3_free(erro);
}

QString TConexaoPrecos::Valor(const QString& sql) {
  sqlite3_stmt* c = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(FBanco, sql.toUtf8().constData(), -1, &c, nullptr), SQLITE_OK)
      << sqlite3_errmsg(FBanco);
  QString valor;
  if (sqlite3_step(c) == SQLITE_ROW)
    valor = sqlite3_column_type(c, 0) == SQLITE_NULL
                ? QStringLiteral("<NULL>")
                : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(c, 0)));
  sqlite3_finalize(c);
  return valor;
}

namespace {

// Items of table 90000: code, type, price, base value. Their stock items (all but the last)
// carry family, brand, colour and group.
void CriaItensConhecidos(TConexaoPrecos& vendas) {
  vendas.Executa("DELETE FROM TBPRITE WHERE \"Codigo da Tabela\"='90000'");
  struct TLinha {
    const char* item;
    const char* preco;
    const char* base;
  };
  const TLinha linhas[] = {{"T000000001", "12.34", "10"}, {"T000000002", "0", "5"},
                           {"T000000003", "-10", "3"},    {"T000000004", "20", "0"},
                           {"T000000005", "8", "4"},      {"T000000006", "6", "2"}};
  for (const TLinha& l : linhas)
    vendas.Executa(QStringLiteral("INSERT INTO TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", "
                                  "\"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", "
                                  "\"Preco Unitario\", \"Data Ultimo Reajuste\", \"Taxa Ultimo Reajuste\", "
                                  "\"Em Promocao\", \"Valor_Base\") VALUES ('90000', '%1', 'P', 'ITEM %1', "
                                  "'UN', %2, '2020-05-06 07:08:09', 2.5, 'S', %3)")
                       .arg(l.item, l.preco, l.base));
}

void CriaTabelaConhecida(TConexaoPrecos& vendas, TConexaoPrecos& estoque) {
  vendas.Executa(
      "INSERT INTO TBPRCAB (\"Codigo da Tabela\", \"Descricao da Tabela\", \"Ativa\", \"Codigo_Cliente\", "
      "\"Usa_TLMK\", \"Coluna_Indice\") VALUES ('90000', 'TABELA DE TESTE', 'N', '0007', 'S', '3')");
  CriaItensConhecidos(vendas);
  estoque.Executa(
      "INSERT INTO FAMILIA (\"Codigo da Familia\", \"Descricao da Familia\") VALUES ('F1', 'FAMILIA UM')");
  // item, family, brand, colour, group; T000000006 has no stock item.
  const char* estoques[][5] = {{"T000000001", "F1", "M1", "C1", "G1"},
                               {"T000000002", "F1", "M1", "C1", "G1"},
                               {"T000000003", "F1", "M2", "C1", "G1"},
                               {"T000000004", "F2", "M1", "C2", "G2"},
                               {"T000000005", "F2", "M1", "C1", "G2"}};
  for (const auto& e : estoques)
    estoque.Executa(QStringLiteral("INSERT INTO ITENS (\"Codigo do Item\", \"Descricao do Item\", "
                                   "\"Tipo do Item\", \"Codigo da Familia\", \"Codigo da Marca\", "
                                   "\"Codigo da Cor_Tecido\", \"Codigo do Grupo\") "
                                   "VALUES ('%1', 'ITEM %1', 'P', '%2', '%3', '%4', '%5')")
                        .arg(e[0], e[1], e[2], e[3], e[4]));
}

}  // namespace

void BasePrecos::SetUp() {
  TOpcoesCriaBase opcoes;
  opcoes.Demo = true;
  CriaBase(FDir.Caminho(), opcoes);
  {
    auto vendas = Alheia("VENDAS");
    auto estoque = Alheia("ESTOQUE");
    CriaTabelaConhecida(*vendas, *estoque);
  }
  FSessao = std::make_unique<TSessao>();
  for (const char* modulo : {"CADASTRO", "ESTOQUE", "VENDAS"})
    FSessao->AdicionaAlias(QStringLiteral("N_") + modulo, FDir.Caminho() + "/Sistemas/" + modulo);
  FSessao->Abre();
  TInterfacePersistencia& i = InterfacePersistencia();
  i.Sessao = FSessao.get();
  i.EscreveErro = [this](const QString& linha) { FLog << linha; };
  i.Espera = [this](int) { ++FPausas; };
  CriaController(ControllerTBPRCAB)->daoTBPRCAB->BuscaValores({QString()}, {}, true);
  CriaController(ControllerITENS)->daoITENS->BuscaValores({QString()}, {}, true);
  Posiciona(QStringLiteral("90000"));
}

void BasePrecos::RestauraItens() { CriaItensConhecidos(*Alheia()); }

void BasePrecos::TearDown() {
  LiberaController(ControllerTBPRITE);
  LiberaController(ControllerITENS);
  LiberaController(ControllerTBPRCAB);
  RestauraInterfacePersistencia();
  FSessao.reset();
}

std::unique_ptr<TConexaoPrecos> BasePrecos::Alheia(const char* modulo) const {
  return std::make_unique<TConexaoPrecos>(
      TCriaBase::ArquivoModulo(FDir.Caminho(), QString::fromLatin1(modulo)));
}

QString BasePrecos::Item(const QString& tabela, const QString& item) const {
  return Alheia()->Valor(
      QStringLiteral("SELECT printf('%.4f|%.4f|%.4f|%s', \"Preco Unitario\", \"Valor_Base\", "
                     "\"Taxa Ultimo Reajuste\", \"Data Ultimo Reajuste\") FROM TBPRITE "
                     "WHERE \"Codigo da Tabela\"='%1' AND \"Codigo do Item\"='%2'")
          .arg(tabela, item));
}

int BasePrecos::ItensDaTabela(const QString& tabela) const {
  return Alheia()
      ->Valor(QStringLiteral("SELECT COUNT(*) FROM TBPRITE WHERE \"Codigo da Tabela\"='%1'").arg(tabela))
      .toInt();
}

QString BasePrecos::Conteudo(const QString& tabela) const {
  return Alheia()->Valor(
      QStringLiteral("SELECT group_concat(l, ';') FROM (SELECT printf('%s|%s|%s|%s|%s|%s|%s|%s|%s', "
                     "\"Codigo do Item\", \"Tipo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", "
                     "ifnull(\"Preco Unitario\", 0), \"Data Ultimo Reajuste\", \"Taxa Ultimo Reajuste\", "
                     "\"Em Promocao\", "
                     "\"Valor_Base\") AS l FROM TBPRITE WHERE \"Codigo da Tabela\"='%1' "
                     "ORDER BY \"Codigo do Item\")")
          .arg(tabela));
}

void BasePrecos::Posiciona(const QString& tabela) {
  ASSERT_TRUE(ControllerTBPRCAB->daoTBPRCAB->cdsTabela->Localiza(Col::TBPRCAB::Codigo_da_Tabela.Campo(), tabela));
}
