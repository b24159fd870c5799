/*
 * Parametrized tests, one instance per partner kind, of the window that lists a partner's items.
 * They check that it lists exactly the partner's stored rows under a header band that depends on
 * the kind. They also cover stock columns added through the drop-down check list and Exibir,
 * deletion with its confirmation, a delete the store refuses, an empty list, and an item added
 * through the detail opened from the list. Everything is done by keys. Mostrado reads what the
 * grid's model shows, and DoEstoque reads the stock controller's in-memory data to compare with
 * it.
 */
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <optional>

#include "uBaseItensParceiro.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uDaoBDE.h"
#include "uFaixaParceiro.h"
#include "uFaixaTabela.h"
#include "uGrade.h"
#include "uJanelaItemParceiro.h"
#include "uJanelaItensParceiro.h"
#include "uListaMarcavel.h"

namespace {

using Info = TInformacoesAdicionais;

class ListaItensParceiro : public BaseItensParceiro {
 protected:
  std::unique_ptr<TJanelaItensParceiro> AbreLista() {
    // The list's data lives and dies with the window: after close the kind's item DAO is null.
    auto lista = JanelaDoTipo<TJanelaItensParceiro>(Tipo().NovaListaItens());
    EXPECT_NE(lista, nullptr);
    if (lista) teste::EsperaAtivar(*lista);
    return lista;
  }
  // As a person does: Alt+I reaches the drop-down check list, Space drops it down, the arrows move
  // to each entry and Space checks or unchecks it, Enter takes the list up; Alt+X is "Exibir".
  static void AlternaEExibe(TJanelaItensParceiro& lista, std::initializer_list<int> entradas) {
    teste::Tecla(Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(teste::Focado(), lista.cxCkbInfAdicional);
    teste::Tecla(Qt::Key_Space);
    ASSERT_TRUE(lista.cxCkbInfAdicional->Aberta());
    // Both loops step the current row to the entry's index, whichever side it is on, so the
    // entries may come in any order; each Space toggles the entry it reaches.
    for (int entrada : entradas) {
      while (lista.cxCkbInfAdicional->Lista()->currentRow() < entrada) teste::Tecla(Qt::Key_Down);
      while (lista.cxCkbInfAdicional->Lista()->currentRow() > entrada) teste::Tecla(Qt::Key_Up);
      teste::Tecla(Qt::Key_Space);
    }
    teste::Tecla(Qt::Key_Return);
    // Enter closes the list and leaves focus on the control, where Alt+X can reach Exibir.
    ASSERT_FALSE(lista.cxCkbInfAdicional->Aberta());
    ASSERT_EQ(teste::Focado(), lista.cxCkbInfAdicional);
    teste::Tecla(Qt::Key_X, Qt::AltModifier);
    // A mnemonic presses its button and lets it go a moment later: that is the click.
    ASSERT_TRUE(QTest::qWaitFor([&lista] { return !lista.cxbtnExibir->isDown() && !lista.EmEspera(); }));
  }
  // What the grid shows in a field's column for an item (nullopt: the column is hidden or missing).
  static std::optional<QString> Mostrado(TJanelaItensParceiro& lista, const QString& item,
                                         const char* campo) {
    // A field the data lacks, or a column the grid hides, gives nullopt.
    const TCampo* c = lista.Dados()->ProcuraCampo(QString::fromLatin1(campo));
    if (!c || lista.Grade()->isColumnHidden(c->Indice())) return std::nullopt;
    const QAbstractItemModel* modelo = lista.Grade()->model();
    // The row is found by the code column in the grid's model; an item with no row gives "<sem
    // linha>", which differs from both nullopt and an empty cell.
    const int codigo = lista.Dados()->CampoPorNome(Col::TBPRCIT::Codigo_do_Item.Campo()).Indice();
    for (int l = 0; l < modelo->rowCount(); ++l)
      if (modelo->index(l, codigo).data().toString() == item)
        return modelo->index(l, c->Indice()).data().toString();
    return QStringLiteral("<sem linha>");
  }
  static QString DoEstoque(const QString& item, const char* campo) {
    // Reads the stock controller's in-memory data, not the store, so a test that changes ITENS
    // must call RecarregaEstoque before comparing.
    TDadosMemoria& estoque = *ControllerITENS->daoITENS->cdsTabela;
    const int linha = estoque.ProcuraLinha(Col::ITENS::Codigo_do_Item.Campo(), {item});
    // Empty when the stock data has no row for the item.
    return linha < 0 ? QString() : estoque.CampoPorNome(QString::fromLatin1(campo)).TextoNa(linha);
  }
};

TEST_P(ListaItensParceiro, MostraOsItensDoParceiroSobOCabecalhoDoTipo) {
  auto lista = AbreLista();
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->windowTitle(), Tipo().TituloItens);
  EXPECT_EQ(lista->Codigo_da_Tabela(), Tabela());
  EXPECT_EQ(lista->CodigoParceiro(), Parceiro());
  ASSERT_NE(Tipo().Itens.Dao(), nullptr);
  // The list holds exactly as many records as the store has for this partner, and the grid shows
  // each of them.
  EXPECT_EQ(QString::number(Itens().QuantidadeRegistros()),
            Base().Valor("select count(*) from " + QString::fromLatin1(GetParam().TabelaItens) + " where " +
                         DoParceiro()));
  EXPECT_GT(Itens().QuantidadeRegistros(), 0);
  EXPECT_EQ(lista->Grade()->model()->rowCount(), Itens().QuantidadeRegistros());
  EXPECT_TRUE(lista->actExcluir->isEnabled());
  EXPECT_EQ(lista->cxCkbInfAdicional->text(), "Selecione aqui...");
  EXPECT_EQ(lista->cxCkbInfAdicional->Lista()->count(), Info::Quantidade);
  const QString item = ItemDoParceiro();
  // The family column starts hidden, while the item's own description shows.
  EXPECT_EQ(Mostrado(*lista, item, Col::ITENS::Descricao_da_Familia.Propriedade), std::nullopt);
  EXPECT_NE(Mostrado(*lista, item, Col::TBPRCIT::Descricao_do_Item.Propriedade), std::nullopt);
  const TDadosMemoria& tabelas = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  // Kinds with a partner header show the partner's band (table, code, name) and no table band; the
  // others show the table band with the price table's description.
  if (GetParam().CabecalhoDoParceiro) {
    ASSERT_NE(lista->FaixaParceiro(), nullptr);
    EXPECT_EQ(lista->FaixaTabela(), nullptr);
    EXPECT_EQ(lista->FaixaParceiro()->Tabela()->text(), Tabela());
    EXPECT_EQ(lista->FaixaParceiro()->Codigo()->text(), Parceiro());
    EXPECT_EQ(lista->FaixaParceiro()->Nome()->text(),
              Tipo().Vinculos.Dao()->cdsTabela->CampoPorNome(Tipo().CampoNome).ComoTexto());
    EXPECT_FALSE(lista->FaixaParceiro()->Nome()->text().isEmpty());
  } else {
    ASSERT_NE(lista->FaixaTabela(), nullptr);
    EXPECT_EQ(lista->FaixaParceiro(), nullptr);
    EXPECT_EQ(lista->FaixaTabela()->Codigo()->text(), Tabela());
    EXPECT_EQ(lista->FaixaTabela()->Descricao()->text(),
              tabelas.CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Campo()).ComoTexto());
  }
  lista->close();
  // Closing the window frees its item DAO as well.
  EXPECT_EQ(Tipo().Itens.Dao(), nullptr);  // freed with the window
}

