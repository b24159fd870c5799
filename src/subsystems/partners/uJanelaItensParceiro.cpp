/*
 * List window of one partner's items. On activation it reads the table and partner from the
 * partner list, recreates the items controller and loads that pair's rows into the grid. Recarrega
 * unbinds the grid before the load, rebinds it afterwards, then reapplies columns, number formats
 * and the stock-item columns. Exibir adds checked stock columns through TInformacoesAdicionais.
 * FMostradas keeps the visibility that each grid rebuild reapplies. The items controller is
 * released in FormClose.
 */
#include "uJanelaItensParceiro.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "uColunas.h"
#include "uColunasGrade.h"
#include "uComandosListaPrecos.h"
#include "uControllers.h"
#include "uCursorEspera.h"
#include "uFaixaParceiro.h"
#include "uFaixaTabela.h"
#include "uGrade.h"
#include "uItensParceiro.h"
#include "uItensTabela.h"
#include "uJanelas.h"
#include "uListaMarcavel.h"
#include "uMensagensTalmo.h"
#include "uTipoParceiro.h"

namespace {

// The grid's columns; the five stock-item columns (from the fourth) exist only once added.
const TColunaGrade Colunas[] = {
    {Col::TBPRCIT::Codigo_do_Item.Propriedade, "Código", 70},
    {Col::TBPRCIT::Tipo_do_Item.Propriedade, "Tipo", 26},
    {Col::TBPRCIT::Descricao_do_Item.Propriedade, "Descrição", 200},
    {Col::ITENS::Descricao_Complementar.Propriedade, "Descrição Complementar", 400},
    {Col::ITENS::Descricao_da_Familia.Propriedade, "Família"},
    {Col::ITENS::Codigo_Fornecedor.Propriedade, "Fornecedor"},
    {Col::ITENS::Descricao_do_Grupo.Propriedade, "Grupo"},
    {Col::ITENS::Descricao_da_Marca.Propriedade, "Marca"},
    {Col::TBPRCIT::Unidade_Fiscal.Propriedade, "UF", 25},
    {Col::TBPRCIT::Preco_Unitario.Propriedade, "Vr Unitário", 75},
    {Col::TBPRCIT::Em_Promocao.Propriedade, "P", 20},
    {Col::TBPRCIT::Data_Ultimo_Reajuste.Propriedade, "Data Reajuste", 80},
    {Col::TBPRCIT::Taxa_Ultimo_Reajuste.Propriedade, "% Reajuste", 80}};

}  // namespace

TJanelaItensParceiro::TJanelaItensParceiro(const TTipoParceiro& tipo, QWidget* pai)
    : TJanelaListaTabela(pai), FTipo(tipo), FItens(tipo.Itens), FInformacoes(tipo.TamanhoFornecedor) {
  setWindowTitle(tipo.TituloItens);
  resize(603, 454);
  MostraPosicaoNoPainel(0);
  DefineFaixa(MontaCabecalho());
  (new TComandosListaPrecos(*this, [this]() -> std::optional<TPedidoLista> {
    // No request without a table and a partner; SoItens limits it to the item codes visible in the
    // grid.
    if (FCodigo_da_Tabela.isEmpty() || FCodigoParceiro.isEmpty()) return std::nullopt;
    TPedidoLista pedido;
    pedido.Tabela = FCodigo_da_Tabela;
    pedido.Dono = FTipo.DonoLista;
    pedido.Parceiro = FCodigoParceiro;
    pedido.SoItens = TComandosListaPrecos::CodigosVisiveis(*this, Col::TBPRITE::Codigo_do_Item.Campo());
    return pedido;
  }))->Coloca(actFechar);
}

// Unbinds the grid from the items data set before the window goes.
TJanelaItensParceiro::~TJanelaItensParceiro() { LigaDados(nullptr); }

QWidget* TJanelaItensParceiro::MontaCabecalho() {
  auto* cabecalho = new QWidget(this);
  auto* vertical = new QVBoxLayout(cabecalho);
  vertical->setContentsMargins(0, 0, 0, 0);
  // The kind chooses the header strip; only one is created, and the other pointer stays null.
  if (FTipo.ItensMostramParceiro)
    vertical->addWidget(FFaixaParceiro = new TFaixaParceiro(cabecalho));
  else
    vertical->addWidget(FFaixaTabela = new TFaixaTabela(cabecalho));
  gbInfAdicional = new QGroupBox(QStringLiteral("&Informações Adicionais:"), cabecalho);
  // One checkable line per entry in Entradas order, so index i of Marcadas is entry i.
  cxCkbInfAdicional = new TListaMarcavel(FInformacoes.Legendas(), gbInfAdicional);
  cxCkbInfAdicional->setObjectName(QStringLiteral("cxCkbInfAdicional"));
  cxCkbInfAdicional->setMinimumWidth(300);
  cxbtnExibir = new QPushButton(QStringLiteral("E&xibir"), gbInfAdicional);
  cxbtnExibir->setObjectName(QStringLiteral("cxbtnExibir"));
  auto* linha = new QHBoxLayout(gbInfAdicional);
  linha->addWidget(cxCkbInfAdicional);
  linha->addWidget(cxbtnExibir);
  linha->addStretch();
  vertical->addWidget(gbInfAdicional);
  connect(cxbtnExibir, &QPushButton::clicked, this, [this] { Exibir(); });
  return cabecalho;
}

