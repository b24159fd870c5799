/*
 * Tests the items list and item detail windows against the test data that BaseItens prepares. Each
 * test seeds or changes rows with SQL through Base(), opens TfrmTbPrIteList or TfrmTbPrIteDetalhe,
 * and drives it by keys or direct calls. It then checks both the memory dataset of the TBPRITE
 * controller and the stored rows. A modal dialog blocks the key or call that opens it, so its
 * handler is registered with teste::QuandoModalAparecer beforehand. Tests that expect a fixed
 * number format switch the default locale to C and set it back to the system locale at their end.
 */
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "uBaseItens.h"
#include "uClassesUtil.h"
#include "uColunas.h"
#include "uConsultaProduto.h"
#include "uControllers.h"
#include "uEditorNumero.h"
#include "uGrade.h"
#include "uGraficoPreco.h"
#include "uItensTabela.h"
#include "uJanelaHistoricoPreco.h"
#include "uMarcasCampos.h"
#include "uRegrasItem.h"
#include "uTbPrIteDetalhe.h"
#include "uTbPrIteList.h"

namespace {

// Fixture helpers that reach the rows the windows work on. They read ControllerTBPRITE as it
// stands, so they need a list window or CarregaItens to have created that controller first.
class JanelasItens : public BaseItens {
 protected:
  // Dereferences the controller and its dao directly. It is valid only while a window or
  // CarregaItens keeps ControllerTBPRITE alive, and the list frees it on close.
  TDadosMemoria& Itens() { return *ControllerTBPRITE->daoTBPRITE->cdsTabela; }
  // Field of the dataset's current row, looked up by property name. Its Indice() is also used as
  // the grid column, since the grid shows fields in dataset order.
  TCampo& C(const char* nome) { return Itens().CampoPorNome(nome); }
  // The items of a table as the list holds them, for a detail opened on their current row.
  void CarregaItens(const QString& tabela) {
    // The table is selected first, then the controller is created with its memory fields before
    // the fetch, and the complement step reads the already loaded ITENS dataset.
    SelecionaTabela(tabela);
    TItensTabela::AdicionaCamposMemoria(*CriaController(ControllerTBPRITE)->daoTBPRITE);
    TItensTabela::BuscaItens(*ControllerTBPRITE->daoTBPRITE, tabela);
    TItensTabela::ComplementaItens(*ControllerTBPRITE->daoTBPRITE, *ControllerITENS->daoITENS->cdsTabela);
  }
  // Types into the given editor, whereas teste::Digita types into whichever widget has the focus.
  static void Digita(QWidget* editor, const QString& texto) { teste::DigitaNoCampo(editor, texto); }
  // The items of "00001" loaded with `codigo` at 2.50 and rate 0, the current row.
  void CarregaComPreco25(const QString& codigo) {
    // Fixes the starting point the price tests trace: from 2.50, a price of 2.6666 gives a rate of
    // 6.66, and a rate of 10 gives a price of 2.75.
    Base().Executa(
        QStringLiteral("update TBPRITE set \"Preco Unitario\" = 2.5, \"Taxa Ultimo Reajuste\" = 0 where "
                       "\"Codigo da Tabela\" = '00001' and \"Codigo do Item\" = '%1'")
            .arg(codigo));
    CarregaItens("00001");
    // An ASSERT here only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test.
    ASSERT_TRUE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, codigo));
  }
};

TEST_F(JanelasItens, ListaMostraItensAtivosDaTabelaCorrente) {
  // An item of table 00001 is made inactive in the stock database, then reloaded into ITENS before
  // the list opens so the list can leave it out.
  const QString inativo = ItemAtivo("00001");
  Base().Executa(
      QStringLiteral("update ITENS set Inativo = 'S' where \"Codigo do Item\" = '%1'").arg(inativo),
      "ESTOQUE");
  TItensTabela::RecarregaEstoque(*ControllerITENS->daoITENS);
  SelecionaTabela("00002");
  TfrmTbPrIteList lista;
  teste::EsperaAtivar(lista);
  EXPECT_EQ(lista.windowTitle(), "Itens Tabela");
  EXPECT_EQ(lista.Codigo_da_Tabela(), "00002");
  ASSERT_NE(ControllerTBPRITE, nullptr);
  // The grid shows exactly the dataset's records, at least one of them and never the inactive
  // item.
  EXPECT_EQ(lista.Grade()->model()->rowCount(), Itens().QuantidadeRegistros());
  EXPECT_GT(Itens().QuantidadeRegistros(), 0);
  EXPECT_FALSE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, inativo));
  EXPECT_TRUE(lista.actExcluir->isEnabled());
  EXPECT_TRUE(lista.actDetalhe->isEnabled());
  // Panel 0 holds the current record's position out of the total, in the same form
  // MontaTextoPosicao builds.
  EXPECT_EQ(lista.TextoPainel(0), MontaTextoPosicao(Itens().NumeroRegistro(), Itens().QuantidadeRegistros()));
  lista.close();
  EXPECT_EQ(ControllerTBPRITE, nullptr);  // freed with the window
}

