/*
 * Loads a price table's items and the brand/family index rows, computes each item's own price and
 * its five index prices in memory, and writes them back or propagates them from table "00001" into
 * tables "00002" to "00005". LocalizaCampos caches the column pointers that the per-row steps use,
 * so each public operation calls it first. Before a row is first edited, Lembra records its six
 * prior prices in FDesfazer, and Desfaz puts them back when a run fails. FAlteradosPorOutro
 * collects items that another program changed since the load, and ConfereAlteradosPorOutro turns
 * them into a failure. RecalculaItens, AplicarTodos and ReplicaPrecos each run inside a TTransacao
 * with a TRegistroExecucao journal, and on an exception they cancel, undo memory and log.
 */
#include "uItensComIndice.h"

#include <algorithm>
#include <optional>

#include "uColunas.h"
#include "uControllers.h"
#include "uDados.h"
#include "uDaoBDE.h"
#include "uInterfacePersistencia.h"
#include "uItensTabela.h"
#include "uModelos.h"
#include "uRegistroExecucao.h"
#include "uRegrasPreco.h"
#include "uTextoAscii.h"
#include "uTransacao.h"

namespace {

// Key columns (table code, item code) that address one stored TbPrIte row in
// AtualizarSeInalterado, BuscaValor and Atualizar.
const QStringList ChaveItem = {Col::TBPRITE::Codigo_da_Tabela.Coluna(),
                               Col::TBPRITE::Codigo_do_Item.Coluna()};
// Order matches FPrecos and TDesfazer::Valores: index 0 is the own unit price and indexes 1..5 are
// Preco1..Preco5.
const char* const NomesPrecos[] = {
    Col::TBPRITE::Preco_Unitario.Propriedade, "Preco1", "Preco2", "Preco3", "Preco4", "Preco5"};

QString Texto(const TDadosMemoria& dados, const char* campo) { return dados.CampoPorNome(campo).ComoTexto(); }
TMoeda Moeda(const TDadosMemoria& dados, const char* campo) { return dados.CampoPorNome(campo).ComoMoeda(); }

// A text literal of local SQL: enclosed in single quotes, each embedded quote doubled.
QString Literal(const QString& valor) {
  // Example: O'Neil becomes 'O''Neil'.
  QString texto = valor;
  texto.replace(u'\'', QStringLiteral("''"));
  return u'\'' + texto + u'\'';
}

// The same literal appended to a statement being written.
void AcrescentaLiteral(QString& comando, const QString& valor) {
  // Without an embedded quote the value is appended directly, giving the same text as Literal
  // without a temporary string.
  if (valor.contains(u'\'')) {
    comando.append(Literal(valor));
    return;
  }
  comando.append(u'\'').append(valor).append(u'\'');
}

}  // namespace

// Only references are held, so the controllers and datasets must outlive this object; FDados is
// the items controller's in-memory dataset.
TItensComIndice::TItensComIndice(TVEN_TBPRITEController& itens, TVEN_TBINDPRController& indices,
                                 TDadosMemoria& tabelas, TDadosMemoria& estoque)
    : FItens(itens),
      FIndices(indices),
      FTabelas(tabelas),
      FEstoque(estoque),
      FDados(*itens.daoTBPRITE->cdsTabela) {}

void TItensComIndice::AdicionaCamposIndices(TVEN_TBINDPRController& indices) {
  indices.daoTBINDPR->AddFieldString(Col::MARCAS::Descricao_da_Marca.Campo(), 20);
  indices.daoTBINDPR->AddFieldString(Col::FAMILIA::Descricao_da_Familia.Campo(), 20);
}

// --- Loading -------------------------------------------------------------------------------------

void TItensComIndice::CarregaIndices() {
  // Emptied first so that only the rows of this fetch remain.
  FIndices.daoTBINDPR->cdsTabela->Esvazia();
  FIndices.daoTBINDPR->BuscaValores({QString()}, {QVariant()}, false);
}

