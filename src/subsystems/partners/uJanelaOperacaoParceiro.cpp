/*
 * Builds the partner line that the copy and adjustment dialogs add under the base window's table
 * line, and fills both codes from the kind's attachment list when the dialog activates.
 * ConfirmaPrevia then shows what a run would write before it goes. FormActivate has to run before
 * ConfirmaPrevia, since the preview's heading and key come from the two codes it sets.
 */
#include "uJanelaOperacaoParceiro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "uColunas.h"
#include "uDaoBDE.h"
#include "uDialogoPrevia.h"
#include "uETabPrecos.h"
#include "uTipoParceiro.h"

TJanelaOperacaoParceiro::TJanelaOperacaoParceiro(const TTipoParceiro& tipo, const QString& rotulo,
                                                 QWidget* pai)
    : TJanelaBaseOperacao(pai), FTipo(tipo) {
  FRotuloParceiro = new QLabel(rotulo, this);
  // The partner label is given the table label's font, so both labels look alike.
  FRotuloParceiro->setFont(RotuloTabela()->font());  // bold, as the table's
  FTextoParceiro = new QLabel(this);
  FTextoParceiro->setObjectName("lblParceiro");
  auto* linha = new QHBoxLayout;
  linha->addWidget(FRotuloParceiro);
  linha->addWidget(FTextoParceiro, 1);
  AreaCampos()->addLayout(linha);
}

void TJanelaOperacaoParceiro::DefineCodigo_da_Tabela(const QString& codigo) {
  FCodigo_da_Tabela = codigo;
  TextoTabela()->setText(codigo);
}

void TJanelaOperacaoParceiro::DefineCodigoParceiro(const QString& codigo) {
  FCodigoParceiro = codigo;
  FTextoParceiro->setText(codigo);
}

void TJanelaOperacaoParceiro::FormActivate() {
  const TDaoBDE* lista = FTipo.Vinculos.Dao();
  // The attachment controller has to hold an open dataset, since its current row is the only
  // source of the two codes. The message puts the kind's label in lower case before the plural
  // "s", giving "clientes" or "representantes".
  if (!lista || !lista->cdsTabela)
    throw ETabPrecos(
        QStringLiteral("A lista de %1s da tabela não está aberta.").arg(FTipo.RotuloCodigo.toLower()));
  const TDadosMemoria& dados = *lista->cdsTabela;
  // Both codes are read by field name from the row that is current in that dataset at activation.
  DefineCodigo_da_Tabela(dados.CampoPorNome(Col::TBPRCLI::Codigo_da_Tabela.Campo()).ComoTexto());
  DefineCodigoParceiro(dados.CampoPorNome(FTipo.CampoCodigo).ComoTexto());
}

bool TJanelaOperacaoParceiro::ConfirmaPrevia(const std::function<bool(TBarraProgresso*)>& execucao,
                                             const std::function<void(bool)>& habilita) {
  // The kind is told apart by the address of the client singleton. Any other kind gets the
  // representative items table.
  const TTabelas itens = &FTipo == &TTipoParceiro::Cliente() ? ttbVEN_TBPRCIT : ttbVEN_TBPRRIT;
  // The heading joins the table label and code, three spaces, then the partner label, a space and
  // the partner code. For example, "Cliente:" and code 42 give "…   Cliente: 42". The preview is
  // keyed by table code and partner code, and the partner's key column is the second column of the
  // kind's item key.
  return TDialogoPrevia::Confirma(
      *this,
      {windowTitle(),
       RotuloTabela()->text() + FCodigo_da_Tabela + "   " + FRotuloParceiro->text() + " " + FCodigoParceiro,
       TPreviaExecucao(itens, FCodigo_da_Tabela, FTipo.ChaveItens.value(1), FCodigoParceiro),
       execucao,
       {},
       habilita,
       0});
}