TEST_P(ListaItensParceiro, ExibirAcrescentaCadaColunaUmaVezEDesmarcarSoEsconde) {
  auto lista = AbreLista();
  ASSERT_NE(lista, nullptr);
  const QString item = ItemDoParceiro();
  const int campos = Itens().QuantidadeCampos();
  const char* familia = Col::ITENS::Descricao_da_Familia.Propriedade;
  // Entry 1 is the family: the check list shows its name and the data gains one field.
  AlternaEExibe(*lista, {1});
  EXPECT_EQ(lista->cxCkbInfAdicional->text(), "Família");
  EXPECT_EQ(Itens().QuantidadeCampos(), campos + 1);
  EXPECT_EQ(Mostrado(*lista, item, familia), DoEstoque(item, familia));
  EXPECT_FALSE(DoEstoque(item, familia).isEmpty());
  EXPECT_EQ(lista->Grade()->model()->rowCount(), Itens().QuantidadeRegistros());
  // Unchecking only hides the column; the field count stays at campos + 1.
  AlternaEExibe(*lista, {1});  // unchecked: hidden, the column stays
  EXPECT_EQ(Mostrado(*lista, item, familia), std::nullopt);
  EXPECT_EQ(Itens().QuantidadeCampos(), campos + 1);
  // Checking it again shows the column without adding a second field.
  AlternaEExibe(*lista, {1});
  EXPECT_EQ(Mostrado(*lista, item, familia), DoEstoque(item, familia));
  EXPECT_EQ(Itens().QuantidadeCampos(), campos + 1);
  // Atualizar keeps the columns and what is shown.
  teste::Tecla(Qt::Key_F5);
  EXPECT_EQ(Mostrado(*lista, item, familia), DoEstoque(item, familia));
  EXPECT_EQ(Itens().QuantidadeCampos(), campos + 1);
  AlternaEExibe(*lista, {0, 2, 3, 4});
  // Checking the four others brings the count to campos + Info::Quantidade, so each column was
  // added once only.
  EXPECT_EQ(Itens().QuantidadeCampos(), campos + Info::Quantidade);
  const TInformacoesAdicionais informacoes(GetParam().TamanhoFornecedor);  // outlives the loop
  for (const Info::TEntrada& e : informacoes.Entradas())
    EXPECT_EQ(Mostrado(*lista, item, e.Campo), DoEstoque(item, e.Campo).left(e.Tamanho)) << e.Campo;
}

