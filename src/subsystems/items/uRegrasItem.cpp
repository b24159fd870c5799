/*
 * Applies the item-detail rules to the current row of Itens(), the items DAO's cdsTabela, so every
 * rule acts on whatever row that data set is positioned on. A new row takes all key fields but the
 * last from FDono's current row. The item code is completed and checked against the stock data set
 * FEstoque. ValoresChave turns the row's key into the values that ItemGravado, Grava and the
 * journal all use. Price and rate are recomputed against the stored row, and the unit price from
 * Valor_Base and the FIndices row of the brand and family. LigaValorBase(true) installs a handler
 * that captures this, so it has to be switched off before the object is destroyed.
 */
#include "uRegrasItem.h"

#include <array>

#include "uColunas.h"
#include "uDadosMemoria.h"
#include "uDaoBDE.h"
#include "uModelos.h"
#include "uRegrasPreco.h"
#include "uRotinas.h"
#include "uTransacao.h"

namespace {

// The item code's field name: the column searched in FEstoque, the field fetched in the row, and
// the name SaiCodigo spares when it clears copied fields.
const QString Item = Col::TBPRITE::Codigo_do_Item.Campo();
// Properties copied from the stock item into the row; AplicaEscolha reads the same names from
// FEstoque, so both data sets must have them.
const char* const CamposDoEstoque[] = {
    Col::TBPRITE::Codigo_do_Item.Propriedade, Col::TBPRITE::Descricao_do_Item.Propriedade,
    Col::TBPRITE::Unidade_Fiscal.Propriedade, Col::TBPRITE::Tipo_do_Item.Propriedade};

TCampo& Campo(const TDadosMemoria& d, const char* nome) { return d.CampoPorNome(QString::fromLatin1(nome)); }

// A stored row read back (BuscaValor): every items table names these properties alike.
QString TextoGravado(const TClasseBase* obj, const char* propriedade) {
  return obj ? obj->LePropriedade(QString::fromLatin1(propriedade)).toString() : QString();
}

TMoeda MoedaGravada(const TClasseBase* obj, const char* propriedade) {
  return obj ? obj->LePropriedade(QString::fromLatin1(propriedade)).value<TMoeda>() : TMoeda();
}

}  // namespace

// The VEN_TBPRITE description: key (table code, item code), ZeraValores set.
TRegrasItem::TRegrasItem(TDaoBDE& daoItens, TDadosMemoria& itensEstoque, const TDadosMemoria& tabelas,
                         TDadosMemoria* indices)
    : TRegrasItem(TTabelaItens::DaTabela(), daoItens, itensEstoque, tabelas, indices) {}

// Only references are kept, so the DAO and data sets must outlive the rules; the key's field names
// are derived once here.
TRegrasItem::TRegrasItem(const TTabelaItens& tabela, TDaoBDE& daoItens, TDadosMemoria& itensEstoque,
                         const TDadosMemoria& dono, TDadosMemoria* indices)
    : FTabela(tabela),
      FCamposChave(tabela.CamposChave()),
      FDaoItens(daoItens),
      FEstoque(itensEstoque),
      FDono(dono),
      FIndices(indices) {}

TDadosMemoria& TRegrasItem::Itens() const { return *FDaoItens.cdsTabela; }

QString TRegrasItem::Texto(const char* campo) const { return Campo(Itens(), campo).ComoTexto(); }

// Empty when the owner has no current row; ValorBaseChange then passes an empty Coluna_Indice,
// which ColunaIndice rejects.
QString TRegrasItem::TextoTabela(const char* campo) const {
  if (!FDono.Ativo() || FDono.Vazio()) return QString();
  return Campo(FDono, campo).ComoTexto();
}

void TRegrasItem::Novo() {
  // The row is appended first so PreencheNovo writes into it.
  Itens().Acrescenta();
  PreencheNovo();
}

void TRegrasItem::PreencheNovo() {
  TDadosMemoria& itens = Itens();
  const bool comDono = FDono.Ativo() && !FDono.Vazio();
  // The last key field, the item code, is skipped and left to the user: with the two-field key
  // only index 0, the table code, is copied. With no owner row the fields get empty text.
  for (qsizetype i = 0; i + 1 < FCamposChave.size(); ++i)
    itens.CampoPorNome(FCamposChave[i])
        .DefineTexto(comDono ? FDono.CampoPorNome(FCamposChave[i]).ComoTexto() : QString());
  Campo(itens, Col::TBPRITE::Em_Promocao.Propriedade).DefineTexto(QStringLiteral("N"));
  Campo(itens, Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade).DefineDataHora(TDataHora::Agora());
  // A partner's table stops here, its price and rate left as they are.
  if (!FTabela.ZeraValores) return;
  Campo(itens, Col::TBPRITE::Preco_Unitario.Propriedade).DefineMoeda(TMoeda());
  Campo(itens, Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade).DefineMoeda(TMoeda());
}

