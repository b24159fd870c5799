/*
 * Detail window that adds or changes one payment condition, editing the current row of
 * ControllerTBPRCPG's dataset in place. FormActivate binds the window to that dataset, and
 * PreencheNovo gives a new row the current price table's code and the next sequence. Leaving the
 * code field (SaiCodigo) or pressing F1 (AbreConsulta) copies the condition's description and rate
 * from ControllerCONDPGTO's register into the row. ValidaRegras requires a code on insertion.
 * GravaRegistro inserts through TCondicoesTabela, with its retry on a taken number, or updates by
 * the table-and-sequence key.
 */
#include "uTbPrCpgDetalhe.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "uClassesUtil.h"
#include "uColunas.h"
#include "uCondicoesTabela.h"
#include "uConsultaCondPgto.h"
#include "uControllers.h"
#include "uEditorMaiusculo.h"
#include "uEditorNumero.h"
#include "uJanelas.h"
#include "uRotinas.h"
#include "uTratadorErros.h"
#include "uVinculoCampos.h"

namespace {

// Each name here is looked up both in the register and in the row, so each must exist in both
// datasets.
const char* const CopiadosDoCadastro[] = {Col::TBPRCPG::Condicao_de_Pagamento.Propriedade,
                                          Col::TBPRCPG::Descricao_CondPagto.Propriedade,
                                          Col::TBPRCPG::Taxa_Financeira.Propriedade};

}  // namespace

TfrmTbPrCpgDetalhe::TfrmTbPrCpgDetalhe(QWidget* pai) : TJanelaBaseDetalhe(pai) {
  setObjectName(QStringLiteral("frmTbPrCpgDetalhe"));
  setWindowTitle(QStringLiteral("Itens detalhe"));
  setFixedSize(487, 180);
  MontaCampos();
}

TfrmTbPrCpgDetalhe::~TfrmTbPrCpgDetalhe() = default;

void TfrmTbPrCpgDetalhe::MontaCampos() {
  edCondicao_de_Pagamento = EditorMaiusculo(nullptr, TCondicoesTabela::LarguraCodigo);
  edCondicao_de_Pagamento->setObjectName(QStringLiteral("edCondicao_de_Pagamento"));
  edCondicao_de_Pagamento->setFixedWidth(70);
  edDescricao_CondPagto = new QLineEdit;
  // The description only ever comes from the register, so it cannot be typed.
  edDescricao_CondPagto->setEnabled(false);
  edTaxa_Financeira = new TEditorNumero(QStringLiteral(",0.00;-,0.00"));
  edTaxa_Financeira->setObjectName(QStringLiteral("edTaxa_Financeira"));
  edTaxa_Financeira->setFixedWidth(100);

  auto* conteudo = new QWidget;
  auto* grade = new QGridLayout(conteudo);
  grade->addWidget(new QLabel(QStringLiteral("Condição de Pagamento")), 0, 0, 1, 2);
  grade->addWidget(edCondicao_de_Pagamento, 1, 0);
  grade->addWidget(edDescricao_CondPagto, 1, 1);
  grade->addWidget(new QLabel(QStringLiteral("% Taxa")), 2, 0, 1, 2);
  grade->addWidget(edTaxa_Financeira, 3, 0);
  grade->setColumnStretch(1, 1);
  grade->setRowStretch(4, 1);
  DefineConteudo(conteudo);

  TVinculoCampos& v = Vinculo();
  v.Liga(edCondicao_de_Pagamento, Col::TBPRCPG::Condicao_de_Pagamento.Campo());
  v.Liga(edDescricao_CondPagto, Col::TBPRCPG::Descricao_CondPagto.Campo());
  v.Liga(edTaxa_Financeira, Col::TBPRCPG::Taxa_Financeira.Campo());
  // Connected after the binding, so the row already holds the code typed when this runs.
  connect(edCondicao_de_Pagamento, &QLineEdit::editingFinished, this, [this] { SaiCodigo(); });
  // The filter is what lets eventFilter catch F1 in this field.
  edCondicao_de_Pagamento->installEventFilter(this);
}

void TfrmTbPrCpgDetalhe::FormActivate() {
  // Without a controller there is no data, so the window stays unbound and the focus handler below
  // is never connected.
  TDaoBDE* dao = ControllerTBPRCPG ? ControllerTBPRCPG->daoTBPRCPG : nullptr;
  DefineDados(dao ? dao->cdsTabela.get() : nullptr, dao);
  if (!Dados()) return;
  // After each change of state the code is where the work starts.
  connect(Dados(), &TDadosMemoria::EstadoMudou, this, [this] {
    if (edCondicao_de_Pagamento->isEnabled()) edCondicao_de_Pagamento->setFocus(Qt::OtherFocusReason);
  });
}

TDadosMemoria& TfrmTbPrCpgDetalhe::Cadastro() const { return *ControllerCONDPGTO->daoCONDPGTO->cdsTabela; }

