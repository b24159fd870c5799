/*
 * Runs the copy of a price table into a partner's list. It asks once whether to overwrite, lets
 * ConfirmaPrevia run the copy first, then runs it under a wait with progress and closes on
 * success.
 */
#include "uJanelaCopiaParceiro.h"

#include <QPushButton>

#include "uCopiaParceiro.h"
#include "uMensagensTalmo.h"
#include "uProgressoJanela.h"
#include "uTipoParceiro.h"

TJanelaCopiaParceiro::TJanelaCopiaParceiro(const TTipoParceiro& tipo, QWidget* pai)
    : TJanelaOperacaoParceiro(tipo, tipo.RotuloCopia, pai) {
  setWindowTitle(QStringLiteral("Copiar tabela"));
  setFixedWidth(460);
}

void TJanelaCopiaParceiro::Confirma() {
  if (CodigoParceiro().isEmpty()) return;
  AtivaActions(false);
  // The answer is taken once and captured by both the ConfirmaPrevia run and the real copy, so
  // they agree.
  const bool sobrescreve = TMensagens::MSG_Conf_Geral(Tipo().PerguntaCopia, 0);
  const bool confirmada = ConfirmaPrevia(
      [&](TBarraProgresso* progresso) {
        return TCopiaParceiro(Tipo(), Codigo_da_Tabela(), CodigoParceiro(), sobrescreve).Executa(progresso);
      },
      {});
  if (!confirmada) {
    AtivaActions(true);
    BotaoOk()->setFocus(Qt::OtherFocusReason);  // where the person pressed it
    return;
  }
  TProgressoJanela progresso(*this);
  // A fresh TCopiaParceiro, apart from the one built inside ConfirmaPrevia, does the real run with
  // this window's progress.
  TCopiaParceiro copia(Tipo(), Codigo_da_Tabela(), CodigoParceiro(), sobrescreve);
  bool copiada = false;
  ExecutaComEspera(
      QStringLiteral("Aguarde, copiando tabela..."), 0, [&] { copiada = copia.Executa(&progresso); }, 0, 500,
      QString());
  // A copy that was undone keeps the dialog open and says nothing of success.
  DefineTextoPainel(0, copiada ? QStringLiteral("Tabela copiada...") : QString());
  AtivaActions(true);
  if (copiada) FechaOk();
}
