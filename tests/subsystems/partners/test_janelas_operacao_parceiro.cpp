/*
 * Key-driven tests of the partner adjustment and copy dialogs, run once for each partner kind that
 * ParceirosTeste supplies, on the lists the BaseParceiros fixture loads. Abre registers a handler
 * for the coming modal, opens the kind's dialog, and hands the dialog to the test body once it is
 * active and idle. RespondePergunta answers the question the copy raises over the dialog.
 * VaiParaOk moves the focus to Ok. Each pass ends by checking that the items controller was freed
 * and by releasing the attachments for the next kind.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "uBaseParceiros.h"
#include "uClassesUtil.h"
#include "uControllers.h"
#include "uDialogoPrevia.h"
#include "uEditorNumero.h"
#include "uEscolhaArredondamento.h"
#include "uJanelaCopiaParceiro.h"
#include "uJanelaReajusteParceiro.h"
#include "uJanelas.h"
#include "uMarcasCampos.h"
#include "uTipoParceiro.h"

namespace {

// Opens the kind's dialog as its list does and lets `usuario` work on it once it is shown; true
// when the dialog closed with Ok.
template <class T>
bool Abre(const std::function<std::unique_ptr<TJanelaBase>()>& cria, const std::function<void(T&)>& usuario) {
  // The handler is registered before the dialog is created, so it runs when that dialog shows as
  // the modal.
  teste::QuandoModalAparecer([usuario](QWidget* janela) {
    auto* dialogo = qobject_cast<T*>(janela);
    ASSERT_NE(dialogo, nullptr);
    // Waits up to 10 s until the dialog is active and no longer busy, so that keys are not sent to
    // a dialog that is still loading.
    ASSERT_TRUE(QTest::qWaitFor([dialogo] { return dialogo->Ativada() && !dialogo->EmEspera(); }, 10000));
    usuario(*dialogo);
    // If the body left the dialog open, it is cancelled so the modal ends; Abre then returns
    // false.
    if (dialogo->isVisible()) dialogo->FechaCancelar();
  });
  return AbreModalCriada<TJanelaBase>(cria).Ok();
}

// Answers with `tecla` the question that the dialog will raise over itself, and confirms the run's
// preview that comes after it.
void RespondePergunta(QWidget* dialogo, Qt::Key tecla, QString* pergunta) {
  // The retry lives in a shared_ptr so the lambda can schedule a copy of itself again; setting it
  // to nullptr after the answer stops the chain.
  auto tentativa = std::make_shared<std::function<void()>>();
  *tentativa = [=]() {
    QWidget* modal = QApplication::activeModalWidget();
    // Any modal other than the dialog itself is taken to be the question.
    if (modal && modal != dialogo) {
      if (auto* texto = modal->findChild<QLabel*>("lbl_Texto_Mensagem")) *pergunta = texto->text();
      // The key goes to the question's focused widget, or to the question itself when nothing has
      // focus.
      QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, tecla);
      // Queued before returning, so the preview that follows the answer gets its Return.
      teste::RespondeComTecla(Qt::Key_Return);  // then the run's preview: "Confirmar"
      *tentativa = nullptr;
      return;
    }
    // Tries again every 10 ms, with no limit, until the question shows.
    QTimer::singleShot(10, *tentativa);
  };
  // The first try runs once control returns to the event loop, after the caller has sent the key
  // that raises the question.
  QTimer::singleShot(0, *tentativa);
}

// Tab until the Ok button has the focus.
void VaiParaOk(TJanelaBaseOperacao& d) {
  // Tabs at most 10 times, then fails if Ok still does not have the focus.
  for (int i = 0; i < 10 && teste::Focado() != d.BotaoOk(); ++i) teste::Tecla(Qt::Key_Tab);
  ASSERT_EQ(teste::Focado(), d.BotaoOk());
}

using JanelasOperacaoParceiro = BaseParceiros;

}  // namespace

// A percentage of 0 is refused with a mark and leaves the list as it was. Then 50% raises I1 from
// 9.00 to 13.50 and OLD from 5.00 to 7.50.
TEST_F(JanelasOperacaoParceiro, ReajusteRecusaZeroEDepoisReajusta) {
  for (const TParceiroTeste& p : ParceirosTeste()) {
    SCOPED_TRACE(p.Tabela);
    CarregaLista(p);
    const QString outras = Outras(p);
    EXPECT_TRUE(Abre<TJanelaReajusteParceiro>(p.Tipo.NovoReajuste, [&](TJanelaReajusteParceiro& d) {
      EXPECT_EQ(d.windowTitle(), "Reajuste Itens/Tabela");
      EXPECT_EQ(d.RotuloTabela()->text(), "Tabela selecionada: ");
      EXPECT_EQ(d.TextoTabela()->text(), "90000");
      EXPECT_EQ(d.RotuloParceiro()->text(), p.Tipo.RotuloReajuste);
      EXPECT_EQ(d.TextoParceiro()->text(), p.Parceiro);
      ASSERT_EQ(teste::Focado(), d.edtPercentual);
      VaiParaOk(d);
      teste::Tecla(Qt::Key_Return);  // the percentage is still 0
      ASSERT_NE(d.Valida(), nullptr);
      EXPECT_EQ(d.Valida()->Marcas().Mensagem(d.edtPercentual),
                "O percentual de reajuste não pode ser 0(Zero)");
      EXPECT_TRUE(d.isVisible());
      // Field 4 of a list line is the price, and it is still unchanged.
      EXPECT_EQ(Lista(p).split(';')[0].section('|', 4, 4), "9.0000");
      teste::DigitaNoCampo(d.edtPercentual, "50");
      ASSERT_EQ(teste::Focado(), d.edtArredondamento->cbModo);  // "Centavos (padrão)" left as it is
      teste::Tecla(Qt::Key_Tab);
      ASSERT_EQ(teste::Focado(), d.BotaoOk());
      teste::RespondeComTecla(Qt::Key_Return);  // the preview: "Confirmar"
      teste::Tecla(Qt::Key_Return);
      EXPECT_EQ(d.TextoPainel(0), "Tabela reajustada...");
    }));
    const QStringList linhas = Lista(p).split(';');
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].startsWith("I1|P|ITEM DO PARCEIRO I1|PC|13.5000|")) << linhas[0].toStdString();
    // The line ends with the applied rate and the flag.
    EXPECT_TRUE(linhas[0].endsWith("|50.0000|N")) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].startsWith("OLD|P|ITEM DO PARCEIRO OLD|PC|7.5000|")) << linhas[1].toStdString();
    // The lists of the other partners are not touched.
    EXPECT_EQ(Outras(p), outras);
    EXPECT_EQ(p.Tipo.Itens.Dao(), nullptr);
    // Releases this kind's attachments before the next kind runs.
    p.Tipo.Vinculos.Libera();
  }
}

// With Sim (Return), the list becomes the table's 5 items and I1 takes 10.0000. With Não (Escape),
// I1 keeps 9.0000 and OLD stays, which gives 6 lines.
TEST_F(JanelasOperacaoParceiro, CopiaPerguntaESobrescreveOuMantem) {
  const struct {
    Qt::Key resposta;
    int itens;
    const char* precoI1;
  } casos[] = {{Qt::Key_Return, 5, "10.0000"},  // "Sim": the table's items only
               {Qt::Key_Escape, 6, "9.0000"}};  // "Não": the partner's I1 and OLD stay
  for (const TParceiroTeste& p : ParceirosTeste()) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(p.Tabela) + (c.resposta == Qt::Key_Return ? " Sim" : " Não"));
      // Each case starts from the same two items, so the two answers can be compared.
      DefineLista(p, {{"I1", "9"}, {"OLD", "5"}});
      CarregaLista(p);
      QString pergunta;
      EXPECT_TRUE(Abre<TJanelaCopiaParceiro>(p.Tipo.NovaCopia, [&](TJanelaCopiaParceiro& d) {
        EXPECT_EQ(d.windowTitle(), "Copiar tabela");
        EXPECT_EQ(d.TextoTabela()->text(), "90000");
        EXPECT_EQ(d.RotuloParceiro()->text(), p.Tipo.RotuloCopia);
        EXPECT_EQ(d.TextoParceiro()->text(), p.Parceiro);
        VaiParaOk(d);
        // Installed before Return, so the question is answered as soon as it shows.
        RespondePergunta(&d, c.resposta, &pergunta);
        teste::Tecla(Qt::Key_Return);
        EXPECT_EQ(d.TextoPainel(0), "Tabela copiada...");
      }));
      EXPECT_EQ(pergunta, p.Tipo.PerguntaCopia);
      const QStringList linhas = Lista(p).split(';');
      EXPECT_EQ(linhas.size(), c.itens);
      EXPECT_EQ(linhas[0].section('|', 4, 4), c.precoI1);
      EXPECT_EQ(ControllerTBPRITE, nullptr);
      EXPECT_EQ(p.Tipo.Itens.Dao(), nullptr);
      p.Tipo.Vinculos.Libera();
    }
  }
}

// Esc on the preview of a partner's run goes back with the typed percentage kept and the list as it
// was; Alt+C then adjusts it.
TEST_F(JanelasOperacaoParceiro, PreviaVoltarNaoGravaConfirmarGrava) {
  for (const TParceiroTeste& p : ParceirosTeste()) {
    SCOPED_TRACE(p.Tabela);
    CarregaLista(p);
    const QString lista = Lista(p);
    EXPECT_TRUE(Abre<TJanelaReajusteParceiro>(p.Tipo.NovoReajuste, [&](TJanelaReajusteParceiro& d) {
      ASSERT_EQ(teste::Focado(), d.edtPercentual);
      teste::Digita("50");
      VaiParaOk(d);
      const QString digitado = d.edtPercentual->text();
      QStringList linhas, totais;
      // Escape closes the preview after its first lines and totals are read: 9,00 at +50% gives
      // 13,50, and the sum goes from 14,00 to 21,00.
      teste::RespondeComTecla(Qt::Key_Escape, Qt::NoModifier, [&](QWidget* modal) {
        auto* previa = qobject_cast<TDialogoPrevia*>(modal);
        ASSERT_NE(previa, nullptr);
        linhas = previa->Linhas("Primeiras");
        totais = previa->Totais();
      });
      // Ok opens the preview, which the queued Escape then answers.
      teste::Tecla(Qt::Key_Return);
      EXPECT_EQ(linhas, QStringList({"I1|9,00 → 13,50|+4,50", "OLD|5,00 → 7,50|+2,50"}));
      EXPECT_TRUE(totais.contains("Soma dos preços: 14,00 → 21,00")) << totais.join('\n').toStdString();
      EXPECT_EQ(Lista(p), lista);
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(d.edtPercentual->text(), digitado);
      EXPECT_EQ(d.focusWidget(), d.BotaoOk());
      // Alt+C confirms the second preview, so the run is saved this time.
      teste::RespondeComTecla(Qt::Key_C, Qt::AltModifier);
      teste::Tecla(Qt::Key_Return);
      EXPECT_EQ(d.TextoPainel(0), "Tabela reajustada...");
    }));
    EXPECT_NE(Lista(p), lista);
    EXPECT_EQ(p.Tipo.Itens.Dao(), nullptr);
    p.Tipo.Vinculos.Libera();
  }
}