void TfrmTbPrCpgDetalhe::PreencheNovo() {
  // The table code comes from the row that is current in ControllerTBPRCAB's list, so the new
  // condition belongs to the table the list window shows.
  const TDadosMemoria& tabelas = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  TDadosMemoria& dados = *Dados();
  dados.CampoPorNome(Col::TBPRCPG::Codigo_da_Tabela.Campo())
      .DefineTexto(tabelas.CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Campo()).ComoTexto());
  // Example: if the largest sequence in the whole conditions table is 7, the new row gets 8,
  // whichever table it belongs to.
  dados.CampoPorNome(Col::TBPRCPG::Sequencia.Campo())
      .DefineInteiro(TCondicoesTabela::ProximaSequencia(*Dao()));
}

void TfrmTbPrCpgDetalhe::CopiaDoCadastro(int linha) {
  for (const char* nome : CopiadosDoCadastro) {
    const QString campo = QString::fromLatin1(nome);
    Dados()->CampoPorNome(campo).DefineValor(Cadastro().CampoPorNome(campo).ValorNa(linha));
  }
}

void TfrmTbPrCpgDetalhe::SaiCodigo() {
  // Only a new row with a typed code is checked; when an existing row is edited, its code is left
  // as it stands.
  if (!Dados() || Dados()->Estado() != TEstadoDados::Insercao || edCondicao_de_Pagamento->text().isEmpty())
    return;
  // Each check starts a fresh TValida, so ValidaCodigo reports only the marks of this check.
  FValida = std::make_unique<TValida>();
  TCampo& codigo = Dados()->CampoPorNome(Col::TBPRCPG::Condicao_de_Pagamento.Campo());
  // The code is padded to LarguraCodigo characters before the lookup, so a short entry such as "5"
  // is searched at full width rather than as one character.
  codigo.DefineTexto(FormataTexto(codigo.ComoTexto(), TCondicoesTabela::LarguraCodigo, u'N'));
  const int linha = Cadastro().ProcuraLinha(codigo.Nome(), {codigo.ComoTexto()});
  if (linha >= 0) {
    CopiaDoCadastro(linha);
  } else {
    // What an earlier code copied belongs to that condition, not to this code.
    Dados()->CampoPorNome(Col::TBPRCPG::Descricao_CondPagto.Campo()).DefineNulo();
    Dados()->CampoPorNome(Col::TBPRCPG::Taxa_Financeira.Campo()).DefineNulo();
  }
  // The editors are reloaded from the row so they show the padded code and the copied or cleared
  // fields.
  Vinculo().CarregaEditores();
  if (linha < 0)
    FValida->Controller(edCondicao_de_Pagamento, QStringLiteral("Condição não cadastrado no sistema"));
}

bool TfrmTbPrCpgDetalhe::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == edCondicao_de_Pagamento && evento->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1 && Dados() && Dados()->Editando()) {
    ExecutaProtegido([this] { AbreConsulta(); });
    // Returning true consumes the F1 release, so neither the base class nor the editor receives
    // it.
    return true;
  }
  return TJanelaBaseDetalhe::eventFilter(objeto, evento);
}

void TfrmTbPrCpgDetalhe::AbreConsulta() {
  const auto consulta = AbreModal<TfrmConsultaCondPgto>(
      [this](TfrmConsultaCondPgto& janela) { janela.MostraCondicoes(&Cadastro()); });
  // A cancelled lookup leaves the row as it was.
  if (!consulta.Ok()) return;
  const int linha = Cadastro().ProcuraLinha(Col::TBPRCPG::Condicao_de_Pagamento.Campo(),
                                            {consulta.Janela->Condicao_de_Pagamento()});
  // A code that the register no longer holds is ignored and nothing is copied.
  if (linha < 0) return;
  CopiaDoCadastro(linha);
  Vinculo().CarregaEditores();
}

bool TfrmTbPrCpgDetalhe::ValidaRegras(TValida& valida) {
  // On an edit the code is not checked again; only an insertion needs one.
  if (Dados()->Estado() != TEstadoDados::Insercao) return true;
  if (!Dados()->CampoPorNome(Col::TBPRCPG::Condicao_de_Pagamento.Campo()).ComoTexto().isEmpty()) return true;
  valida.Controller(edCondicao_de_Pagamento, QStringLiteral("Informe a Condição de pagamento"));
  return false;
}

// A write that fails keeps the row in edit, so nothing typed is lost.
bool TfrmTbPrCpgDetalhe::GravaRegistro(bool inserindo) {
  // A new row goes through Insere, which retries with a fresh sequence when another program took
  // the number first.
  if (inserindo) return TCondicoesTabela::Insere(*Dao());
  const TDadosMemoria& dados = *Dados();
  // Changes are written by the table code and sequence key, and the window's fields do not edit
  // either of them.
  return Dao()->Atualizar({Col::TBPRCPG::Codigo_da_Tabela.Coluna(), Col::TBPRCPG::Sequencia.Coluna()},
                          {dados.CampoPorNome(Col::TBPRCPG::Codigo_da_Tabela.Campo()).ComoTexto(),
                           dados.CampoPorNome(Col::TBPRCPG::Sequencia.Campo()).ComoInteiro()});
}

void TfrmTbPrCpgDetalhe::closeEvent(QCloseEvent* evento) {
  // The marks of the last code check are dropped, so ValidaCodigo returns nullptr once the window
  // has closed.
  FValida.reset();
  TJanelaBaseDetalhe::closeEvent(evento);
}
