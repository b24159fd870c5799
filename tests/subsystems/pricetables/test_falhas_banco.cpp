// Whole-table runs against a store that fails under them: a store that ends the run's transaction
// by itself (a full disk; a trigger's RAISE(ROLLBACK) stands for it on the Nth write), and another
// program that commits while a run works.
#include <QDateTime>
#include <functional>
#include <memory>

#include "uBasePrecos.h"
#include "uConexaoSqlite.h"
#include "uControllers.h"
#include "uCopiaTabela.h"
#include "uDadosMemoria.h"
#include "uExclusaoTabela.h"
#include "uInterfacePersistencia.h"
#include "uItensComIndice.h"
#include "uItensTabela.h"
#include "uNovosItens.h"
#include "uReajusteTabela.h"
#include "uTransacao.h"

namespace {

// The tables the runs write; each of their writes counts towards the refused one.
const char* const TabelasGravadas[] = {"TBPRITE", "TBPRCAB", "TBPRCLI", "TBPRCIT",
                                       "TBPRREP", "TBPRRIT", "TBPRCPG"};

class FalhasDoBanco : public BasePrecos {
 protected:
  void TearDown() override {
    FItens.reset();
    LiberaController(ControllerTBINDPR);
    LiberaController(ControllerMARCAS);
    LiberaController(ControllerFAMILIA);
    BasePrecos::TearDown();
  }