TDaoBDE& TJanelaItensParceiro::DaoItens() const { return *FItens.Dao(); }

void TJanelaItensParceiro::FormActivate() {
  // Read once per activation; reloads and the price list request keep using these even if the
  // partner list moves.
  FCodigo_da_Tabela = TItensParceiro::TabelaAtual(FTipo);
  FCodigoParceiro = TItensParceiro::ParceiroAtual(FTipo);
  if (FFaixaParceiro)
    FFaixaParceiro->Mostra(FCodigo_da_Tabela, FCodigoParceiro, TItensParceiro::NomeAtual(FTipo));
  if (FFaixaTabela && ControllerTBPRCAB) FFaixaTabela->Mostra(*ControllerTBPRCAB->daoTBPRCAB->cdsTabela);
  // The wait's scale is 10: recreating the controller reaches 10, and Recarrega(false) sets 10
  // again, skipping the stock reload.
  CarregaComEspera(10, [this] {
    FItens.Recria();
    DefinePosicaoEspera(10);
    Recarrega(false);
  });
}

void TJanelaItensParceiro::actAtualizarExecute() {
  CarregaComEspera(20, [this] { Recarrega(true); });
}

void TJanelaItensParceiro::Recarrega(bool pedidoDoUsuario) {
  // Unbound while rows and fields are recreated, so the grid never follows the data set mid-load.
  LigaDados(nullptr);
  TItensParceiro::Busca(DaoItens(), FTipo, FCodigo_da_Tabela, FCodigoParceiro);
  LigaDados(DaoItens().cdsTabela.get());
  ConfiguraGrade();
  DefinePosicaoEspera(10);
  // Only the user's Atualizar reloads the stock items, taking the wait to 20, the scale
  // actAtualizarExecute gives.
  if (pedidoDoUsuario) {
    TItensTabela::RecarregaEstoque(*ControllerITENS->daoITENS);
    DefinePosicaoEspera(20);
  }
}

void TJanelaItensParceiro::ConfiguraGrade() {
  TDadosMemoria& itens = *DaoItens().cdsTabela;
  ConfiguraColunasGrade(*Grade(), itens, std::span<const TColunaGrade>(Colunas));
  FormataColunasGrade(*Grade(), itens,
                      {{Col::TBPRCIT::Preco_Unitario.Propriedade, " ,0.000;- ,0.000"},
                       {Col::TBPRCIT::Taxa_Ultimo_Reajuste.Propriedade, " ,0.00;- ,0.00"}});
  // Column setup is redone on each reload, so the stock-item visibility must be applied again
  // after it.
  MostraInformacoes();
}

// Each stock-item column is shown while its entry was checked at the last "Exibir".
void TJanelaItensParceiro::MostraInformacoes() {
  TDadosMemoria& itens = *DaoItens().cdsTabela;
  // Only entries whose column already exists are touched; ProcuraCampo gives null for the others.
  for (size_t i = 0; i < FMostradas.size(); ++i)
    if (const TCampo* campo = itens.ProcuraCampo(QString::fromLatin1(FInformacoes.Entradas()[i].Campo)))
      Grade()->setColumnHidden(campo->Indice(), !FMostradas[i]);
}

void TJanelaItensParceiro::Exibir() {
  // Without an items controller nothing is added.
  if (!FItens.Dao()) return;
  ExecutaComEspera(TextoCarregando(), 1, [this] {
    const std::vector<bool> marcadas = cxCkbInfAdicional->Marcadas();
    // Marks beyond the list's size count as unchecked: with 3 marks for 5 entries, entries 3 and 4
    // stay hidden.
    for (size_t i = 0; i < FMostradas.size(); ++i) FMostradas[i] = i < marcadas.size() && marcadas[i];
    // The grid is rebuilt only when a column was added; otherwise toggling visibility is enough.
    if (FInformacoes.Adiciona(*DaoItens().cdsTabela, *ControllerITENS->daoITENS->cdsTabela, marcadas))
      ConfiguraGrade();  // the new columns in their places
    else
      MostraInformacoes();
  });
}

// Opens the kind's item detail window over the current item row.
void TJanelaItensParceiro::actDetalheExecute() { AbreModalCriada<TJanelaBase>(FTipo.NovoItemDetalhe); }

void TJanelaItensParceiro::actExcluirExecute() {
  TDadosMemoria* dados = Dados();
  if (!dados || dados->Vazio()) return;
  // The question text is built from the current row by TItensTabela.
  if (!TMensagens::MSG_Conf_Geral(TItensTabela::PerguntaExclusao(*dados), 0)) return;
  const TCursorEspera espera;
  // A failed delete leaves the row in the list, so nothing more is done here.
  TItensParceiro::ExcluiAtual(DaoItens(), FTipo);
}

// The items controller lives only while the list is open.
void TJanelaItensParceiro::FormClose() { FItens.Libera(); }
