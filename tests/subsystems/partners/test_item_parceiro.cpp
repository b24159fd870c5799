/*
 * Parametrized tests, one instance per partner kind, of the partner item detail window. Each test
 * opens the detail over the partner's items, loaded as the list loads them, and drives it only by
 * keys. It then checks the edits, the validation mark on the code field, the row's state in memory
 * and the stored rows. NovoComCodigo starts a new row and leaves the code field, which is what
 * fills in the copied stock data. PrecoETaxa and ContaItens read the store directly, so they see
 * only what a save actually wrote.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "uBaseItensParceiro.h"
#include "uClassesUtil.h"
#include "uColunas.h"
#include "uConsultaProduto.h"
#include "uControllers.h"
#include "uDaoBDE.h"
#include "uEditorNumero.h"
#include "uGrade.h"
#include "uJanelaItemParceiro.h"
#include "uMarcasCampos.h"
#include "uRegrasItem.h"

namespace {

class ItemParceiro : public BaseItensParceiro {
 protected:
  // The detail over the partner's items (loaded as the list loads them), on the row of `item`.
  std::unique_ptr<TJanelaItemParceiro> AbreDetalhe(const QString& item = QString()) {
    // Loads the partner's items first, because the detail works on that data and shows its current
    // row; Localiza puts that row on the item asked for.
    CarregaItens();
    if (!item.isEmpty()) {
      EXPECT_TRUE(Itens().Localiza(Col::TBPRCIT::Codigo_do_Item.Campo(), item));
    }
    auto detalhe = JanelaDoTipo<TJanelaItemParceiro>(Tipo().NovoItemDetalhe());
    EXPECT_NE(detalhe, nullptr);
    if (!detalhe) return detalhe;
    // Keys from teste::Tecla go to whatever is focused, so the window must be active before the
    // first keystroke or they would go elsewhere.
    teste::EsperaAtivar(*detalhe);
    EXPECT_TRUE(QTest::qWaitForWindowActive(detalhe.get()));
    return detalhe;
  }
  // Novo, the code typed and the field left with Tab.
  static void NovoComCodigo(TJanelaItemParceiro& detalhe, const QString& codigo) {
    // Ctrl+N is Novo, and it must leave focus in the code field so that the digits typed land
    // there.
    teste::Tecla(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(teste::Focado(), detalhe.edCodigo_do_Item);
    teste::Digita(codigo);
    // Leaving the field is what makes the code get completed and checked, as the tests below
    // expect.
    teste::Tecla(Qt::Key_Tab);
  }
  static QString Marca(TJanelaItemParceiro& detalhe) {
    // Empty both when there is no code validator and when the code field carries no mark.
    return detalhe.ValidaCodigo() ? detalhe.ValidaCodigo()->Marcas().Mensagem(detalhe.edCodigo_do_Item)
                                  : QString();
  }
  TCampo& C(const char* campo) { return Itens().CampoPorNome(QString::fromLatin1(campo)); }
  // Stored price and rate of an item of the partner's list ("preco/taxa").
  QString PrecoETaxa(const QString& item) {
    // Shows price and rate with two decimals each, joined by '/'; %1 is the kind's item table and
    // %2 the filter on this partner.
    return Base().Valor(
        QStringLiteral("select printf('%.2f/%.2f', \"Preco Unitario\", \"Taxa Ultimo Reajuste\") "
                       "from %1 where %2 and \"Codigo do Item\" = '%3'")
            .arg(QString::fromLatin1(GetParam().TabelaItens), DoParceiro(), item));
  }
};

TEST_P(ItemParceiro, CodigoCurtoCompletadoComZerosESalvoNoParceiro) {
  // "insert or replace" makes sure item 0000000123 exists with a known description and unit,
  // whatever the demo data holds.
  Base().Executa(QStringLiteral("insert or replace into ITENS (\"Codigo do Item\", \"Descricao do Item\", "
                                "\"Unidade Fiscal\", \"Tipo do Item\", Inativo) values ('0000000123', "
                                "'ITEM CENTO E VINTE E TRES', 'CX', 'P', 'N')"),
                 QStringLiteral("ESTOQUE"));
  // The detail copies from the in-memory stock data, so it must be reloaded to see the row just
  // written.
  RecarregaEstoque();
  // Removed from the partner's list so that the new code is not taken as a duplicate.
  ExecutaNosItens(QStringLiteral("delete from %T where %P and \"Codigo do Item\" = '0000000123'"));
  auto detalhe = AbreDetalhe();
  ASSERT_NE(detalhe, nullptr);
  NovoComCodigo(*detalhe, "123");
  // "123" is padded with zeros to ten characters.
  EXPECT_EQ(detalhe->edCodigo_do_Item->text(), "0000000123");
  EXPECT_EQ(detalhe->edDescricao_do_Item->text(), "ITEM CENTO E VINTE E TRES");
  EXPECT_EQ(detalhe->edUnidade_Fiscal->text(), "CX");
  EXPECT_EQ(Marca(*detalhe), "");
  teste::Tecla(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(Itens().Editando());
  // The save left the edit state and wrote exactly one row for this partner.
  EXPECT_EQ(ContaItens("0000000123"), "1");
  // The stored row has promotion 'N', the description copied from stock and a date of last
  // adjustment set (1 when not null).
  EXPECT_EQ(
      Base().Valor(
          QStringLiteral("select \"Em Promocao\" || '/' || \"Descricao do Item\" || '/' || "
                         "case when \"Data Ultimo Reajuste\" is null then 0 else 1 end from %1 where %2 and "
                         "\"Codigo do Item\" = '0000000123'")
              .arg(QString::fromLatin1(GetParam().TabelaItens), DoParceiro())),
      "N/ITEM CENTO E VINTE E TRES/1");
}

// A code the register lacks is marked and takes away what an earlier code copied.
TEST_P(ItemParceiro, CodigoNaoCadastradoMarcadoLimpaOQueOAnteriorCopiou) {
  auto detalhe = AbreDetalhe();
  ASSERT_NE(detalhe, nullptr);
  NovoComCodigo(*detalhe, ItemForaDoParceiro());
  // The first code is registered, so a description was copied and no mark shows.
  EXPECT_FALSE(detalhe->edDescricao_do_Item->text().isEmpty());
  EXPECT_EQ(Marca(*detalhe), "");
  // Shift+Backtab goes back to the code field to type over it.
  teste::Tecla(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(teste::Focado(), detalhe->edCodigo_do_Item);
  teste::Digita("99999");
  teste::Tecla(Qt::Key_Tab);
  // "99999" is padded to 0000099999, a code that the register lacks.
  EXPECT_EQ(detalhe->edCodigo_do_Item->text(), "0000099999");
  EXPECT_EQ(Marca(*detalhe), TRegrasItem::MsgNaoCadastrado);
  // Description, unit and kind copied for the earlier code are emptied.
  EXPECT_TRUE(detalhe->edDescricao_do_Item->text().isEmpty());
  EXPECT_TRUE(detalhe->edUnidade_Fiscal->text().isEmpty());
  EXPECT_TRUE(detalhe->edTipo_do_Item->text().isEmpty());
}

// The duplicate check looks at this partner's list only: an item another partner of the same
// table has is no duplicate here.
TEST_P(ItemParceiro, CodigoJaInformadoSoNaListaDoParceiro) {
  // Given to another partner ('ZZZZ') of the same table, so this code exists in the item table but
  // not in this partner's list.
  const QString deOutro = ItemForaDoParceiro();
  ExecutaNosItens(QStringLiteral("insert into %T (\"Codigo da Tabela\", \"%1\", \"Codigo do Item\") values "
                                 "('%2', 'ZZZZ', '%3')")
                      .arg(Tipo().ColunaCodigo, Tabela(), deOutro));
  auto detalhe = AbreDetalhe();
  ASSERT_NE(detalhe, nullptr);
  NovoComCodigo(*detalhe, ItemDoParceiro());
  // ItemDoParceiro is already in this partner's list, so it is marked as already entered.
  EXPECT_EQ(Marca(*detalhe), TRegrasItem::MsgJaInformado);
  teste::Tecla(Qt::Key_S, Qt::ControlModifier);
  // The refused save keeps the row being inserted, with the same mark on the code.
  EXPECT_EQ(Itens().Estado(), TEstadoDados::Insercao);
  EXPECT_EQ(detalhe->Valida()->Marcas().Mensagem(detalhe->edCodigo_do_Item), TRegrasItem::MsgJaInformado);
  // Ctrl+Z cancels the insertion before the second Novo.
  teste::Tecla(Qt::Key_Z, Qt::ControlModifier);
  NovoComCodigo(*detalhe, deOutro);
  // The other partner's item raises no mark and saves as one row here.
  EXPECT_EQ(Marca(*detalhe), "");
  teste::Tecla(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(Itens().Editando());
  EXPECT_EQ(ContaItens(deOutro), "1");
}

TEST_P(ItemParceiro, SalvarSemCodigoMarcaOCampo) {
  auto detalhe = AbreDetalhe();
  ASSERT_NE(detalhe, nullptr);
  teste::Tecla(Qt::Key_N, Qt::ControlModifier);
  teste::Tecla(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Itens().Estado(), TEstadoDados::Insercao);
  // A save with no code is refused, the row stays in insertion and the code field is marked.
  EXPECT_EQ(detalhe->Valida()->Marcas().Mensagem(detalhe->edCodigo_do_Item), TRegrasItem::MsgInformeCodigo);
  // Closing the window takes the row out of editing.
  detalhe->close();
  EXPECT_FALSE(Itens().Editando());
}

// Price and rate follow each other from the stored price, never from the one shown.
TEST_P(ItemParceiro, PrecoETaxaRecalculadosPeloPrecoGravado) {
  const QString item = ItemDoParceiro();
  // Stored price 100 and rate 0 give every case below a known base.
  ExecutaNosItens(
      QStringLiteral("update %T set \"Preco Unitario\" = 100, \"Taxa Ultimo Reajuste\" = 0 where %P "
                     "and \"Codigo do Item\" = '") +
      item + u'\'');
  // A copy under another partner, used at the end to show that the save touched this partner's row
  // only.
  CopiaParaOutroParceiro(item);
  auto detalhe = AbreDetalhe(item);
  ASSERT_NE(detalhe, nullptr);
  teste::Tecla(Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(Itens().Estado(), TEstadoDados::Edicao);
  // The code cannot change while a row is being edited.
  EXPECT_FALSE(detalhe->edCodigo_do_Item->isEnabled());
  const struct {
    TEditorNumero* Campo;
    const char* Digitado;
    const char* Preco;
    const char* Taxa;
  } casos[] = {{detalhe->edTaxa_Ultimo_Reajuste, "10", "110", "10"},
               {detalhe->edTaxa_Ultimo_Reajuste, "5", "105", "5"},
               {detalhe->edPreco_Unitario, "103.456", "103.456", "3.45"},
               {detalhe->edPreco_Unitario, "96.999", "96.999", "-3"}};
  for (const auto& c : casos) {
    teste::DigitaNoCampo(c.Campo, QString::fromLatin1(c.Digitado));
    EXPECT_EQ(C(Col::TBPRCIT::Preco_Unitario.Propriedade).ComoMoeda(),
              *TMoeda::DeTexto(QString::fromLatin1(c.Preco)))
        << c.Digitado;
    EXPECT_EQ(C(Col::TBPRCIT::Taxa_Ultimo_Reajuste.Propriedade).ComoMoeda(),
              *TMoeda::DeTexto(QString::fromLatin1(c.Taxa)))
        << c.Digitado;
  }
  teste::Tecla(Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(Itens().Editando());
  // The last case was saved; '%.2f' shows the stored 96.999 as 97.00.
  EXPECT_EQ(PrecoETaxa(item), "97.00/-3.00");
  EXPECT_EQ(PrecoDoOutroParceiro(item), "100.00");  // only this partner's row
}

// A stored price of 0 is never recomputed, nor is a new row.
TEST_P(ItemParceiro, PrecoGravadoZeroOuLinhaNovaNaoRecalculam) {
  const QString item = ItemDoParceiro();
  // Stored price 0 with rate 0, so there is no base to compute from.
  ExecutaNosItens(
      QStringLiteral("update %T set \"Preco Unitario\" = 0, \"Taxa Ultimo Reajuste\" = 0 where %P "
                     "and \"Codigo do Item\" = '") +
      item + u'\'');
  auto detalhe = AbreDetalhe(item);
  ASSERT_NE(detalhe, nullptr);
  teste::Tecla(Qt::Key_E, Qt::ControlModifier);
  teste::DigitaNoCampo(detalhe->edTaxa_Ultimo_Reajuste, "10");
  // Typing a rate of 10 over a stored price of 0 leaves the price at 0.
  EXPECT_EQ(C(Col::TBPRCIT::Preco_Unitario.Propriedade).ComoMoeda(), TMoeda());
  teste::Tecla(Qt::Key_Z, Qt::ControlModifier);
  NovoComCodigo(*detalhe, ItemForaDoParceiro());
  teste::DigitaNoCampo(detalhe->edPreco_Unitario, "7.5");
  teste::DigitaNoCampo(detalhe->edTaxa_Ultimo_Reajuste, "10");
  // On a new row, a rate typed after the price leaves the typed 7.5 unchanged.
  EXPECT_EQ(C(Col::TBPRCIT::Preco_Unitario.Propriedade).ComoMoeda(), *TMoeda::DeTexto(u"7.5"));
}

// F1 in the code field: the product lookup; the pick's code, description, unit and kind in the row.
TEST_P(ItemParceiro, NovoItemPelaConsultaDeProdutos) {
  auto detalhe = AbreDetalhe();
  ASSERT_NE(detalhe, nullptr);
  teste::Tecla(Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(teste::Focado(), detalhe->edCodigo_do_Item);
  QString escolhido;
  // The handler is set before F1 opens the modal lookup. It moves down two rows in the lookup grid
  // and reads the code of the stock data's current row, since the grid moves that row. Enter then
  // takes the pick.
  teste::QuandoModalAparecer([&](QWidget* w) {
    auto* consulta = qobject_cast<TfrmConsultaProduto*>(w);
    ASSERT_NE(consulta, nullptr);
    QTest::keyClick(consulta->Grade(), Qt::Key_Down);
    QTest::keyClick(consulta->Grade(), Qt::Key_Down);
    TDadosMemoria& estoque = Estoque();
    escolhido = estoque.CampoPorNome(Col::ITENS::Codigo_do_Item.Campo()).ComoTexto();
    QTest::keyClick(consulta->Grade(), Qt::Key_Return);
  });
  teste::Tecla(Qt::Key_F1);
  ASSERT_FALSE(escolhido.isEmpty());
  EXPECT_EQ(detalhe->edCodigo_do_Item->text(), escolhido);
  // ProcuraLinha returns a negative row when the code is not found, hence the check that follows.
  const int linha = Estoque().ProcuraLinha(Col::ITENS::Codigo_do_Item.Campo(), {escolhido});
  ASSERT_GE(linha, 0);
  EXPECT_EQ(detalhe->edDescricao_do_Item->text(),
            Estoque().CampoPorNome(Col::ITENS::Descricao_do_Item.Campo()).TextoNa(linha));
  // The pick reaches the row's data as well as the edit.
  EXPECT_EQ(C(Col::TBPRCIT::Codigo_do_Item.Propriedade).ComoTexto(), escolhido);
}

// A write the store refuses keeps the row in its state with everything typed.
TEST_P(ItemParceiro, GravacaoRecusadaMantemOQueFoiDigitado) {
  const QString item = ItemDoParceiro();
  // Both triggers fail every update and every insert on the kind's item table, so no save can
  // succeed.
  ExecutaNosItens(
      QStringLiteral("create trigger trava_a before update on %T begin select raise(fail, 'travado'); end"));
  ExecutaNosItens(
      QStringLiteral("create trigger trava_i before insert on %T begin select raise(fail, 'travado'); end"));
  auto detalhe = AbreDetalhe(item);
  ASSERT_NE(detalhe, nullptr);
  teste::Tecla(Qt::Key_E, Qt::ControlModifier);
  teste::DigitaNoCampo(detalhe->edPreco_Unitario, "42.5");
  teste::Tecla(Qt::Key_S, Qt::ControlModifier);
  // The refused update keeps the row in edit with the 42.5 that was typed.
  EXPECT_EQ(Itens().Estado(), TEstadoDados::Edicao);
  EXPECT_EQ(C(Col::TBPRCIT::Preco_Unitario.Propriedade).ComoMoeda(), *TMoeda::DeTexto(u"42.5"));
  teste::Tecla(Qt::Key_Z, Qt::ControlModifier);
  const QString novo = ItemForaDoParceiro();
  NovoComCodigo(*detalhe, novo);
  teste::Tecla(Qt::Key_S, Qt::ControlModifier);
  // The refused insert keeps the row in insertion with the code typed, writes no row and leaves an
  // entry in the log.
  EXPECT_EQ(Itens().Estado(), TEstadoDados::Insercao);
  EXPECT_EQ(detalhe->edCodigo_do_Item->text(), novo);
  EXPECT_EQ(ContaItens(novo), "0");
  EXPECT_FALSE(Base().Log.isEmpty());
}

// One instance per case of CasosItensParceiro, each named by NomeCasoItens.
INSTANTIATE_TEST_SUITE_P(Tipos, ItemParceiro, CasosItensParceiro(), NomeCasoItens);

}  // namespace