void TItensComIndice::CarregaItens(TBarraProgresso* progresso) {
  // The brand/family order set by Ordena is cleared before the reload, and Ordena comes after in
  // the window's sequence.
  FDados.DefineOrdem(QString());
  // The table code is read from the current price-table row at this moment, so switching that row
  // changes which items load.
  TItensTabela::BuscaItens(*FItens.daoTBPRITE, TabelaAtual().Codigo);
  TItensTabela::ComplementaItens(*FItens.daoTBPRITE, FEstoque, progresso);
}

void TItensComIndice::Ordena() { FDados.DefineOrdem(QStringLiteral("Codigo_da_Marca;Codigo_da_Familia")); }

// --- Reading the table and the indices -----------------------------------------------------------

TItensComIndice::TTabela TItensComIndice::TabelaAtual() const {
  // All three values come from the current row of FTabelas.
  return {Texto(FTabelas, Col::TBPRITE::Codigo_da_Tabela.Propriedade),
          Texto(FTabelas, Col::TBPRCAB::Coluna_Indice.Propriedade),
          Texto(FTabelas, Col::TBPRCAB::Campo_Vr_Referencia.Propriedade)};
}

int TItensComIndice::LinhaIndice(const QString& marca, const QString& familia) const {
  // Example: marca "010" with an empty familia returns -1 without searching.
  if (marca.isEmpty() || familia.isEmpty()) return -1;
  return FIndices.daoTBINDPR->cdsTabela->ProcuraLinha(QStringLiteral("Codigo_da_Marca;Codigo_da_Familia"),
                                                      {marca, familia});
}

void TItensComIndice::LocalizaCampos() {
  // Looked up by name once per run so the per-row loops do no name search; every method that reads
  // FPrecos relies on this having run.
  for (int i = 0; i < 6; ++i) FPrecos[i] = &FDados.CampoPorNome(NomesPrecos[i]);
  FCampoItem = &FDados.CampoPorNome(Col::TBPRITE::Codigo_do_Item.Propriedade);
  FCampoTabela = &FDados.CampoPorNome(Col::TBPRITE::Codigo_da_Tabela.Propriedade);
  FCampoBase = &FDados.CampoPorNome(Col::TBPRITE::Valor_Base.Propriedade);
  FCampoMarca = &FDados.CampoPorNome(Col::TBINDPR::Codigo_da_Marca.Propriedade);
  FCampoFamilia = &FDados.CampoPorNome(Col::TBINDPR::Codigo_da_Familia.Propriedade);
  const TDadosMemoria& indices = *FIndices.daoTBINDPR->cdsTabela;
  // Porc1..Porc5 belong to the indices dataset and are read by row number in Porcentagens, not
  // through the current row.
  for (int n = 0; n < 5; ++n) FPorcs[n] = &indices.CampoPorNome(QStringLiteral("Porc%1").arg(n + 1));
}

int TItensComIndice::IndiceDaLinhaAtual() const {
  // Uses the brand and family of the current item row.
  return LinhaIndice(FCampoMarca->ComoTexto(), FCampoFamilia->ComoTexto());
}

std::array<TMoeda, 5> TItensComIndice::Porcentagens(int linhaIndice) const {
  std::array<TMoeda, 5> porcs{};
  // Each percentage is read at the given index row and converted from double to TMoeda.
  for (int n = 0; n < 5; ++n) porcs[n] = TMoeda::DeDouble(FPorcs[n]->RealNa(linhaIndice));
  return porcs;
}

// --- Prices of one row ---------------------------------------------------------------------------

void TItensComIndice::Lembra() {
  // Callers invoke this only when the row is not already in edit, so a row touched by both price
  // steps is recorded once, holding its values from before either step.
  TDesfazer desfazer{FDados.Marcador(), {}};
  for (int i = 0; i < 6; ++i) desfazer.Valores[i] = FPrecos[i]->Valor();
  FDesfazer.push_back(std::move(desfazer));
  FDados.Edita();
}

