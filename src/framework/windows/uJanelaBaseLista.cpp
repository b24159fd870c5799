/*
 * Builds list windows around a read-only grid with a navigator under it. The free functions
 * CriaAreaGrade, MostraDadosNaGrade and SincronizaGrade assemble the area, replace the model and
 * keep the current rows in step. TJanelaBaseLista binds one dataset through LigaDados. The
 * dataset's DadosMudaram signal then re-evaluates the row commands, refreshes the position panel
 * and calls the optional FAoMudarDados. Row commands are enabled only while AtivaActions is on and
 * the dataset is active with rows.
 */
#include "uJanelaBaseLista.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QVBoxLayout>

#include "uDadosMemoria.h"
#include "uGrade.h"
#include "uJanelas.h"
#include "uModeloDadosMemoria.h"
#include "uNavegador.h"
#include "uResorcePortugues.h"

// Links the current row both ways. The model follows the grid's selection, and the grid follows
// the model only when the rows differ, which stops the two signals from bouncing; negative rows
// are ignored.
void SincronizaGrade(TGrade* grade, TModeloDadosMemoria* modelo) {
  QObject::connect(grade, &TGrade::LinhaAtualAlterada, modelo, [modelo](int linha) {
    if (linha >= 0) modelo->TornaAtual(linha);
  });
  QObject::connect(modelo, &TModeloDadosMemoria::LinhaAtualMudou, grade, [grade](int linha) {
    if (linha >= 0 && linha != grade->LinhaAtual()) grade->DefineLinhaAtual(linha);
  });
  // Initial alignment, for a model that already has a current row.
  if (modelo->LinhaAtual() >= 0) grade->DefineLinhaAtual(modelo->LinhaAtual());
}

TJanelaBaseLista::TJanelaBaseLista(QWidget* pai) : TJanelaBaseLista(TTipoJanela::Lista, pai) {}

TJanelaBaseLista::TJanelaBaseLista(TTipoJanela tipo, QWidget* pai) : TJanelaBase(tipo, pai) {
  TraduzRecursos();
  // CriaAreaGrade fills FGrade and FNavegador through its reference parameters.
  QWidget* area = CriaAreaGrade(this, QStringLiteral("grdLista"), FGrade, FNavegador);
  FNavegador->DefineDicasVisiveis(true);
  FMenu = new QMenu(this);
  FGrade->DefineMenuContexto(FMenu);
  ZebraGrade(FGrade);
  DefineConteudo(area);
}

TJanelaBaseLista::~TJanelaBaseLista() {
  for (const auto& c : FLigacoes) disconnect(c);
}

QWidget* CriaAreaGrade(QWidget* pai, const QString& nomeGrade, TGrade*& grade, TNavegador*& navegador) {
  auto* area = new QWidget(pai);
  auto* camadas = new QVBoxLayout(area);
  camadas->setContentsMargins(0, 0, 0, 0);
  camadas->setSpacing(0);
  grade = new TGrade(area);
  grade->setObjectName(nomeGrade);
  navegador = new TNavegador(area);
  navegador->DefineGrade(grade);
  camadas->addWidget(grade, 1);
  camadas->addWidget(navegador);
  return area;
}

TModeloDadosMemoria* MostraDadosNaGrade(TGrade* grade, TModeloDadosMemoria* modeloAnterior,
                                        TDadosMemoria* dados, QObject* dono) {
  // The grid is detached before the old model is deleted, so it never points at a freed model. A
  // null dataset leaves the grid empty and returns nullptr.
  grade->DefineModelo(nullptr);
  delete modeloAnterior;
  if (!dados) return nullptr;
  auto* modelo = new TModeloDadosMemoria(*dados, dono);
  modelo->DefineSomenteLeitura(true);
  grade->DefineModelo(modelo);
  grade->DefineTudoSomenteLeitura(true);
  // Only text columns are shown in upper case; a numeric field gets false.
  for (int i = 0; i < dados->QuantidadeCampos(); ++i)
    grade->DefineColunaMaiuscula(i, dados->Campo(i).Tipo() == TTipoCampo::Texto);
  SincronizaGrade(grade, modelo);
  return modelo;
}

