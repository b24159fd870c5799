// The windows of the price indices and of the items with index, offscreen on a demo store.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "uBaseItens.h"
#include "uClassesUtil.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uDialogoPrevia.h"
#include "uEditorNumero.h"
#include "uGrade.h"
#include "uIndicesPreco.h"
#include "uItensComIndice.h"
#include "uMarcasCampos.h"
#include "uModeloAgrupado.h"
#include "uTbIndPrDetalhe.h"
#include "uTbIndPrList.h"
#include "uTbPrIteIndiceList.h"

namespace {

// The command band stays the window's menu widget, its toolbar holding "Opções".
bool MostraBarraComOpcoes(TJanelaBase& janela) {
  // Fails when there is no menu widget or when it is a plain QMenuBar. Otherwise it looks for a
  // visible tool button whose text is "Opções".
  if (!janela.menuWidget() || qobject_cast<QMenuBar*>(janela.menuWidget())) return false;
  for (auto* botao : janela.menuWidget()->findChildren<QToolButton*>())
    if (botao->text() == QStringLiteral("Opções") && botao->isVisible()) return true;
  return false;
}

// Shows the window and runs the event loop for up to 10 seconds, until the window reports Ativada
// and is no longer EmEspera. The ASSERT_TRUE ends only this helper, so a caller keeps running
// after a timeout.
void Ativa(TJanelaBase& janela) {
  janela.show();
  QElapsedTimer relogio;
  relogio.start();
  while ((!janela.Ativada() || janela.EmEspera()) && relogio.elapsed() < 10000) QApplication::processEvents();
  ASSERT_TRUE(janela.Ativada());
}

class JanelasIndices : public BaseItens {
 protected:
  TDadosMemoria& Indices() { return *ControllerTBINDPR->daoTBINDPR->cdsTabela; }
  TDadosMemoria& Itens() { return *ControllerTBPRITE->daoTBPRITE->cdsTabela; }
  // The index controller as a list leaves it, for a detail opened on its own.
  void CarregaIndices() {
    // The memory fields are added before loading so the loaded rows carry them.
    TIndicesPreco::AdicionaCamposMemoria(*CriaController(ControllerTBINDPR)->daoTBINDPR);
    TIndicesPreco::Carrega(*ControllerTBINDPR->daoTBINDPR);
  }
  // Returns the validation mark the detail shows for that widget, or empty text when there is
  // none.
  static QString Marca(TfrmTbIndPrDetalhe& d, QWidget* campo) { return d.Valida()->Marcas().Mensagem(campo); }
  static void Escolhe(QComboBox* combo, const QString& codigo) {
    // findData gives -1 for a code not in the combo, and index -1 leaves no entry selected.
    combo->setCurrentIndex(combo->findData(codigo));
  }
};

TEST_F(JanelasIndices, ItensAgrupadosPorMarcaEFamiliaComContagem) {
  Carrega("00001");
  TfrmTbPrIteIndiceList janela;
  Ativa(janela);
  EXPECT_EQ(janela.windowTitle(), "Itens Tabela");
  EXPECT_TRUE(MostraBarraComOpcoes(janela));
  EXPECT_EQ(janela.pos(), QPoint(0, 0));
  EXPECT_EQ(janela.Codigo_da_Tabela, "00001");
  // The position among the rows as the grid shows them (grouped), of all the rows the filter shows.
  EXPECT_EQ(janela.TextoPainel(0), janela.Grade()->TextoPosicao());
  // The number after " de " is the dataset's record count, which counts only the rows the filter
  // shows.
  EXPECT_TRUE(janela.TextoPainel(0).endsWith(QStringLiteral(" de %1").arg(Itens().QuantidadeRegistros())));
  TModeloAgrupado* grupos = janela.Grade()->Agrupamento();
  ASSERT_NE(grupos, nullptr);
  // The brand and family descriptions are hidden as columns because they appear as group rows
  // instead.
  EXPECT_TRUE(janela.Grade()->isColumnHidden(
      Itens().CampoPorNome(Col::MARCAS::Descricao_da_Marca.Propriedade).Indice()));
  EXPECT_TRUE(janela.Grade()->isColumnHidden(
      Itens().CampoPorNome(Col::FAMILIA::Descricao_da_Familia.Propriedade).Indice()));
  // Expected counts straight from the visible rows of the dataset.
  QMap<QString, int> porMarca, porFamilia;
  for (Itens().Primeiro(); !Itens().Fim(); Itens().Proximo()) {
    const QString marca = Itens().CampoPorNome(Col::MARCAS::Descricao_da_Marca.Propriedade).ComoTexto();
    ++porMarca[marca];
    // Families are keyed under their brand so that equal family descriptions under different
    // brands stay apart.
    ++porFamilia[marca + '/' +
                 Itens().CampoPorNome(Col::FAMILIA::Descricao_da_Familia.Propriedade).ComoTexto()];
  }
  QMap<QString, int> vistosMarca, vistosFamilia;
  QString marcaAtual;
  // Level-0 group rows are brands. Any deeper group row belongs to the brand last seen above it.
  for (int linha = 0; linha < grupos->rowCount(); ++linha) {
    if (!grupos->EhGrupo(linha)) continue;
    if (grupos->Nivel(linha) == 0) {
      marcaAtual = grupos->Valor(linha);
      vistosMarca[marcaAtual] = grupos->Contagem(linha);
    } else {
      vistosFamilia[marcaAtual + '/' + grupos->Valor(linha)] = grupos->Contagem(linha);
    }
  }
  EXPECT_GT(porMarca.size(), 3);
  EXPECT_EQ(vistosMarca, porMarca);
  EXPECT_EQ(vistosFamilia, porFamilia);
  // Every item row shows its amounts in the column's pattern, in Brazilian form.
  const QRegularExpression preco(QStringLiteral("^(-)? \\d{1,3}(\\.\\d{3})*,\\d{3}$"));
  // Unit prices show an optional minus, a space, dot-grouped thousands and three decimals after a
  // comma, as in " 1.234,500". Base and index prices show two decimals and no space.
  const QRegularExpression valor(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
  int linhasDeItens = 0;
  for (int linha = 0; linha < grupos->rowCount(); ++linha) {
    if (grupos->EhGrupo(linha)) continue;
    ++linhasDeItens;
    auto mostrado = [&](const char* campo) {
      return grupos->index(linha, Itens().CampoPorNome(campo).Indice()).data().toString();
    };
    EXPECT_TRUE(preco.match(mostrado(Col::TBPRITE::Preco_Unitario.Propriedade)).hasMatch())
        << mostrado(Col::TBPRITE::Preco_Unitario.Propriedade).toStdString();
    for (const char* campo : {Col::TBPRITE::Valor_Base.Propriedade, "Preco1", "Preco5"})
      EXPECT_TRUE(valor.match(mostrado(campo)).hasMatch()) << campo << ": " << mostrado(campo).toStdString();
  }
  // Every visible dataset row appears exactly once among the non-group rows.
  EXPECT_EQ(linhasDeItens, Itens().QuantidadeRegistros());
  janela.close();
  // Closing the window releases both controllers.
  EXPECT_EQ(ControllerTBPRITE, nullptr);
  EXPECT_EQ(ControllerTBINDPR, nullptr);
}

// Alterar Índice on the current item: the detail opens on its index in edit state; a save carries
// the new percentage into the item's prices and into table "00002".
TEST_F(JanelasIndices, AlterarIndiceReplicaOsPrecos) {
  // Porc2 starts at -5. Typing 8 in the second percentage must give 100 × 1.08 = 108.00, both in
  // "00002" and in the in-memory Preco2.
  CriaIndice("10", "-5", "0", "0", "0");
  CriaItem("T000000001", "100", "110");
  Carrega("00001");
  TfrmTbPrIteIndiceList janela;
  Ativa(janela);
  ASSERT_TRUE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Campo(), "T000000001"));
  EXPECT_TRUE(janela.actAlterarIndice->isEnabled());
  bool editando = false;
  // Set before the trigger, because the detail opens as a modal while trigger() is still running
  // and this handler drives it.
  teste::QuandoModalAparecer([&](QWidget* w) {
    auto* detalhe = qobject_cast<TfrmTbIndPrDetalhe*>(w);
    ASSERT_NE(detalhe, nullptr);
    // Read inside the modal, while the index row is still open for editing.
    editando = Indices().Estado() == TEstadoDados::Edicao;
    // In edit state the brand and family pair cannot be changed.
    EXPECT_FALSE(detalhe->cbMarca()->isEnabled());
    EXPECT_FALSE(detalhe->cbFamilia()->isEnabled());
    teste::DigitaNoCampo(detalhe->edPorc(2), "8");
    EXPECT_TRUE(detalhe->Salvar());
    detalhe->close();
  });
  janela.actAlterarIndice->trigger();
  EXPECT_TRUE(editando);
  EXPECT_EQ(Base().Valor("select Porc2 from TBINDPR where \"Codigo da Marca\" = '099'"), "8");
  EXPECT_EQ(Preco("00002", "T000000001"), "108.00");
  ASSERT_TRUE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Campo(), "T000000001"));
  EXPECT_EQ(Itens().CampoPorNome("Preco2").ComoMoeda().ParaTexto(2), "108.00");
  EXPECT_TRUE(Base().Mensagens.isEmpty()) << Base().Mensagens.join('\n').toStdString();
}