void TItensComIndice::AtualizaPrecoProprio(const TTabela& tabela, const std::array<TMoeda, 5>& porcs) {
  // Picks the percentage for the table's index column; it is empty when the column matches none.
  const std::optional<TMoeda> p = TRegrasPreco::PorcentagemDaColuna(tabela.ColunaIndice, porcs);
  const TMoeda base = FCampoBase->ComoMoeda();
  // Nothing is written when there is no percentage, or when the percentage or the base value is
  // zero or negative.
  if (!p || *p <= TMoeda() || base <= TMoeda()) return;
  const TMoeda proprio = TRegrasPreco::Eleva(base, *p);
  // An unchanged own price leaves the row unedited and unrecorded in FDesfazer.
  if (proprio == FPrecos[0]->ComoMoeda()) return;
  // The whole row is written back from memory: it must still be in the store as it was loaded.
  const QVariantList lidos = FItens.daoTBPRITE->ValoresDoRegistro();
  if (!FDados.Editando()) Lembra();
  FPrecos[0]->DefineMoeda(proprio);
  const QString item = FCampoItem->ComoTexto();
  // On Gravado the loop goes on. On AlteradoPorOutro the item is noted and the walk continues
  // until ConfereAlteradosPorOutro. On Falhou the item is kept in FItemComErro and the throw
  // aborts the run.
  switch (FItens.daoTBPRITE->AtualizarSeInalterado(ChaveItem, {FCampoTabela->ComoTexto(), item}, lidos)) {
    case TDaoBDE::TResultadoAtualizacao::Gravado:
      break;
    case TDaoBDE::TResultadoAtualizacao::AlteradoPorOutro:
      FAlteradosPorOutro << item;
      break;
    case TDaoBDE::TResultadoAtualizacao::Falhou:
      FItemComErro = item;
      throw EFalhaGravacao(("Não foi possível gravar o preço do item " + item).toStdString());
  }
}

// A run that met rows changed by another program since the load keeps nothing: going on would
// put this window's old values beside that program's new ones.
void TItensComIndice::ConfereAlteradosPorOutro() const {
  if (FAlteradosPorOutro.isEmpty()) return;
  // Example: with 25 items, the first 20 are named, followed by " e mais 5".
  constexpr qsizetype Nomeados = 20;
  QString itens = FAlteradosPorOutro.mid(0, Nomeados).join(QStringLiteral(", "));
  if (FAlteradosPorOutro.size() > Nomeados)
    itens += QStringLiteral(" e mais %1").arg(FAlteradosPorOutro.size() - Nomeados);
  const QString texto = QStringLiteral(
                            "%1 item(ns) da tabela %2 foram alterados por outro programa depois que "
                            "esta janela os carregou (%3); atualize a janela (F5) e repita")
                            .arg(FAlteradosPorOutro.size())
                            .arg(FCampoTabela->ComoTexto(), itens);
  throw EFalhaGravacao(texto.toStdString());
}

void TItensComIndice::CalculaPrecosIndice(const TTabela& tabela, const std::array<TMoeda, 5>& porcs,
                                          TVariante variante) {
  // When CampoVrReferencia is the whole text "B", the base value is the reference. Otherwise the
  // own price is used, which AtualizaPrecoProprio may have just rewritten.
  const TMoeda ref = tabela.CampoVrReferencia == u'B' ? FCampoBase->ComoMoeda() : FPrecos[0]->ComoMoeda();
  if (!FDados.Editando()) Lembra();
  for (int n = 0; n < 5; ++n) {
    // With NaoZero a negative percentage is still applied; with MaiorQueZero only a positive one
    // is. Example: a percentage of -5 raises the reference by -5 under NaoZero and leaves the
    // reference price under MaiorQueZero.
    const bool vale = variante == TVariante::NaoZero ? !porcs[n].Zero() : porcs[n] > TMoeda();
    // A percentage that does not count copies the reference unchanged into the index price.
    FPrecos[n + 1]->DefineMoeda(vale ? TRegrasPreco::Eleva(ref, porcs[n]) : ref);
  }
}

