// The payment conditions of a price table: the list, the detail and the register lookup, driven by
// keys through the real windows on the demo store.
#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "uClassesUtil.h"
#include "uConsultaCondPgto.h"
#include "uControllers.h"
#include "uDM_Style.h"
#include "uEditorNumero.h"
#include "uGrade.h"
#include "uMarcasCampos.h"
#include "uTbPrCpgDetalhe.h"
#include "uTbPrCpgList.h"
#include "uTesteComBase.h"

namespace {

// A form without a validator yields empty text, so a test can compare against "" either way.
QString Marca(TValida* valida, QWidget* campo) {
  return valida ? valida->Marcas().Mensagem(campo) : QString();
}

class CondicoesPagamento : public TesteComDemo {
 protected:
  void SetUp() override {
    TesteComDemo::SetUp();
    // DM_Style points at the fixture's own styles for the whole test; TearDown clears it only
    // after the list window is destroyed.
    DM_Style = &FEstilos;
    Base().CarregaPrincipal(QStringLiteral("00001"));
  }
  void TearDown() override {
    // The window goes before DM_Style is cleared and before the base teardown, so it never
    // outlives the styles or the store.
    FLista.reset();
    DM_Style = nullptr;
    TesteComDemo::TearDown();
  }
  TfrmTbPrCpgList& AbreLista(const QString& tabela = QStringLiteral("00001")) {
    // Positioning the store on the table before the window is built makes the list open on that
    // table's conditions.
    Base().Posiciona(tabela);
    FLista = std::make_unique<TfrmTbPrCpgList>();
    teste::EsperaAtivar(*FLista);
    return *FLista;
  }
  // The in-memory rows that both the list and the detail work on; moving their current row also
  // moves the grid's current row.
  TDadosMemoria& Condicoes() const { return *ControllerTBPRCPG->daoTBPRCPG->cdsTabela; }
  QString Linhas(const QString& tabela) const {
    // Returns "Sequencia:Condicao:Taxa" per row, ordered by Sequencia and separated by spaces. A
    // NULL rate reads 0, as in "3:03:2.5".
    return Base().Valor(
        QStringLiteral("select group_concat(\"Sequencia\" || ':' || \"Condicao de Pagamento\" || ':' || "
                       "coalesce(\"Taxa Financeira\", 0), ' ') from (select * from TBPRCPG where "
                       "\"Codigo da Tabela\" = '%1' order by \"Sequencia\")")
            .arg(tabela));
  }
  int Conta(const QString& tabela) const {
    return Base()
        .Valor(QStringLiteral("select count(*) from TBPRCPG where \"Codigo da Tabela\" = '%1'").arg(tabela))
        .toInt();
  }
  // Opens the detail from the list (Ctrl+D) and runs `acao` in it; closes it with Alt+F4.
  void NoDetalhe(const std::function<void(TfrmTbPrCpgDetalhe&)>& acao) {
    // An ASSERT inside the handler only returns from the lambda, so a wrong window leaves abriu
    // false and the check below reports it.
    bool abriu = false;
    teste::QuandoModalAparecer([&](QWidget* w) {
      auto* detalhe = qobject_cast<TfrmTbPrCpgDetalhe*>(w);
      ASSERT_NE(detalhe, nullptr);
      abriu = true;
      teste::EsperaAtivar(*detalhe);
      acao(*detalhe);
      // Alt+F4 closes the detail, which ends its modal loop and lets the Ctrl+D call return.
      teste::Tecla(Qt::Key_F4, Qt::AltModifier);
    });
    // The list must be active for the shortcut to reach it.
    FLista->activateWindow();
    teste::Tecla(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(abriu);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }

  TDM_Style FEstilos;
  std::unique_ptr<TfrmTbPrCpgList> FLista;
};

}  // namespace

TEST_F(CondicoesPagamento, ListaMostraAsCondicoesDaTabelaComATaxaEmFormaBrasileira) {
  TfrmTbPrCpgList& lista = AbreLista();
  EXPECT_EQ(lista.windowTitle(), "Condições de pagamento");
  EXPECT_EQ(lista.Codigo_da_Tabela(), "00001");
  ASSERT_EQ(lista.Grade()->model()->rowCount(), Conta("00001"));
  // Reading the model by the field's index relies on the grid's columns following the field order
  // of the in-memory rows.
  const int taxa = Condicoes().CampoPorNome("Taxa_Financeira").Indice();
  ASSERT_TRUE(Condicoes().Localiza("Condicao_de_Pagamento", "03"));
  const int linha = lista.Grade()->LinhaAtual();
  // The rate 2.5 shows with a decimal comma.
  EXPECT_EQ(lista.Grade()->model()->index(linha, taxa).data().toString(), "2,50");
  EXPECT_TRUE(lista.actExcluir->isEnabled());
}

TEST_F(CondicoesPagamento, TabelaSemCondicoesSoPermiteDetalhe) {
  // Table 00005 has no conditions in the demo store.
  TfrmTbPrCpgList& lista = AbreLista("00005");
  EXPECT_EQ(lista.Grade()->model()->rowCount(), 0);
  EXPECT_FALSE(lista.actExcluir->isEnabled());
  EXPECT_TRUE(lista.actDetalhe->isEnabled());
}

// Ctrl+Del removes the row of that table and number only; a refused delete keeps it and logs why.
TEST_F(CondicoesPagamento, ExcluirApagaSoALinhaDaTabelaENumero) {
  TfrmTbPrCpgList& lista = AbreLista();
  // Sequencia 2 becomes the current row, and Ctrl+Del deletes the current row.
  ASSERT_TRUE(Condicoes().Localiza("Sequencia", 2));
  const QString outras = Linhas("00002");
  const int antes = Conta("00001");
  QString pergunta;
  // The handler keeps the confirmation text and presses Enter to confirm.
  teste::QuandoModalAparecer([&](QWidget* d) {
    if (auto* texto = d->findChild<QLabel*>("lbl_Texto_Mensagem")) pergunta = texto->text();
    QTest::keyClick(d, Qt::Key_Return);
  });
  lista.activateWindow();
  teste::Tecla(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_TRUE(pergunta.contains("00001 30 DIAS")) << pergunta.toStdString();
  EXPECT_EQ(Conta("00001"), antes - 1);
  // "2:02" would be the deleted row, with Sequencia 2 and code 02.
  EXPECT_FALSE(Linhas("00001").contains("2:02"));
  EXPECT_EQ(Linhas("00002"), outras);
  EXPECT_EQ(lista.Grade()->model()->rowCount(), antes - 1);

  // The trigger refuses every delete on TBPRCPG, so the second Ctrl+Del, aimed at the new current
  // row, must leave both the store and the grid unchanged.
  Base().Executa("CREATE TRIGGER recusa BEFORE DELETE ON TBPRCPG BEGIN SELECT RAISE(ABORT, 'recusado'); END");
  teste::QuandoModalAparecer([](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); });
  lista.activateWindow();
  teste::Tecla(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Conta("00001"), antes - 1);
  EXPECT_EQ(lista.Grade()->model()->rowCount(), antes - 1);
  EXPECT_TRUE(Base().Log.join('\n').contains("não excluída")) << Base().Log.join('\n').toStdString();
}

// A short code is completed and looked up; an unknown code takes away what an earlier code copied;
// the new condition takes a number no condition of any table has.
TEST_F(CondicoesPagamento, NovaCondicaoCompletaOCodigoECopiaDoCadastro) {
  AbreLista("00005");
  // This is the maximum over all tables, since the new number must exceed every existing one.
  const int maior = Base().Valor("select max(\"Sequencia\") from TBPRCPG").toInt();
  NoDetalhe([&](TfrmTbPrCpgDetalhe& d) {
    teste::Tecla(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(teste::Focado(), d.edCondicao_de_Pagamento);
    // Typing "5" is completed to "05" and looked up, which fills the description and rate from the
    // register.
    teste::DigitaNoCampo(d.edCondicao_de_Pagamento, "5");
    EXPECT_EQ(d.edCondicao_de_Pagamento->text(), "05");
    EXPECT_EQ(d.edDescricao_CondPagto->text(), "28 DDL");
    EXPECT_EQ(d.edTaxa_Financeira->text(), "1,25");
    EXPECT_EQ(Marca(d.ValidaCodigo(), d.edCondicao_de_Pagamento), "");
    // An unknown code marks the field and clears the description that "05" had filled.
    teste::DigitaNoCampo(d.edCondicao_de_Pagamento, "99");
    EXPECT_EQ(Marca(d.ValidaCodigo(), d.edCondicao_de_Pagamento), "Condição não cadastrado no sistema");
    EXPECT_EQ(d.edDescricao_CondPagto->text(), "");
    teste::DigitaNoCampo(d.edCondicao_de_Pagamento, "2");
    teste::DigitaNoCampo(d.edTaxa_Financeira, "1,75");
    teste::Tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Condicoes().Editando());
  });
  // The rate is stored as typed, and Sequencia is one above the old maximum: with a maximum of 12
  // the expected text is "13:02:1.75".
  EXPECT_EQ(Linhas("00005"), QStringLiteral("%1:02:1.75").arg(maior + 1));
  EXPECT_EQ(Condicoes().QuantidadeRegistros(), 1);
}

TEST_F(CondicoesPagamento, SalvarSemCodigoMarcaENaoGrava) {
  AbreLista("00005");
  NoDetalhe([&](TfrmTbPrCpgDetalhe& d) {
    teste::Tecla(Qt::Key_N, Qt::ControlModifier);
    // Saving with an empty code must be refused, leaving the row in edit.
    teste::Tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Marca(d.Valida(), d.edCondicao_de_Pagamento), "Informe a Condição de pagamento");
    EXPECT_TRUE(Condicoes().Editando());
  });
  EXPECT_EQ(Conta("00005"), 0);
  EXPECT_EQ(Condicoes().QuantidadeRegistros(), 0);  // closing discarded the new row
}

