#include "uRegrasItem.h"

#include <array>

#include "uColunas.h"
#include "uDadosMemoria.h"
#include "uDaoBDE.h"
#include "uModelos.h"
#include "uRegrasPreco.h"
#include "uRotinas.h"

namespace {

const QString Tabela = Col::TBPRITE::Codigo_da_Tabela.Campo();
const QString Item = Col::TBPRITE::Codigo_do_Item.Campo();
const QStringList ChaveGravada = {Col::TBPRITE::Codigo_da_Tabela.Coluna(),
                                  Col::TBPRITE::Codigo_do_Item.Coluna()};
const char* const CamposDoEstoque[] = {
    Col::TBPRITE::Codigo_do_Item.Propriedade, Col::TBPRITE::Descricao_do_Item.Propriedade,
    Col::TBPRITE::Unidade_Fiscal.Propriedade, Col::TBPRITE::Tipo_do_Item.Propriedade};

TCampo& Campo(const TDadosMemoria& d, const char* nome) { return d.CampoPorNome(QString::fromLatin1(nome)); }

}  // namespace

TRegrasItem::TRegrasItem(TDaoBDE& daoItens, TDadosMemoria& itensEstoque, const TDadosMemoria& tabelas,
                         TDadosMemoria* indices)
    : FDaoItens(daoItens), FEstoque(itensEstoque), FTabelas(tabelas), FIndices(indices) {}

TDadosMemoria& TRegrasItem::Itens() const { return *FDaoItens.cdsTabela; }

QString TRegrasItem::Texto(const char* campo) const { return Campo(Itens(), campo).ComoTexto(); }

QString TRegrasItem::TextoTabela(const char* campo) const {
  if (!FTabelas.Ativo() || FTabelas.Vazio()) return QString();
  return Campo(FTabelas, campo).ComoTexto();
}

void TRegrasItem::Novo() {
  Itens().Acrescenta();
  PreencheNovo();
}

void TRegrasItem::PreencheNovo() {
  TDadosMemoria& itens = Itens();
  itens.CampoPorNome(Tabela).DefineTexto(TextoTabela(Col::TBPRITE::Codigo_da_Tabela.Propriedade));
  Campo(itens, Col::TBPRITE::Em_Promocao.Propriedade).DefineTexto(QStringLiteral("N"));
  Campo(itens, Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade).DefineDataHora(TDataHora::Agora());
  Campo(itens, Col::TBPRITE::Preco_Unitario.Propriedade).DefineMoeda(TMoeda());
  Campo(itens, Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade).DefineMoeda(TMoeda());
}

QString TRegrasItem::SaiCodigo() {
  TDadosMemoria& itens = Itens();
  if (itens.Estado() != TEstadoDados::Insercao) return QString();
  TCampo& codigo = itens.CampoPorNome(Item);
  if (codigo.ComoTexto().isEmpty()) return QString();
  codigo.DefineTexto(FormataTexto(codigo.ComoTexto(), LarguraCodigo, u'N'));
  if (FEstoque.ProcuraLinha(Item, {codigo.ComoTexto()}) < 0) {
    // What an earlier code copied from the register belongs to that item, not to this one.
    for (const char* nome : CamposDoEstoque)
      if (Campo(itens, nome).Nome() != Item) Campo(itens, nome).DefineNulo();
    return MsgNaoCadastrado;
  }
  AplicaEscolha(codigo.ComoTexto());
  return ItemJaInformado() ? MsgJaInformado : QString();
}

void TRegrasItem::AplicaEscolha(const QString& codigoItem) {
  const int linha = FEstoque.ProcuraLinha(Item, {codigoItem});
  if (linha < 0) return;
  TDadosMemoria& itens = Itens();
  for (const char* nome : CamposDoEstoque)
    Campo(itens, nome).DefineValor(Campo(FEstoque, nome).ValorNa(linha));
}

bool TRegrasItem::ItemJaInformado() const { return !ItemGravado()->Codigo_do_Item().isEmpty(); }

std::unique_ptr<TVEN_TBPRITE> TRegrasItem::ItemGravado() const {
  std::unique_ptr<TClasseBase> obj = FDaoItens.BuscaValor(
      ChaveGravada,
      {Texto(Col::TBPRITE::Codigo_da_Tabela.Propriedade), Texto(Col::TBPRITE::Codigo_do_Item.Propriedade)});
  auto* item = dynamic_cast<TVEN_TBPRITE*>(obj.get());
  if (!item) return std::make_unique<TVEN_TBPRITE>();
  obj.release();
  return std::unique_ptr<TVEN_TBPRITE>(item);
}