// --- RecalculaItens ------------------------------------------------------------------------------

std::vector<TMarcador> TItensComIndice::LinhasVisiveis() {
  std::vector<TMarcador> linhas;
  linhas.reserve(static_cast<std::size_t>(FDados.QuantidadeRegistros()));
  // Moves the dataset cursor through the filtered rows, so callers restore or reposition it
  // afterwards.
  for (FDados.Primeiro(); !FDados.Fim(); FDados.Proximo()) linhas.push_back(FDados.Marcador());
  return linhas;
}

void TItensComIndice::RecalculaLinhas(const TTabela& tabela) {
  for (const TMarcador& linha : LinhasVisiveis()) {
    // A bookmark that can no longer be reached is skipped.
    if (!FDados.VaiParaMarcador(linha)) continue;
    const int indice = IndiceDaLinhaAtual();
    // Items with no index row, or with an empty brand or family, keep their prices.
    if (indice < 0) continue;
    const std::array<TMoeda, 5> porcs = Porcentagens(indice);
    AtualizaPrecoProprio(tabela, porcs);
    CalculaPrecosIndice(tabela, porcs, TVariante::NaoZero);
  }
  // Posts the last row still in edit.
  if (FDados.Editando()) FDados.Grava();
  // Runs after every row is posted, so a conflict throws while still inside the transaction and
  // nothing of the run is kept.
  ConfereAlteradosPorOutro();
}

bool TItensComIndice::RecalculaItens() {
  LocalizaCampos();
  // The undo list is cleared here, and undone on failure, only when no transaction is open. Inside
  // ReplicaPrecos the outer caller's Desfaz covers these rows too.
  const bool externa = !TTransacao::EmAndamento();
  if (externa) FDesfazer.clear();
  FItemComErro.clear();
  FAlteradosPorOutro.clear();
  // The cursor is restored on both paths, after the walk has moved it.
  const TMarcador atual = FDados.Marcador();
  // Paired with RetomaControles below, which is reached whether the run succeeds or fails.
  FDados.SuspendeControles();
  bool ok = true;
  try {
    // Confirma is reached only when every row and the journal succeed; an exception skips it.
    TTransacao transacao;
    const TTabela tabela = TabelaAtual();
    TRegistroExecucao jornal(
        {QStringLiteral("Recálculo"),
         QStringLiteral("Preços da tabela %1 recalculados pelos índices").arg(tabela.Codigo),
         tabela.Codigo,
         {},
         {}},
        {{ttbVEN_TBPRITE, {tabela.Codigo}}});
    RecalculaLinhas(tabela);
    jornal.Conclui();
    transacao.Confirma();
  } catch (const std::exception& erro) {
    // Drops the pending edit of the current row before the recorded prices are put back.
    FDados.Cancela();
    if (externa) Desfaz();
    RegistraFalha(QStringLiteral("Recálculo dos itens"), erro);
    ok = false;
  }
  FDados.VaiParaMarcador(atual);
  FDados.RetomaControles();
  return ok;
}

// --- Aplicar Todos -------------------------------------------------------------------------------