TEST_F(JanelasIndices, AplicarTodosPelaTeclaF2) {
  // In this run Porc2 = -5 counts as 0, so "00002" gets 100.00, and Porc4 = 20 gives 120.00 in
  // "00004".
  CriaIndice("10", "-5", "0", "20", "0");
  CriaItem("T000000001", "100", "110");
  Carrega("00001");
  TfrmTbPrIteIndiceList janela;
  Ativa(janela);
  teste::RespondeComTecla(Qt::Key_Return);  // the preview: "Confirmar"
  janela.actAlteraIndiceTodos->trigger();
  EXPECT_EQ(janela.TextoPainel(1), QStringLiteral("Operação concluída"));
  // The progress bar must be hidden again once the run ends.
  EXPECT_FALSE(janela.BarraProgresso()->isVisible());
  EXPECT_EQ(Preco("00002", "T000000001"), "100.00");
  EXPECT_EQ(Preco("00004", "T000000001"), "120.00");
}

// Esc on the preview of Aplicar Todos leaves the five tables, the window's rows and its current row
// as they were; Enter on it then applies.
TEST_F(JanelasIndices, AplicarTodosVoltandoDaPreviaNaoGravaNada) {
  CriaIndice("10", "-5", "0", "20", "0");
  CriaItem("T000000001", "100", "110");
  Carrega("00001");
  TfrmTbPrIteIndiceList janela;
  Ativa(janela);
  ASSERT_TRUE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Campo(), "T000000001"));
  // Joins the current code and four of its prices into one string, so either a moved row or a
  // changed price shows up.
  const auto precos = [this] {
    QStringList p;
    for (const char* c : {Col::TBPRITE::Preco_Unitario.Propriedade, "Preco1", "Preco2", "Preco4"})
      p << Itens().CampoPorNome(c).ComoTexto();
    return Itens().CampoPorNome(Col::TBPRITE::Codigo_do_Item.Propriedade).ComoTexto() + ":" + p.join('/');
  };
  const QString emMemoria = precos();
  const QString retrato = Retrato("'00001','00002','00003','00004','00005'");
  QStringList primeiras;
  // Esc answers the preview, and the callback first copies the preview's Primeiras lines.
  teste::RespondeComTecla(Qt::Key_Escape, Qt::NoModifier, [&primeiras](QWidget* modal) {
    if (auto* previa = qobject_cast<TDialogoPrevia*>(modal)) primeiras = previa->Linhas("Primeiras");
  });
  // F2 reaches the action through the active window.
  teste::Tecla(Qt::Key_F2);
  ASSERT_FALSE(primeiras.isEmpty());
  EXPECT_TRUE(primeiras.front().startsWith("0000")) << "each row names its table";
  EXPECT_EQ(Retrato("'00001','00002','00003','00004','00005'"), retrato);
  EXPECT_EQ(precos(), emMemoria);
  EXPECT_NE(janela.TextoPainel(1), QStringLiteral("Operação concluída"));

  // the window on the desktop is active again once the preview has gone
  janela.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
  teste::RespondeComTecla(Qt::Key_Return);
  teste::Tecla(Qt::Key_F2);
  EXPECT_EQ(janela.TextoPainel(1), QStringLiteral("Operação concluída"));
  EXPECT_EQ(Preco("00004", "T000000001"), "120.00");
}