 public:
  // Every row of every table of the VENDAS store, as one text.
  QString Retrato() const {
    auto vendas = Base().Alheia();
    sqlite3* banco = vendas->Banco();
    QStringList tabelas;
    sqlite3_stmt* c = nullptr;
    sqlite3_prepare_v2(banco, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", -1, &c,
                       nullptr);
    while (sqlite3_step(c) == SQLITE_ROW)
      tabelas << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(c, 0)));
    sqlite3_finalize(c);
    QString retrato;
    for (const QString& tabela : tabelas) {
      QStringList linhas;
      sqlite3_prepare_v2(banco, QStringLiteral("SELECT * FROM \"%1\"").arg(tabela).toUtf8().constData(), -1,
                         &c, nullptr);
      while (sqlite3_step(c) == SQLITE_ROW) {
        QStringList valores;
        for (int i = 0; i < sqlite3_column_count(c); ++i)
          valores << QString::number(sqlite3_column_type(c, i)) + u':' +
                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(c, i)));
        linhas << valores.join(u'|');
      }
      sqlite3_finalize(c);
      linhas.sort();
      retrato += tabela + u'\n' + linhas.join(u'\n') + u'\n';
    }
    return retrato;
  }

  // The store rolls the transaction back on the nth write. The count is written in the same
  // transaction: a write that commits after the rollback leaves it above zero.
  void DesfazNaEscrita(int n) {
    auto vendas = Base().Alheia();
    vendas->Executa("CREATE TABLE escritas (n INTEGER); INSERT INTO escritas VALUES (0)");
    if (Base().NoServidor()) return DesfazNaEscritaNoServidor(*vendas, n);
    for (const char* tabela : TabelasGravadas)
      for (const char* evento : {"INSERT", "UPDATE", "DELETE"})
        vendas->Executa(
            QStringLiteral("CREATE TRIGGER \"falha_%1_%2\" BEFORE %2 ON %1 BEGIN "
                           "UPDATE escritas SET n = n + 1; "
                           "SELECT RAISE(ROLLBACK, 'gravação interrompida') FROM escritas WHERE n >= %3; END")
                .arg(QString::fromLatin1(tabela), QString::fromLatin1(evento))
                .arg(n));
  }

  // On a server any failed statement ends the transaction, as RAISE(ROLLBACK) does on SQLite; the
  // server reports its disk full (a refused row would be named instead, as SQLite names one).
  static void DesfazNaEscritaNoServidor(TConexaoAlheia& vendas, int n) {
    vendas.Executa(QStringLiteral("CREATE FUNCTION falha_escrita() RETURNS trigger LANGUAGE plpgsql SET "
                                  "search_path FROM CURRENT AS $f$ "
                                  "BEGIN "
                                  "UPDATE escritas SET n = n + 1; "
                                  "IF (SELECT n FROM escritas) >= %1 THEN RAISE EXCEPTION 'gravação "
                                  "interrompida' USING ERRCODE = 'disk_full'; "
                                  "END IF; "
                                  "IF TG_OP = 'DELETE' THEN RETURN OLD; END IF; RETURN NEW; END $f$")
                       .arg(n));
    for (const char* tabela : TabelasGravadas)
      vendas.Executa(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT OR UPDATE OR DELETE ON %1 FOR EACH "
                                    "ROW EXECUTE FUNCTION falha_escrita()")
                         .arg(QString::fromLatin1(tabela)));
  }

  // The VENDAS file may grow by two pages only, as on a nearly full disk.
  void DiscoQuaseCheio() {
    const int paginas = Base().Alheia()->Valor("PRAGMA page_count").toInt();
    dynamic_cast<TConexaoSqlite&>(Base().Sessao().Conexao())
        .Executa(QStringLiteral("PRAGMA \"N_VENDAS\".max_page_count = %1").arg(paginas + 2));
  }

  static TOpcoesReajuste Simples() {
    TOpcoesReajuste o;
    o.Percentual = TMoeda::DeInteiro(10);
    o.Data = TDataHora::DeQDateTime(QDateTime(QDate(2026, 3, 1), QTime(10, 11, 12)));
    return o;
  }
  // Brand M1 only: items T000000001, T000000004 and T000000005 of table 90000.
  static TOpcoesReajuste DaMarcaM1() {
    TOpcoesReajuste o = Simples();
    o.Data = TDataHora::DeQDate(QDate(2026, 3, 1));
    o.AjustaValorBase = false;
    o.AjustaNegativos = true;
    o.Filtros.Marca = QStringLiteral("M1");
    o.ItensEstoque = ControllerITENS->daoITENS->cdsTabela.get();
    return o;
  }

  // The items-with-index window's data work on table "00001", opened as the window opens it.
  void AbreIndices() {
    ControllerITENS->daoITENS->BuscaValores({QString()}, {}, true);
    CriaController(ControllerMARCAS)->daoMARCAS->BuscaValores({QString()}, {}, true);
    CriaController(ControllerFAMILIA)->daoFAMILIA->BuscaValores({QString()}, {}, true);
    Posiciona(QStringLiteral("00001"));
    CriaController(ControllerTBPRITE);
    TItensTabela::AdicionaCamposMemoria(*ControllerTBPRITE->daoTBPRITE);
    TItensComIndice::AdicionaCamposIndices(*CriaController(ControllerTBINDPR));
    FItens = std::make_unique<TItensComIndice>(*ControllerTBPRITE, *ControllerTBINDPR,
                                               *ControllerTBPRCAB->daoTBPRCAB->cdsTabela,
                                               *ControllerITENS->daoITENS->cdsTabela);
    FItens->CarregaIndices();
    FItens->CarregaItens();
    ASSERT_TRUE(FItens->RecalculaItens()) << Base().Mensagens.join('\n').toStdString();
    FItens->Ordena();
  }
  // Every own price of table "00001" is due again.
  void NovosPercentuais() {
    Base().Alheia()->Executa("UPDATE TBINDPR SET Porc1 = Porc1 + 1");
    FItens->CarregaIndices();
  }
  // A stock item W000000001 of a brand and family of its own, priced in "00001" only, with an index
  // of 10, 20, 30, 40 and 50 %.
  void ItemComIndiceProprio() {
    Base().Alheia("ESTOQUE")->Executa(
        "INSERT INTO ITENS (\"Codigo do Item\", \"Descricao do Item\", \"Unidade Fiscal\", \"Tipo do Item\", "
        "\"Codigo da Marca\", \"Codigo da Familia\", Inativo) VALUES ('W000000001', 'ITEM W', 'UN', 'P', "
        "'099', "
        "'099', 'N')");
    Base().Alheia()->Executa(
        "INSERT INTO TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", \"Tipo do Item\", \"Preco "
        "Unitario\", "
        "Valor_Base) VALUES ('00001', 'W000000001', 'P', 110, 100); "
        "INSERT INTO TBINDPR VALUES ('099', '099', 10, 20, 30, 40, 50)");
  }

  // A run that raises reports its failure as the window does: one line in the log.
  bool Protegido(const std::function<void()>& execucao) {
    try {
      execucao();
      return true;
    } catch (const std::exception& e) {
      Base().Mensagens << QString::fromUtf8(e.what());
      return false;
    }
  }

  std::unique_ptr<TItensComIndice> FItens;
};

