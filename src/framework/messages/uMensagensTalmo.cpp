/*
 * Shows every message through one frameless modal dialog. MSG_DLG creates a fresh TMensagens, and
 * ExibeMensagem drives it: it sets the text, then AplicaTipo colours the dialog and sizes it to
 * the text through Dispoe. Next, CriaBotoes lays out the chosen buttons in the bottom panel, and
 * exec waits for the answer. A guard removes the buttons when exec returns. Answers are
 * TResultadoMensagem codes. Ok, Esc without a cancel button, and closing the window all end with
 * mrCancel.
 */
#include "uMensagensTalmo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <array>
#include <memory>

#include "uPainelGradiente.h"

namespace {

// CriaBotoes indexes BOTOES by the TBotoesMensagem ordinal, so entries must stay in the enum's
// order. `Resultado` is what a click ends the dialog with. mrNone marks the two buttons handled
// specially: Ok and help.
struct TBotaoInfo {
  const char* Legenda;
  const char* Nome;
  int Resultado;
  QStyle::StandardPixmap Icone;
};

// Caption, name, result and icon of each button, in ordinal order.
const std::array<TBotaoInfo, 11> BOTOES = {{
    {"&Sim", "Sim", mrYes, QStyle::SP_DialogYesButton},
    {"&Não", "Nao", mrNo, QStyle::SP_DialogNoButton},
    {"&Ok", "Ok", mrNone, QStyle::SP_DialogOkButton},
    {"&Cancelar", "Cancelar", mrCancel, QStyle::SP_DialogCancelButton},
    {"&Abortar", "Abortar", mrAbort, QStyle::SP_DialogAbortButton},
    {"&Repetir", "Repetir", mrRetry, QStyle::SP_DialogRetryButton},
    {"&Ignorar", "Ignorar", mrIgnore, QStyle::SP_DialogIgnoreButton},
    {"&Todos", "Todos", mrAll, QStyle::SP_DialogYesToAllButton},
    {"T&udo Não", "Tudo_Nao", mrNoToAll, QStyle::SP_DialogNoToAllButton},
    {"Tu&do Sim", "Tudo_Sim", mrYesToAll, QStyle::SP_DialogYesToAllButton},
    {"", "Ajuda", mrNone, QStyle::SP_DialogHelpButton},
}};

// The size a fresh dialog starts at; AplicaTipo measures growth from it.
constexpr int LARGURA_PROJETO = 287, ALTURA_PROJETO = 141;
// BORDA_INTERNA insets every panel from the dialog's edge. BORDA enters only the button-row
// arithmetic.
constexpr int BORDA = 6, BORDA_INTERNA = 4, ALTURA_PAINEL = 41;
constexpr int LARGURA_BOTAO = 75, ALTURA_BOTAO = 25, ESPACO_BOTAO = 4;
// Dynamic property holding each button's result code.
const char* const PROP_RESULTADO = "resultadoMensagem";

// MsConfirmacao and MsSimples both fall to the question icon, but AplicaTipo clears the picture
// for MsSimples.
QStyle::StandardPixmap FiguraDoTipo(TTipoMensagem tipo) {
  switch (tipo) {
    case MsAtencao:
      return QStyle::SP_MessageBoxWarning;
    case MsErro:
      return QStyle::SP_MessageBoxCritical;
    case MsInformacao:
      return QStyle::SP_MessageBoxInformation;
    default:
      return QStyle::SP_MessageBoxQuestion;
  }
}

// Plain QWidgets paint their Window colour only with auto-fill on.
void Pinta(QWidget* w, QColor cor) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, cor);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