QString TItensComIndice::ComandoPropagacao(TMoeda preco, const QString& tabela, const QString& item) {
  // written out once per item and table: one buffer, no intermediate texts
  static const QString inicio =
      QStringLiteral("Update \":N_VENDAS:TbPrIte\" set TbPrIte.\"Preco Unitario\" = ");
  static const QString meio = QStringLiteral(" Where (TbPrIte.\"Codigo da Tabela\" = ");
  static const QString fim = QStringLiteral(") And (TbPrIte.\"Codigo do Item\" = ");
  // The price is quoted like the codes. Example: price 12.5, table 00002 and item A'1 give ... =
  // '12.5' Where (... = '00002') And (... = 'A''1').
  const QString valor = preco.ParaTextoCurto();
  QString comando;
  // The 16 extra characters cover the six quotes and the closing parenthesis, leaving room for a
  // few doubled quotes.
  comando.reserve(inicio.size() + meio.size() + fim.size() + valor.size() + tabela.size() + item.size() + 16);
  comando.append(inicio);
  AcrescentaLiteral(comando, valor);
  comando.append(meio);
  AcrescentaLiteral(comando, tabela);
  comando.append(fim);
  AcrescentaLiteral(comando, item);
  comando.append(u')');
  return comando;
}

void TItensComIndice::InsereNaTabela(const QString& tabela, TMoeda preco) {
  // The new row copies every column below from the current item row, changing only the table code
  // and the price.
  TVEN_TBPRITE novo;
  novo.SetCodigo_da_Tabela(tabela);
  novo.SetCodigo_do_Item(Texto(FDados, Col::TBPRITE::Codigo_do_Item.Propriedade));
  novo.SetTipo_do_Item(Texto(FDados, Col::TBPRITE::Tipo_do_Item.Propriedade));
  novo.SetDescricao_do_Item(Texto(FDados, Col::TBPRITE::Descricao_do_Item.Propriedade));
  novo.SetUnidade_Fiscal(Texto(FDados, Col::TBPRITE::Unidade_Fiscal.Propriedade));
  novo.SetPreco_Unitario(preco);
  novo.SetData_Ultimo_Reajuste(
      FDados.CampoPorNome(Col::TBPRITE::Data_Ultimo_Reajuste.Propriedade).ComoDataHora());
  novo.SetTaxa_Ultimo_Reajuste(Moeda(FDados, Col::TBPRITE::Taxa_Ultimo_Reajuste.Propriedade));
  novo.SetEm_Promocao(Texto(FDados, Col::TBPRITE::Em_Promocao.Propriedade));
  novo.SetValor_Base(Moeda(FDados, Col::TBPRITE::Valor_Base.Propriedade));
  // A failed insert throws, which aborts the whole transaction.
  if (!FItens.daoTBPRITE->Inserir(novo))
    throw EFalhaGravacao(
        ("Não foi possível incluir o item " + novo.Codigo_do_Item() + " na tabela " + tabela).toStdString());
}

