#pragma once
#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;
class QToolButton;

// The five kinds of window of the program; each has its own frame, status bar and keys.
enum class TTipoJanela { Principal, Lista, Detalhe, Operacao, Pesquisa };

// The standard commands; a window creates the subset it has (CriaComando).
enum class TComando {
  Atualizar,
  Fechar,
  Detalhe,
  Excluir,
  Novo,
  Alterar,
  Salvar,
  Desfazer,
  Itens,
  Copiar,
  Reajuste
};

// What every window shares: frame and fonts, the command bar (a blue band over one toolbar row
// of glyph-and-caption buttons), the status bar with its text panels and progress bar, the
// standard commands, the AtivaActions switch, the wait state and the one-time activation.
// Windows are modal (AbreModal); a window closes with a result through FechaComResultado.
class TJanelaBase : public QMainWindow {
  Q_OBJECT
 public:
  // The progress bar's colour while work is in progress.
  static const QColor CorProgresso;  // RGB(40, 211, 0)

  explicit TJanelaBase(TTipoJanela tipo, QWidget* pai = nullptr);
  ~TJanelaBase() override;

  TTipoJanela Tipo() const { return FTipo; }

  // --- Commands. CriaComando gives the standard caption, hint ("Atualizar|F5": tool tip before
  // the bar, status tip after it) and shortcut; calling it again returns the same action.
  // The action belongs to the window (its shortcut works) but is not on the bar until added.
  QAction* CriaComando(TComando comando);
  QAction* Comando(TComando comando) const;  // nullptr when the window does not have it
  // A command of the window's own; `dica` in the same "tool tip|long hint" form.
  QAction* CriaAcao(const QString& nome, const QString& legenda, const QString& dica,
                    const QKeySequence& atalho = {}, const QIcon& icone = {});
  // The handler runs through ExecutaProtegido.
  void AoExecutar(QAction* acao, std::function<void()> tratador);
  static void DefineDica(QAction* acao, const QString& dica);  // "tool tip|long hint"

  // --- Command bar.
  QToolBar* BarraComandos() const { return FBarra; }
  QWidget* FaixaComandos() const { return FFaixa; }  // the ribbon band above the toolbar
  void AdicionaNaBarra(QAction* acao);
  void AdicionaNaBarra(std::initializer_list<QAction*> acoes);
  void AdicionaSeparador();
  // A button that opens a menu of further commands. With `acao` the button runs it on a click and
  // shows the menu from its arrow; without it the whole button opens the menu.
  QToolButton* AdicionaMenuSuspenso(QMenu* menu, QAction* acao = nullptr);
  QToolButton* AdicionaMenuSuspenso(const QString& legenda, const QString& dica, QMenu* menu,
                                    const QIcon& icone = {});
  // A separator and the drop-down "Opções" with these commands (nullptr: a separator).
  QMenu* AdicionaMenuOpcoes(std::initializer_list<QAction*> acoes);

  // --- Status bar: text panels 0.. with the widths of the window's kind, then the progress bar.
  // Replaces the text panels by panels of these widths (a detail window that wants two).
  void DefinePaineis(const QList<int>& larguras);
  int QuantidadePaineis() const { return static_cast<int>(FPaineis.size()); }
  QLabel* Painel(int indice) const;
  void DefineTextoPainel(int indice, const QString& texto);  // repaints at once
  QString TextoPainel(int indice) const;
  QProgressBar* BarraProgresso() const { return FProgresso; }

  // --- AtivaActions: off disables "Fechar", "Detalhe", "Atualizar" and the commands added with
  // IncluiNoInterruptor; on enables them again. Kinds with row-dependent commands extend it.
  virtual void AtivaActions(bool ativa);
  bool ActionsAtivas() const { return FActionsAtivas; }
  void IncluiNoInterruptor(QAction* acao);

  // --- Wait state. IniciaEspera: the text into panel `painel`, commands off, hourglass, progress
  // bar shown with its maximum, repaint. AvancaEspera/DefinePosicaoEspera: progress and repaint.
  // TerminaEspera: pause `pausaMs` (loads: 500), hide the bar, normal cursor, commands on, and
  // the panel gets `textoFinal`. Calls do not nest: a second IniciaEspera only changes the text
  // and maximum.
  void IniciaEspera(const QString& texto, int maximo, int painel = 1);
  void AvancaEspera(int passos = 1);
  void DefinePosicaoEspera(int posicao);
  void TerminaEspera(int pausaMs = 0, const QString& textoFinal = QString());
  bool EmEspera() const { return FEmEspera; }
  // Runs `passos` in the wait state; the closing steps run also when it raises, and the error then
  // goes to the application-wide handler. A load ("Aguarde Carregando...." in panel 1, 500 ms
  // pause) is CarregaComEspera. False when a step raised.
  bool ExecutaComEspera(const QString& texto, int maximo, const std::function<void()>& passos, int painel = 1,
                        int pausaMs = 0, const QString& textoFinal = QString());
  bool CarregaComEspera(int maximo, const std::function<void()>& passos,
                        const QString& textoFinal = QString());
  static QString TextoCarregando();  // "Aguarde Carregando...."

  // --- Activation: FormActivate runs once per opening, just after the window is first shown
  // (through ExecutaProtegido). Ativada tells whether it has run.
  bool Ativada() const { return FAtivada; }

  // The window's modal result (FechaComResultado) and how to close with Ok or Cancel.
  void FechaOk();
  void FechaCancelar();

  // --- Keyboard. The field that gets the focus when the window opens (after FormActivate and its
  // wait state): the first field in tab order that is not a button; grid windows give their grid.
  virtual QWidget* PrimeiroCampo() const;
  // The window's own tab stops in tab order (enabled and shown, buttons included).
  QList<QWidget*> ParadasTabulacao() const;
  // True when the key is the shortcut of one of the window's enabled commands: the command then
  // takes it even from a text field that has a meaning of its own for it (Ctrl+E, Ctrl+Z).
  bool AtalhoDeComando(const QKeyEvent& tecla) const;

  // Opened at the top left of the screen's available area instead of centred (call before showing).
  void AbreNoCanto() { FNoCanto = true; }

 protected:
  virtual void FormActivate() {}
  // Puts the window's tab stops in the order they are drawn, once, just before the first showing;
  // a kind whose framework creates controls before the window's own fields puts them back here.
  virtual void OrdenaTabulacao() {}
  // The window's grid/editors area.
  void DefineConteudo(QWidget* conteudo);
  void showEvent(QShowEvent* evento) override;

 private:
  void MontaQuadro();
  void MontaBarra();
  void MontaStatus();
  void Ativa();
  void AguardaExposicao();
  void PosicionaNaTela();
  void FocaPrimeiroCampo();

  TTipoJanela FTipo;
  QWidget* FFaixa = nullptr;
  QToolBar* FBarra = nullptr;
  QList<QLabel*> FPaineis;
  QProgressBar* FProgresso = nullptr;
  QHash<int, QAction*> FComandos;
  QList<QPointer<QAction>> FInterruptor;
  bool FActionsAtivas = true;
  bool FEmEspera = false;
  int FPainelEspera = 1;
  bool FCursorEspera = false;
  bool FAtivada = false;
  bool FAtivacaoPendente = false;
  bool FNoCanto = false;
};

// Caption, hint and shortcut of a standard command.
struct TDefinicaoComando {
  const char* Nome;  // "actAtualizar"
  QString Legenda;
  QString Dica;
  QKeySequence Atalho;
};
TDefinicaoComando DefinicaoComando(TComando comando);