// Changing only the rate of a stored condition rewrites exactly its row.
TEST_F(CondicoesPagamento, AlterarATaxaReescreveSoAquelaLinha) {
  AbreLista();
  // Sequencia 3 is the row with code 03 and rate 2.5.
  ASSERT_TRUE(Condicoes().Localiza("Sequencia", 3));
  const QString antes = Linhas("00001");
  const QString outras = Linhas("00002");
  NoDetalhe([&](TfrmTbPrCpgDetalhe& d) {
    teste::Tecla(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(teste::Focado(), d.edCondicao_de_Pagamento);
    // The editor shows two decimals ("3,33"), but the store keeps all three (3.333).
    teste::DigitaNoCampo(d.edTaxa_Financeira, "3,333");
    teste::Tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Condicoes().Editando());
    EXPECT_EQ(d.edTaxa_Financeira->text(), "3,33");
  });
  QString esperado = antes;
  // Only that row's text may change.
  esperado.replace("3:03:2.5", "3:03:3.333");
  EXPECT_EQ(Linhas("00001"), esperado);
  EXPECT_EQ(Linhas("00002"), outras);
}

// Another program adds a condition with the number this window gave its new row, between Novo
// and Salvar: the store refuses the second, and the row is saved under the next free number;
// nothing of the other program's row changes.
TEST_F(CondicoesPagamento, InclusaoAoMesmoTempoTomaOProximoNumero) {
  AbreLista();
  // This is the number the window will give its new row.
  const int proxima = Base().Valor("select max(\"Sequencia\") from TBPRCPG").toInt() + 1;
  NoDetalhe([&](TfrmTbPrCpgDetalhe& d) {
    teste::Tecla(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Condicoes().CampoPorNome("Sequencia").ComoInteiro(), proxima);
    // Through the other connection, another row takes the same Sequencia, with code 08 and no
    // rate, so it reads 0.
    Base().Alheia()->Executa(QStringLiteral("INSERT INTO TBPRCPG (\"Codigo da Tabela\", \"Sequencia\", "
                                            "\"Condicao de Pagamento\", \"Descricao CondPagto\") "
                                            "VALUES ('00001', %1, '08', 'CARTAO DE CREDITO')")
                                 .arg(proxima));
    teste::DigitaNoCampo(d.edCondicao_de_Pagamento, "6");
    teste::Tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Condicoes().Editando());
  });
  EXPECT_TRUE(Linhas("00001").contains(QStringLiteral("%1:08:0").arg(proxima)));
  // The other program's row stays under `proxima`, while this window's row, with code 06, moves to
  // the next number.
  EXPECT_TRUE(Linhas("00001").contains(QStringLiteral("%1:06:1").arg(proxima + 1)))
      << Linhas("00001").toStdString();
  EXPECT_TRUE(Base().Pausas.isEmpty());
}

