#pragma once
#include <QColor>
#include <QDialog>
#include <QString>
#include <functional>
#include <initializer_list>

class QLabel;
class QPushButton;
class QWidget;
class TPainelGradiente;

// Kinds of message; the kind sets the colours and the picture of the dialog.
enum TTipoMensagem { MsAtencao = 0, MsErro = 1, MsInformacao = 2, MsConfirmacao = 3, MsSimples = 4 };

// Buttons a dialog can carry, in the order they are laid out.
enum TBotoesMensagem {
  BtSim = 0,
  BtNao,
  BtOk,
  BtCancelar,
  BtAborte,
  BtRepetir,
  BtIgnorar,
  BtTudo,
  BtTudoNao,
  BtTudoSim,
  BtAjuda
};

// A set of buttons; travels as a 16-bit mask, bit n standing for the button of ordinal n.
class TMsgBotoes {
 public:
  constexpr TMsgBotoes() = default;
  constexpr TMsgBotoes(std::initializer_list<TBotoesMensagem> botoes) {
    for (TBotoesMensagem b : botoes) FMascara |= quint16(1u << b);
  }
  static constexpr TMsgBotoes DaMascara(quint16 mascara) {
    TMsgBotoes r;
    r.FMascara = mascara;
    return r;
  }
  constexpr bool Contem(TBotoesMensagem b) const { return FMascara & (1u << b); }
  constexpr quint16 Mascara() const { return FMascara; }

 private:
  quint16 FMascara = 0;
};

// Dialog result codes, as the suite's other programs know them.
enum TResultadoMensagem {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
  mrNoToAll = 9,
  mrYesToAll = 10
};

// The one borderless modal dialog through which every question, warning and error reaches the user.
// Callers use the class operations; each builds a fresh dialog, waits for the answer and frees it.
class TMensagens : public QDialog {
  Q_OBJECT
 public:
  explicit TMensagens(QWidget* AOwner = nullptr);  // CreateMSG
  ~TMensagens() override;

  static int MSG_DLG(const QString& Texto_Mensagem, TTipoMensagem Tipo_Mensagem, TMsgBotoes Botoes,
                     int Ajuda);
  static bool MSG_Confirma();
  static bool MSG_Conf_Geral(const QString& Texto_Mensagem, int Ajuda = 0);
  static void MSG_Atencao(const QString& Texto_Mensagem);
  static void MSG_Erro(const QString& Texto_Mensagem);
  static void MSG_Informacao(const QString& Texto_Mensagem);

  // The help system behind the help button: receives the help context number. Empty by default,
  // as the program ships no help file.
  static std::function<void(int)>& SistemaAjuda();

  // Colour at step s of a gradient of 100 steps from `inicio` to `fim`.
  static QColor CorDoGradiente(QColor inicio, QColor fim, int passo);
  // Start colour of the gradients of a kind.
  static QColor CorDoTipo(TTipoMensagem tipo);

  TTipoMensagem Tipo() const { return FTipo; }
  int HelpContext() const { return FHelpContext; }

  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* alvo, QEvent* e) override;

 private:
  int ExibeMensagem(const QString& texto, TTipoMensagem tipo, int ajuda, TMsgBotoes botoes);
  void AplicaTipo(TTipoMensagem tipo);
  void Dispoe(int largura, int altura);
  void CriaBotoes(TMsgBotoes botoes);
  void RemoveBotoes();

  TTipoMensagem FTipo = MsSimples;
  int FHelpContext = 0;
  int FNumeroBotoes = 0;
  QPushButton* FBotaoCancelar = nullptr;
  QWidget* Pnl_Fundo = nullptr;
  TPainelGradiente* Pnl_Topo = nullptr;
  QLabel* Img_Mensagem = nullptr;
  QWidget* Shape1 = nullptr;
  QWidget* Pnl_Central = nullptr;
  QLabel* lbl_Texto_Mensagem = nullptr;
  QWidget* Shape2 = nullptr;
  TPainelGradiente* Pnl_Botao = nullptr;
};