// Only creates the widgets. Dispoe gives them geometry, and CriaBotoes reads Pnl_Fundo and
// Pnl_Botao sizes, so AplicaTipo must run before CriaBotoes.
TMensagens::TMensagens(QWidget* AOwner) : QDialog(AOwner, Qt::Dialog | Qt::FramelessWindowHint) {
  setModal(true);
  setFont(QFont("MS Sans Serif", 8));
  Pinta(this, Qt::white);
  resize(LARGURA_PROJETO, ALTURA_PROJETO);

  Pnl_Fundo = new QWidget(this);
  Pnl_Fundo->setObjectName("Pnl_Fundo");
  Pnl_Topo = new TPainelGradiente(Pnl_Fundo);
  Pnl_Topo->setObjectName("Pnl_Topo");
  Img_Mensagem = new QLabel(Pnl_Topo);
  Img_Mensagem->setObjectName("Img_Mensagem");
  Img_Mensagem->setAlignment(Qt::AlignCenter);
  Shape1 = new QWidget(Pnl_Fundo);
  Shape1->setObjectName("Shape1");
  Pnl_Central = new QWidget(Pnl_Fundo);
  Pnl_Central->setObjectName("Pnl_Central");
  lbl_Texto_Mensagem = new QLabel(Pnl_Central);
  lbl_Texto_Mensagem->setObjectName("lbl_Texto_Mensagem");
  lbl_Texto_Mensagem->setAlignment(Qt::AlignCenter);
  // The message is shown as plain text, so markup-like text appears literally.
  lbl_Texto_Mensagem->setTextFormat(Qt::PlainText);
  QFont fonte("Courier New");
  fonte.setStyleHint(QFont::TypeWriter);
  fonte.setPixelSize(16);
  fonte.setBold(true);
  lbl_Texto_Mensagem->setFont(fonte);
  Shape2 = new QWidget(Pnl_Fundo);
  Shape2->setObjectName("Shape2");
  Pnl_Botao = new TPainelGradiente(Pnl_Fundo);
  Pnl_Botao->setObjectName("Pnl_Botao");
}

TMensagens::~TMensagens() = default;

// A single function-local static shared by every dialog. While it is empty, the help button does
// nothing.
std::function<void(int)>& TMensagens::SistemaAjuda() {
  static std::function<void(int)> ajuda;
  return ajuda;
}

QColor TMensagens::CorDoTipo(TTipoMensagem tipo) {
  switch (tipo) {
    case MsAtencao:
      return QColor(255, 128, 64);
    case MsErro:
      return QColor(210, 0, 0);
    case MsInformacao:
      return QColor(0, 128, 0);
    case MsConfirmacao:
      return QColor(58, 110, 165);  // the desktop background of the suite's stations
    case MsSimples:
      return QColor(105, 105, 105);  // the 3-D dark shadow
  }
  // Reached only by a value outside the enum.
  return Qt::gray;
}

// A throwaway panel computes the colour, so the gradient rule lives only in TPainelGradiente.
QColor TMensagens::CorDoGradiente(QColor inicio, QColor fim, int passo) {
  TPainelGradiente g;
  g.DefineCorInicial(inicio);
  g.DefineCorFinal(fim);
  return g.CorNoPasso(passo);
}

void TMensagens::AplicaTipo(TTipoMensagem tipo) {
  FTipo = tipo;
  const QColor cor = CorDoTipo(tipo);
  Pnl_Topo->DefineCorInicial(cor);
  if (tipo == MsSimples)
    Img_Mensagem->clear();
  else
    Img_Mensagem->setPixmap(style()->standardIcon(FiguraDoTipo(tipo)).pixmap(32, 32));

  // The label sizes itself to the text; the dialog grows with it.
  const QRect texto =
      QFontMetrics(lbl_Texto_Mensagem->font())
          .boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignCenter, lbl_Texto_Mensagem->text());
  // The sizes are measured against the starting 287×141. Text 48 high gives 141+48−27 = 162; 300
  // wide gives 287+300−251 = 336. Smaller text gets 297×145.
  const int altura = texto.height() > 30 ? height() + texto.height() - 27 : 145;
  const int largura = texto.width() > 261 ? width() + texto.width() - 251 : 297;
  Pnl_Botao->DefineCorInicial(cor);
  // Stepped after DefineCorInicial, so the backgrounds follow the kind's colour.
  Pinta(Pnl_Fundo, Pnl_Topo->CorNoPasso(10));
  Pinta(Pnl_Central, Pnl_Topo->CorNoPasso(80));
  Pinta(Shape1, cor);
  Pinta(Shape2, cor);
  Dispoe(largura, altura);
}