bool TRegrasItem::AjustaPrecoTaxa(TRamo ramo) {
  TDadosMemoria& itens = Itens();
  if (itens.Estado() != TEstadoDados::Edicao || Texto(Col::TBPRITE::Codigo_do_Item.Propriedade).isEmpty())
    return false;
  const std::unique_ptr<TVEN_TBPRITE> gravado = ItemGravado();
  if (gravado->Codigo_da_Tabela().isEmpty() || gravado->Preco_Unitario().Zero()) return false;
  TCampo& preco = Campo(itens, Col::TBPRITE::Preco_Unitario.Propriedade);
  TCampo& taxa = Campo(itens, Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade);
  if (ramo == TRamo::Taxa) {
    if (taxa.ComoMoeda() == gravado->Taxa_Ultimo_Reajuste()) return false;
    preco.DefineMoeda(TRegrasPreco::PrecoPelaTaxa(gravado->Preco_Unitario(), taxa.ComoMoeda()));
  } else {
    if (preco.ComoMoeda() == gravado->Preco_Unitario()) return false;
    taxa.DefineMoeda(TRegrasPreco::TaxaPelosPrecos(gravado->Preco_Unitario(), preco.ComoMoeda()));
  }
  Campo(itens, Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade).DefineDataHora(TDataHora::Agora());
  return true;
}

bool TRegrasItem::ValorBaseChange() {
  TDadosMemoria& itens = Itens();
  if (!FIndices || !FIndices->Ativo() || !itens.Editando()) return false;
  const QString marca = Texto(Col::ITENS::Codigo_da_Marca.Propriedade);
  const QString familia = Texto(Col::ITENS::Codigo_da_Familia.Propriedade);
  if (marca.isEmpty() || familia.isEmpty()) return false;
  const int linha =
      FIndices->ProcuraLinha(QStringLiteral("Codigo_da_Marca;Codigo_da_Familia"), {marca, familia});
  if (linha < 0) return false;
  std::array<TMoeda, 5> porcs;
  for (int n = 0; n < 5; ++n)
    porcs[static_cast<size_t>(n)] =
        TMoeda::DeDouble(FIndices->CampoPorNome(QStringLiteral("Porc%1").arg(n + 1)).RealNa(linha));
  const std::optional<TMoeda> p =
      TRegrasPreco::PorcentagemDaColuna(TextoTabela(Col::TBPRCAB::Coluna_Indice.Propriedade), porcs);
  if (!p || *p <= TMoeda()) return false;
  Campo(itens, Col::TBPRITE::Preco_Unitario.Propriedade)
      .DefineMoeda(TRegrasPreco::Eleva(Campo(itens, Col::TBPRITE::Valor_Base.Propriedade).ComoMoeda(), *p));
  return true;
}

void TRegrasItem::LigaValorBase(bool ligado) {
  TCampo& valorBase = Campo(Itens(), Col::TBPRITE::Valor_Base.Propriedade);
  if (ligado)
    valorBase.DefineAoMudar([this](TCampo&) { ValorBaseChange(); });
  else
    valorBase.DefineAoMudar({});
}

QString TRegrasItem::VerificaSalvar() const {
  if (Itens().Estado() != TEstadoDados::Insercao) return QString();
  if (Texto(Col::TBPRITE::Codigo_do_Item.Propriedade).isEmpty()) return MsgInformeCodigo;
  return ItemJaInformado() ? MsgJaInformado : QString();
}

bool TRegrasItem::Grava(const QString& codigoOriginal) {
  TDadosMemoria& itens = Itens();
  if (!itens.Editando()) return false;
  MarcaReajuste();
  return itens.Estado() == TEstadoDados::Insercao
             ? FDaoItens.Inserir()
             : FDaoItens.Atualizar(ChaveGravada,
                                   {Texto(Col::TBPRITE::Codigo_da_Tabela.Propriedade), codigoOriginal});
}

void TRegrasItem::MarcaReajuste() {
  Campo(Itens(), Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade).DefineDataHora(TDataHora::Agora());
}

bool TRegrasItem::Salva(const QString& codigoOriginal) {
  if (!Grava(codigoOriginal)) return false;
  Itens().Grava();
  return true;
}