// The supplier column holds as many characters as the kind shows; an item the stock register
// lacks shows its stock columns empty.
TEST_P(ListaItensParceiro, ColunasDoEstoqueCortadasAoTamanhoOuVazias) {
  const QString item = ItemDoParceiro();
  // A 20-character supplier code, longer than the column any kind shows.
  Base().Executa(QStringLiteral("update ITENS set \"Codigo Fornecedor\" = 'ABCDEFGHIJKLMNOPQRST' where "
                                "\"Codigo do Item\" = '%1'")
                     .arg(item),
                 QStringLiteral("ESTOQUE"));
  RecarregaEstoque();
  // Item 9999999999 has no stock row, so its stock columns have nothing to show.
  ExecutaNosItens(QStringLiteral("insert into %T (\"Codigo da Tabela\", \"%1\", \"Codigo do Item\", "
                                 "\"Descricao do Item\") values ('%2', '%3', '9999999999', 'SEM ESTOQUE')")
                      .arg(Tipo().ColunaCodigo, Tabela(), Parceiro()));
  auto lista = AbreLista();
  ASSERT_NE(lista, nullptr);
  AlternaEExibe(*lista, {0, 1, 2, 3, 4});
  // value_or("-") turns a hidden or missing column into a failed comparison instead of a bad
  // optional access.
  const QString fornecedor = Mostrado(*lista, item, Col::ITENS::Codigo_Fornecedor.Propriedade).value_or("-");
  EXPECT_EQ(fornecedor, QStringLiteral("ABCDEFGHIJKLMNOPQRST").left(GetParam().TamanhoFornecedor));
  const TInformacoesAdicionais informacoes(GetParam().TamanhoFornecedor);  // outlives the loop
  for (const Info::TEntrada& e : informacoes.Entradas())
    EXPECT_EQ(Mostrado(*lista, "9999999999", e.Campo), "") << e.Campo;
}

TEST_P(ListaItensParceiro, ExcluirPerguntaPelaTabelaEPeloItem) {
  auto lista = AbreLista();
  ASSERT_NE(lista, nullptr);
  const int antes = Itens().QuantidadeRegistros();
  // The item on the list's current row is the one that Ctrl+Delete removes.
  const QString item = Itens().CampoPorNome(Col::TBPRCIT::Codigo_do_Item.Campo()).ComoTexto();
  CopiaParaOutroParceiro(item);
  const QString doOutro = PrecoDoOutroParceiro(item);
  ASSERT_FALSE(doOutro.isEmpty());
  QStringList perguntas;
  // Sets the dialog handler before the key, records the dialog's message text and answers with the
  // given key; the list is activated again so that Ctrl+Delete reaches it after the previous
  // dialog.
  auto responde = [&](Qt::Key tecla) {
    teste::QuandoModalAparecer([&perguntas, tecla](QWidget* d) {
      if (auto* texto = d->findChild<QLabel*>("lbl_Texto_Mensagem")) perguntas << texto->text();
      QTest::keyClick(d, tecla);
    });
    lista->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lista.get()));
    teste::Tecla(Qt::Key_Delete, Qt::ControlModifier);
  };
  responde(Qt::Key_Escape);  // "no"
  // The question names the table and the item on a second line.
  EXPECT_EQ(perguntas, QStringList{"Confirma excluir o registro ?\r\n" + Tabela() + " " + item});
  EXPECT_EQ(Itens().QuantidadeRegistros(), antes);
  EXPECT_EQ(ContaItens(item), "1");
  responde(Qt::Key_Return);  // "yes"
  EXPECT_EQ(perguntas.size(), 2);
  EXPECT_EQ(Itens().QuantidadeRegistros(), antes - 1);
  EXPECT_EQ(lista->Grade()->model()->rowCount(), antes - 1);
  EXPECT_EQ(ContaItens(item), "0");
  // The copy under the other partner survives with its price.
  EXPECT_EQ(PrecoDoOutroParceiro(item), doOutro);  // only this partner's row
}