// For 297×145, the inner width is 289. The top panel sits at (4,4) and is 41 high, with Shape1 at
// y 45. The button panel starts at 100, Shape2 at 99, and the central panel runs from 46 with
// height 53. The text gets the central panel minus 4 on each side.
void TMensagens::Dispoe(int largura, int altura) {
  setFixedSize(largura, altura);
  Pnl_Fundo->setGeometry(0, 0, largura, altura);
  const int interna = largura - 2 * BORDA_INTERNA;
  Pnl_Topo->setGeometry(BORDA_INTERNA, BORDA_INTERNA, interna, ALTURA_PAINEL);
  Img_Mensagem->setGeometry(interna - 43, 0, 43, 41);
  Shape1->setGeometry(BORDA_INTERNA, BORDA_INTERNA + ALTURA_PAINEL, interna, 1);
  const int topoBotao = altura - BORDA_INTERNA - ALTURA_PAINEL;
  Pnl_Botao->setGeometry(BORDA_INTERNA, topoBotao, interna, ALTURA_PAINEL);
  Shape2->setGeometry(BORDA_INTERNA, topoBotao - 1, interna, 1);
  const int topoCentral = BORDA_INTERNA + ALTURA_PAINEL + 1;
  Pnl_Central->setGeometry(BORDA_INTERNA, topoCentral, interna, topoBotao - 1 - topoCentral);
  lbl_Texto_Mensagem->setGeometry(Pnl_Central->rect().adjusted(4, 4, -4, -4));
}

void TMensagens::CriaBotoes(TMsgBotoes botoes) {
  int quantos = 0;
  // Help is left out of the count; it is placed on its own at the left edge.
  for (int i = BtSim; i < BtAjuda; ++i) quantos += botoes.Contem(TBotoesMensagem(i)) ? 1 : 0;
  const int linha = quantos == 0 ? 0 : quantos * LARGURA_BOTAO + (quantos - 1) * ESPACO_BOTAO;
  // A long row of buttons widens the dialog, so that none is cut off.
  const int minima = linha + 2 * BORDA + 2 * BORDA_INTERNA + 2 * ESPACO_BOTAO + 60;
  if (minima > width()) Dispoe(minima, height());
  // For two buttons in 297: (297−12−154)/2 = 65. The vertical offset is (41−25)/2 = 8.
  int esquerda = (Pnl_Fundo->width() - 2 * BORDA - linha) / 2;
  const int topo = (Pnl_Botao->height() - ALTURA_BOTAO) / 2;

  // When neither Ok nor Sim is present and Repetir is absent too, no button becomes default.
  // Without Cancelar or Não, FBotaoCancelar stays null and Esc is ignored.
  const TBotoesMensagem padrao = botoes.Contem(BtOk) ? BtOk : botoes.Contem(BtSim) ? BtSim : BtRepetir;
  const TBotoesMensagem cancelar = botoes.Contem(BtCancelar) ? BtCancelar : BtNao;
  const QColor face = Pnl_Botao->CorNoPasso(80);

  for (int i = BtSim; i <= BtAjuda; ++i) {
    const auto bt = TBotoesMensagem(i);
    if (!botoes.Contem(bt)) continue;
    const TBotaoInfo& info = BOTOES[i];
    auto* botao = new QPushButton(QString::fromUtf8(info.Legenda), Pnl_Botao);
    botao->setObjectName(info.Nome);
    botao->setProperty(PROP_RESULTADO, info.Resultado);
    botao->setIcon(style()->standardIcon(info.Icone));
    QPalette p = botao->palette();
    p.setColor(QPalette::Button, face);
    botao->setPalette(p);
    botao->setDefault(bt == padrao);
    if (bt == cancelar) FBotaoCancelar = botao;
    botao->setGeometry(esquerda, topo, LARGURA_BOTAO, ALTURA_BOTAO);
    esquerda += LARGURA_BOTAO + ESPACO_BOTAO;
    ++FNumeroBotoes;

    if (bt == BtOk) {
      // "&Ok" closes on the mouse press itself, on Alt+O and on Esc.
      botao->installEventFilter(this);
      // A click, which the keyboard can still produce, also ends with mrCancel.
      connect(botao, &QPushButton::clicked, this, [this] { done(mrCancel); });
    } else if (bt == BtAjuda) {
      botao->setAutoDefault(false);  // Enter never opens the help
      // Placed at x 0, overriding its slot. It is the last in the loop, so the extra advance of
      // `esquerda` moves nothing.
      botao->setGeometry(0, topo, 30, ALTURA_BOTAO);
      connect(botao, &QPushButton::clicked, this, [this] {
        if (SistemaAjuda()) SistemaAjuda()(FHelpContext);
      });
    } else if (info.Resultado != mrNone) {
      connect(botao, &QPushButton::clicked, this, [this, r = info.Resultado] { done(r); });
    }
  }
}