TEST_F(JanelasIndices, ListaComDescricoesEExclusao) {
  Base().Executa("insert into TBINDPR values ('777', '001', 1, 2, 3, 4, 5)");  // a brand the registry lacks
  Carrega("00001");
  TfrmTbIndPrList lista;
  Ativa(lista);
  EXPECT_EQ(lista.windowTitle(), QStringLiteral("Índice de Preço"));
  EXPECT_TRUE(MostraBarraComOpcoes(lista));
  EXPECT_EQ(QString::number(Indices().QuantidadeRegistros()), Base().Valor("select count(*) from TBINDPR"));
  ASSERT_TRUE(Indices().Localiza("Codigo_da_Marca;Codigo_da_Familia", {"001", "002"}));
  EXPECT_EQ(
      Indices().CampoPorNome(Col::MARCAS::Descricao_da_Marca.Propriedade).ComoTexto(),
      Base().Valor("select \"Descricao da Marca\" from MARCAS where \"Codigo da Marca\" = '001'", "ESTOQUE"));
  EXPECT_FALSE(Indices().CampoPorNome(Col::FAMILIA::Descricao_da_Familia.Propriedade).ComoTexto().isEmpty());
  ASSERT_TRUE(Indices().Localiza("Codigo_da_Marca;Codigo_da_Familia", {"777", "001"}));
  // The 777 row is still listed; only its brand description is empty.
  EXPECT_TRUE(Indices().CampoPorNome(Col::MARCAS::Descricao_da_Marca.Propriedade).ComoTexto().isEmpty());

  const int antes = Indices().QuantidadeRegistros();
  QString pergunta;
  // Copies the confirmation text, then Return confirms. The current row is 777/001 from the lookup
  // above, so that row is the one removed.
  teste::QuandoModalAparecer([&](QWidget* w) {
    if (auto* texto = w->findChild<QLabel*>("lbl_Texto_Mensagem")) pergunta = texto->text();
    QTest::keyClick(w, Qt::Key_Return);
  });
  lista.actExcluir->trigger();
  EXPECT_EQ(pergunta, "Confirma excluir o registro ?\r\n777 001");
  EXPECT_EQ(Indices().QuantidadeRegistros(), antes - 1);
  EXPECT_EQ(Base().Valor("select count(*) from TBINDPR where \"Codigo da Marca\" = '777'"), "0");
  EXPECT_EQ(Base().Valor("select count(*) from TBINDPR"), QString::number(antes - 1));
}

