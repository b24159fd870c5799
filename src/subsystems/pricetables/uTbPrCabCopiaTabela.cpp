/*
 * Dialog that copies the price table on the main list's current row under a new code and
 * description. Confirma rebuilds FValida before any check, because Marca writes its marks through
 * it. It runs the checks, then a preview whose trial run is a TCopiaTabela and whose undo takes
 * the appended header out of the main list again. Only after that does it run the copy under a
 * progress window. The dialog closes only when the copy reports success.
 */
#include "uTbPrCabCopiaTabela.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "uClassesUtil.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uCopiaTabela.h"
#include "uDialogoPrevia.h"
#include "uInterfacePersistencia.h"
#include "uProgressoJanela.h"

namespace {

QLineEdit* CampoMaiusculo(int tamanho, int largura, QWidget* pai) {
  auto* campo = new QLineEdit(pai);
  campo->setMaxLength(tamanho);
  campo->setFixedWidth(largura);
  // textEdited fires only on the user's own edits, so the setText below does not call this slot
  // again. The cursor is saved and put back because setText moves it to the end of the text.
  QObject::connect(campo, &QLineEdit::textEdited, campo, [campo](const QString& texto) {
    const int cursor = campo->cursorPosition();
    campo->setText(texto.toUpper());
    campo->setCursorPosition(cursor);
  });
  return campo;
}

// Reads ControllerTBPRCAB and its dao without a null check, so it may run only while the
// controllers exist.
TDadosMemoria& ListaTabelas() { return *ControllerTBPRCAB->daoTBPRCAB->cdsTabela; }

// The header a copy appended to the main list, taken away again, the list on the row it was on.
void TiraDaLista(const QString& codigo) {
  TDadosMemoria& lista = ListaTabelas();
  const TMarcador atual = lista.Marcador();
  // Controls are suspended so the grid does not follow the cursor while Localiza moves it. When
  // the code is not found nothing is deleted, and the list still returns to the bookmark.
  lista.SuspendeControles();
  if (lista.Localiza(Col::TBPRCAB::Codigo_da_Tabela.Campo(), codigo)) lista.Exclui();
  lista.VaiParaMarcador(atual);
  lista.RetomaControles();
}

}  // namespace

TfrmTbPrCabCopiaTabela::TfrmTbPrCabCopiaTabela(QWidget* pai) : TJanelaBaseOperacao(pai) {
  setWindowTitle(QStringLiteral("Copiar tabela"));
  edtTabela = CampoMaiusculo(5, 62, this);
  edtTabela->setObjectName("edtTabela");
  edtDescricao = CampoMaiusculo(70, 353, this);
  edtDescricao->setObjectName("edtDescricao");
  auto* campos = new QFormLayout;
  campos->setRowWrapPolicy(QFormLayout::WrapAllRows);
  campos->addRow(QStringLiteral("Tabela"), edtTabela);
  campos->addRow(QStringLiteral("Descrição da tabela"), edtDescricao);
  AreaCampos()->addLayout(campos);
  setFixedSize(460, 184 + 80);
}

TfrmTbPrCabCopiaTabela::~TfrmTbPrCabCopiaTabela() = default;

// Shows the source table, the main list's current row, as the dialog's subject.
void TfrmTbPrCabCopiaTabela::FormActivate() {
  TDadosMemoria& lista = ListaTabelas();
  DefineTabela(lista.CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Propriedade).ComoTexto(),
               lista.CampoPorNome(Col::TBPRCAB::Descricao_da_Tabela.Propriedade).ComoTexto());
}

// Each failed check both marks its field and leaves the message in the log.
void TfrmTbPrCabCopiaTabela::Marca(QWidget* campo, const QString& mensagem) {
  FValida->Controller(campo, mensagem);
  EscreveErroLog(mensagem);
}

// Every check runs; the copy starts only when none failed.
bool TfrmTbPrCabCopiaTabela::Verifica() {
  bool valido = true;
  if (edtDescricao->text().isEmpty()) {
    Marca(edtDescricao, QStringLiteral("Informe a descrição da tabela"));
    valido = false;
  }
  if (edtTabela->text().isEmpty()) {
    Marca(edtTabela, QStringLiteral("Informe o código da tabela"));
    valido = false;
  }
  // The new code is looked up in the main list's dataset. This runs even when the code is empty,
  // so an empty code can be reported twice.
  if (ListaTabelas().ProcuraLinha(Col::TBPRCAB::Codigo_da_Tabela.Campo(), {edtTabela->text()}) >= 0) {
    Marca(edtTabela, QStringLiteral("Código já cadastrado no sistema"));
    valido = false;
  }
  return valido;
}

void TfrmTbPrCabCopiaTabela::HabilitaCampos(bool ativa) {
  edtTabela->setEnabled(ativa);
  edtDescricao->setEnabled(ativa);
  AtivaActions(ativa);
}

void TfrmTbPrCabCopiaTabela::Confirma() {
  FValida = std::make_unique<TValida>();
  // The source code is taken from the current row on every confirmation. The preview's run reads
  // it later through this.
  FCodigo_da_Tabela = ListaTabelas().CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Propriedade).ComoTexto();
  // The preview opens only when every check passed. A declined preview leaves the fields enabled
  // and nothing written.
  if (!Verifica() || !ConfirmaPrevia()) return;
  HabilitaCampos(false);
  TProgressoJanela progresso(*this);
  TCopiaTabela copia(FCodigo_da_Tabela, edtTabela->text(), edtDescricao->text());
  bool copiada = false;
  ExecutaComEspera(
      QStringLiteral("Aguarde, copiando tabela..."), 0, [&] { copiada = copia.Executa(&progresso); }, 0, 500,
      QString());
  // A copy that was undone keeps the dialog open and says nothing of success.
  DefineTextoPainel(0, copiada ? QStringLiteral("Tabela copiada...") : QString());
  HabilitaCampos(true);
  // On failure the dialog stays open with the fields enabled again, so the person can retry.
  if (copiada) FechaOk();
}

bool TfrmTbPrCabCopiaTabela::ConfirmaPrevia() {
  const QString novo = edtTabela->text();
  // The new code is read once and captured by value, so the trial run and the removal of its
  // header act on the same code.
  return TDialogoPrevia::Confirma(
      *this,
      {windowTitle(), RotuloTabela()->text() + TextoTabela()->text(), TPreviaExecucao(ttbVEN_TBPRITE, novo),
       [this, novo](TBarraProgresso* progresso) {
         return TCopiaTabela(FCodigo_da_Tabela, novo, edtDescricao->text()).Executa(progresso);
       },
       [novo] { TiraDaLista(novo); }, [this](bool ativa) { HabilitaCampos(ativa); }, 0});
}