void TJanelaBaseLista::DefineFaixa(QWidget* faixa) {
  // The band goes above the grid at index 0 of the area's layout. Nothing happens when that layout
  // is not a QVBoxLayout.
  if (auto* camadas = qobject_cast<QVBoxLayout*>(FGrade->parentWidget()->layout()))
    camadas->insertWidget(0, faixa);
}

void TJanelaBaseLista::LigaDados(TDadosMemoria* dados) {
  for (const auto& c : FLigacoes) disconnect(c);
  FLigacoes.clear();
  // MostraDadosNaGrade deletes the model it is given, so FModelo must take its return value.
  FModelo = MostraDadosNaGrade(FGrade, FModelo, dados, this);
  FDados = dados;
  if (dados) {
    FLigacoes << connect(dados, &TDadosMemoria::DadosMudaram, this, &TJanelaBaseLista::DadosMudaram);
    // When the dataset is destroyed, the grid is detached from the model and the model is deleted.
    FLigacoes << connect(dados, &QObject::destroyed, this, [this] {
      FDados = nullptr;
      FGrade->DefineModelo(nullptr);
      delete FModelo;
    });
  }
  // Runs even for null, so the row commands turn off when the dataset is unbound.
  DadosMudaram();
}

void TJanelaBaseLista::DefineComandosDeLinha(const QList<QAction*>& acoes) {
  // Actions dropped from the list keep whatever enabled state they had.
  FComandosLinha.clear();
  for (QAction* a : acoes) AdicionaComandoDeLinha(a);
}

void TJanelaBaseLista::AdicionaComandoDeLinha(QAction* acao) {
  if (!acao) return;
  FComandosLinha.append(acao);
  AvaliaComandosDeLinha();
}

void TJanelaBaseLista::AvaliaComandosDeLinha() {
  // For example, an active dataset with zero rows keeps the row commands off even while
  // ActionsAtivas is true.
  const bool comLinhas = FDados && FDados->Ativo() && !FDados->Vazio();
  for (const QPointer<QAction>& a : FComandosLinha)
    if (a) a->setEnabled(ActionsAtivas() && comLinhas);
}

void TJanelaBaseLista::DadosMudaram() {
  AvaliaComandosDeLinha();
  if (FPainelPosicao >= 0 && FDados && FDados->Ativo())
    DefineTextoPainel(FPainelPosicao, FGrade->TextoPosicao());
  if (FAoMudarDados) FAoMudarDados();
}

void TJanelaBaseLista::DefineMenuContexto(const QList<QAction*>& acoes) {
  FMenu->clear();
  for (QAction* a : acoes) {
    if (a)
      FMenu->addAction(a);
    else
      FMenu->addSeparator();
  }
}

void TJanelaBaseLista::MostraPosicaoNoPainel(int painel) {
  // The connection is made only on the first call. Later calls just change FPainelPosicao, which
  // the lambda reads each time it runs.
  if (FPainelPosicao < 0)
    connect(FGrade, &TGrade::PosicaoAlterada, this, [this](const QString& texto) {
      if (FDados && FDados->Ativo()) DefineTextoPainel(FPainelPosicao, texto);
    });
  FPainelPosicao = painel;
  if (FDados && FDados->Ativo()) DefineTextoPainel(painel, FGrade->TextoPosicao());
}

QWidget* TJanelaBaseLista::PrimeiroCampo() const { return FGrade; }

void TJanelaBaseLista::closeEvent(QCloseEvent* evento) {
  TJanelaBase::closeEvent(evento);
  // If the base class refused the close, the dataset stays bound and FormClose does not run.
  if (!evento->isAccepted()) return;
  LigaDados(nullptr);
  FormClose();
}

void TJanelaBaseLista::AtivaActions(bool ativa) {
  // The base switches only the standard commands; row commands are re-evaluated here because they
  // also depend on having rows.
  TJanelaBase::AtivaActions(ativa);
  AvaliaComandosDeLinha();
}