TEST_F(JanelasIndices, DetalheVerificaMarcaFamiliaEPar) {
  Carrega("00001");
  CarregaIndices();
  // Row count and Porc1 total together show whether any row was added or changed.
  const QString antes = Base().Valor("select count(*) || '/' || total(Porc1) from TBINDPR");
  TfrmTbIndPrDetalhe detalhe;
  Ativa(detalhe);
  EXPECT_EQ(detalhe.windowTitle(), "Indices detalhe");
  struct {
    const char* marca;
    const char* familia;
    const char* marcaEsperada;
    const char* familiaEsperada;
  } casos[] = {
      {"", "", "Informe a Marca", ""},
      {"", "002", "Informe a Marca", ""},
      {"001", "", "", "Informe a Família"},
      {"001", "002", "Composição Marca e Família já cadastrados",
       "Composição Marca e Família já cadastrados"},
  };
  // Each case starts a new row, tries to save, checks both marks and undoes, so the row stays in
  // Insercao through the attempt and nothing is stored. Without a brand only the brand is marked,
  // even when a family is chosen, and an existing pair marks both combos.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.marca) + "/" + c.familia);
    detalhe.Novo();
    ASSERT_EQ(Indices().Estado(), TEstadoDados::Insercao);
    Escolhe(detalhe.cbMarca(), c.marca);
    Escolhe(detalhe.cbFamilia(), c.familia);
    EXPECT_FALSE(detalhe.Salvar());
    EXPECT_EQ(Marca(detalhe, detalhe.cbMarca()), QString::fromUtf8(c.marcaEsperada));
    EXPECT_EQ(Marca(detalhe, detalhe.cbFamilia()), QString::fromUtf8(c.familiaEsperada));
    EXPECT_EQ(Indices().Estado(), TEstadoDados::Insercao);
    detalhe.Desfazer();
  }
  EXPECT_EQ(Base().Valor("select count(*) || '/' || total(Porc1) from TBINDPR"), antes);
  EXPECT_FALSE(detalhe.FAlterou);

  // A new pair is stored with its percentages; a stored one takes new percentages in its own row only.
  Base().Executa("delete from TBINDPR where \"Codigo da Marca\" = '001' and \"Codigo da Familia\" = '002'");
  // The pair was removed from the store just above, so the same pair can now be saved as new.
  detalhe.Novo();
  Escolhe(detalhe.cbMarca(), "001");
  Escolhe(detalhe.cbFamilia(), "002");
  // The comma is the decimal separator: "12,5" is stored as 12.5, and the untouched Porc1 stays
  // null.
  teste::DigitaNoCampo(detalhe.edPorc(3), "12,5");
  EXPECT_TRUE(detalhe.Salvar());
  EXPECT_TRUE(detalhe.FAlterou);
  EXPECT_EQ(Base().Valor(
                "select ifnull(Porc1, 0) || '/' || Porc3 from TBINDPR where \"Codigo da Marca\" = '001' and "
                "\"Codigo da Familia\" = '002'"),
            "0/12.5");
  // The Porc3 values of every other row, kept to check that the edit below touches only its own
  // row.
  const QString outros = Base().Valor(
      "select group_concat(Porc3) from TBINDPR where not (\"Codigo da Marca\" = '001' "
      "and \"Codigo da Familia\" = '002')");
  detalhe.Alterar();
  EXPECT_FALSE(detalhe.cbMarca()->isEnabled());
  EXPECT_FALSE(detalhe.cbFamilia()->isEnabled());
  teste::DigitaNoCampo(detalhe.edPorc(3), "-3");
  EXPECT_TRUE(detalhe.Salvar());
  EXPECT_EQ(
      Base().Valor(
          "select Porc3 from TBINDPR where \"Codigo da Marca\" = '001' and \"Codigo da Familia\" = '002'"),
      "-3");
  EXPECT_EQ(Base().Valor("select group_concat(Porc3) from TBINDPR where not (\"Codigo da Marca\" = '001' "
                         "and \"Codigo da Familia\" = '002')"),
            outros);
  detalhe.close();
}

