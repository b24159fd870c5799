/*
 * Detail window editing the current row of the kind's attachment data set, which FormActivate
 * takes from the controller, through field bindings. Leaving the code field in an insert completes
 * the code, copies the name from the registry or clears it, and leaves a mark when needed; F1
 * opens the registry lookup. When the row enters edit, FCodigo remembers the stored code, so an
 * update still finds its stored row after the code changes; AposSalvar clears it.
 */
#include "uJanelaDetalheParceiro.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "uClassesUtil.h"
#include "uColunas.h"
#include "uControllers.h"
#include "uDaoBDE.h"
#include "uEditorMaiusculo.h"
#include "uJanelaConsultaParceiro.h"
#include "uJanelas.h"
#include "uRotinas.h"
#include "uTipoParceiro.h"
#include "uTratadorErros.h"
#include "uVinculoCampos.h"

namespace {

const QString CampoTabela = Col::TBPRCLI::Codigo_da_Tabela.Campo();

QLineEdit* Editor(int tamanho, int largura) {
  QLineEdit* editor = EditorMaiusculo(nullptr, tamanho);
  editor->setFixedWidth(largura);
  return editor;
}

}  // namespace

TJanelaDetalheParceiro::TJanelaDetalheParceiro(const TTipoParceiro& tipo, QWidget* pai)
    : TJanelaBaseDetalhe(pai), FTipo(tipo) {
  setWindowTitle(tipo.TituloDetalhe);
  setFixedSize(490, 187);
  MontaCampos();
}

TJanelaDetalheParceiro::~TJanelaDetalheParceiro() = default;

void TJanelaDetalheParceiro::MontaCampos() {
  edCodigo_da_Tabela = Editor(5, 49);
  // The table code comes from the current price table (PreencheNovo) and the name from the
  // registry, so neither is typed here.
  edCodigo_da_Tabela->setEnabled(false);
  edCodigo = Editor(5, 49);
  edCodigo->setObjectName(QStringLiteral("edCodigo"));
  edSaida = new QLineEdit;
  edSaida->setFixedWidth(0);
  edSaida->setReadOnly(true);
  edRazao_Social = Editor(70, 400);
  edRazao_Social->setEnabled(false);

  auto* conteudo = new QWidget;
  auto* grade = new QGridLayout(conteudo);
  grade->addWidget(new QLabel(QStringLiteral("Tabela")), 0, 0);
  grade->addWidget(edCodigo_da_Tabela, 1, 0);
  grade->addWidget(new QLabel(FTipo.RotuloCodigo), 0, 1);
  grade->addWidget(edCodigo, 1, 1);
  grade->addWidget(edSaida, 1, 2);
  grade->addWidget(new QLabel(QStringLiteral("Razão social")), 2, 0, 1, 3);
  grade->addWidget(edRazao_Social, 3, 0, 1, 4);
  grade->setColumnStretch(3, 1);
  grade->setRowStretch(4, 1);
  DefineConteudo(conteudo);
  setTabOrder(edCodigo, edSaida);

  TVinculoCampos& v = Vinculo();
  v.Liga(edCodigo_da_Tabela, CampoTabela);
  v.Liga(edCodigo, FTipo.CampoCodigo);
  v.Liga(edRazao_Social, FTipo.CampoNome);
  // Connected after the binding, so the row already holds the code typed when this runs.
  connect(edCodigo, &QLineEdit::editingFinished, this, [this] { SaiCodigo(); });
  // The filter catches F1 in the code field; see eventFilter.
  edCodigo->installEventFilter(this);
}

void TJanelaDetalheParceiro::FormActivate() {
  TDaoBDE* dao = FTipo.Vinculos.Dao();
  // Without a controller the data set is null and nothing is connected.
  DefineDados(dao ? dao->cdsTabela.get() : nullptr, dao);
  if (!Dados()) return;
  // Taking the code as the row goes into edit keeps the key of the stored row; changing the code
  // afterwards does not alter FCodigo.
  connect(Dados(), &TDadosMemoria::EstadoMudou, this, [this](TEstadoDados estado) {
    if (estado == TEstadoDados::Edicao) FCodigo = Texto(FTipo.CampoCodigo);
  });
}

QString TJanelaDetalheParceiro::Texto(const QString& campo) const {
  return Dados()->CampoPorNome(campo).ComoTexto();
}

// Precondition: the kind's Cadastro controller has a DAO; the partner list recreates it on
// activation and releases it on close.
TDadosMemoria& TJanelaDetalheParceiro::Cadastro() const { return *FTipo.Cadastro.Dao()->cdsTabela; }

void TJanelaDetalheParceiro::PreencheNovo() {
  // A new attachment takes the code of the price table current in ControllerTBPRCAB.
  const TDadosMemoria& tabelas = *ControllerTBPRCAB->daoTBPRCAB->cdsTabela;
  Dados()
      ->CampoPorNome(CampoTabela)
      .DefineTexto(tabelas.CampoPorNome(Col::TBPRCAB::Codigo_da_Tabela.Campo()).ComoTexto());
}