// The rows one store picture has and the other lacks ("-" before, "+" after).
QString Diferencas(const QString& antes, const QString& depois) {
  const QStringList a = antes.split(u'\n'), d = depois.split(u'\n');
  QStringList diferencas;
  for (const QString& linha : a)
    if (!d.contains(linha)) diferencas << u'-' + linha;
  for (const QString& linha : d)
    if (!a.contains(linha)) diferencas << u'+' + linha;
  return diferencas.join(u'\n');
}

using TPasso = std::function<void(FalhasDoBanco&)>;
using TExecucao = std::function<bool(FalhasDoBanco&)>;

struct TCasoFalha {
  const char* nome;
  TPasso prepara;       // before the store is made to fail
  TExecucao executa;    // true when the run reports success
  int escritaRecusada;  // 0: the disk fills up instead
  const char* tabela;   // the price table its line names
};

void PrintTo(const TCasoFalha& caso, std::ostream* saida) { *saida << caso.nome; }

// The runs of the cases.
namespace execucao {

bool Reajuste(FalhasDoBanco&) { return TReajusteTabela("90000", FalhasDoBanco::Simples()).Executa(); }
bool ReajusteComFiltro(FalhasDoBanco&) {
  return TReajusteTabela("90000", FalhasDoBanco::DaMarcaM1()).Executa();
}
bool Copia(FalhasDoBanco&) { return TCopiaTabela("90000", "90001", "COPIA").Executa(); }
bool CopiaGrande(FalhasDoBanco&) { return TCopiaTabela("00001", "90002", "COPIA").Executa(); }
bool NovosItens(FalhasDoBanco& f) {
  return f.Protegido([] { TNovosItens::Executa("90000"); });
}
bool Exclusao(FalhasDoBanco& f) {
  return f.Protegido([] { TExclusaoTabela::Executa("90000"); });
}
void AbreIndices(FalhasDoBanco& f) { f.AbreIndices(); }
void AbreComItemProprio(FalhasDoBanco& f) {
  f.ItemComIndiceProprio();
  f.AbreIndices();
}
void Recalculo(FalhasDoBanco& f) {
  f.AbreIndices();
  f.NovosPercentuais();
}
bool AplicarTodos(FalhasDoBanco& f) { return f.FItens->AplicarTodos(); }
bool RecalculaItens(FalhasDoBanco& f) { return f.FItens->RecalculaItens(); }

}  // namespace execucao

class TransacaoDesfeitaPeloBanco : public FalhasDoBanco, public ::testing::WithParamInterface<TCasoFalha> {};

