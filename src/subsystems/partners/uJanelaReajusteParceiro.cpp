/*
 * Adjustment dialog: a percentage field and a rounding choice sit under the partner line. Confirma
 * checks the percentage, stores the rounding choice, and has a TReajusteParceiro run previewed.
 * Once the person confirms, Reajusta runs a second TReajusteParceiro with a progress window and
 * closes the dialog only when that run committed.
 */
#include "uJanelaReajusteParceiro.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "uClassesUtil.h"
#include "uEditorNumero.h"
#include "uEscolhaArredondamento.h"
#include "uPreferencias.h"
#include "uProgressoJanela.h"
#include "uReajusteParceiro.h"
#include "uTipoParceiro.h"

TJanelaReajusteParceiro::TJanelaReajusteParceiro(const TTipoParceiro& tipo, QWidget* pai)
    : TJanelaOperacaoParceiro(tipo, tipo.RotuloReajuste, pai) {
  setWindowTitle(QStringLiteral("Reajuste Itens/Tabela"));
  // The format has a negative section, so a negative percentage, which lowers prices, can be
  // typed.
  edtPercentual = new TEditorNumero(QStringLiteral(",0.00;-,0.00"), this);
  edtPercentual->setObjectName("edtPercentual");
  edtPercentual->setFixedWidth(118);
  auto* formulario = new QFormLayout;
  formulario->addRow(QStringLiteral("Percentual"), edtPercentual);
  AreaCampos()->addLayout(formulario);
  edtArredondamento = TEscolhaArredondamento::AcrescentaEm(*this);
  setMinimumWidth(423);
}

void TJanelaReajusteParceiro::FormActivate() {
  TJanelaOperacaoParceiro::FormActivate();
  // The base runs first so the codes are set. The stored rounding preference is shown again on
  // every activation.
  edtArredondamento->Mostra(TPreferencias::Arredondamento());
}

TJanelaReajusteParceiro::~TJanelaReajusteParceiro() = default;

void TJanelaReajusteParceiro::Confirma() {
  // Each attempt gets a new validator, and Valida() exposes the one from the last attempt.
  FValida = std::make_unique<TValida>();
  if (!edtPercentual->Confere()) return;  // not a number: the field shows its own mark
  if (edtPercentual->Valor()->Zero()) {
    FValida->Controller(edtPercentual, QStringLiteral("O percentual de reajuste não pode ser 0(Zero)"));
    return;
  }
  // Without a partner code, nothing is stored or run and no message is given.
  if (CodigoParceiro().isEmpty()) return;
  // the person finds this choice again next time, whatever becomes of the run
  TPreferencias::GravaArredondamento(edtArredondamento->Politica());
  // The preview builds its own adjustment, and Reajusta later builds another with a fresh
  // TDataHora::Agora(). The date written is therefore taken when the real run starts.
  const bool confirmada = ConfirmaPrevia(
      [this](TBarraProgresso* progresso) {
        return TReajusteParceiro(Tipo(), Codigo_da_Tabela(), CodigoParceiro(), *edtPercentual->Valor(),
                                 TDataHora::Agora(), edtArredondamento->Politica())
            .Executa(progresso);
      },
      [this](bool ativa) { HabilitaControles(ativa); });
  if (confirmada) Reajusta();
}

void TJanelaReajusteParceiro::HabilitaControles(bool ativa) {
  AtivaActions(ativa);
  edtPercentual->setEnabled(ativa);
  edtArredondamento->setEnabled(ativa);
}

void TJanelaReajusteParceiro::Reajusta() {
  // The fields stay off for the whole run and are switched back on whatever its result.
  HabilitaControles(false);
  TProgressoJanela progresso(*this);
  TReajusteParceiro reajuste(Tipo(), Codigo_da_Tabela(), CodigoParceiro(), *edtPercentual->Valor(),
                             TDataHora::Agora(), edtArredondamento->Politica());
  // ExecutaComEspera runs the lambda, which sets this flag through the reference capture.
  bool reajustada = false;
  ExecutaComEspera(
      QStringLiteral("Aguarde, reajustando tabela..."), 0, [&] { reajustada = reajuste.Executa(&progresso); },
      0, 500, QString());
  // A run that was undone keeps the dialog open and says nothing of success.
  DefineTextoPainel(0, reajustada ? QStringLiteral("Tabela reajustada...") : QString());
  HabilitaControles(true);
  // The dialog closes only after a committed run.
  if (reajustada) FechaOk();
}