// Alterar Índice on an item whose pair has no index opens a new index with the pair filled in.
TEST_F(JanelasIndices, AlterarIndiceSemIndiceComecaNovo) {
  // No CriaIndice here, so the item's pair 099/099 has no index and the detail starts a new one
  // with the pair filled in. Porc1 = 20 then makes the own price 100 × 1.20 = 120.00.
  CriaItem("T000000001", "100", "110");
  Carrega("00001");
  TfrmTbPrIteIndiceList janela;
  Ativa(janela);
  ASSERT_TRUE(Itens().Localiza(Col::TBPRITE::Codigo_do_Item.Campo(), "T000000001"));
  teste::QuandoModalAparecer([&](QWidget* w) {
    auto* detalhe = qobject_cast<TfrmTbIndPrDetalhe*>(w);
    ASSERT_NE(detalhe, nullptr);
    EXPECT_EQ(Indices().Estado(), TEstadoDados::Insercao);
    EXPECT_EQ(Indices().CampoPorNome(Col::TBINDPR::Codigo_da_Marca.Propriedade).ComoTexto(), "099");
    EXPECT_EQ(Indices().CampoPorNome(Col::TBINDPR::Codigo_da_Familia.Propriedade).ComoTexto(), "099");
    teste::DigitaNoCampo(detalhe->edPorc(1), "20");
    EXPECT_TRUE(detalhe->Salvar());
    detalhe->close();
  });
  janela.actAlterarIndice->trigger();
  EXPECT_EQ(Base().Valor("select Porc1 from TBINDPR where \"Codigo da Marca\" = '099'"), "20");
  EXPECT_EQ(Preco("00001", "T000000001"), "120.00");
}

}  // namespace