void TJanelaDetalheParceiro::CopiaDoCadastro(int linha) {
  const TDadosMemoria& cadastro = Cadastro();
  TDadosMemoria& dados = *Dados();
  dados.CampoPorNome(FTipo.CampoCodigo).DefineTexto(cadastro.CampoPorNome(FTipo.CampoCodigo).TextoNa(linha));
  dados.CampoPorNome(FTipo.CampoNome).DefineTexto(cadastro.CampoPorNome(FTipo.CampoNome).TextoNa(linha));
}

bool TJanelaDetalheParceiro::JaInformado() const {
  // Looks up the stored attachment by the row's table and code; a found row with a non-empty code
  // means that pair is already recorded.
  const auto gravado = Dao()->BuscaValor(FTipo.ChaveVinculo, {Texto(CampoTabela), Texto(FTipo.CampoCodigo)});
  return gravado && !gravado->LePropriedade(FTipo.CampoCodigo).toString().isEmpty();
}

void TJanelaDetalheParceiro::SaiCodigo() {
  // Runs only for new rows with something typed; edits are left to ValidaRegras.
  if (!Dados() || Dados()->Estado() != TEstadoDados::Insercao || edCodigo->text().isEmpty()) return;
  // A fresh TValida on each check drops the marks of the previous one; closeEvent frees it.
  FValida = std::make_unique<TValida>();
  TCampo& codigo = Dados()->CampoPorNome(FTipo.CampoCodigo);
  // Completes the typed code to LarguraCodigo (4) characters before it is searched.
  codigo.DefineTexto(FormataTexto(codigo.ComoTexto(), LarguraCodigo, u'N'));
  // Searches the registry by the completed code; a negative row means it is absent.
  const int linha = Cadastro().ProcuraLinha(FTipo.CampoCodigo, {codigo.ComoTexto()});
  QString marca;
  if (linha < 0) {
    // The name an earlier code copied belongs to that partner, not to this code.
    Dados()->CampoPorNome(FTipo.CampoNome).DefineNulo();
    marca = FTipo.MsgNaoCadastrado;
  } else {
    CopiaDoCadastro(linha);
    if (JaInformado()) marca = FTipo.MsgJaInformadoAoSair;
  }
  // The fields were set in the data set, not in the editors, so the editors reread the row.
  Vinculo().CarregaEditores();
  // No mark when the code is registered and not yet attached to the table.
  if (!marca.isEmpty()) FValida->Controller(edCodigo, marca);
}

bool TJanelaDetalheParceiro::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == edCodigo && evento->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1 && Dados() && Dados()->Editando()) {
    ExecutaProtegido([this] { AbreConsulta(); });
    return true;
  }
  return TJanelaBaseDetalhe::eventFilter(objeto, evento);
}

void TJanelaDetalheParceiro::AbreConsulta() {
  // Kinds without a lookup factory ignore F1.
  if (!FTipo.NovaConsulta) return;
  const auto consulta = AbreModalCriada<TJanelaConsultaParceiro>(
      FTipo.NovaConsulta, [this](TJanelaConsultaParceiro& janela) { janela.MostraCadastro(&Cadastro()); });
  if (!consulta.Ok()) return;
  // The chosen code is searched again in the registry; a code it no longer holds changes nothing.
  const int linha = Cadastro().ProcuraLinha(FTipo.CampoCodigo, {consulta.Janela->Codigo()});
  if (linha < 0) return;
  CopiaDoCadastro(linha);
  Vinculo().CarregaEditores();
}

bool TJanelaDetalheParceiro::ValidaRegras(TValida& valida) {
  // An empty code fails first, so JaInformado never looks up an empty key.
  if (Texto(FTipo.CampoCodigo).isEmpty()) {
    valida.Controller(edCodigo, FTipo.MsgInformeCodigo);
    return false;
  }
  // Also when editing: an edit is saved only when it moves the row to a partner the table lacks.
  if (JaInformado()) {
    valida.Controller(edCodigo, FTipo.MsgJaInformado);
    return false;
  }
  return true;
}

// A write that fails after its retries keeps the row in edit, so nothing typed is lost.
bool TJanelaDetalheParceiro::GravaRegistro(bool inserindo) {
  if (inserindo) return Dao()->Inserir();
  // Update keyed by table and FCodigo, the code before the edit, so a changed code rewrites the
  // row it came from.
  return Dao()->Atualizar(FTipo.ChaveVinculo, {Texto(CampoTabela), FCodigo});
}

// The next entry into edit sets it again.
void TJanelaDetalheParceiro::AposSalvar() { FCodigo.clear(); }

void TJanelaDetalheParceiro::closeEvent(QCloseEvent* evento) {
  // The marks of the last code check go with the window.
  FValida.reset();
  TJanelaBaseDetalhe::closeEvent(evento);
}