// The store ends the transaction half-way: nothing of the run is kept, no statement runs after it
// (none commits alone, no retry), the run reports failure and says why in one line.
TEST_P(TransacaoDesfeitaPeloBanco, NadaDaExecucaoFicaENadaRodaDepois) {
  const TCasoFalha& caso = GetParam();
  if (caso.escritaRecusada == 0) SO_EM_ARQUIVOS();  // a server's disk is not ours to fill
  if (caso.prepara) caso.prepara(*this);
  if (caso.escritaRecusada > 0)
    DesfazNaEscrita(caso.escritaRecusada);
  else
    DiscoQuaseCheio();
  const QString antes = Retrato();
  Base().Mensagens.clear();
  Base().Pausas.clear();
  EXPECT_FALSE(caso.executa(*this));
  EXPECT_EQ(Diferencas(antes, Retrato()), "");
  EXPECT_EQ(Base().Pausas.size(), 0);
  ASSERT_EQ(Base().Mensagens.size(), 1) << Base().Mensagens.join('\n').toStdString();
  const char* motivo = caso.escritaRecusada > 0 && !Base().NoServidor()
                           ? "valor que o banco de dados não aceita"
                           : "Não há espaço livre no disco";
  EXPECT_TRUE(Base().Mensagens[0].contains(QString::fromUtf8(motivo))) << Base().Mensagens[0].toStdString();
  EXPECT_TRUE(Base().Mensagens[0].contains(caso.tabela))
      << Base().Mensagens[0].toStdString();  // which run it was
}

INSTANTIATE_TEST_SUITE_P(
    Execucoes, TransacaoDesfeitaPeloBanco,
    ::testing::Values(TCasoFalha{"Reajuste", {}, execucao::Reajuste, 3, "90000"},
                      TCasoFalha{"ReajusteComFiltro", {}, execucao::ReajusteComFiltro, 2, "90000"},
                      TCasoFalha{"Copia", {}, execucao::Copia, 4, "90001"},
                      TCasoFalha{"CopiaComDiscoCheio", {}, execucao::CopiaGrande, 0, "90002"},
                      TCasoFalha{"NovosItens", {}, execucao::NovosItens, 5, "90000"},
                      TCasoFalha{"Exclusao", {}, execucao::Exclusao, 7, "90000"},
                      TCasoFalha{"AplicarTodos", execucao::AbreIndices, execucao::AplicarTodos, 10,
                                 "Aplicar Todos"},
                      TCasoFalha{"Recalculo", execucao::Recalculo, execucao::RecalculaItens, 3, "Recálculo"}),
    [](const ::testing::TestParamInfo<TCasoFalha>& info) { return std::string(info.param.nome); });

// --- Another program commits while a run works.

struct TCasoConflito {
  const char* nome;
  TPasso prepara;
  const char* alteracao;  // the other program's change, committed while the run waits for it
  TExecucao executa;
  const char* consulta;  // what the run stored, read afterwards
  const char* esperado;
};

void PrintTo(const TCasoConflito& caso, std::ostream* saida) { *saida << caso.nome; }

class ConflitoComOutroPrograma : public FalhasDoBanco, public ::testing::WithParamInterface<TCasoConflito> {};

// The other program holds the store while the run reads, and commits during the run's first pause:
// the run's read is stale, so it starts again from a fresh one and stores what that one implies.
TEST_P(ConflitoComOutroPrograma, ExecucaoRecomecaComLeituraNova) {
  const TCasoConflito& caso = GetParam();
  if (caso.prepara) caso.prepara(*this);
  auto outro = Base().Alheia();
  outro->Executa("BEGIN IMMEDIATE");
  outro->Executa(QString::fromUtf8(caso.alteracao));
  Base().Mensagens.clear();
  Base().Pausas.clear();
  Base().AoPausar = [&](int pausas) {
    if (pausas == 1) outro->Executa("COMMIT");
  };
  EXPECT_TRUE(caso.executa(*this)) << Base().Mensagens.join('\n').toStdString();
  EXPECT_EQ(Base().Alheia()->Valor(QString::fromUtf8(caso.consulta)), QString::fromUtf8(caso.esperado));
  EXPECT_EQ(Base().Pausas.size(), 1);
  for (const QString& linha : Base().Mensagens)  // at most the wait for the other program
    EXPECT_TRUE(linha.startsWith("Executar comando: Tentativa 0 ")) << linha.toStdString();
}