// Amounts in the grid as the window's columns give them, Brazilian whatever the machine's locale;
// a NULL rate is shown as the zero it stands for.
TEST_F(JanelasItens, ListaMostraValoresEDatasEmFormaBrasileira) {
  // The C locale ensures the Brazilian text below comes from the columns' own formatting, not from
  // the machine's default. No ASSERT precedes the restore at the end.
  QLocale::setDefault(QLocale::c());
  const QString a = ItemAtivo("00001");
  // Item b is added to the table with only its code, so its price, rate and date start out NULL
  // before the updates.
  const QString b = ItemForaDaTabela("00001");
  Base().Executa(
      QStringLiteral("insert into TBPRITE (\"Codigo da Tabela\", \"Codigo do Item\") values ('00001', '%1')")
          .arg(b));
  const QString atualiza = QStringLiteral(
      "update TBPRITE set \"Preco Unitario\" = %1, \"Taxa Ultimo Reajuste\" = %2, "
      "\"Data Ultimo Reajuste\" = %3 where \"Codigo da Tabela\" = '00001' and \"Codigo do Item\" = '%4'");
  // Four decimals 1234567.8915 are expected as " 1.234.567,892" (three decimals, dot thousands),
  // -4.5 as "- 4,50", and the timestamp as the date alone.
  Base().Executa(atualiza.arg("1234567.8915", "-4.5", "'2026-12-12 15:30:00'", a));
  Base().Executa(atualiza.arg("94.3", "NULL", "NULL", b));
  TfrmTbPrIteList lista;
  teste::EsperaAtivar(lista);
  const QAbstractItemModel* grade = lista.Grade()->model();
  // Finds the grid row whose code column equals `item` and returns the display text of `campo`.
  // "<sem linha>" makes an absent row fail every comparison.
  auto mostrado = [&](const QString& item, const char* campo) {
    for (int l = 0; l < grade->rowCount(); ++l)
      if (grade->index(l, C(Col::TBPRITE::Codigo_do_Item.Propriedade).Indice()).data().toString() == item)
        return grade->index(l, C(campo).Indice()).data(Qt::DisplayRole).toString();
    return QStringLiteral("<sem linha>");
  };
  EXPECT_EQ(mostrado(a, Col::TBPRITE::Preco_Unitario.Propriedade), " 1.234.567,892");
  EXPECT_EQ(mostrado(a, Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade), "- 4,50");
  EXPECT_EQ(mostrado(a, Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade), "12/12/2026");
  EXPECT_EQ(mostrado(b, Col::TBPRITE::Preco_Unitario.Propriedade), " 94,300");
  EXPECT_EQ(mostrado(b, Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade), " 0,00");
  EXPECT_EQ(mostrado(b, Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade), "");
  // Amount columns are right aligned and vertically centred; the price column of the first row is
  // checked.
  EXPECT_EQ(grade->index(0, C(Col::TBPRITE::Preco_Unitario.Propriedade).Indice())
                .data(Qt::TextAlignmentRole)
                .toInt(),
            int(Qt::AlignRight | Qt::AlignVCenter));
  QLocale::setDefault(QLocale::system());
}