namespace {

std::string Utf8(const QString& texto) {
  // The buffer is reused across calls on the same thread; the result is a separate std::string.
  thread_local QByteArray utf8;
  TextoAscii::ParaUtf8(texto, utf8);
  return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

}  // namespace

std::uint8_t TItensComIndice::TItensPorTabela::Tabelas(const QString& item) const {
  // The key is the UTF-8 form of the code, matching what IncluiLido stores from the query. A
  // missing item gives 0, meaning no table holds it.
  const auto i = FTabelas.find(Utf8(item));
  return i == FTabelas.end() ? 0 : i->second;
}

void TItensComIndice::TItensPorTabela::Inclui(const QString& item, int tabela) {
  // Example: Inclui(item, 3) sets bit 1 (value 2).
  FTabelas[Utf8(item)] |= Bit(tabela);
}

TItensComIndice::TItensPorTabela TItensComIndice::ItensDasTabelas(qsizetype previstos) {
  TItensPorTabela existentes;
  // Sized by the count of visible rows.
  existentes.Reserva(static_cast<std::size_t>(previstos));
  // only the items the master table also holds: the read grows with the table, not the stock
  TDados dados(tdVENDAS,
               QStringLiteral("select Outra.\"Codigo do Item\" from \":N_VENDAS:TbPrIte\" Mestra, "
                              "\":N_VENDAS:TbPrIte\" Outra where (Mestra.\"Codigo da Tabela\" = :pMestra) "
                              "and (Outra.\"Codigo da Tabela\" = :pOutra) "
                              "and (Outra.\"Codigo do Item\" = Mestra.\"Codigo do Item\")"));
  TConsulta& consulta = *dados.Qry;
  consulta.ParamByName(QStringLiteral("pMestra")).DefineTexto(TabelaMestra);
  // One prepared join is reopened for each of tables 2..5, with only pOutra changing; each
  // returned code sets that table's bit.
  for (int i = 2; i <= 5; ++i) {
    consulta.ParamByName(QStringLiteral("pOutra")).DefineTexto(TabelaDoIndice(i));
    for (consulta.Open(); !consulta.Eof(); consulta.Next()) existentes.IncluiLido(consulta.TextoUtf8(0), i);
    // Closed before pOutra is rebound for the next table.
    consulta.Close();
  }
  return existentes;
}

class TItensComIndice::TPropagacao {
 public:
  TPropagacao()
      : FDados(tdVENDAS,
               QStringLiteral("Update \":N_VENDAS:TbPrIte\" set TbPrIte.\"Preco Unitario\" = :aPreco "
                              "Where (TbPrIte.\"Codigo da Tabela\" = :pTabela) And (TbPrIte.\"Codigo do "
                              "Item\" = :pItem)")) {
    TConsulta& consulta = *FDados.Qry;
    // Kept prepared across executions, and the parameter positions are looked up once, so Executa
    // binds by position for every item and table.
    consulta.MantemPreparado(true);
    FPreco = consulta.IndiceParametro(QStringLiteral("aPreco"));
    FTabela = consulta.IndiceParametro(QStringLiteral("pTabela"));
    FItem = consulta.IndiceParametro(QStringLiteral("pItem"));
  }
  // The price as an exact number; the codes as the texts the literals were.
  bool Executa(TMoeda preco, const QString& tabela, const QString& item) {
    TConsulta& consulta = *FDados.Qry;
    consulta.Parametro(FPreco).DefineMoeda(preco);
    consulta.Parametro(FTabela).DefineTexto(tabela);
    consulta.Parametro(FItem).DefineTexto(item);
    // False is returned when the update did not run, and the caller turns that into a failure.
    return FDados.Executa();
  }

