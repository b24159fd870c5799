/*
 * Tests the TMensagens message dialog: the buttons it builds for a set and their order, captions
 * and object names; the default and focused button; what keys and clicks return; its size against
 * the text; and its colour helpers. Each test first arms teste::QuandoModalAparecer with a
 * callback that runs once the modal dialog shows. The callback may record the dialog through
 * Observa and then closes it by key or click. MSG_DLG blocks until then, so the callback must be
 * armed before the call.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "uAmbienteTeste.h"
#include "uMensagensTalmo.h"

namespace {

// Runs `acao` on the dialog when it shows, after recording what the user sees.
struct TVisto {
  // Captions and object names are kept in the order findChildren returns the buttons.
  QStringList legendas, nomes;
  QString padrao, focado;
  QSize tamanho;
  // Both stay -1 unless the dialog has a button named Ajuda.
  int larguraAjuda = -1, esquerdaAjuda = -1;
  bool temImagem = false;
  bool botoesVisiveis = true;  // every button inside its panel
};

void Observa(TVisto& v, QWidget* d) {
  for (QPushButton* b : d->findChildren<QPushButton*>()) {
    v.legendas << b->text();
    v.nomes << b->objectName();
    if (b->isDefault()) v.padrao = b->objectName();
    // A button counts as visible when its geometry lies inside its parent's rectangle. A single
    // button outside turns the flag false, and it stays false.
    v.botoesVisiveis = v.botoesVisiveis && b->parentWidget()->rect().contains(b->geometry());
    if (b->objectName() == "Ajuda") {
      v.larguraAjuda = b->width();
      v.esquerdaAjuda = b->x();
    }
  }
  if (QWidget* f = d->focusWidget()) v.focado = f->objectName();
  v.tamanho = d->size();
  const QLabel* img = d->findChild<QLabel*>("Img_Mensagem");
  // Assumes every dialog has a QLabel named Img_Mensagem; the label holds a pixmap only for the
  // message types that show an image.
  v.temImagem = !img->pixmap().isNull();
}

int Responde(TMsgBotoes botoes, std::function<void(QWidget*)> acao, TVisto* visto = nullptr,
             const QString& texto = "Texto", TTipoMensagem tipo = MsConfirmacao) {
  // The observation runs before `acao`, so what is recorded is the dialog as it first appeared.
  // The last argument of MSG_DLG is the help context, which SoAjuda sees arrive at SistemaAjuda.
  teste::QuandoModalAparecer([&, acao](QWidget* d) {
    if (visto) Observa(*visto, d);
    acao(d);
  });
  return TMensagens::MSG_DLG(texto, tipo, botoes, 0);
}

// Keys go to the dialog's focused control, as they would on a desktop.
void Tecla(QWidget* d, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  // Falls back to the dialog itself when no control has focus.
  QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, k, m);
}

}  // namespace

TEST(Mensagens, PerguntaSimNaoPorTeclado) {
  TVisto v;
  // Return presses the default button, Sim, and returns mrYes. Esc maps to Não and returns mrNo.
  // MSG_Conf_Geral turns the same two keys into true and false.
  EXPECT_EQ(Responde(
                {BtSim, BtNao}, [](QWidget* d) { Tecla(d, Qt::Key_Return); }, &v),
            mrYes);
  EXPECT_EQ(v.legendas, QStringList({"&Sim", QString::fromUtf8("&Não")}));
  EXPECT_EQ(v.nomes, QStringList({"Sim", "Nao"}));
  EXPECT_EQ(v.padrao, "Sim");
  EXPECT_EQ(Responde({BtSim, BtNao}, [](QWidget* d) { Tecla(d, Qt::Key_Escape); }), mrNo);

  teste::QuandoModalAparecer([](QWidget* d) { Tecla(d, Qt::Key_Return); });
  EXPECT_TRUE(TMensagens::MSG_Conf_Geral("Excluir?", 0));
  teste::QuandoModalAparecer([](QWidget* d) { Tecla(d, Qt::Key_Escape); });
  EXPECT_FALSE(TMensagens::MSG_Conf_Geral("Excluir?", 0));
}

TEST(Mensagens, OkFechaComResultadoCancelar) {
  // With Ok as the only button, every way of closing returns mrCancel: Esc, the Alt+O accelerator,
  // a bare mouse press with no release, and Enter.
  const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> casos = {
      {"Esc", [](QWidget* d) { Tecla(d, Qt::Key_Escape); }},
      {"Alt+O", [](QWidget* d) { Tecla(d, Qt::Key_O, Qt::AltModifier); }},
      {"mouse press",
       [](QWidget* d) { QTest::mousePress(d->findChild<QPushButton*>("Ok"), Qt::LeftButton); }},
      {"Enter", [](QWidget* d) { Tecla(d, Qt::Key_Return); }},
  };
  for (const auto& [nome, acao] : casos) {
    TVisto v;
    EXPECT_EQ(Responde({BtOk}, acao, &v, "Falhou", MsErro), mrCancel) << nome;
    EXPECT_EQ(v.focado, "Ok") << nome;
    EXPECT_EQ(v.padrao, "Ok") << nome;
  }
  teste::QuandoModalAparecer([](QWidget* d) { Tecla(d, Qt::Key_Escape); });
  // MSG_Erro returns no result; the armed Esc is what ends it.
  TMensagens::MSG_Erro("Falhou");  // returns only once closed
}

TEST(Mensagens, BotoesDoConjuntoEmOrdem) {
  TVisto v;
  // With all eleven buttons present they appear in a fixed order, their panels still hold them,
  // and Ajuda has no caption.
  const TMsgBotoes todos = TMsgBotoes::DaMascara(0x07FF);
  Responde(
      todos, [](QWidget* d) { d->findChild<QPushButton*>("Cancelar")->click(); }, &v);
  EXPECT_EQ(v.nomes, QStringList({"Sim", "Nao", "Ok", "Cancelar", "Abortar", "Repetir", "Ignorar", "Todos",
                                  "Tudo_Nao", "Tudo_Sim", "Ajuda"}));
  EXPECT_EQ(v.legendas[8], QString::fromUtf8("T&udo Não"));
  EXPECT_EQ(v.legendas[9], "Tu&do Sim");
  EXPECT_EQ(v.legendas[10], "");
  EXPECT_TRUE(v.botoesVisiveis);

  const struct {
    TBotoesMensagem bt;
    const char* nome;
    int resultado;
  } resultados[] = {{BtAborte, "Abortar", mrAbort},     {BtRepetir, "Repetir", mrRetry},
                    {BtIgnorar, "Ignorar", mrIgnore},   {BtTudo, "Todos", mrAll},
                    {BtTudoNao, "Tudo_Nao", mrNoToAll}, {BtTudoSim, "Tudo_Sim", mrYesToAll},
                    {BtCancelar, "Cancelar", mrCancel}};
  // Each button, paired with Não, returns its own result code when clicked.
  for (const auto& c : resultados) {
    const QString nome = c.nome;
    EXPECT_EQ(Responde({c.bt, BtNao}, [nome](QWidget* d) { d->findChild<QPushButton*>(nome)->click(); }),
              c.resultado)
        << c.nome;
  }
  // Cancelar takes Esc from Não; Repetir is the default when neither Ok nor Sim is present.
  TVisto r;
  EXPECT_EQ(Responde(
                {BtRepetir, BtNao, BtCancelar}, [](QWidget* d) { Tecla(d, Qt::Key_Escape); }, &r),
            mrCancel);
  EXPECT_EQ(r.padrao, "Repetir");
}

TEST(Mensagens, SoAjuda) {
  int contexto = -1;
  // SistemaAjuda is a settable hook that receives the help context. It is cleared afterwards
  // because the lambda refers to a local of this test.
  TMensagens::SistemaAjuda() = [&](int c) { contexto = c; };
  TVisto v;
  teste::QuandoModalAparecer([&](QWidget* d) {
    Observa(v, d);
    Tecla(d, Qt::Key_Escape);  // no cancel button: Esc is ignored
    QTest::mouseClick(d->findChild<QPushButton*>("Ajuda"), Qt::LeftButton);
    // Closing the window directly also yields mrCancel.
    d->close();
  });
  EXPECT_EQ(TMensagens::MSG_DLG("Ajuda", MsSimples, {BtAjuda}, 42), mrCancel);
  TMensagens::SistemaAjuda() = nullptr;
  EXPECT_EQ(contexto, 42);
  // A dialog with only Ajuda shows that button 30 wide at x = 0, has no default button, and shows
  // no image for MsSimples.
  EXPECT_EQ(v.larguraAjuda, 30);
  EXPECT_EQ(v.esquerdaAjuda, 0);
  EXPECT_EQ(v.padrao, "");
  EXPECT_FALSE(v.temImagem);
}

TEST(Mensagens, TamanhoSegueOTexto) {
  TVisto curto;
  Responde(
      {BtOk}, [](QWidget* d) { Tecla(d, Qt::Key_Escape); }, &curto, "Ok", MsInformacao);
  // Short text gives the base size of 297 × 145, and MsInformacao shows an image.
  EXPECT_EQ(curto.tamanho, QSize(297, 145));
  EXPECT_TRUE(curto.temImagem);

  const QString longo = "Uma mensagem bem mais longa do que a caixa";
  TMensagens medida;
  // The text is measured with the font of the message label, taken from a separate TMensagens.
  QFont f = medida.findChild<QLabel*>("lbl_Texto_Mensagem")->font();
  const int largura =
      QFontMetrics(f).boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignCenter, longo).width();
  ASSERT_GT(largura, 261);
  TVisto grande;
  Responde(
      {BtOk}, [](QWidget* d) { Tecla(d, Qt::Key_Escape); }, &grande, longo, MsAtencao);
  // The width grows by how far the text exceeds 251, starting from 287. For example, a text 300
  // wide gives 287 + 49 = 336.
  EXPECT_EQ(grande.tamanho.width(), 287 + largura - 251);
}

TEST(Mensagens, CoresDoGradiente) {
  // CorDoGradiente moves from the first colour toward the second by the given percent. At 80 %
  // toward white, 0 becomes 204 and 128 becomes 230.
  EXPECT_EQ(TMensagens::CorDoGradiente(QColor(210, 0, 0), Qt::white, 10), QColor(214, 26, 26));
  EXPECT_EQ(TMensagens::CorDoGradiente(QColor(0, 128, 0), Qt::white, 80), QColor(204, 230, 204));
  EXPECT_EQ(TMensagens::CorDoTipo(MsAtencao), QColor(255, 128, 64));
}