TEST_F(JanelasItens, ExcluirPerguntaEApagaUmaLinha) {
  TfrmTbPrIteList lista;
  teste::EsperaAtivar(lista);
  const int antes = Itens().QuantidadeRegistros();
  // Code of the row current when the list opens, which is the row Excluir acts on.
  const QString codigo = C(Col::TBPRITE::Codigo_do_Item.Propriedade).ComoTexto();
  const QString conta = QStringLiteral(
                            "select count(*) from TBPRITE where \"Codigo da Tabela\" = '00001' and "
                            "\"Codigo do Item\" = '%1'")
                            .arg(codigo);
  QString pergunta;
  // Registers the answer before the action, since actExcluirExecute blocks in the modal question;
  // the question's label text is kept for the check.
  auto responde = [&](Qt::Key tecla) {
    teste::QuandoModalAparecer([&pergunta, tecla](QWidget* d) {
      if (auto* texto = d->findChild<QLabel*>("lbl_Texto_Mensagem")) pergunta = texto->text();
      QTest::keyClick(d, tecla);
    });
  };
  // Escape declines, so neither the dataset nor the table loses the row.
  responde(Qt::Key_Escape);  // "no"
  lista.actExcluirExecute();
  EXPECT_EQ(Itens().QuantidadeRegistros(), antes);
  EXPECT_EQ(Base().Valor(conta), "1");
  // The question names the table and the item as "00001 <code>".
  EXPECT_TRUE(pergunta.contains("00001 " + codigo)) << pergunta.toStdString();
  responde(Qt::Key_Return);  // "yes"
  lista.actExcluirExecute();
  EXPECT_EQ(Itens().QuantidadeRegistros(), antes - 1);
  EXPECT_EQ(Base().Valor(conta), "0");
}

TEST_F(JanelasItens, ListaVaziaSoPermiteDetalhe) {
  Base().Executa(
      "insert into TBPRCAB (\"Codigo da Tabela\", \"Descricao da Tabela\") values ('00009', 'VAZIA')");
  // Fetches TBPRCAB again so the table inserted above is known before SelecionaTabela selects it.
  ControllerTBPRCAB->daoTBPRCAB->BuscaValores({QString()}, {QVariant()});
  SelecionaTabela("00009");
  TfrmTbPrIteList lista;
  teste::EsperaAtivar(lista);
  EXPECT_TRUE(Itens().Vazio());
  // With no rows there is nothing to delete, yet Detalhe and Atualizar stay enabled so a first
  // item can be added.
  EXPECT_FALSE(lista.actExcluir->isEnabled());
  EXPECT_TRUE(lista.actDetalhe->isEnabled());
  EXPECT_TRUE(lista.actAtualizar->isEnabled());
}