QString TRegrasItem::SaiCodigo() {
  TDadosMemoria& itens = Itens();
  // Only an insert completes the code; a stored row keeps its key.
  if (itens.Estado() != TEstadoDados::Insercao) return QString();
  TCampo& codigo = itens.CampoPorNome(Item);
  if (codigo.ComoTexto().isEmpty()) return QString();
  // Formatted before any lookup, so the stock search, the copy and the duplicate check all see the
  // same form.
  codigo.DefineTexto(FormataTexto(codigo.ComoTexto(), LarguraCodigo, u'N'));
  if (FEstoque.ProcuraLinha(Item, {codigo.ComoTexto()}) < 0) {
    // What an earlier code copied from the register belongs to that item, not to this one.
    for (const char* nome : CamposDoEstoque)
      if (Campo(itens, nome).Nome() != Item) Campo(itens, nome).DefineNulo();
    return MsgNaoCadastrado;
  }
  // With the stock row found, the duplicate check uses the whole key, owner fields included.
  AplicaEscolha(codigo.ComoTexto());
  return ItemJaInformado() ? MsgJaInformado : QString();
}

void TRegrasItem::AplicaEscolha(const QString& codigoItem) {
  const int linha = FEstoque.ProcuraLinha(Item, {codigoItem});
  // A code missing from stock leaves the row untouched.
  if (linha < 0) return;
  TDadosMemoria& itens = Itens();
  for (const char* nome : CamposDoEstoque)
    Campo(itens, nome).DefineValor(Campo(FEstoque, nome).ValorNa(linha));
}

bool TRegrasItem::ItemJaInformado() const {
  // An empty code in the stored object means no row under the key.
  return !TextoGravado(ItemGravado().get(), Col::TBPRITE::Codigo_do_Item.Propriedade).isEmpty();
}

QVariantList TRegrasItem::ValoresChave(const QString* codigoItem) const {
  QVariantList valores;
  for (const QString& campo : FCamposChave) valores << Itens().CampoPorNome(campo).ComoTexto();
  // The item code is the last key value; passing a code needs a non-empty key.
  if (codigoItem) valores.back() = *codigoItem;
  return valores;
}

std::unique_ptr<TClasseBase> TRegrasItem::ItemGravado() const {
  return FDaoItens.BuscaValor(FTabela.ColunasChave, ValoresChave());
}

bool TRegrasItem::AjustaPrecoTaxa(TRamo ramo) {
  TDadosMemoria& itens = Itens();
  // Only a stored row in edit, with a code, is adjusted; an insert keeps what the user typed.
  if (itens.Estado() != TEstadoDados::Edicao || Texto(Col::TBPRITE::Codigo_do_Item.Propriedade).isEmpty())
    return false;
  const std::unique_ptr<TClasseBase> gravado = ItemGravado();
  const TMoeda precoGravado = MoedaGravada(gravado.get(), Col::TBPRITE::Preco_Unitario.Propriedade);
  // No stored table code means nothing is stored under the key; a stored price of zero gives no
  // base to derive from.
  if (TextoGravado(gravado.get(), Col::TBPRITE::Codigo_da_Tabela.Propriedade).isEmpty() ||
      precoGravado.Zero())
    return false;
  TCampo& preco = Campo(itens, Col::TBPRITE::Preco_Unitario.Propriedade);
  TCampo& taxa = Campo(itens, Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade);
  if (ramo == TRamo::Taxa) {
    // An unchanged rate changes nothing. Otherwise stored 2.50 with rate 10 sets the price to
    // 2.75.
    if (taxa.ComoMoeda() == MoedaGravada(gravado.get(), Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade))
      return false;
    preco.DefineMoeda(TRegrasPreco::PrecoPelaTaxa(precoGravado, taxa.ComoMoeda()));
  } else {
    if (preco.ComoMoeda() == precoGravado) return false;
    // Stored 2.50 and a typed 2.6666 set the rate to 6.66.
    taxa.DefineMoeda(TRegrasPreco::TaxaPelosPrecos(precoGravado, preco.ComoMoeda()));
  }
  // Stamped only when one side was derived.
  Campo(itens, Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade).DefineDataHora(TDataHora::Agora());
  return true;
}