// On a fresh machine (C locale) a detail window reads typed percentages the Brazilian way; a text
// that is not a number is marked and the row is not saved.
TEST_F(JanelasIndices, PercentualDigitadoNoDetalheEmFormaBrasileira) {
  QLocale::setDefault(QLocale::c());
  CarregaIndices();
  Indices().Primeiro();
  // Reads Porc3 of the first index row, with 'NULL' standing for an empty column so that a change
  // from null is seen.
  const QString porc3 =
      QStringLiteral(
          "select ifnull(Porc3, 'NULL') from TBINDPR where \"Codigo da Marca\" = '%1' and "
          "\"Codigo da Familia\" = '%2'")
          .arg(Indices().CampoPorNome(Col::TBINDPR::Codigo_da_Marca.Propriedade).ComoTexto(),
               Indices().CampoPorNome(Col::TBINDPR::Codigo_da_Familia.Propriedade).ComoTexto());
  const QString antes = Base().Valor(porc3);
  TfrmTbIndPrDetalhe detalhe;
  Ativa(detalhe);
  // The keys below go to the active window, so the detail must be active first.
  QApplication::setActiveWindow(&detalhe);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&detalhe));
  // Tabs at most twelve times to reach the third percentage, types the text and saves with Ctrl+S.
  // The ASSERT_EQ returns only from this lambda.
  auto digitaNoCampo = [&](const QString& texto) {
    for (int i = 0; i < 12 && teste::Focado() != detalhe.edPorc(3); ++i) teste::Tecla(Qt::Key_Tab);
    ASSERT_EQ(teste::Focado(), detalhe.edPorc(3));
    teste::Digita(texto);
    teste::Tecla(Qt::Key_S, Qt::ControlModifier);
  };
  teste::Tecla(Qt::Key_E, Qt::ControlModifier);  // Alterar
  ASSERT_EQ(Indices().Estado(), TEstadoDados::Edicao);
  // A dot before a comma is refused: the field is marked, the row stays in Edicao and the store is
  // unchanged.
  digitaNoCampo(QStringLiteral("1.234,5"));
  EXPECT_EQ(Indices().Estado(), TEstadoDados::Edicao) << "not saved";
  EXPECT_EQ(detalhe.edPorc(3)->Marca(), "'1,234,5' não é um número válido");
  EXPECT_EQ(Base().Valor(porc3), antes);
  // A dot on its own is read as the decimal point. The row saves, the field shows "12,75" and the
  // store holds 12.75.
  digitaNoCampo(QStringLiteral("12.75"));
  EXPECT_EQ(Indices().Estado(), TEstadoDados::Navegacao);
  EXPECT_EQ(detalhe.edPorc(3)->Marca(), "");
  EXPECT_EQ(detalhe.edPorc(3)->text(), "12,75");
  EXPECT_EQ(Base().Valor(porc3), "12.75");
  detalhe.close();
  // Puts back the system locale for later tests.
  QLocale::setDefault(QLocale::system());
}