const char* const PrecoDoPrimeiro =
    "SELECT printf('%.2f', \"Preco Unitario\") FROM TBPRITE WHERE \"Codigo da Tabela\" = '90000' AND "
    "\"Codigo do Item\" = 'T000000001'";
const char* const NovoPrecoDoPrimeiro =
    "UPDATE TBPRITE SET \"Preco Unitario\" = 20 WHERE \"Codigo da Tabela\" = '90000' AND "
    "\"Codigo do Item\" = 'T000000001'";

INSTANTIATE_TEST_SUITE_P(
    Execucoes, ConflitoComOutroPrograma,
    ::testing::Values(
        TCasoConflito{"Reajuste", {}, NovoPrecoDoPrimeiro, execucao::Reajuste, PrecoDoPrimeiro, "22.00"},
        TCasoConflito{"ReajusteComFiltro",
                      {},
                      NovoPrecoDoPrimeiro,
                      execucao::ReajusteComFiltro,
                      PrecoDoPrimeiro,
                      "22.00"},
        // the other program priced a stock item the run would add: it is not added again
        TCasoConflito{"NovosItens",
                      {},
                      "INSERT INTO TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", \"Preco Unitario\") "
                      "VALUES ('90000', '0000000021', 7)",
                      execucao::NovosItens,
                      "SELECT printf('%.2f', \"Preco Unitario\") FROM TBPRITE WHERE \"Codigo da Tabela\" = "
                      "'90000' AND \"Codigo do Item\" = '0000000021'",
                      "7.00"},
        // the other program added an item of "00001" to "00004": the run updates it, 100 + 40 %
        TCasoConflito{"AplicarTodos", execucao::AbreComItemProprio,
                      "INSERT INTO TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\", \"Preco Unitario\") "
                      "VALUES ('00004', 'W000000001', 1)",
                      execucao::AplicarTodos,
                      "SELECT printf('%.2f', \"Preco Unitario\") FROM TBPRITE WHERE \"Codigo da Tabela\" = "
                      "'00004' AND \"Codigo do Item\" = 'W000000001'",
                      "140.00"}),
    [](const ::testing::TestParamInfo<TCasoConflito>& info) { return std::string(info.param.nome); });

// The progress bar learns the item count after the read and before the first write.
struct TProgressoComAlteracao : TBarraProgresso {
  std::function<void()> AoLer;
  int Leituras = 0;
  void DefineMaximo(int) override {
    ++Leituras;
    AoLer();
  }
  void DefinePosicao(int) override {}
};

// Another program commits between each read of the run and its first write: after the restarts
// the run gives up, keeps nothing, and says what happened.
TEST_F(FalhasDoBanco, ConflitoQueSeRepeteDesisteEDizPorque) {
  auto outro = Base().Alheia();
  TProgressoComAlteracao progresso;
  progresso.AoLer = [&] {
    outro->Executa(
        "UPDATE TBPRITE SET \"Preco Unitario\" = \"Preco Unitario\" + 1 WHERE \"Codigo da Tabela\" = "
        "'90000' AND \"Codigo do Item\" = 'T000000001'");
  };
  EXPECT_FALSE(TReajusteTabela("90000", Simples()).Executa(&progresso));
  EXPECT_EQ(progresso.Leituras, 1 + TTransacao::ReiniciosPorConflito);
  EXPECT_EQ(Base().Pausas.size(), 0);
  EXPECT_EQ(Base().Alheia()->Valor(PrecoDoPrimeiro), "15.34");  // 12.34 and the other program's three changes
  EXPECT_EQ(Base().Alheia()->Valor(
                "SELECT count(*) FROM TBPRITE WHERE \"Data Ultimo Reajuste\" LIKE '2026-03-01%'"),
            "0");
  ASSERT_EQ(Base().Mensagens.size(), 1) << Base().Mensagens.join('\n').toStdString();
  EXPECT_TRUE(Base().Mensagens[0].contains("Outro programa alterou os dados durante a operação"))
      << Base().Mensagens[0].toStdString();
}

}  // namespace