 private:
  TDados FDados;
  int FPreco, FTabela, FItem;
};

void TItensComIndice::PropagaPorComando(const std::array<TMoeda, 5>& porcs, TItensPorTabela& existentes,
                                        TPropagacao& propagacao) {
  const QString item = FCampoItem->ComoTexto();
  const TMoeda base = FCampoBase->ComoMoeda();
  const std::uint8_t tabelas = existentes.Tabelas(item);
  for (int i = 2; i <= 5; ++i) {
    // Table i takes Porc i (porcs[i-1]). A negative percentage is clamped to 0, so the price in
    // that table is the base raised by 0 rather than lowered.
    const TMoeda q = porcs[i - 1] < TMoeda() ? TMoeda() : porcs[i - 1];
    const TMoeda preco = TRegrasPreco::Eleva(base, q);
    const QString tabela = TabelaDoIndice(i);
    if (!(tabelas & TItensPorTabela::Bit(i))) {
      // A missing item is inserted, and its bit is set so that a later visible row with the same
      // code updates it instead of inserting it again.
      InsereNaTabela(tabela, preco);
      existentes.Inclui(item, i);
    } else if (!propagacao.Executa(preco, tabela, item)) {
      throw EFalhaGravacao(
          ("Não foi possível gravar o preço do item " + item + " na tabela " + tabela).toStdString());
    }
  }
}

void TItensComIndice::AplicaTodosNaTransacao(TBarraProgresso* progresso) {
  const TTabela tabela = TabelaAtual();
  TTransacao transacao;
  std::vector<TAlcanceJornal> alcance{{ttbVEN_TBPRITE, {TabelaMestra}}};
  // The journal covers the master table plus tables 2..5, each of these tied to the master.
  for (int i = 2; i <= 5; ++i) alcance.push_back({ttbVEN_TBPRITE, {TabelaDoIndice(i)}, TabelaMestra});
  TRegistroExecucao jornal(
      {QStringLiteral("Aplicar Todos"),
       QStringLiteral("Aplicar Todos: preços dos índices da tabela %1 nas tabelas 00002 a 00005")
           .arg(TabelaMestra),
       TabelaMestra,
       {},
       {}},
      std::move(alcance));
  const std::vector<TMarcador> linhas = LinhasVisiveis();
  // It is read only if some row qualifies, so a run without one issues no query.
  std::optional<TItensPorTabela> existentes;  // read when the first item is propagated
  TPropagacao propagacao;
  if (progresso) {
    progresso->DefineMaximo(static_cast<int>(linhas.size()));
    progresso->DefinePosicao(0);
  }
  int posicao = 0;
  for (const TMarcador& linha : linhas) {
    // An unreachable bookmark is treated as a row with no index.
    const int indice = FDados.VaiParaMarcador(linha) ? IndiceDaLinhaAtual() : -1;
    if (indice >= 0 && FCampoTabela->ComoTexto() == TabelaMestra && FCampoBase->ComoMoeda() > TMoeda()) {
      const std::array<TMoeda, 5> porcs = Porcentagens(indice);
      if (!existentes) existentes = ItensDasTabelas(static_cast<qsizetype>(linhas.size()));
      // Propagation uses the base value, so it does not depend on the own price that the next two
      // steps may rewrite.
      PropagaPorComando(porcs, *existentes, propagacao);
      AtualizaPrecoProprio(tabela, porcs);
      CalculaPrecosIndice(tabela, porcs, TVariante::MaiorQueZero);
    }
    if (progresso) progresso->DefinePosicao(++posicao);
    // Lets the interface run after each row, including rows that were skipped.
    if (FProcessaEventos) FProcessaEventos();
  }
  if (FDados.Editando()) FDados.Grava();
  ConfereAlteradosPorOutro();
  jornal.Conclui();
  transacao.Confirma();
}

bool TItensComIndice::AplicarTodos(TBarraProgresso* progresso) {
  LocalizaCampos();
  // Unlike RecalculaItens, this always owns the undo list. A successful run leaves the list
  // filled, which DesfazEmMemoria later uses.
  FDesfazer.clear();
  FItemComErro.clear();
  FAlteradosPorOutro.clear();
  FDados.SuspendeControles();
  bool ok = true;
  try {
    // The second callback runs before a restart: it puts memory back and clears the conflict and
    // error state, so the fresh run starts from the loaded prices.
    TTransacao::ComReinicio([&] { AplicaTodosNaTransacao(progresso); },
                            [&] {
                              Desfaz();
                              FItemComErro.clear();
                              FAlteradosPorOutro.clear();
                            });
  } catch (const std::exception& erro) {
    // Cancels, undoes and logs, as RecalculaItens does.
    FDados.Cancela();
    Desfaz();
    RegistraFalha(QStringLiteral("Aplicar Todos"), erro);
    ok = false;
  }
  FDados.RetomaControles();
  return ok;
}

void TItensComIndice::DesfazEmMemoria() {
  FDados.SuspendeControles();
  // Uses the rows left in FDesfazer by the last AplicarTodos and the field pointers its
  // LocalizaCampos found.
  Desfaz();
  FDados.RetomaControles();
}

// --- ReplicaPrecos -------------------------------------------------------------------------------

void TItensComIndice::PropagaPorObjeto() {
  // The current row is the item located by ReplicaPrecos.
  const QString item = Texto(FDados, Col::TBPRITE::Codigo_do_Item.Propriedade);
  for (int i = 2; i <= 5; ++i) {
    const TMoeda preco = FPrecos[i]->ComoMoeda();
    const QString tabela = TabelaDoIndice(i);
    auto lido = FItens.daoTBPRITE->BuscaValor(ChaveItem, {tabela, item});
    auto& existente = static_cast<TVEN_TBPRITE&>(*lido);
    // An empty table code in the fetched record means the item is not stored in that table, so it
    // is inserted with the index price.
    if (existente.Codigo_da_Tabela().isEmpty()) {
      InsereNaTabela(tabela, preco);
      continue;
    }
    existente.SetPreco_Unitario(preco);
    if (!FItens.daoTBPRITE->Atualizar(existente, ChaveItem, {tabela, item}))
      throw EFalhaGravacao(
          ("Não foi possível gravar o preço do item " + item + " na tabela " + tabela).toStdString());
  }
}

bool TItensComIndice::ReplicaPrecos() {
  FDesfazer.clear();
  // Captured before RecalculaItens moves the cursor, and located again by code afterwards. An
  // empty dataset gives an empty code and no propagation.
  const QString item = FDados.Vazio() ? QString() : Texto(FDados, Col::TBPRITE::Codigo_do_Item.Propriedade);
  try {
    TTransacao::ComReinicio(
        [&] {
          // Because this transaction is open, the nested RecalculaItens neither clears nor undoes
          // FDesfazer; the Desfaz calls here cover its rows.
          TTransacao transacao;
          std::vector<TAlcanceJornal> alcance;
          for (int i = 1; i <= 5; ++i) alcance.push_back({ttbVEN_TBPRITE, {TabelaDoIndice(i), item}});
          TRegistroExecucao jornal(
              {QStringLiteral("Replicação"),
               QStringLiteral("Preços do item %1 replicados nas tabelas 00002 a 00005").arg(item),
               TabelaMestra,
               {},
               {}},
              std::move(alcance));
          // RecalculaItens has already logged its failure. The empty message marks this case so
          // that the handler below does not log it twice.
          if (!RecalculaItens()) throw EFalhaGravacao("");
          // Only an item of table "00001" with a base value above 0 is propagated.
          if (!item.isEmpty() && FDados.Localiza(Col::TBPRITE::Codigo_do_Item.Campo(), item) &&
              Texto(FDados, Col::TBPRITE::Codigo_da_Tabela.Propriedade) == TabelaMestra &&
              Moeda(FDados, Col::TBPRITE::Valor_Base.Propriedade) > TMoeda())
            PropagaPorObjeto();
          jornal.Conclui();
          transacao.Confirma();
        },
        [&] { Desfaz(); });
  } catch (const std::exception& erro) {
    Desfaz();
    if (*erro.what()) RegistraFalha(QStringLiteral("Replicação dos preços"), erro);
    return false;
  }
  return true;
}

// --- Failure -------------------------------------------------------------------------------------

void TItensComIndice::Desfaz() {
  FDados.Cancela();
  // Walked newest first, so a row recorded more than once ends with its oldest values.
  for (auto it = FDesfazer.rbegin(); it != FDesfazer.rend(); ++it) {
    // Rows whose bookmark is no longer reachable are skipped.
    if (!FDados.VaiParaMarcador(it->Marcador)) continue;
    FDados.Edita();
    for (int i = 0; i < 6; ++i) FPrecos[i]->DefineValor(it->Valores[i]);
    FDados.Grava();
  }
  // Cleared so that a second Desfaz changes nothing.
  FDesfazer.clear();
}

void TItensComIndice::RegistraFalha(const QString& operacao, const std::exception& erro) {
  QString motivo = QString::fromUtf8(erro.what());
  // Example: "Falhou." becomes "Falhou", so the appended ". Nenhuma..." does not produce "..".
  if (motivo.endsWith(u'.')) motivo.chop(1);  // the store's messages are whole sentences
  EscreveErroLog(operacao + ": " + motivo + ". Nenhuma alteração foi gravada.", erro);
}