// F1 opens the register; Enter takes its current row, Esc leaves the row as it was.
TEST_F(CondicoesPagamento, F1EscolheNoCadastro) {
  AbreLista("00005");
  NoDetalhe([&](TfrmTbPrCpgDetalhe& d) {
    teste::Tecla(Qt::Key_N, Qt::ControlModifier);
    // The handler must be registered before F1. Row index 3 of the eight register rows holds code
    // 04 here.
    teste::QuandoModalAparecer([](QWidget* w) {
      auto* consulta = qobject_cast<TfrmConsultaCondPgto*>(w);
      ASSERT_NE(consulta, nullptr);
      EXPECT_EQ(consulta->windowTitle(), "Consulta de Condição de pagamento");
      EXPECT_EQ(consulta->Grade()->model()->rowCount(), 8);
      consulta->Grade()->DefineLinhaAtual(3);
      QTest::keyClick(consulta->Grade(), Qt::Key_Return);
    });
    // Only the key release is sent, because the editor opens the lookup on release.
    QTest::keyRelease(d.edCondicao_de_Pagamento, Qt::Key_F1);
    EXPECT_EQ(d.edCondicao_de_Pagamento->text(), "04");
    EXPECT_EQ(d.edDescricao_CondPagto->text(), "30/60/90 DIAS");
    // Esc closes the lookup without a choice, so the earlier "04" stays.
    teste::QuandoModalAparecer([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QTest::keyRelease(d.edCondicao_de_Pagamento, Qt::Key_F1);
    EXPECT_EQ(d.edCondicao_de_Pagamento->text(), "04");
  });
}