// From the items list by keys: Detalhe, Novo, a code that leaves a field mark (or none at all and
// Salvar), then Fechar. The detail must close cleanly with its mark shown, the new row dropped.
TEST_F(JanelasItens, DetalheFechaComMarcaNoCampo) {
  // Each case reaches a field mark by a different way. The known code is typed without leading
  // zeros, as the number it parses to.
  const struct {
    const char* Nome;
    QString Codigo;  // typed before Tab; empty: Salvar with the code empty
  } casos[] = {{"código vazio e Salvar", QString()},
               {"código já informado", QString::number(ItemAtivo("00001").toInt())},
               {"código não cadastrado", QStringLiteral("99998")}};
  for (const auto& c : casos) {
    TfrmTbPrIteList lista;
    teste::EsperaAtivar(lista);
    const int antes = Itens().QuantidadeRegistros();
    bool marcou = false;
    // Ctrl+D opens the detail modally. This handler runs inside it: Ctrl+N for a new row, then
    // either Ctrl+S with an empty code or the code and Tab, then Alt+F4.
    teste::QuandoModalAparecer([&](QWidget* w) {
      auto* detalhe = qobject_cast<TfrmTbPrIteDetalhe*>(w);
      ASSERT_NE(detalhe, nullptr);
      teste::EsperaAtivar(*detalhe);
      teste::Tecla(Qt::Key_N, Qt::ControlModifier);
      if (c.Codigo.isEmpty()) {
        teste::Tecla(Qt::Key_S, Qt::ControlModifier);
        // Valida() is tested before use, and marcou stays false if no validation ran.
        marcou = detalhe->Valida() && detalhe->Valida()->AlgumaMarca();
      } else {
        teste::Digita(c.Codigo);
        teste::Tecla(Qt::Key_Tab);
        marcou = detalhe->ValidaCodigo() && detalhe->ValidaCodigo()->AlgumaMarca();
      }
      teste::Tecla(Qt::Key_F4, Qt::AltModifier);
    });
    teste::Tecla(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(marcou) << c.Nome;
    // After Alt+F4 no modal remains, the dataset has left insert, and the record count is
    // unchanged, so the unsaved new row was dropped.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.Nome;
    EXPECT_FALSE(Itens().Editando()) << c.Nome;
    EXPECT_EQ(Itens().QuantidadeRegistros(), antes) << c.Nome;
    lista.close();
  }
}

// A code the register lacks takes away what an earlier code copied: the row saved for it carries
// no other item's description, unit or kind.
TEST_F(JanelasItens, CodigoNaoCadastradoLimpaOQueOAnteriorCopiou) {
  CarregaItens("00002");
  const QString conhecido = ItemForaDaTabela("00002");
  TfrmTbPrIteDetalhe detalhe;
  teste::EsperaAtivar(detalhe);
  teste::Tecla(Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(teste::Focado(), detalhe.edCodigo_do_Item);
  // A known code, typed short, fills the description from the register.
  teste::Digita(QString::number(conhecido.toInt()));
  teste::Tecla(Qt::Key_Tab);
  EXPECT_FALSE(detalhe.edDescricao_do_Item->text().isEmpty());
  // Shift+Tab returns to the code field so a second code replaces the first.
  teste::Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(teste::Focado(), detalhe.edCodigo_do_Item);
  // 99999 is absent from the register and is stored padded as '0000099999'.
  teste::Digita("99999");
  teste::Tecla(Qt::Key_Tab);
  EXPECT_EQ(detalhe.ValidaCodigo()->Marcas().Mensagem(detalhe.edCodigo_do_Item),
            TRegrasItem::MsgNaoCadastrado);
  EXPECT_TRUE(detalhe.edDescricao_do_Item->text().isEmpty());
  EXPECT_TRUE(detalhe.edUnidade_Fiscal->text().isEmpty());
  EXPECT_TRUE(detalhe.edTipo_do_Item->text().isEmpty());
  teste::Tecla(Qt::Key_S, Qt::ControlModifier);
  // coalesce turns NULLs into empty text, so "||" means the saved description, unit and kind are
  // all empty.
  EXPECT_EQ(
      Base().Valor("select coalesce(\"Descricao do Item\", '') || '|' || coalesce(\"Unidade Fiscal\", '') || "
                   "'|' || coalesce(\"Tipo do Item\", '') from TBPRITE where \"Codigo da Tabela\" = '00002' "
                   "and \"Codigo do Item\" = '0000099999'"),
      "||");
}

TEST_F(JanelasItens, NovoItemPorCodigoCurto) {
  CarregaItens("00001");
  TfrmTbPrIteDetalhe detalhe;
  teste::EsperaAtivar(detalhe);
  // The base value is editable only for table 00001 (see the F1 test).
  EXPECT_TRUE(detalhe.edValor_Base->isEnabled());
  detalhe.Novo();
  const QString novo = ItemForaDaTabela("00001");
  Digita(detalhe.edCodigo_do_Item, QString::number(novo.toInt()));
  // The short code typed is stored and shown as the full padded code that ItemForaDaTabela
  // returned.
  EXPECT_EQ(C(Col::TBPRITE::Codigo_do_Item.Propriedade).ComoTexto(), novo);
  EXPECT_EQ(detalhe.edCodigo_do_Item->text(), novo);
  EXPECT_FALSE(detalhe.edDescricao_do_Item->text().isEmpty());
  EXPECT_FALSE(detalhe.ValidaCodigo()->AlgumaMarca());
  ASSERT_TRUE(detalhe.Salvar());
  // FAlterou is set only by a successful save.
  EXPECT_TRUE(detalhe.FAlterou);
  EXPECT_EQ(
      Base().Valor(QStringLiteral("select count(*) from TBPRITE where \"Codigo da Tabela\" = '00001' and "
                                  "\"Codigo do Item\" = '%1'")
                       .arg(novo)),
      "1");
}

TEST_F(JanelasItens, CodigoJaInformadoMarcadoESalvarRecusado) {
  CarregaItens("00001");
  TfrmTbPrIteDetalhe detalhe;
  teste::EsperaAtivar(detalhe);
  detalhe.Novo();
  Digita(detalhe.edCodigo_do_Item, ItemAtivo("00001"));
  // A code already in the table is marked on the code field.
  EXPECT_EQ(detalhe.ValidaCodigo()->Marcas().Mensagem(detalhe.edCodigo_do_Item), TRegrasItem::MsgJaInformado);
  EXPECT_FALSE(detalhe.Salvar());
  // The refused save leaves the row in insert, so the user can correct it.
  EXPECT_EQ(Itens().Estado(), TEstadoDados::Insercao);
  EXPECT_FALSE(detalhe.FAlterou);
  detalhe.close();
  EXPECT_FALSE(Itens().Editando());  // closing discards the new row
}

TEST_F(JanelasItens, NovoItemPelaConsultaF1) {
  CarregaItens("00002");
  TfrmTbPrIteDetalhe detalhe;
  teste::EsperaAtivar(detalhe);
  EXPECT_FALSE(detalhe.edValor_Base->isEnabled());  // only table 00001 has base values
  detalhe.Novo();
  QString escolhido;
  teste::QuandoModalAparecer([&](QWidget* w) {
    auto* consulta = qobject_cast<TfrmConsultaProduto*>(w);
    ASSERT_NE(consulta, nullptr);
    EXPECT_EQ(consulta->windowTitle(), "Consulta de Produtos");
    consulta->Grade()->DefineLinhaAtual(3);
    TDadosMemoria& estoque = *ControllerITENS->daoITENS->cdsTabela;
    escolhido =
        estoque.CampoPorNome(Col::TBPRITE::Codigo_do_Item.Propriedade).TextoNa(estoque.LinhaFisica(3));
    const int fator = estoque.CampoPorNome(Col::ITENS::Fator_de_Conversao.Propriedade).Indice();
    // The conversion factor column shows five decimals with a comma.
    EXPECT_EQ(consulta->Grade()->model()->index(3, fator).data().toString(), "1,00000");
    QTest::keyClick(consulta->Grade(), Qt::Key_Return);
  });
  // The lookup opens on the release of F1 in the code field, so only a key release is sent.
  QTest::keyRelease(detalhe.edCodigo_do_Item, Qt::Key_F1);
  ASSERT_FALSE(escolhido.isEmpty());
  EXPECT_EQ(C(Col::TBPRITE::Codigo_do_Item.Propriedade).ComoTexto(), escolhido);
  EXPECT_EQ(detalhe.edCodigo_do_Item->text(), escolhido);

  // Esc in the lookup leaves the row as it was.
  teste::QuandoModalAparecer([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
  QTest::keyRelease(detalhe.edCodigo_do_Item, Qt::Key_F1);
  EXPECT_EQ(C(Col::TBPRITE::Codigo_do_Item.Propriedade).ComoTexto(), escolhido);
}

// Text typed into the base value that is not a number is marked and left there to be corrected,
// also when leaving the next fields runs the price rule that rewrites the row; the row keeps its
// base value and cannot be saved.
TEST_F(JanelasItens, ValorQueNaoENumeroFicaMarcadoSemRecalcular) {
  QLocale::setDefault(QLocale::c());
  CarregaItens("00001");
  // Stored price and base value before any edit, for comparing after the rejected input.
  const TMoeda preco = C(Col::TBPRITE::Preco_Unitario.Propriedade).ComoMoeda(),
               base = C(Col::TBPRITE::Valor_Base.Propriedade).ComoMoeda();
  TfrmTbPrIteDetalhe detalhe;
  teste::EsperaAtivar(detalhe);
  // Keys are sent to the focused widget, so the detail must be the active window first.
  QApplication::setActiveWindow(&detalhe);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&detalhe));
  detalhe.Alterar();
  auto vaiParaBase = [&] {
    // Tabs at most 12 times, so a field that is never reached fails the ASSERT instead of looping
    // forever.
    for (int i = 0; i < 12 && teste::Focado() != detalhe.edValor_Base; ++i) teste::Tecla(Qt::Key_Tab);
    ASSERT_EQ(teste::Focado(), detalhe.edValor_Base);
  };
  // A new price first: leaving the next fields runs the price rule again, which rewrites the row.
  for (int i = 0; i < 12 && teste::Focado() != detalhe.edPreco_Unitario; ++i) teste::Tecla(Qt::Key_Tab);
  teste::Digita(QStringLiteral("30"));
  // Return commits the price and moves the focus on.
  teste::Tecla(Qt::Key_Return);
  ASSERT_EQ(C(Col::TBPRITE::Preco_Unitario.Propriedade).ComoMoeda(), TMoeda::DeInteiro(30));
  // The price must really change, or the price rule would have nothing to rewrite.
  ASSERT_NE(preco, TMoeda::DeInteiro(30));
  vaiParaBase();
  teste::Digita(QStringLiteral("2x,5"));
  teste::Tecla(Qt::Key_Return);
  // The focus moves on even though the text is not a number, and the text and mark stay in the
  // editor.
  EXPECT_NE(teste::Focado(), detalhe.edValor_Base);
  EXPECT_EQ(detalhe.edValor_Base->text(), "2x,5");
  EXPECT_EQ(detalhe.edValor_Base->Marca(), "'2x,5' não é um número válido");
  // The field keeps its earlier base value, and Salvar is refused while the mark stands.
  EXPECT_EQ(C(Col::TBPRITE::Valor_Base.Propriedade).ComoMoeda(), base);
  EXPECT_FALSE(detalhe.Salvar());
  vaiParaBase();
  teste::Digita(QStringLiteral("21.5"));
  teste::Tecla(Qt::Key_Return);
  // A dot is accepted as the decimal separator, and the editor then shows "21,500" with the mark
  // cleared.
  EXPECT_EQ(C(Col::TBPRITE::Valor_Base.Propriedade).ComoMoeda(), *TMoeda::DeTexto(u"21.5"));
  EXPECT_EQ(detalhe.edValor_Base->text(), "21,500");
  EXPECT_EQ(detalhe.edValor_Base->Marca(), "");
  // Desfazer cancels the edit, so nothing of it is stored.
  detalhe.Desfazer();
  detalhe.close();
  QLocale::setDefault(QLocale::system());
}

TEST_F(JanelasItens, PrecoETaxaSeguemUmAOutro) {
  const QString codigo = ItemAtivo("00001");
  ASSERT_NO_FATAL_FAILURE(CarregaComPreco25(codigo));
  TfrmTbPrIteDetalhe detalhe;
  teste::EsperaAtivar(detalhe);
  detalhe.Alterar();
  // In edit the code is fixed.
  EXPECT_FALSE(detalhe.edCodigo_do_Item->isEnabled());
  Digita(detalhe.edPreco_Unitario, "2.6666");
  // The rate comes from the price before the edit: 2.6666 / 2.50 = 1.06664, so the rate is 6.664%,
  // kept as 6.66.
  EXPECT_EQ(C(Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade).ComoMoeda(), *TMoeda::DeTexto(u"6.66"));
  EXPECT_EQ(detalhe.edTaxa_Ultimo_Reajuste->Valor(), TMoeda::DeTexto(u"6.66"));
  EXPECT_EQ(detalhe.edTaxa_Ultimo_Reajuste->text(), "6,66");
  Digita(detalhe.edTaxa_Ultimo_Reajuste, "10");
  // The reverse step: 2.50 × (1 + 10/100) = 2.75.
  EXPECT_EQ(C(Col::TBPRITE::Preco_Unitario.Propriedade).ComoMoeda(), *TMoeda::DeTexto(u"2.75"));
  ASSERT_TRUE(detalhe.Salvar());
  EXPECT_EQ(
      Base().Valor(QStringLiteral("select \"Preco Unitario\" || '/' || \"Taxa Ultimo Reajuste\" from TBPRITE "
                                  "where \"Codigo da Tabela\" = '00001' and \"Codigo do Item\" = '%1'")
                       .arg(codigo)),
      "2.75/10");
}

// A price saved in the detail is in the journal: Ctrl+Shift+H shows it as the item's price history.
TEST_F(JanelasItens, HistoricoDePrecoMostraOPrecoSalvoNoDetalhe) {
  const QString codigo = ItemAtivo("00001");
  ASSERT_NO_FATAL_FAILURE(CarregaComPreco25(codigo));
  TfrmTbPrIteDetalhe detalhe;
  teste::EsperaAtivar(detalhe);
  detalhe.Alterar();
  // From 2.50 to 2.75, a 10% rise for the history to show.
  Digita(detalhe.edPreco_Unitario, "2.75");
  ASSERT_TRUE(detalhe.Salvar());

  QStringList linha;
  int pontos = -1;
  // The history window is modal. Its first row's cells and its chart point count are read, then
  // Escape is sent once the focus is inside it.
  teste::QuandoModalAparecer([&](QWidget* modal) {
    auto* janela = qobject_cast<TJanelaHistoricoPreco*>(modal);
    ASSERT_NE(janela, nullptr);
    const auto* precos = janela->findChild<QTableWidget*>("grdPrecos");
    ASSERT_EQ(precos->rowCount(), 1);
    for (int c = 0; c < precos->columnCount(); ++c) linha << precos->item(0, c)->text();
    pontos = static_cast<int>(janela->findChild<TGraficoPreco*>()->Pontos().size());
    QApplication::setActiveWindow(janela);
    ASSERT_TRUE(QTest::qWaitFor([janela] { return janela->isAncestorOf(QApplication::focusWidget()); }));
    teste::Tecla(Qt::Key_Escape);
  });
  QApplication::setActiveWindow(&detalhe);
  teste::Tecla(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(linha.size(), 5);
  // Columns 1 to 3 hold the old price, the new price and the rate, (2.75 / 2.50 − 1) × 100 = 10.
  EXPECT_EQ(linha[1], "2,50");
  EXPECT_EQ(linha[2], "2,75");
  EXPECT_EQ(linha[3], "10,00");
  // The last column holds the journal text naming the item and the table.
  EXPECT_TRUE(linha[4].contains("Item " + codigo + " alterado na tabela 00001")) << linha[4].toStdString();
  EXPECT_EQ(pontos, 2);  // the price before the change, and after it
}

// Another program puts the item on promotion after the detail showed it: saving the price keeps
// that program's row, says so, and leaves the row in edit with what was typed.
TEST_F(JanelasItens, DetalheNaoSobrescreveOQueOutroProgramaAlterou) {
  const QString codigo = ItemAtivo("00001");
  CarregaItens("00001");
  ASSERT_TRUE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Propriedade, codigo));
  TfrmTbPrIteDetalhe detalhe;
  teste::EsperaAtivar(detalhe);
  // Ctrl+E must reach the detail, so its window is activated and awaited.
  detalhe.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&detalhe));
  teste::Tecla(Qt::Key_E, Qt::ControlModifier);  // Alterar
  ASSERT_EQ(Itens().Estado(), TEstadoDados::Edicao);
  Digita(detalhe.edPreco_Unitario, "3.5");
  const QString linha = QStringLiteral(
                            "select coalesce(\"Em Promocao\", '-') || '/' || \"Preco Unitario\" from "
                            "TBPRITE where \"Codigo da Tabela\" = '00001' and \"Codigo do Item\" = '%1'")
                            .arg(codigo);
  // The row changes in the database after the detail loaded it, as another program would change
  // it.
  Base().Executa(
      QStringLiteral("update TBPRITE set \"Em Promocao\" = 'S' where \"Codigo da Tabela\" = '00001' "
                     "and \"Codigo do Item\" = '%1'")
          .arg(codigo));
  // Stored row before the save, which the save must leave as it is.
  const QString armazenado = Base().Valor(linha);
  QString aviso;
  teste::QuandoModalAparecer([&aviso](QWidget* modal) {
    if (auto* texto = modal->findChild<QLabel*>("lbl_Texto_Mensagem")) aviso = texto->text();
    // The notice is acknowledged with its Ok button after its text is kept.
    if (auto* ok = modal->findChild<QPushButton*>("Ok")) ok->click();
  });
  teste::Tecla(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Base().Valor(linha), armazenado);
  EXPECT_TRUE(aviso.contains("alterado ou excluído por outro usuário")) << aviso.toStdString();
  // The row stays in edit with the typed 3.5, and FAlterou stays false because nothing was saved.
  EXPECT_EQ(Itens().Estado(), TEstadoDados::Edicao);
  EXPECT_EQ(C(Col::TBPRITE::Preco_Unitario.Propriedade).ComoMoeda(), *TMoeda::DeTexto(u"3.5"));
  EXPECT_FALSE(detalhe.FAlterou);
}

}  // namespace