void TMensagens::RemoveBotoes() {
  // Only direct children of Pnl_Botao are deleted, which are exactly the buttons CriaBotoes made.
  for (QPushButton* b : Pnl_Botao->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) delete b;
  FBotaoCancelar = nullptr;
  FNumeroBotoes = 0;
}

bool TMensagens::eventFilter(QObject* alvo, QEvent* e) {
  // The filter is installed only on the button named "Ok". Acting on the press means the dialog
  // closes before the release.
  if (alvo->objectName() == QLatin1String("Ok")) {
    if (e->type() == QEvent::MouseButtonPress) {
      done(mrCancel);
      return true;
    }
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      // Only a bare Alt is accepted; Ctrl+Alt+O passes through.
      const bool altO = k->key() == Qt::Key_O && k->modifiers() == Qt::AltModifier;
      if (altO || k->key() == Qt::Key_Escape) {
        done(mrCancel);
        return true;
      }
    }
  }
  return QDialog::eventFilter(alvo, e);
}

void TMensagens::keyPressEvent(QKeyEvent* e) {
  // Esc answers with the cancel button; a dialog without one ignores it.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    if (FBotaoCancelar) FBotaoCancelar->click();
    return;
  }
  QDialog::keyPressEvent(e);
}

// Closing through the window system or any reject path answers mrCancel, the same as Ok.
void TMensagens::reject() { done(mrCancel); }

int TMensagens::ExibeMensagem(const QString& texto, TTipoMensagem tipo, int ajuda, TMsgBotoes botoes) {
  // The text is set first because AplicaTipo measures it.
  lbl_Texto_Mensagem->setText(texto);
  AplicaTipo(tipo);
  FHelpContext = ajuda;
  // Removes the buttons when ExibeMensagem is left, by return or by exception.
  struct TLimpeza {
    TMensagens* d;
    ~TLimpeza() { d->RemoveBotoes(); }
  } limpeza{this};
  CriaBotoes(botoes);
  // The focus starts on the default button, so Enter answers with it.
  QPushButton* inicial = nullptr;
  for (QPushButton* b : Pnl_Botao->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
    if (!inicial || b->isDefault()) inicial = b;
  if (inicial) inicial->setFocus();
  if (QScreen* tela = QApplication::primaryScreen())
    move(tela->availableGeometry().center() - rect().center());
  QApplication::beep();
  return exec();
}

int TMensagens::MSG_DLG(const QString& Texto_Mensagem, TTipoMensagem Tipo_Mensagem, TMsgBotoes Botoes,
                        int Ajuda) {
  // Has no parent. The unique_ptr frees the dialog once exec has returned.
  auto dialogo = std::make_unique<TMensagens>();
  return dialogo->ExibeMensagem(Texto_Mensagem, Tipo_Mensagem, Ajuda, Botoes);
}

// Only Sim gives true. Esc clicks Não (mrNo), and a window close gives mrCancel, so both are
// false.
bool TMensagens::MSG_Confirma() {
  return MSG_DLG(QStringLiteral("Confirma ?"), MsConfirmacao, {BtSim, BtNao}, 0) == mrYes;
}

bool TMensagens::MSG_Conf_Geral(const QString& Texto_Mensagem, int Ajuda) {
  return MSG_DLG(Texto_Mensagem, MsConfirmacao, {BtSim, BtNao}, Ajuda) == mrYes;
}

// The answer, always mrCancel with a single Ok, is discarded.
void TMensagens::MSG_Atencao(const QString& Texto_Mensagem) { MSG_DLG(Texto_Mensagem, MsAtencao, {BtOk}, 0); }

void TMensagens::MSG_Erro(const QString& Texto_Mensagem) { MSG_DLG(Texto_Mensagem, MsErro, {BtOk}, 0); }

void TMensagens::MSG_Informacao(const QString& Texto_Mensagem) {
  MSG_DLG(Texto_Mensagem, MsInformacao, {BtOk}, 0);
}