bool TRegrasItem::ValorBaseChange() {
  TDadosMemoria& itens = Itens();
  // Without a loaded index data set, or outside edit and insert, the price is left alone.
  if (!FIndices || !FIndices->Ativo() || !itens.Editando()) return false;
  const QString marca = Texto(Col::ITENS::Codigo_da_Marca.Propriedade);
  const QString familia = Texto(Col::ITENS::Codigo_da_Familia.Propriedade);
  if (marca.isEmpty() || familia.isEmpty()) return false;
  const int linha =
      FIndices->ProcuraLinha(QStringLiteral("Codigo_da_Marca;Codigo_da_Familia"), {marca, familia});
  if (linha < 0) return false;
  std::array<TMoeda, 5> porcs;
  // Porc1 to Porc5 land in porcs[0] to porcs[4], converted from their real values.
  for (int n = 0; n < 5; ++n)
    porcs[static_cast<size_t>(n)] =
        TMoeda::DeDouble(FIndices->CampoPorNome(QStringLiteral("Porc%1").arg(n + 1)).RealNa(linha));
  const std::optional<TMoeda> p =
      TRegrasPreco::PorcentagemDaColuna(TextoTabela(Col::TBPRCAB::Coluna_Indice.Propriedade), porcs);
  // A bad Coluna_Indice or a percentage of zero or less keeps the current price.
  if (!p || *p <= TMoeda()) return false;
  // Valor_Base 100.00 with 12.5 in the table's column gives 112.50.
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
  // Saving a stored row runs no code checks.
  if (Itens().Estado() != TEstadoDados::Insercao) return QString();
  if (Texto(Col::TBPRITE::Codigo_do_Item.Propriedade).isEmpty()) return MsgInformeCodigo;
  return ItemJaInformado() ? MsgJaInformado : QString();
}

bool TRegrasItem::Grava(const QString& codigoOriginal) {
  TDadosMemoria& itens = Itens();
  // A row outside edit and insert writes nothing.
  if (!itens.Editando()) return false;
  // Stamped before the write so the stored row carries the date.
  MarcaReajuste();
  // An update looks the row up under codigoOriginal, so a changed code still finds the stored row.
  return itens.Estado() == TEstadoDados::Insercao
             ? FDaoItens.Inserir()
             : FDaoItens.Atualizar(FTabela.ColunasChave, ValoresChave(&codigoOriginal));
}

bool TRegrasItem::GravaComJornal(const QString& codigoOriginal, const std::function<bool()>& grava) {
  // Read before grava, which may post the row and leave the insert state.
  const bool inserindo = Itens().Estado() == TEstadoDados::Insercao;
  // the item's row (under its old and its new code) in the journal, in the write's transaction
  TTransacao transacao;
  // The journal opens after the transaction so its writes fall inside it.
  TRegistroExecucao jornal(DescricaoEdicao(inserindo), AlcanceEdicao(codigoOriginal));
  // On failure neither Conclui nor Confirma runs.
  if (!grava()) return false;
  jornal.Conclui();
  transacao.Confirma();
  return true;
}

std::vector<TAlcanceJornal> TRegrasItem::AlcanceEdicao(const QString& codigoOriginal) const {
  std::vector<TAlcanceJornal> alcance;
  // Two passes: the key as it is now, then with codigoOriginal. The second is skipped when the
  // original is empty or yields the same key, so a change from 0000000001 to 0000000002 gives two
  // scopes and an unchanged code one.
  for (const QString* codigo : {static_cast<const QString*>(nullptr), &codigoOriginal}) {
    QStringList chave;
    for (const QVariant& valor : ValoresChave(codigo)) chave << valor.toString();
    // front() exists because the first pass always pushes.
    if (codigo && (codigo->isEmpty() || chave == alcance.front().Valores)) continue;
    alcance.push_back({FTabela.Tabela, chave});
  }
  return alcance;
}

TDescricaoExecucao TRegrasItem::DescricaoEdicao(bool inserindo) const {
  const QStringList chave = [this] {
    QStringList valores;
    for (const QVariant& valor : ValoresChave()) valores << valor.toString();
    return valores;
  }();
  // Table code first, item code last; a three-field partner key has the partner at index 1. Key
  // ("00001", "0000000007") on insert reads "Item 0000000007 incluído na tabela 00001".
  const QString item = chave.back(), tabela = chave.front();
  const QString parceiro = chave.size() > 2 ? chave[1] : QString();
  return {QStringLiteral("Edição"),
          QStringLiteral("Item %1 %2 na tabela %3%4")
              .arg(item, inserindo ? QStringLiteral("incluído") : QStringLiteral("alterado"), tabela,
                   parceiro.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(parceiro)),
          tabela, parceiro,
          QStringLiteral("preço %1")
              .arg(Campo(Itens(), Col::TBPRITE::Preco_Unitario.Propriedade).ComoMoeda().ParaTexto(2, u','))};
}

void TRegrasItem::MarcaReajuste() {
  Campo(Itens(), Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade).DefineDataHora(TDataHora::Agora());
}

bool TRegrasItem::Salva(const QString& codigoOriginal) {
  if (!Grava(codigoOriginal)) return false;
  // The post runs only after a successful write.
  Itens().Grava();
  return true;
}