// A delete the store refuses (after its retries, each in the message log) leaves the row listed.
TEST_P(ListaItensParceiro, ExclusaoRecusadaDeixaALinha) {
  auto lista = AbreLista();
  ASSERT_NE(lista, nullptr);
  const int antes = Itens().QuantidadeRegistros();
  const QString item = Itens().CampoPorNome(Col::TBPRCIT::Codigo_do_Item.Campo()).ComoTexto();
  // The trigger fails each delete on the kind's item table.
  ExecutaNosItens(
      QStringLiteral("create trigger trava before delete on %T begin select raise(fail, 'travado'); end"));
  teste::QuandoModalAparecer([](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); });
  teste::Tecla(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Itens().QuantidadeRegistros(), antes);
  EXPECT_EQ(Itens().CampoPorNome(Col::TBPRCIT::Codigo_do_Item.Campo()).ComoTexto(), item);
  // Five pauses are recorded while the store keeps refusing, and the log is not empty.
  EXPECT_EQ(Base().Pausas.size(), 5);
  EXPECT_FALSE(Base().Log.isEmpty());
}

TEST_P(ListaItensParceiro, SemItensSoPermiteDetalhe) {
  // Removes every row of this partner, so the list opens empty.
  ExecutaNosItens(QStringLiteral("delete from %T where %P"));
  auto lista = AbreLista();
  ASSERT_NE(lista, nullptr);
  EXPECT_TRUE(Itens().Vazio());
  // With no rows only Excluir is off; Detalhe and Atualizar stay on.
  EXPECT_FALSE(lista->actExcluir->isEnabled());
  EXPECT_TRUE(lista->actDetalhe->isEnabled());
  EXPECT_TRUE(lista->actAtualizar->isEnabled());
}

// From the list by keys: Detalhe, Novo, a code, Salvar, Fechar; the item is in the store under
// the list's table and partner, and in the list at once with its stock columns.
TEST_P(ListaItensParceiro, DetalheAcrescentaItemQueAListaMostra) {
  auto lista = AbreLista();
  ASSERT_NE(lista, nullptr);
  // Entries 0 and 1 are shown first, so the new row must arrive with its stock columns.
  AlternaEExibe(*lista, {0, 1});
  const int antes = Itens().QuantidadeRegistros();
  const QString novo = ItemForaDoParceiro();
  const char* complementar = Col::ITENS::Descricao_Complementar.Propriedade;
  // The complementary description must be non-empty, or the check inside the detail would prove
  // nothing.
  ASSERT_FALSE(DoEstoque(novo, complementar).isEmpty());
  bool abriu = false;
  // Runs inside the modal detail. The code is typed without its leading zeros (toInt), so the
  // padding must restore it. After the save the complementary description copied from stock is
  // checked, and Alt+F4 closes the detail.
  teste::QuandoModalAparecer([&](QWidget* w) {
    auto* detalhe = qobject_cast<TJanelaItemParceiro*>(w);
    ASSERT_NE(detalhe, nullptr);
    abriu = true;
    teste::EsperaAtivar(*detalhe);
    EXPECT_EQ(detalhe->windowTitle(), "Itens detalhe");
    teste::Tecla(Qt::Key_N, Qt::ControlModifier);
    teste::Digita(QString::number(novo.toInt()));
    teste::Tecla(Qt::Key_Tab);
    teste::Tecla(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(detalhe->edDescricao_Complementar->toPlainText(), DoEstoque(novo, complementar));
    teste::Tecla(Qt::Key_F4, Qt::AltModifier);
  });
  teste::Tecla(Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(abriu);
  // No modal window is left open after the detail closes.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(ContaItens(novo), "1");
  // The list and its grid gain the new row at once, without Atualizar.
  EXPECT_EQ(Itens().QuantidadeRegistros(), antes + 1);
  EXPECT_EQ(lista->Grade()->model()->rowCount(), antes + 1);
  const char* familia = Col::ITENS::Descricao_da_Familia.Propriedade;
  EXPECT_EQ(Mostrado(*lista, novo, familia), DoEstoque(novo, familia));
}

INSTANTIATE_TEST_SUITE_P(Tipos, ListaItensParceiro, CasosItensParceiro(), NomeCasoItens);

}  // namespace
