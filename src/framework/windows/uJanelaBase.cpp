/*
 * Base of the application's windows. It builds the command band, the status panels and a progress
 * bar according to the window type, keeps the command actions keyed by TComando, and runs a wait
 * state that switches commands off and shows an hourglass and progress while work blocks the event
 * loop. The first showing triggers a single activation: the tab order and position are settled,
 * and after a zero-delay timer the window waits to be drawn, runs FormActivate under protection
 * and focuses its first non-button field. A key filter on the application lets the window's
 * enabled shortcuts win over text fields, and makes Tab leave date fields.
 */
#include "uJanelaBase.h"

#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "uETabPrecos.h"
#include "uJanelas.h"
#include "uTratadorErros.h"

// This colour is shared by every window's progress style.
const QColor TJanelaBase::CorProgresso = QColor(40, 211, 0);

namespace {

// The "Blue" scheme of the command band, as a light vertical gradient.
const char* ESTILO_FAIXA =
    "#faixaComandos { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3efff, stop:0.5 #d2e4fb,"
    " stop:1 #c1d8f7); border-bottom: 1px solid #8db2e3; }"
    "#barraComandos { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f3f8ff, stop:1 #d6e6fc);"
    " border: none; spacing: 2px; padding: 1px; }"
    "#barraComandos QToolButton { padding: 2px 4px; border: 1px solid transparent; border-radius: 2px; }"
    "#barraComandos QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff5cc,"
    " stop:1 #ffd966); border-color: #dbce99; }"
    "#barraComandos QToolButton:pressed { background: #fbc46a; }"
    "#barraComandos QToolButton:disabled { color: #8d8d8d; }";

// The chunk gradient is lighter at its top and bottom edges and has the base colour in the middle.
QString EstiloProgresso() {
  const QColor c = TJanelaBase::CorProgresso;
  return QStringLiteral(
             "QProgressBar { border: 1px solid #8db2e3; border-radius: 2px; background: white; text-align: "
             "center; }"
             "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:0.5 "
             "%2,"
             " stop:1 %1); }")
      .arg(c.lighter(130).name(), c.name());
}

// The first installed family in the list is used, so this falls back when a family is missing.
QFont Fonte(const QStringList& familias, int pontos) {
  QFont f;
  f.setFamilies(familias);
  f.setPointSize(pontos);
  return f;
}

// Returns a null icon for any value outside the enum.
QIcon IconePadrao(TComando c) {
  QStyle* s = QApplication::style();
  switch (c) {
    case TComando::Atualizar:
      return s->standardIcon(QStyle::SP_BrowserReload);
    case TComando::Fechar:
      return s->standardIcon(QStyle::SP_DialogCloseButton);
    case TComando::Detalhe:
      return s->standardIcon(QStyle::SP_FileDialogDetailedView);
    case TComando::Excluir:
      return s->standardIcon(QStyle::SP_TrashIcon);
    case TComando::Novo:
      return s->standardIcon(QStyle::SP_FileIcon);
    case TComando::Alterar:
      return s->standardIcon(QStyle::SP_FileDialogContentsView);
    case TComando::Salvar:
      return s->standardIcon(QStyle::SP_DialogSaveButton);
    case TComando::Desfazer:
      return s->standardIcon(QStyle::SP_ArrowBack);
    case TComando::Itens:
      return s->standardIcon(QStyle::SP_FileDialogListView);
    case TComando::Copiar:
      return s->standardIcon(QStyle::SP_DirLinkIcon);
    case TComando::Reajuste:
      return s->standardIcon(QStyle::SP_ArrowUp);
  }
  return {};
}

// The list holds one fixed pixel width per status panel. Painel returns null for an index past
// this list, so text sent to a missing panel is dropped: CarregaComEspera writes to panel 1, which
// an Operacao window does not have.
QList<int> LargurasPaineis(TTipoJanela tipo) {
  switch (tipo) {
    case TTipoJanela::Principal:
      return {100, 200};
    case TTipoJanela::Lista:
      return {100, 150};
    case TTipoJanela::Detalhe:
      return {};
    case TTipoJanela::Operacao:
      return {200};
    case TTipoJanela::Pesquisa:
      return {100, 150};
  }
  return {};
}

// Fixed-frame windows get no size grip, are frozen at their size on first show and are never
// shrunk by PosicionaNaTela.
bool QuadroFixo(TTipoJanela tipo) { return tipo == TTipoJanela::Detalhe || tipo == TTipoJanela::Operacao; }

// This handles pending events so that panel and progress changes paint while a long task holds the
// event loop.
void Repinta() { QCoreApplication::processEvents(); }

// PrimeiroCampo uses this to skip buttons.
bool EhBotao(const QWidget* w) {
  return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

// The keys of one window, before its controls see them. A text field takes some command keys for
// itself (Ctrl+E: end of line, Ctrl+Z: its own undo) through the shortcut override: the window's
// commands come first. A date field walks its day, month and year with Tab: here Tab leaves it,
// as it leaves every other field.
class TFiltroTeclado : public QObject {
 public:
  // Because the window is its parent, the filter is deleted with the window, which also removes it
  // from the application.
  explicit TFiltroTeclado(TJanelaBase* janela) : QObject(janela), FJanela(janela) {}

  bool eventFilter(QObject* alvo, QEvent* e) override {
    // Each window installs its own filter on the application, so every filter sees every key and
    // must drop the ones meant for other windows.
    if ((e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) || !alvo->isWidgetType())
      return false;
    auto* w = static_cast<QWidget*>(alvo);
    if (w->window() != FJanela) return false;
    auto* tecla = static_cast<QKeyEvent*>(e);
    // Only a real key press can be a Tab out of a date field; a shortcut override is only checked
    // against the window's commands.
    if (e->type() == QEvent::KeyPress) return SaiDaData(w, *tecla);
    if (!FJanela->AtalhoDeComando(*tecla)) return false;
    // An ignored override means the field does not claim the key, so Qt delivers it as the
    // action's shortcut; returning true keeps the field from handling the override itself.
    tecla->ignore();  // not overridden: the shortcut goes to the command
    return true;
  }

 private:
  // Only Tab or Backtab counts, with no modifier other than Shift or keypad, on a date field or on
  // a widget inside one.
  bool SaiDaData(QWidget* w, const QKeyEvent& tecla) {
    const bool tab = tecla.key() == Qt::Key_Tab || tecla.key() == Qt::Key_Backtab;
    if (!tab || (tecla.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) return false;
    if (!qobject_cast<QDateTimeEdit*>(w) && !qobject_cast<QDateTimeEdit*>(w->parentWidget())) return false;
    const bool adiante = tecla.key() == Qt::Key_Tab && !(tecla.modifiers() & Qt::ShiftModifier);
    const QList<QWidget*> paradas = FJanela->ParadasTabulacao();
    if (paradas.isEmpty()) return false;
    QWidget* atual = FJanela->focusWidget();
    qsizetype i = paradas.indexOf(atual);
    // If the focused widget is not a tab stop, the field keeps its own Tab handling.
    if (i < 0) return false;
    // The index wraps around. With 4 stops, Tab from index 3 goes to 0, and Shift+Tab from 0 goes
    // to (0+3)%4 = 3.
    i = (i + (adiante ? 1 : paradas.size() - 1)) % paradas.size();
    paradas[i]->setFocus(adiante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }

  TJanelaBase* FJanela;
};

}  // namespace

// The hint holds "tooltip|status tip", which DefineDica splits; a value outside the enum gets an
// empty definition.
TDefinicaoComando DefinicaoComando(TComando comando) {
  switch (comando) {
    case TComando::Atualizar:
      return {"actAtualizar", "Atualizar", "Atualizar|F5", QKeySequence(Qt::Key_F5)};
    case TComando::Fechar:
      return {"actFechar", "Fechar", "Fechar|Alt+F4", QKeySequence(Qt::ALT | Qt::Key_F4)};
    case TComando::Detalhe:
      return {"actDetalhe", "Detalhe", "Detalhe|Ctrl+D", QKeySequence(Qt::CTRL | Qt::Key_D)};
    case TComando::Excluir:
      return {"actExcluir", "Excluir", "Excluir|Ctrl+Del", QKeySequence(Qt::CTRL | Qt::Key_Delete)};
    case TComando::Novo:
      return {"actNovo", "Novo", "Novo|Ctrl+N", QKeySequence(Qt::CTRL | Qt::Key_N)};
    case TComando::Alterar:
      return {"actAlterar", "Alterar", "Alterar|Ctrl+E", QKeySequence(Qt::CTRL | Qt::Key_E)};
    case TComando::Salvar:
      return {"actSalvar", "Salvar", "Salvar|Ctrl+S", QKeySequence(Qt::CTRL | Qt::Key_S)};
    case TComando::Desfazer:
      return {"actDesfazer", "Desfazer", "Desfazer|Ctrl+Z", QKeySequence(Qt::CTRL | Qt::Key_Z)};
    case TComando::Itens:
      return {"actItens", "Itens", "Itens|Ctrl+I", QKeySequence(Qt::CTRL | Qt::Key_I)};
    case TComando::Copiar:
      return {"actCopiar", "Copiar", "Copiar|F4", QKeySequence(Qt::Key_F4)};
    case TComando::Reajuste:
      return {"actReajuste", "Reajuste", "Reajuste|F6", QKeySequence(Qt::Key_F6)};
  }
  return {"", {}, {}, {}};
}

TJanelaBase::TJanelaBase(TTipoJanela tipo, QWidget* pai) : QMainWindow(pai), FTipo(tipo) {
  MontaQuadro();
  MontaBarra();
  MontaStatus();
  // Every window adds its own filter to the application; each filter acts only on its own window.
  qApp->installEventFilter(new TFiltroTeclado(this));
}

TJanelaBase::~TJanelaBase() {
  // An override cursor still set by an unfinished wait is removed here, so the hourglass does not
  // outlive the window.
  if (FCursorEspera) QApplication::restoreOverrideCursor();
}

void TJanelaBase::MontaQuadro() {
  setFont(Fonte({"Tahoma", "DejaVu Sans"}, 8));
  // Detalhe and Operacao windows are fixed dialog frames; all other types are plain resizable
  // windows.
  if (QuadroFixo(FTipo)) {
    // Without the customise hint the window system adds its default buttons (maximise among them).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  } else {
    setWindowFlags(Qt::Window);
  }
  if (FTipo == TTipoJanela::Principal) setWindowState(Qt::WindowMaximized);
}

// The colour band and the tool bar are stacked in one widget set as the menu widget, so the
// command bar sits where a menu bar would.
void TJanelaBase::MontaBarra() {
  auto* topo = new QWidget(this);
  auto* camadas = new QVBoxLayout(topo);
  camadas->setContentsMargins(0, 0, 0, 0);
  camadas->setSpacing(0);
  FFaixa = new QWidget(topo);
  FFaixa->setObjectName("faixaComandos");
  // Without this attribute, a plain QWidget does not paint its style sheet background.
  FFaixa->setAttribute(Qt::WA_StyledBackground);
  FFaixa->setFixedHeight(6);
  FBarra = new QToolBar(topo);
  FBarra->setObjectName("barraComandos");
  FBarra->setMovable(false);
  FBarra->setFloatable(false);
  FBarra->setContextMenuPolicy(Qt::PreventContextMenu);
  FBarra->setIconSize(QSize(16, 16));
  FBarra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  FBarra->setFont(Fonte({"Segoe UI", "DejaVu Sans"}, 9));
  camadas->addWidget(FFaixa);
  camadas->addWidget(FBarra);
  topo->setStyleSheet(ESTILO_FAIXA);
  setMenuWidget(topo);
}

// The progress bar stays hidden until IniciaEspera; a Detalhe window hides the whole status bar.
void TJanelaBase::MontaStatus() {
  FProgresso = new QProgressBar(this);
  FProgresso->setObjectName("barraProgresso");
  FProgresso->setStyleSheet(EstiloProgresso());
  FProgresso->setTextVisible(false);
  FProgresso->setMaximumHeight(16);
  FProgresso->hide();
  statusBar()->setSizeGripEnabled(!QuadroFixo(FTipo));
  DefinePaineis(LargurasPaineis(FTipo));
  statusBar()->addWidget(FProgresso, 1);
  if (FTipo == TTipoJanela::Detalhe) statusBar()->hide();
}

// Rebuilds the panels as painel0, painel1 and so on. The progress bar is taken out and added back
// last, with stretch 1, so it stays to the right of the panels and takes the remaining width.
void TJanelaBase::DefinePaineis(const QList<int>& larguras) {
  for (QLabel* p : FPaineis) {
    statusBar()->removeWidget(p);
    delete p;
  }
  FPaineis.clear();
  statusBar()->removeWidget(FProgresso);
  for (int largura : larguras) {
    auto* painel = new QLabel(this);
    painel->setFixedWidth(largura);
    painel->setObjectName(QStringLiteral("painel%1").arg(FPaineis.size()));
    statusBar()->addWidget(painel);
    FPaineis.append(painel);
  }
  statusBar()->addWidget(FProgresso, 1);
  // The status bar is hidden only for a Detalhe window without panels.
  statusBar()->setVisible(!larguras.isEmpty() || FTipo != TTipoJanela::Detalhe);
}

QLabel* TJanelaBase::Painel(int indice) const {
  return indice >= 0 && indice < FPaineis.size() ? FPaineis[indice] : nullptr;
}

void TJanelaBase::DefineTextoPainel(int indice, const QString& texto) {
  if (QLabel* p = Painel(indice)) {
    p->setText(texto);
    // The label is repainted at once, since callers set text during blocking work.
    p->repaint();
  }
}

QString TJanelaBase::TextoPainel(int indice) const {
  QLabel* p = Painel(indice);
  return p ? p->text() : QString();
}

// "Atualizar|F5" gives tooltip "Atualizar" and status tip "F5". Text without a bar goes whole to
// both, and "Opções|" leaves the status tip empty.
void TJanelaBase::DefineDica(QAction* acao, const QString& dica) {
  const qsizetype barra = dica.indexOf('|');
  acao->setToolTip(barra < 0 ? dica : dica.left(barra));
  acao->setStatusTip(barra < 0 ? dica : dica.mid(barra + 1));
}

QAction* TJanelaBase::CriaComando(TComando comando) {
  // A second call returns the action already made, so a command is never duplicated.
  if (QAction* existente = Comando(comando)) return existente;
  const TDefinicaoComando d = DefinicaoComando(comando);
  QAction* acao = CriaAcao(QString::fromLatin1(d.Nome), d.Legenda, d.Dica, d.Atalho, IconePadrao(comando));
  FComandos.insert(static_cast<int>(comando), acao);
  // Only Fechar gets a handler here; the other commands are connected through AoExecutar.
  if (comando == TComando::Fechar) connect(acao, &QAction::triggered, this, &QWidget::close);
  return acao;
}

QAction* TJanelaBase::Comando(TComando comando) const { return FComandos.value(static_cast<int>(comando)); }

QAction* TJanelaBase::CriaAcao(const QString& nome, const QString& legenda, const QString& dica,
                               const QKeySequence& atalho, const QIcon& icone) {
  auto* acao = new QAction(icone, legenda, this);
  acao->setObjectName(nome);
  DefineDica(acao, dica);
  acao->setShortcut(atalho);
  // The action is added to the window with window context, so its shortcut works from any child
  // field, and AtalhoDeComando finds it in actions().
  acao->setShortcutContext(Qt::WindowShortcut);
  addAction(acao);
  return acao;
}

void TJanelaBase::AoExecutar(QAction* acao, std::function<void()> tratador) {
  // The handler runs through ExecutaProtegido.
  connect(acao, &QAction::triggered, this, [tratador = std::move(tratador)] { ExecutaProtegido(tratador); });
}

void TJanelaBase::AdicionaNaBarra(QAction* acao) { FBarra->addAction(acao); }

void TJanelaBase::AdicionaNaBarra(std::initializer_list<QAction*> acoes) {
  // A null entry becomes a separator.
  for (QAction* a : acoes) a ? AdicionaNaBarra(a) : AdicionaSeparador();
}

void TJanelaBase::AdicionaSeparador() { FBarra->addSeparator(); }

QToolButton* TJanelaBase::AdicionaMenuSuspenso(QMenu* menu, QAction* acao) {
  auto* botao = new QToolButton(FBarra);
  botao->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  botao->setIconSize(QSize(16, 16));
  if (acao) {
    // With an action, a click on the button runs it and the arrow opens the menu; without one, any
    // click opens the menu.
    botao->setDefaultAction(acao);
    botao->setPopupMode(QToolButton::MenuButtonPopup);
  } else {
    botao->setPopupMode(QToolButton::InstantPopup);
  }
  botao->setMenu(menu);
  botao->setFocusPolicy(Qt::NoFocus);  // like the bar's other buttons: reached by mouse and shortcut
  FBarra->addWidget(botao);
  return botao;
}

QMenu* TJanelaBase::AdicionaMenuOpcoes(std::initializer_list<QAction*> acoes) {
  // The command bar is the window's menu widget: "Opções" drops down from it, never from a menu bar
  // that would take the bar's place.
  auto* opcoes = new QMenu(QStringLiteral("Opções"), this);
  for (QAction* a : acoes) {
    if (a)
      opcoes->addAction(a);
    else
      opcoes->addSeparator();
  }
  // A separator is added to the bar before the "Opções" button.
  AdicionaSeparador();
  AdicionaMenuSuspenso(QStringLiteral("Opções"), QStringLiteral("Opções|"), opcoes);
  return opcoes;
}

QToolButton* TJanelaBase::AdicionaMenuSuspenso(const QString& legenda, const QString& dica, QMenu* menu,
                                               const QIcon& icone) {
  QToolButton* botao = AdicionaMenuSuspenso(menu, nullptr);
  botao->setText(legenda);
  // A null icon is replaced by the list-view standard icon; the hint is split as DefineDica splits
  // it.
  botao->setIcon(icone.isNull() ? QApplication::style()->standardIcon(QStyle::SP_FileDialogListView) : icone);
  const qsizetype barra = dica.indexOf('|');
  botao->setToolTip(barra < 0 ? dica : dica.left(barra));
  botao->setStatusTip(barra < 0 ? dica : dica.mid(barra + 1));
  return botao;
}

void TJanelaBase::IncluiNoInterruptor(QAction* acao) {
  // Null actions are ignored. They are kept as guarded pointers, so AtivaActions skips any that
  // have been deleted.
  if (acao) FInterruptor.append(acao);
}

// Only Fechar, Detalhe, Atualizar and the actions added through IncluiNoInterruptor are switched;
// other commands keep their state.
void TJanelaBase::AtivaActions(bool ativa) {
  FActionsAtivas = ativa;
  for (TComando c : {TComando::Fechar, TComando::Detalhe, TComando::Atualizar})
    if (QAction* a = Comando(c)) a->setEnabled(ativa);
  for (const QPointer<QAction>& a : FInterruptor)
    if (a) a->setEnabled(ativa);
}

QString TJanelaBase::TextoCarregando() { return QStringLiteral("Aguarde Carregando...."); }

// Nested calls update the text and range, but only the first one switches the commands off and
// sets the cursor, so one TerminaEspera ends the whole wait. A maximum of 0, or a negative one
// clamped to 0, gives the range 0..0.
void TJanelaBase::IniciaEspera(const QString& texto, int maximo, int painel) {
  FPainelEspera = painel;
  DefineTextoPainel(painel, texto);
  FProgresso->setRange(0, qMax(maximo, 0));
  FProgresso->setValue(0);
  if (!FEmEspera) {
    FEmEspera = true;
    AtivaActions(false);
    if (!FCursorEspera) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      FCursorEspera = true;
    }
  }
  FProgresso->show();
  Repinta();
}

void TJanelaBase::AvancaEspera(int passos) { DefinePosicaoEspera(FProgresso->value() + passos); }

void TJanelaBase::DefinePosicaoEspera(int posicao) {
  // The position is clamped to the maximum, so with a range of 0..0 it stays at 0.
  FProgresso->setValue(qMin(posicao, FProgresso->maximum()));
  Repinta();
}

void TJanelaBase::TerminaEspera(int pausaMs, const QString& textoFinal) {
  // The pause blocks the thread, keeping the finished bar visible before it is hidden.
  if (pausaMs > 0) QThread::msleep(static_cast<unsigned long>(pausaMs));
  FProgresso->hide();
  FProgresso->setValue(0);
  if (FCursorEspera) {
    QApplication::restoreOverrideCursor();
    FCursorEspera = false;
  }
  FEmEspera = false;
  AtivaActions(true);
  // The final text goes to the panel recorded by IniciaEspera.
  DefineTextoPainel(FPainelEspera, textoFinal);
  Repinta();
}

bool TJanelaBase::ExecutaComEspera(const QString& texto, int maximo, const std::function<void()>& passos,
                                   int painel, int pausaMs, const QString& textoFinal) {
  IniciaEspera(texto, maximo, painel);
  QString erro;
  // The message waits until the wait state is over, so that the log line follows the hourglass.
  const bool ok = ExecutaTratandoErros(passos, [&erro](const QString& mensagem) { erro = mensagem; });
  // A failed run skips the pause and is logged only after the wait state is over.
  TerminaEspera(ok ? pausaMs : 0, textoFinal);
  if (!ok) RegistraErroAplicacao(erro);
  return ok;
}

bool TJanelaBase::CarregaComEspera(int maximo, const std::function<void()>& passos,
                                   const QString& textoFinal) {
  // A load always writes to panel 1 and pauses 500 ms on success.
  return ExecutaComEspera(TextoCarregando(), maximo, passos, 1, 500, textoFinal);
}

void TJanelaBase::FechaOk() { FechaComResultado(this, ResultadoOk); }

void TJanelaBase::FechaCancelar() { FechaComResultado(this, 0); }

void TJanelaBase::DefineConteudo(QWidget* conteudo) { setCentralWidget(conteudo); }

void TJanelaBase::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  // The activation runs once. FAtivacaoPendente is set at once, so a second showing before the
  // timer fires schedules nothing more.
  if (FAtivada || FAtivacaoPendente) return;
  FAtivacaoPendente = true;
  // This freezes the size the layout gave the window on its first showing.
  if (QuadroFixo(FTipo)) setFixedSize(size());
  OrdenaTabulacao();
  // The main window is maximised, so it is not positioned.
  if (FTipo != TTipoJanela::Principal) PosicionaNaTela();
  QTimer::singleShot(0, this, &TJanelaBase::AguardaExposicao);
}

// The window is drawn before its activation loads anything, so that a long load shows a
// painted window with its progress bar running. The window system maps a new window a moment
// after show(); keys typed meanwhile wait for the first field to have the focus.
void TJanelaBase::AguardaExposicao() {
  QElapsedTimer relogio;
  relogio.start();
  // The wait polls for up to 500 ms without handling user input, so keys typed meanwhile stay
  // queued until the first field has the focus.
  while (isVisible() && windowHandle() && !windowHandle()->isExposed() && relogio.elapsed() < 500)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  if (isVisible()) repaint();
  Ativa();
}

void TJanelaBase::Ativa() {
  // An error in FormActivate is handled by ExecutaProtegido and does not stop the focus or the
  // FAtivada flag.
  ExecutaProtegido([this] { FormActivate(); });
  if (isVisible()) FocaPrimeiroCampo();
  FAtivada = true;
}

// Centred (or at the top left) inside the screen's available area, frame included, so that the
// title bar is always reachable; a sizeable window larger than the area is made to fit.
void TJanelaBase::PosicionaNaTela() {
  QScreen* tela = screen();
  if (!tela) return;
  const QRect area = tela->availableGeometry();
  // The frame margins are the gaps between the frame geometry and the client geometry on each
  // side.
  QMargins moldura(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                   frameGeometry().right() - geometry().right(),
                   frameGeometry().bottom() - geometry().bottom());
  // Before the first showing the frame may still be unknown: a title bar and a thin border.
  if (moldura.isNull()) {
    const int borda = 4;
    moldura =
        QMargins(borda, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + borda, borda, borda);
  }
  // This is the client room left inside the available area once the frame is taken off.
  const QSize livre = area.size().shrunkBy(moldura);
  if (!QuadroFixo(FTipo) && (width() > livre.width() || height() > livre.height()))
    resize(size().boundedTo(livre).expandedTo(minimumSize()));
  const QSize total = size().grownBy(moldura);
  QPoint canto = FNoCanto ? area.topLeft() : area.center() - QPoint(total.width() / 2, total.height() / 2);
  // For example, an area from x 0 to 1919 with a total width of 800 gives a centred x of 959-400 =
  // 559, kept between 0 and 1120. A window wider than the area gets a negative upper bound, and
  // qMax puts it at the area's left edge.
  canto.setX(qMax(area.left(), qMin(canto.x(), area.right() + 1 - total.width())));
  canto.setY(qMax(area.top(), qMin(canto.y(), area.bottom() + 1 - total.height())));
  move(canto);
}

// Walks the focus chain from the window, keeping enabled, visible widgets of this window that take
// Tab focus and have no focus proxy, each one once.
QList<QWidget*> TJanelaBase::ParadasTabulacao() const {
  QList<QWidget*> paradas;
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if (w->window() == this && w->isEnabled() && w->isVisibleTo(this) && !w->focusProxy() &&
        (w->focusPolicy() & Qt::TabFocus) && !paradas.contains(w))
      paradas.append(w);
  }
  return paradas;
}

// Returns null when the only tab stops are buttons.
QWidget* TJanelaBase::PrimeiroCampo() const {
  for (QWidget* w : ParadasTabulacao())
    if (!EhBotao(w)) return w;
  return nullptr;
}

// As if the user had tabbed into it: a text field's content is selected, so typing replaces it.
void TJanelaBase::FocaPrimeiroCampo() {
  if (QWidget* campo = PrimeiroCampo()) campo->setFocus(Qt::TabFocusReason);
}

bool TJanelaBase::AtalhoDeComando(const QKeyEvent& tecla) const {
  const int codigo = tecla.key();
  // A bare modifier or an unknown key is never a command.
  if (codigo == 0 || codigo == Qt::Key_unknown || codigo == Qt::Key_Control || codigo == Qt::Key_Shift ||
      codigo == Qt::Key_Alt || codigo == Qt::Key_Meta)
    return false;
  // The keypad flag is dropped so that keypad keys match the shortcuts defined without it.
  const QKeySequence sequencia(QKeyCombination(tecla.modifiers() & ~Qt::KeypadModifier, Qt::Key(codigo)));
  for (const QAction* acao : actions()) {
    // For example, Ctrl+E in a text field matches actAlterar only while that action is enabled;
    // otherwise the field keeps the key for its own use.
    if (!acao->isEnabled()) continue;  // a switched-off command leaves the key to the field
    for (const QKeySequence& atalho : acao->shortcuts())
      if (atalho.matches(sequencia) == QKeySequence::ExactMatch) return true;
  }
  return false;
}
