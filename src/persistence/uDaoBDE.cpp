/*
 * Data access object for one table on one module alias. Construction reads the table's columns
 * through a query that returns no rows, checks them against the registered model class, and
 * records each visible column in FColunas, in two lookup maps and as a matching field of the
 * in-memory dataset cdsTabela. Reads open a select built by FTexto and copy the rows into
 * cdsTabela (BuscaValores) or into one model object (BuscaValor). Writes take a prepared TComando
 * cached in FComandos under its kind, written columns and condition names. They bind values from
 * cdsTabela's current record or from a model object, then run through TRepeticaoDao. GaranteLinhas
 * runs before any text is taken from FTexto and drops the cached commands when the table, the
 * alias or the column list changes.
 */
#include "uDaoBDE.h"

#include <QSet>

#include "uCopiaPesquisa.h"
#include "uEBancoDados.h"
#include "uInterfacePersistencia.h"
#include "uLigacaoDao.h"
#include "uRegistroModelos.h"
#include "uRepeticaoDao.h"
#include "uRotinas.h"
#include "uRotinasDados.h"

namespace {

// Double quote placed around the table reference and around column names in the statement texts.
const QString Q = QStringLiteral("\"");

// Each known exception kind gives its own Mensagem; anything else gives what() read as UTF-8.
QString MensagemDe(const std::exception& e) {
  if (auto* banco = dynamic_cast<const EBancoDados*>(&e)) return banco->Mensagem();
  if (auto* dados = dynamic_cast<const EErroDados*>(&e)) return dados->Mensagem();
  if (auto* modelo = dynamic_cast<const EModelo*>(&e)) return modelo->Mensagem();
  return QString::fromUtf8(e.what());
}

// Only database errors carry a detail, so a rethrown EBancoDados keeps its detail and every other
// error gives an empty one.
QString DetalheDe(const std::exception& e) {
  auto* banco = dynamic_cast<const EBancoDados*>(&e);
  return banco ? banco->Detalhe() : QString();
}

const QSet<QString>& ConjuntoZeroComoNulo() {
  // Built from the list on the first call and kept; membership is tested on uppercase names.
  static const QSet<QString> conjunto = [] {
    const QStringList& lista = TDaoBDE::ZeroComoNulo();
    return QSet<QString>(lista.begin(), lista.end());
  }();
  return conjunto;
}

// The test uppercases the name, so "aValor_Do_IPI" matches "AVALOR_DO_IPI".
bool EhZeroComoNulo(const QString& parametro) { return ConjuntoZeroComoNulo().contains(parametro.toUpper()); }

// Characters of a UTF-8 text.
qsizetype CaracteresUtf8(std::string_view texto) {
  qsizetype n = 0;
  // Counts every byte that is not a continuation byte (10xxxxxx): "ção" is 5 bytes and 3
  // characters.
  for (const char c : texto)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// "Codigo da Tabela "00001" e Codigo do Item "A1"": a row as a person finds it in the suite.
QString NomeiaLinha(const QList<QPair<QString, QString>>& colunas) {
  QStringList partes;
  // An empty list gives an empty text.
  for (const auto& [coluna, valor] : colunas) partes << coluna + " \"" + valor + "\"";
  return partes.join(QStringLiteral(" e "));
}

// A load of cdsTabela that always ends, also when a value fails to convert.
class TCargaDados {
 public:
  // Starts the load when constructed and ends it in the destructor, so an exception thrown during
  // the copy still ends the load.
  explicit TCargaDados(TDadosMemoria& dados) : FDados(dados) { FDados.IniciaCarga(); }
  ~TCargaDados() { FDados.TerminaCarga(); }

 private:
  TDadosMemoria& FDados;
};

}  // namespace

// Names of write parameters ("a" + column identifier). AdicionaColuna stores in each TColuna
// whether its parameter is named here, and the binding in TLigacaoDao receives that column.
const QStringList& TDaoBDE::ZeroComoNulo() {
  static const QStringList lista{"ABC_SUBSTITUICAO_DESTINAT",
                                 "AVR_SUBSTITUICAO_DESTINAT",
                                 "AALIQUOTA_DE_ICMS",
                                 "AALIQUOTA_DE_IPI",
                                 "AALIQUOTA_DE_ISSQN",
                                 "AALIQUOTA_REDUZIDA_BCICMS",
                                 "AALIQUOTA_REDUZIDA_BCIPI",
                                 "ACODIGO_SERVICO",
                                 "ACOFINS_ALIQUOTA",
                                 "ACOFINS_BC",
                                 "ACOFINS_VALOR",
                                 "ACOMISSAO_DO_ITEM",
                                 "ACOMISSAO_DO_REPRESENTANTE",
                                 "ACUSTO_MEDIO_UNITARIO",
                                 "AFATOR_DE_CONVERSAO",
                                 "AICMS_BC",
                                 "AICMS_ST_ALIQUOTA",
                                 "AICMS_ST_BC",
                                 "AICMS_ST_VALOR",
                                 "AICMS_UF_DESTINO",
                                 "AICMS_UF_ORIGEM",
                                 "AINDICE_PRECO_DE_VENDA",
                                 "AIPI_BC",
                                 "AISSQN_BC",
                                 "AISSQN_MUNICIPIO",
                                 "AITEM_DA_OC",
                                 "AMVA",
                                 "APIS_ALIQUOTA",
                                 "APIS_BC",
                                 "APIS_VALOR",
                                 "APRECO_TOTAL",
                                 "APRECO_UNITARIO",
                                 "APRECO_UNITARIO_TABELA",
                                 "APRECO_VENDA",
                                 "AQUANTIDADE",
                                 "AQUANTIDADE_CONVERTIDA",
                                 "ASALDO_DA_COMISSAO",
                                 "ASALDO_DO_DOCUMENTO",
                                 "ASEQUENCIA_DO_LANCAMENTO",
                                 "ASOMA_ITENS_SUBSTITUICAO",
                                 "ATAXA_DESCONTO_UNITARIO",
                                 "AVALOR_ACRESCIMO_TOTAL",
                                 "AVALOR_ACRESCIMOS_DESCTOS",
                                 "AVALOR_BCICMS",
                                 "AVALOR_BCISSQN",
                                 "AVALOR_BCSUBSTITUICAO_ICMS",
                                 "AVALOR_DESCONTO",
                                 "AVALOR_DESCONTO_TOTAL",
                                 "AVALOR_DESCONTO_UNITARIO",
                                 "AVALOR_DESPESAS_ACESSORIAS",
                                 "AVALOR_DO_FRETE",
                                 "AVALOR_DO_ICMS",
                                 "AVALOR_DO_IPI",
                                 "AVALOR_DO_ISSQN",
                                 "AVALOR_DO_SEGURO",
                                 "AVALOR_FRETE_TOTAL",
                                 "AVALOR_ICMS",
                                 "AVALOR_ICMS_FRETE",
                                 "AVALOR_IPI",
                                 "AVALOR_ISSQN",
                                 "AVALOR_MERCADORIA",
                                 "AVALOR_MERCADORIA_LIQUIDO",
                                 "AVALOR_NOTA_FISCAL",
                                 "AVALOR_OUTDESP_TOTAL",
                                 "AVALOR_SEGURO_TOTAL",
                                 "AVALOR_SERVICO",
                                 "AVALOR_SUBSTITUICAO_ICMS"};
  return lista;
}

// --- Construction -------------------------------------------------------------------------------

TDaoBDE::TDaoBDE() = default;

TDaoBDE::TDaoBDE(TTabelas tabela, TDiretorios dataBase) : FTabela(tabela), FDataBase(dataBase) {
  // The qualified call binds to this class's Inicializar; the destructor's Finalizar call is bound
  // the same way.
  TDaoBDE::Inicializar();
}

TDaoBDE::~TDaoBDE() { TDaoBDE::Finalizar(); }

// Clears every cache derived from the columns, and FLinhasValidas false makes the next
// GaranteLinhas redefine the text, so a second call rebuilds everything from the table as it is
// now.
void TDaoBDE::Inicializar() {
  Query = std::make_unique<TConsulta>(&SessaoPersistencia());
  Query->DatabaseName = Alias();
  FLtEstruturaTabela.clear();
  FColunas.clear();
  FPorIdentificador.clear();
  FPorNomeSemCaixa.clear();
  FTexto.Invalida();
  FComandos.Descarta();
  FColunaDoCampo.clear();
  FPropriedadesDe = nullptr;
  FLinhasValidas = false;
  MontaEstrutura();
}

// Empties the dataset before closing it. A second call finds both pointers empty and only clears
// the structure list.
void TDaoBDE::Finalizar() {
  if (Query) Query->Close();
  Query.reset();
  if (cdsTabela) {
    if (cdsTabela->Ativo()) cdsTabela->Esvazia();
    cdsTabela->Fecha();
  }
  cdsTabela.reset();
  FLtEstruturaTabela.clear();
}

QString TDaoBDE::Alias() const { return AliasDiretorio(FDataBase); }
QString TDaoBDE::Base() const { return NomeBase(FTabela); }
// With alias DADOS and base CLIENTES this gives ":DADOS:CLIENTES" between double quotes.
QString TDaoBDE::ReferenciaTabela() const { return Q + ":" + Alias() + ":" + Base() + Q; }

void TDaoBDE::PreparaTexto() {
  // Query is reused for every statement, so it is closed before its text is replaced.
  Query->Close();
  Query->SQL.clear();
}

void TDaoBDE::MontaEstrutura() {
  PreparaTexto();
  // The condition (1=2) matches no row, so the open returns only the column definitions.
  Query->SQL << "select " + Base() + ".* " + "from " + ReferenciaTabela() + " " + "where " + "(1=2)";
  try {
    Query->Open();
    ConfereEstrutura();
    // A new dataset is made only after the check passes; when the check fails the error leaves
    // with the query closed.
    cdsTabela = std::make_unique<TDadosMemoria>();
    for (const TCampoConsulta& campo : Query->Campos()) AdicionaColuna(campo);
  } catch (...) {
    Query->Close();
    throw;
  }
  Query->Close();
}

// The table as it is in the store against its model class: every property needs its column, of
// the kind the property carries. A column renamed or retyped by another program would otherwise
// read as empty values (tables without codes, "no items") instead of failing; a column of a kind
// the framework does not see (BOOLEAN, TIMESTAMP) stays accepted, as it is never read.
void TDaoBDE::ConfereEstrutura() const {
  // The model class is looked up as "T" + module prefix + base; a table with no registered class
  // is accepted unchecked.
  const TClasseModelo* classe = RegistroModelos::Procura("T" + PrefixoDiretorio(FDataBase) + Base());
  if (!classe) return;
  // An instance is created only to read its property list.
  const std::unique_ptr<TClasseBase> modelo = classe->Cria();
  QHash<QString, const TCampoConsulta*> colunas;
  // Keys are the column identifiers, the same names the properties carry.
  for (const TCampoConsulta& campo : Query->Campos()) colunas.insert(NomeIdentificador(campo.Nome), &campo);
  for (const TPropriedade& propriedade : modelo->Propriedades()) {
    QString tipo;
    QString letras;
    switch (propriedade.Tipo) {
      case TTipoPropriedade::Texto:
        tipo = QStringLiteral("texto"), letras = QStringLiteral("S");
        break;
      case TTipoPropriedade::Moeda:
        tipo = QStringLiteral("valor"), letras = QStringLiteral("FI");
        break;
      case TTipoPropriedade::DataHora:
        tipo = QStringLiteral("data"), letras = QStringLiteral("D");
        break;
      case TTipoPropriedade::Inteiro:
        tipo = QStringLiteral("inteiro"), letras = QStringLiteral("I");
        break;
    }
    const TCampoConsulta* campo = colunas.value(propriedade.Nome);
    const QString& coluna = propriedade.Campo.Name();
    const QString onde = "A tabela " + Base() + " do banco de dados " + Alias();
    if (!campo)
      throw EBancoDados(
          onde + " não tem a coluna \"" + coluna + "\" (" + tipo +
              "), de que o programa precisa. Confira a estrutura da tabela.",
          "Colunas da tabela: " + [&] {
            QStringList nomes;
            for (const TCampoConsulta& c : Query->Campos()) nomes << c.Nome;
            return nomes.join(QStringLiteral(", "));
          }());
    // Columns that are not visible escape the kind check, as AdicionaColuna ignores them too.
    if (campo->Visivel() && !letras.contains(campo->Letra()))
      throw EBancoDados(onde + " tem a coluna \"" + campo->Nome + "\" declarada como " +
                        campo->TipoDeclarado + "; o programa precisa dela como " + tipo +
                        ". Confira a estrutura da tabela.");
  }
}

void TDaoBDE::AdicionaColuna(const TCampoConsulta& campo) {
  // Invisible columns get no structure line, no TColuna and no dataset field.
  if (!campo.Visivel()) return;
  const QChar letra = campo.Letra();
  // A 40-character text column NOME gives the line "NOME=S(40)"; an integer column CODIGO gives
  // "CODIGO=I".
  const QString valor = letra == u'S' ? QStringLiteral("S(%1)").arg(campo.Tamanho) : QString(letra);
  FLtEstruturaTabela << campo.Nome + "=" + valor;
  // The new column's index is the vector size taken before the push.
  const int indice = static_cast<int>(FColunas.size());
  const QString identificador = NomeIdentificador(campo.Nome);
  // Name, identifier, letter, write parameter "a" + identifier, the flag from ZeroComoNulo and,
  // for text columns only, the size; 0 means no size.
  FColunas.push_back({campo.Nome, identificador, letra, "a" + identificador,
                      EhZeroComoNulo("a" + identificador), letra == u'S' ? campo.Tamanho : 0});
  // CamposGravados caches field-to-column lookups, which a new column can change.
  FColunaDoCampo.clear();
  const TColuna& coluna = FColunas.back();
  // When two columns share an identifier or an uppercase name, only the first is found by name;
  // later ones stay in FColunas only.
  if (!FPorIdentificador.contains(coluna.Identificador))
    FPorIdentificador.insert(coluna.Identificador, indice);
  if (!FPorNomeSemCaixa.contains(coluna.Nome.toUpper()))
    FPorNomeSemCaixa.insert(coluna.Nome.toUpper(), indice);
  // A field already present, from SetClientDataSetFields or an AddField call, is left as it is; a
  // letter other than S, I, F or D adds no field.
  if (cdsTabela->ProcuraCampo(coluna.Identificador)) return;
  switch (letra.unicode()) {
    case 'S':
      AdicionaCampoString(*cdsTabela, coluna.Identificador, campo.Tamanho);
      break;
    case 'I':
      AdicionaCampoInteiro(*cdsTabela, coluna.Identificador);
      break;
    case 'F':
      AdicionaCampoFloat(*cdsTabela, coluna.Identificador);
      break;
    case 'D':
      AdicionaCampoData(*cdsTabela, coluna.Identificador);
      break;
  }
}

int TDaoBDE::IndiceColuna(const QString& identificador) const {
  // -1 for an identifier no column carries.
  return FPorIdentificador.value(identificador, -1);
}

QString TDaoBDE::NomeColuna(const QString& identificador) const {
  const int indice = IndiceColuna(identificador);
  return indice < 0 ? QString() : FColunas[static_cast<std::size_t>(indice)].Nome;
}

// --- Statement text ---------------------------------------------------------------------------

// The lines name the table and its alias: made again when SetTabela or SetDataBase changed them,
// completed when the structure list grew; the prepared writes go with them.
void TDaoBDE::GaranteLinhas() {
  // Defined afresh when never defined or when the table or alias differs from the one the text was
  // made for. The cached commands name the old table, so they are dropped.
  if (!FLinhasValidas || FTabelaDasLinhas != FTabela || FDataBaseDasLinhas != FDataBase) {
    FTexto.Define(Base(), Alias());
    FComandos.Descarta();
    FTabelaDasLinhas = FTabela;
    FDataBaseDasLinhas = FDataBase;
    FLinhasValidas = true;
  }
  if (FTexto.Completa(FColunas)) FComandos.Descarta();  // a condition column may now exist
}

int TDaoBDE::IndiceSemCaixa(const QString& nome) const { return FPorNomeSemCaixa.value(nome.toUpper(), -1); }

const TTextoComandoDao::TCondicao& TDaoBDE::Condicao(const QString& coluna) {
  GaranteLinhas();
  // The resolver uppercases the name, so condition names match columns without regard to case.
  return FTexto.Condicao(coluna, [this](const QString& nome) { return IndiceSemCaixa(nome); });
}

void TDaoBDE::AdicionaWhere(QStringList& sql, const QStringList& Campos, const QVariantList& Valores) {
  GaranteLinhas();
  FTexto.Where(sql, Campos, Valores.size(), [this](const QString& nome) { return IndiceSemCaixa(nome); });
}

void TDaoBDE::MontaWhere(const QStringList& Campos, const QVariantList& Valores) {
  // No where clause when there are no values, no fields, or the first field is empty; Comando's
  // comWhere uses the same rule.
  if (Valores.isEmpty() || Campos.isEmpty() || Campos.first().isEmpty()) return;
  // Field i pairs with value i; Campos.value(i) gives an empty name when there are fewer fields
  // than values.
  for (qsizetype i = 0; i < Valores.size(); ++i) {
    const TTextoComandoDao::TCondicao& condicao = Condicao(Campos.value(i));
    if (condicao.Coluna < 0) continue;  // left unbound: the statement fails when it runs
    TLigacaoDao::Condicao(Query->ParamByName(condicao.Parametro), Valores[i],
                          FColunas[static_cast<std::size_t>(condicao.Coluna)]);
  }
}

void TDaoBDE::AbreSelecao(const QStringList& Campos, const QVariantList& Valores) {
  PreparaTexto();
  GaranteLinhas();
  // Text first, then the where clause, then the binding: parameters are looked up by name in the
  // finished text, and Open comes last.
  FTexto.Selecao(Query->SQL);
  AdicionaWhere(Query->SQL, Campos, Valores);
  MontaWhere(Campos, Valores);
  Query->Open();
}

std::vector<TDaoBDE::TGravacao> TDaoBDE::CamposGravados() const {
  // One pair (dataset field index, column index) for each dataset field that is not a lookup and
  // maps to a column with a name.
  std::vector<TGravacao> gravados;
  gravados.reserve(static_cast<std::size_t>(cdsTabela->QuantidadeCampos()));
  for (int i = 0; i < cdsTabela->QuantidadeCampos(); ++i) {
    const TCampo& campo = cdsTabela->Campo(i);
    if (campo.Pesquisa()) continue;
    // The name cache grows with the dataset's field count.
    if (FColunaDoCampo.size() <= static_cast<std::size_t>(i))
      FColunaDoCampo.resize(static_cast<std::size_t>(i) + 1);
    auto& [nome, conhecida] = FColunaDoCampo[static_cast<std::size_t>(i)];
    // The cached lookup is reused while the field's name shares the same string data and size; any
    // other name is looked up again.
    if (nome.isNull() || nome.constData() != campo.Nome().constData() || nome.size() != campo.Nome().size()) {
      nome = campo.Nome();
      conhecida = IndiceColuna(nome);
    }
    const int coluna = conhecida;
    // Columns with an empty name are never written.
    if (coluna < 0 || FColunas[static_cast<std::size_t>(coluna)].Nome.isEmpty()) continue;
    gravados.emplace_back(i, coluna);
  }
  return gravados;
}

// A model class's property list is its own and never changes: its written columns are looked up
// by name once, not once per row.
const std::vector<TDaoBDE::TGravacao>& TDaoBDE::PropriedadesGravadas(const TClasseBase& Obj) const {
  const auto& propriedades = Obj.Propriedades();
  // The result stays valid while the property list is the same object and no column has been added
  // since.
  if (FPropriedadesDe == &propriedades && FColunasDasPropriedades == FColunas.size())
    return FPropriedadesGravadas;
  FPropriedadesGravadas.clear();
  FPropriedadesGravadas.reserve(propriedades.size());
  for (int i = 0; i < static_cast<int>(propriedades.size()); ++i) {
    const int coluna = IndiceColuna(propriedades[static_cast<std::size_t>(i)].Nome);
    if (coluna < 0 || FColunas[static_cast<std::size_t>(coluna)].Nome.isEmpty()) continue;
    FPropriedadesGravadas.emplace_back(i, coluna);
  }
  FPropriedadesDe = &propriedades;
  FColunasDasPropriedades = FColunas.size();
  return FPropriedadesGravadas;
}

// --- Prepared writes ----------------------------------------------------------------------------

namespace {

int Posicao(TConsulta& consulta, const QString& nome) {
  // A name the text lacks raises here, while the command is being built, so no partly mapped
  // command is ever kept or run.
  const int indice = consulta.IndiceParametro(nome);
  if (indice < 0) throw EBancoDados(QStringLiteral("Parâmetro %1 não existe no comando").arg(nome));
  return indice;
}

}  // namespace

TDaoBDE::TComando& TDaoBDE::Comando(TComandosGravacaoDao::TTipo tipo, const std::vector<TGravacao>& gravados,
                                    const QStringList& Campos, const QVariantList& Valores) {
  using TTipo = TComandosGravacaoDao::TTipo;
  GaranteLinhas();
  // the conditions as the where clause names them: none, or the first Valores.size() columns
  const bool comWhere = !Valores.isEmpty() && !Campos.isEmpty() && !Campos.first().isEmpty();
  QStringList condicoes;
  if (comWhere) {
    if (Campos.size() == Valores.size())
      condicoes = Campos;
    else
      for (qsizetype i = 0; i < Valores.size(); ++i) condicoes << Campos.value(i);
  }
  // The cache key holds the kind, the written pairs and the condition names only; values are bound
  // anew on every call.
  if (TComando* feito = FComandos.Procura(tipo, gravados, condicoes)) return *feito;

  auto comando = std::make_unique<TComando>();
  comando->Tipo = tipo;
  comando->Gravados = gravados;
  comando->Condicoes = condicoes;
  // A separate query on Query's session, kept prepared, so repeated rows reuse it and Query stays
  // free for reads.
  comando->Consulta = std::make_unique<TConsulta>(Query->SessaoDaConsulta());
  TConsulta& consulta = *comando->Consulta;
  consulta.DatabaseName = Query->DatabaseName;
  consulta.MantemPreparado(true);
  if (tipo == TTipo::Insercao) {
    FTexto.Insercao(consulta.SQL, gravados);
  } else {
    FTexto.Atualizacao(consulta.SQL, gravados);
    AdicionaWhere(consulta.SQL, condicoes, Valores);
    // The checked update also compares every written column with an expected value through
    // Conferencia.
    if (tipo == TTipo::AtualizacaoConferida) FTexto.Conferencia(consulta.SQL, gravados, FColunas);
  }
  for (const TGravacao& g : gravados) {
    const TColuna& coluna = FColunas[static_cast<std::size_t>(g.second)];
    // Escritos runs parallel to Gravados: entry k is the position of the parameter for written
    // pair k.
    comando->Escritos.push_back(Posicao(consulta, coluna.ParametroEscrito));
    if (tipo != TTipo::AtualizacaoConferida) continue;
    // A checked update needs an "o" parameter for each column. Columns other than I, F and D also
    // need a "u" parameter, and the others store -1 in Maiusculos.
    comando->Esperados.push_back(Posicao(consulta, "o" + coluna.Identificador));
    const bool texto =
        coluna.Letra.toUpper() != u'I' && coluna.Letra.toUpper() != u'F' && coluna.Letra.toUpper() != u'D';
    comando->Maiusculos.push_back(texto ? Posicao(consulta, "u" + coluna.Identificador) : -1);
  }
  for (const QString& nome : condicoes) {
    const TTextoComandoDao::TCondicao& condicao = Condicao(nome);
    // A condition with no matching column stores -1 and is skipped when binding.
    comando->ParametrosCondicao.push_back(condicao.Coluna < 0 ? -1 : Posicao(consulta, condicao.Parametro));
    comando->ColunasCondicao.push_back(condicao.Coluna);
  }
  // FComandos keeps ownership; the reference stays usable for this write.
  return FComandos.Guarda(std::move(comando));
}

void TDaoBDE::LigaCondicoes(TComando& comando, const QVariantList& Valores) {
  // Values are indexed by condition position. Comando took at most Valores.size() names, so each
  // index exists.
  for (std::size_t i = 0; i < comando.ParametrosCondicao.size(); ++i) {
    const int parametro = comando.ParametrosCondicao[i];
    if (parametro < 0) continue;  // left unbound: the statement fails when it runs
    TLigacaoDao::Condicao(comando.Consulta->Parametro(parametro), Valores[static_cast<qsizetype>(i)],
                          FColunas[static_cast<std::size_t>(comando.ColunasCondicao[i])]);
  }
}

void TDaoBDE::LigaCampos(TComando& comando) {
  for (std::size_t k = 0; k < comando.Gravados.size(); ++k) {
    const TGravacao& g = comando.Gravados[k];
    // The value comes from field g.first of cdsTabela's current record.
    TLigacaoDao::Campo(comando.Consulta->Parametro(comando.Escritos[k]), cdsTabela->Campo(g.first),
                       FColunas[static_cast<std::size_t>(g.second)]);
  }
}

void TDaoBDE::LigaPropriedades(TComando& comando, const TClasseBase& Obj, const TTextosDaLinha* textos) {
  // Prepared texts must belong to Obj's own class; otherwise EModelo is raised before any
  // parameter is bound.
  if (textos && &textos->Classe() != &Obj.Classe())
    throw EModelo(
        QStringLiteral("%1: textos preparados para %2").arg(Obj.ClassName(), textos->Classe().Nome()));
  for (std::size_t k = 0; k < comando.Gravados.size(); ++k) {
    const TGravacao& g = comando.Gravados[k];
    TParametroConsulta& p = comando.Consulta->Parametro(comando.Escritos[k]);
    // A property with a prepared text is bound from those UTF-8 bytes; every other property is
    // read from the object and converted by TLigacaoDao.
    if (const TCampo* campo = textos ? textos->Campo(g.first) : nullptr)
      TLigacaoDao::TextoUtf8(p, textos->Bytes(*campo));
    else
      TLigacaoDao::Propriedade(p, Obj, g.first, FColunas[static_cast<std::size_t>(g.second)]);
  }
}

bool TDaoBDE::ExecutaGravacao(TComando& comando) {
  // Query is closed first, and the run is mirrored onto it whether it succeeds or throws, so
  // Query->LinhasAfetadas reports this write.
  PreparaTexto();
  bool executado = false;
  try {
    executado = TRepeticaoDao::Executa(*comando.Consulta);
  } catch (...) {
    Query->EspelhaExecucao(*comando.Consulta);
    throw;
  }
  Query->EspelhaExecucao(*comando.Consulta);
  return executado;
}

// --- Writing ------------------------------------------------------------------------------------

// Building and binding come first: when either fails, the error reaches the caller and nothing
// runs (a statement with a value left from an earlier row would write the wrong row).
bool TDaoBDE::Inserir() {
  // An insert has no conditions, so both lists are empty.
  TComando& comando = Comando(TComandosGravacaoDao::TTipo::Insercao, CamposGravados(), {}, {});
  LigaCampos(comando);
  return ExecutaGravacao(comando);
}

bool TDaoBDE::Inserir(const TClasseBase& Obj) {
  TComando& comando = Comando(TComandosGravacaoDao::TTipo::Insercao, PropriedadesGravadas(Obj), {}, {});
  LigaPropriedades(comando, Obj);
  return ExecutaGravacao(comando);
}

bool TDaoBDE::Inserir(const TClasseBase& Obj, const TTextosDaLinha& textos) {
  TComando& comando = Comando(TComandosGravacaoDao::TTipo::Insercao, PropriedadesGravadas(Obj), {}, {});
  LigaPropriedades(comando, Obj, &textos);
  return ExecutaGravacao(comando);
}

bool TDaoBDE::Atualizar(const QStringList& Campos, const QVariantList& Valores) {
  // A condition value longer than its column is logged and the call returns false before anything
  // is built or run.
  if (!CondicoesCabemNasColunas(Campos, Valores)) return false;
  TComando& comando = Comando(TComandosGravacaoDao::TTipo::Atualizacao, CamposGravados(), Campos, Valores);
  LigaCampos(comando);
  LigaCondicoes(comando, Valores);
  return ExecutaGravacao(comando);
}

bool TDaoBDE::Atualizar(const TClasseBase& Obj, const QStringList& Campos, const QVariantList& Valores) {
  if (!CondicoesCabemNasColunas(Campos, Valores)) return false;
  TComando& comando =
      Comando(TComandosGravacaoDao::TTipo::Atualizacao, PropriedadesGravadas(Obj), Campos, Valores);
  LigaPropriedades(comando, Obj);
  LigaCondicoes(comando, Valores);
  return ExecutaGravacao(comando);
}

bool TDaoBDE::Atualizar(const TClasseBase& Obj, const TTextosDaLinha& textos, const QStringList& Campos,
                        const QVariantList& Valores) {
  if (!CondicoesCabemNasColunas(Campos, Valores)) return false;
  TComando& comando =
      Comando(TComandosGravacaoDao::TTipo::Atualizacao, PropriedadesGravadas(Obj), Campos, Valores);
  LigaPropriedades(comando, Obj, &textos);
  LigaCondicoes(comando, Valores);
  return ExecutaGravacao(comando);
}

QString TDaoBDE::DescreveLinha(const QStringList& Campos, const QVariantList& Valores) const {
  QList<QPair<QString, QString>> colunas;
  // Pairs stop at the shorter list: "Tabela CLIENTES, linha de CODIGO \"7\"".
  for (qsizetype i = 0; i < Campos.size() && i < Valores.size(); ++i)
    colunas.append({Campos[i], Valores[i].toString()});
  return "Tabela " + Base() + ", linha de " + NomeiaLinha(colunas);
}

bool TDaoBDE::CondicoesCabemNasColunas(const QStringList& Campos, const QVariantList& Valores) {
  // No condition fields: nothing to check.
  if (Campos.isEmpty() || Campos.first().isEmpty()) return true;
  for (qsizetype i = 0; i < Campos.size() && i < Valores.size(); ++i) {
    const int indice = Condicao(Campos[i]).Coluna;  // the column found once per name, not per row
    const TColuna* coluna = indice < 0 ? nullptr : &FColunas[static_cast<std::size_t>(indice)];
    // Only text columns with a known size are checked; an unknown column is skipped.
    if (!coluna || coluna->Tamanho <= 0) continue;
    const qsizetype caracteres = Valores[i].toString().size();
    // QString size counts UTF-16 units. With size 5, "123456" is 6 long, so the row is logged and
    // refused.
    if (caracteres <= coluna->Tamanho) continue;
    EscreveErroLog(DescreveLinha(Campos, Valores) + ": não gravada. O valor da coluna \"" + coluna->Nome +
                   "\" tem " + QString::number(caracteres) + " caracteres, mais que os " +
                   QString::number(coluna->Tamanho) + " da coluna; cortado, ele indicaria outra linha.");
    return false;
  }
  return true;
}

QVariantList TDaoBDE::ValoresDoRegistro() const {
  // One entry per dataset field, in field order, so index g.first matches CamposGravados. Lookup
  // and null fields give an empty QVariant, and a Logico field gives an integer.
  QVariantList valores;
  const TDadosMemoria& dados = *cdsTabela;
  valores.reserve(dados.QuantidadeCampos());
  for (int i = 0; i < dados.QuantidadeCampos(); ++i) {
    const TCampo& campo = dados.Campo(i);
    if (campo.Pesquisa() || campo.Nulo()) {
      valores.append(QVariant());
      continue;
    }
    switch (campo.Tipo()) {
      case TTipoCampo::Texto:
        valores.append(campo.ComoTexto());
        break;
      case TTipoCampo::Inteiro:
      case TTipoCampo::Logico:
        valores.append(campo.ComoInteiro());
        break;
      case TTipoCampo::Real:
        valores.append(campo.ComoReal());
        break;
      case TTipoCampo::Data:
        valores.append(QVariant::fromValue(campo.ComoDataHora()));
        break;
    }
  }
  return valores;
}

TDaoBDE::TResultadoAtualizacao TDaoBDE::AtualizarSeInalterado(const QStringList& Campos,
                                                              const QVariantList& Valores,
                                                              const QVariantList& esperados) {
  if (!CondicoesCabemNasColunas(Campos, Valores)) return TResultadoAtualizacao::Falhou;
  TComando& comando =
      Comando(TComandosGravacaoDao::TTipo::AtualizacaoConferida, CamposGravados(), Campos, Valores);
  LigaCampos(comando);
  LigaCondicoes(comando, Valores);
  for (std::size_t k = 0; k < comando.Gravados.size(); ++k) {
    const TGravacao& g = comando.Gravados[k];
    TConsulta& consulta = *comando.Consulta;
    // Only text columns have an uppercase parameter; the others pass nullptr.
    TParametroConsulta* maiusculo =
        comando.Maiusculos[k] < 0 ? nullptr : &consulta.Parametro(comando.Maiusculos[k]);
    // esperados.value gives an empty QVariant for a field index past the end of the list.
    TLigacaoDao::Esperado(consulta.Parametro(comando.Esperados[k]), maiusculo, esperados.value(g.first),
                          FColunas[static_cast<std::size_t>(g.second)]);
  }
  if (!ExecutaGravacao(comando)) return TResultadoAtualizacao::Falhou;
  // A run that changes no row means the conditions and the expected values together matched
  // nothing: the row was changed or removed by someone else.
  return Query->LinhasAfetadas() > 0 ? TResultadoAtualizacao::Gravado
                                     : TResultadoAtualizacao::AlteradoPorOutro;
}

bool TDaoBDE::Excluir(const QStringList& Campos, const QVariantList& Valores) {
  if (!CondicoesCabemNasColunas(Campos, Valores)) return false;
  // Deletes run on Query itself, not on a cached prepared command.
  PreparaTexto();
  GaranteLinhas();
  FTexto.Exclusao(Query->SQL);
  AdicionaWhere(Query->SQL, Campos, Valores);
  MontaWhere(Campos, Valores);  // a failure here raises before anything runs
  return ExecutaQuery();
}

bool TDaoBDE::ExecutaQuery() { return TRepeticaoDao::Executa(*Query); }

// --- Maximum ------------------------------------------------------------------------------------

QVariant TDaoBDE::MaximoDaColuna(const QString& texto) {
  // A query of its own, so Query's text and state are left untouched.
  TConsulta consulta(&SessaoPersistencia());
  consulta.DatabaseName = Alias();
  consulta.SQL << texto;
  consulta.Open();
  QVariant maximo;
  // No row or NULL gives an invalid QVariant; any other value comes back as text.
  if (!consulta.Eof() && !consulta.Nulo(0)) maximo = consulta.Texto(0);
  consulta.Close();
  return maximo;
}

QVariant TDaoBDE::GetMax(const QString& FieldName, const QStringList& /*Campos*/,
                         const QVariantList& /*Valores*/) {
  try {
    // Campos and Valores are ignored: the maximum is taken over the whole table.
    return MaximoDaColuna("SELECT MAX(" + Base() + "." + Q + FieldName + Q + ") FROM " + ReferenciaTabela() +
                          " ");
  } catch (const std::exception& e) {
    // The original message is kept in the new text, and its detail is carried over.
    throw EBancoDados("Falha na função GetMax \r\nMensagem original: " + MensagemDe(e), DetalheDe(e));
  }
}

int TDaoBDE::NextNum(const QString& FieldName) {
  try {
    const QString maximo =
        MaximoDaColuna("SELECT MAX(" + Base() + "." + Q + FieldName + Q + ") FROM " + ReferenciaTabela())
            .toString();
    // Empty table gives 1. "41" parses as an integer and gives 42. "12.5" does not parse, so it is
    // read as a double, truncated to 12 and gives 13.
    if (maximo.isEmpty()) return 1;
    bool inteiro = false;
    const qlonglong valor = maximo.toLongLong(&inteiro);
    return static_cast<int>(inteiro ? valor : static_cast<qlonglong>(maximo.toDouble())) + 1;
  } catch (const std::exception& e) {
    throw EBancoDados("Falha gerar próximo ID\r\nMensagem original: " + MensagemDe(e), DetalheDe(e));
  }
}

// --- Reading ------------------------------------------------------------------------------------

std::unique_ptr<TClasseBase> TDaoBDE::BuscaValor(const QStringList& Campos, const QVariantList& Valores) {
  // The object is created before the read, so a missing row returns it with its initial values.
  std::unique_ptr<TClasseBase> objeto =
      RegistroModelos::CriaObjeto("T" + PrefixoDiretorio(FDataBase) + Base());
  try {
    AbreSelecao(Campos, Valores);
    if (!Query->Eof()) {
      const auto& propriedades = objeto->Propriedades();
      for (int i = 0; i < static_cast<int>(propriedades.size()); ++i) {
        const TPropriedade& propriedade = propriedades[static_cast<std::size_t>(i)];
        // Property name to column name through the identifier map. A property with no column, or
        // whose column is NULL in the row, keeps its value.
        const QString coluna = NomeColuna(propriedade.Nome);
        if (coluna.isEmpty()) continue;
        const int c = Query->IndiceCampo(coluna);
        if (c < 0 || Query->Nulo(c)) continue;
        switch (propriedade.Tipo) {
          case TTipoPropriedade::Texto:
            objeto->GravaPropriedade(i, Query->Texto(c));
            break;
          case TTipoPropriedade::Moeda:
            objeto->GravaPropriedade(i, QVariant::fromValue(TMoeda::DeDouble(Query->Float(c))));
            break;
          case TTipoPropriedade::DataHora:
            objeto->GravaPropriedade(i, QVariant::fromValue(Query->DataHora(c)));
            break;
          case TTipoPropriedade::Inteiro:
            objeto->GravaPropriedade(i, static_cast<int>(Query->Inteiro(c)));
            break;
        }
      }
    }
  } catch (...) {
    // Query is closed on every path, also when a conversion throws.
    Query->Close();
    throw;
  }
  Query->Close();
  return objeto;
}

void TDaoBDE::BuscaValores(const QStringList& Campos, const QVariantList& Valores, bool CriaCampos) {
  AbreSelecao(Campos, Valores);
  // With CriaCampos, dataset fields are added for the query's new columns before the copy.
  if (CriaCampos) SetClientDataSetFields();
  SetClientDataSetValues();
}

void TDaoBDE::BuscaValores(const QStringList& Campos, const QVariantList& Valores, bool CriaCampos,
                           QVariant& Dados) {
  BuscaValores(Campos, Valores, CriaCampos);
  // Packed after the copy, so Dados holds the rows just read.
  Dados = cdsTabela->Empacota();
}

void TDaoBDE::RecriaDados() {
  try {
    cdsTabela->Fecha();
    // When recreating the data fails, the existing rows are emptied and the dataset reopened
    // instead.
    cdsTabela->CriaDados();
  } catch (const std::exception&) {
    cdsTabela->Esvazia();
    cdsTabela->Abre();
  }
}

void TDaoBDE::SetClientDataSetFields() {
  if (!cdsTabela) cdsTabela = std::make_unique<TDadosMemoria>();
  for (const TCampoConsulta& campo : Query->Campos()) {
    // Columns whose uppercase name contains LOOKUP are never added.
    if (campo.Nome.toUpper().contains(QStringLiteral("LOOKUP"))) continue;
    if (cdsTabela->ProcuraCampo(NomeIdentificador(campo.Nome))) continue;
    AdicionaColuna(campo);
  }
  // Recreated so the new fields take effect.
  RecriaDados();
}

void TDaoBDE::SetClientDataSetValues() {
  struct TCopia {
    int coluna;
    int campo;
    TTipoCampo tipo;
    int tamanho;  // of a text column; 0: not checked
  };
  TDadosMemoria& dados = *cdsTabela;
  QStringList longos;  // texts longer than their column: read whole, named in the log
  dados.SuspendeControles();
  try {
    // An inactive dataset is created; an active one is emptied, so only this read's rows remain.
    if (!dados.Ativo())
      dados.CriaDados();
    else if (!dados.Vazio())
      dados.Esvazia();
    std::vector<TCopia> copias;
    // The mapping is built once per read: query columns that have a non-lookup dataset field with
    // the same identifier, plus the declared size of text columns.
    for (int c = 0; c < Query->FieldCount(); ++c) {
      const TCampo* campo = dados.ProcuraCampo(NomeIdentificador(Query->Campo(c).Nome));
      if (campo && !campo->Pesquisa())
        copias.push_back({c, campo->Indice(), campo->Tipo(),
                          Query->Campo(c).Tipo == TTipoColuna::Texto ? Query->Campo(c).Tamanho : 0});
    }
    {
      TCargaDados carga(dados);
      for (; !Query->Eof(); Query->Next()) {
        dados.NovaLinhaCarga();
        for (const TCopia& copia : copias) {
          // A text's NULL comes as no bytes at all: one question to the store per text instead of two.
          const bool ehTexto = copia.tipo == TTipoCampo::Texto;
          const std::string_view texto = ehTexto ? Query->TextoUtf8(copia.coluna) : std::string_view();
          // A NULL value leaves the field unset in the new row.
          if (ehTexto ? texto.data() == nullptr : Query->Nulo(copia.coluna)) continue;
          switch (copia.tipo) {
            case TTipoCampo::Texto: {
              // bytes first: a text no longer in bytes than the size fits in characters too
              if (copia.tamanho > 0 && static_cast<qsizetype>(texto.size()) > copia.tamanho) {
                const qsizetype caracteres = CaracteresUtf8(texto);
                if (caracteres > copia.tamanho) longos << LinhaTextoLongo(copia.coluna, caracteres);
              }
              // The text is stored whole, whatever its length.
              dados.CargaTexto(copia.campo, texto);
              break;
            }
            case TTipoCampo::Inteiro:
              dados.CargaInteiro(copia.campo, Query->Inteiro(copia.coluna));
              break;
            case TTipoCampo::Real:
              dados.CargaReal(copia.campo, Query->Float(copia.coluna));
              break;
            case TTipoCampo::Data:
              dados.CargaDataHora(copia.campo, Query->DataHora(copia.coluna));
              break;
            case TTipoCampo::Logico:
              dados.CargaLogico(copia.campo, Query->Inteiro(copia.coluna) != 0);
              break;
          }
        }
      }
    }
  } catch (...) {
    Query->Close();
    dados.RetomaControles();
    throw;
  }
  Query->Close();
  dados.RetomaControles();
  // Logged only after the load and once controls are back, one line per long text found.
  for (const QString& linha : longos) EscreveErroLog(linha);
}

QString TDaoBDE::LinhaTextoLongo(int coluna, qsizetype caracteres) const {
  QList<QPair<QString, QString>> identificacao;
  // The row is named by the first two visible columns of the query's current row.
  for (int c = 0; c < Query->FieldCount() && identificacao.size() < 2; ++c)
    if (Query->Campo(c).Visivel()) identificacao.append({Query->Campo(c).Nome, Query->Texto(c)});
  const TCampoConsulta& campo = Query->Campo(coluna);
  return "Tabela " + Base() + ", linha de " + NomeiaLinha(identificacao) + ": a coluna \"" + campo.Nome +
         "\" tem " + QString::number(caracteres) + " caracteres, mais que os " +
         QString::number(campo.Tamanho) +
         " do seu tamanho. O valor foi lido inteiro, sem corte; corrija-o no programa que o gravou.";
}

void TDaoBDE::FreeQuery(const QString& aSQL) {
  // Runs any text as a read and leaves Query open for the caller.
  PreparaTexto();
  Query->SQL << aSQL;
  Query->Open();
}

// --- In-memory table ----------------------------------------------------------------------------

void TDaoBDE::Add(const TClasseBase& Obj) {
  // Appends a record and fills it by property name. Fields that are missing or are lookups are
  // skipped.
  cdsTabela->Acrescenta();
  const auto& propriedades = Obj.Propriedades();
  for (int i = 0; i < static_cast<int>(propriedades.size()); ++i) {
    const TPropriedade& propriedade = propriedades[static_cast<std::size_t>(i)];
    TCampo* campo = cdsTabela->ProcuraCampo(propriedade.Nome);
    if (!campo || campo->Pesquisa()) continue;
    const QVariant valor = propriedade.Le(Obj);
    switch (propriedade.Tipo) {
      case TTipoPropriedade::Texto:
        campo->DefineTexto(valor.toString());
        break;
      case TTipoPropriedade::Moeda:
        campo->DefineMoeda(valor.value<TMoeda>());
        break;
      case TTipoPropriedade::DataHora:
        campo->DefineDataHora(valor.value<TDataHora>());
        break;
      case TTipoPropriedade::Inteiro:
        campo->DefineInteiro(valor.toInt());
        break;
    }
  }
}

void TDaoBDE::ClientDataSetToObjeto(TClasseBase& /*Obj*/) {}

void TDaoBDE::AddFieldString(const QString& FldName, int FieldSize) {
  // Each AddField call recreates the dataset's data through RecriaDados.
  AdicionaCampoString(*cdsTabela, FldName, FieldSize);
  RecriaDados();
}

void TDaoBDE::AddFieldInteger(const QString& FldName) {
  AdicionaCampoInteiro(*cdsTabela, FldName);
  RecriaDados();
}

void TDaoBDE::AddFieldFloat(const QString& FldName) {
  AdicionaCampoFloat(*cdsTabela, FldName);
  RecriaDados();
}

void TDaoBDE::AddFieldDate(const QString& FldName) {
  AdicionaCampoData(*cdsTabela, FldName);
  RecriaDados();
}

void TDaoBDE::AddFieldBoolean(const QString& FldName) {
  AdicionaCampoBoolean(*cdsTabela, FldName);
  RecriaDados();
}

// The lookup field is its own definition here: the dataset keeps one field per name.
void TDaoBDE::AddFieldLookup(const QString& FldName, int FldSize, const QString& FldKey,
                             TDadosMemoria* LkpDataSet, const QString& LkpKeyFields,
                             const QString& LkpResultField) {
  // LkpDataSet is dereferenced, so it must not be null; unlike the other AddField calls, no
  // RecriaDados follows.
  TCampo& campo =
      cdsTabela->AdicionaCampoPesquisa(FldName, FldSize, FldKey, *LkpDataSet, LkpKeyFields, LkpResultField);
  campo.DefineRotulo(FldName);
}

// --- Lookup -------------------------------------------------------------------------------------

namespace {

// Undoes what MontaLookup switched on, whatever happens in between.
class TFimLookup {
 public:
  TFimLookup(TDadosMemoria& dados, TDadosMemoria& pesquisa, TBarraProgresso* progresso)
      : FDados(dados), FPesquisa(pesquisa), FProgresso(progresso) {
    // The constructor starts the progress bar and suspends controls on both datasets; the
    // destructor undoes these steps in reverse.
    if (FProgresso) FProgresso->Inicia();
    FDados.SuspendeControles();
    FPesquisa.SuspendeControles();
  }
  ~TFimLookup() {
    // A failure to post the edited record cancels it, as no exception may leave the destructor.
    try {
      GravaRegistro(FDados);
    } catch (...) {
      CancelaRegistro(FDados);
    }
    FDados.DefineOrdem(QString());
    FPesquisa.DefineOrdem(QString());
    FPesquisa.RetomaControles();
    FDados.RetomaControles();
    if (FProgresso) FProgresso->Termina();
  }

 private:
  TDadosMemoria& FDados;
  TDadosMemoria& FPesquisa;
  TBarraProgresso* FProgresso;
};

}  // namespace

void TDaoBDE::MontaLookup(TDadosMemoria& DataSetLookup, const QStringList& Chaves, const QStringList& Campos,
                          TBarraProgresso* ProgressBar) {
  TDadosMemoria& dados = *cdsTabela;
  TFimLookup fim(dados, DataSetLookup, ProgressBar);
  // Maximum is the record count; after each row the position becomes the current record number.
  if (ProgressBar) ProgressBar->DefineMaximo(dados.QuantidadeRegistros());
  // Both datasets are sorted on the same keys joined by ';', so they can be walked side by side.
  const QString ordem = Chaves.join(u';');
  dados.DefineOrdem(ordem);
  DataSetLookup.DefineOrdem(ordem);
  dados.Primeiro();
  DataSetLookup.Primeiro();
  const QString chave = Chaves.value(0);
  // Only the first key is compared during the walk.
  TCampo& chaveDados = dados.CampoPorNome(chave);
  TCampo& chavePesquisa = DataSetLookup.CampoPorNome(chave);
  auto avanca = [&] {
    if (ProgressBar) ProgressBar->DefinePosicao(dados.NumeroRegistro());
  };
  // The same walk on the stored rows where it applies (one text key, nothing watching the fields).
  if (Chaves.size() == 1 && TCopiaPesquisa::Executa(dados, DataSetLookup, chave, Campos, avanca)) return;
  while (!dados.Fim()) {
    // Keys differ: move the lookup one row. If they still differ, Localiza searches the lookup,
    // and each row of dados without a match is skipped until one is found or dados ends.
    if (chaveDados.ComoTexto() != chavePesquisa.ComoTexto() && !DataSetLookup.Fim()) DataSetLookup.Proximo();
    if (chaveDados.ComoTexto() != chavePesquisa.ComoTexto() && !DataSetLookup.Fim()) {
      while (!DataSetLookup.Localiza(chave, chaveDados.ComoTexto())) {
        dados.Proximo();
        if (dados.Fim()) break;
      }
      if (dados.Fim()) break;
    }
    // Only fields whose values differ are written, each write preceded by EditaRegistro; a row
    // whose key was not found keeps its values.
    if (chaveDados.ComoTexto() == chavePesquisa.ComoTexto()) {
      for (const QString& nome : Campos) {
        TCampo& destino = dados.CampoPorNome(nome);
        const TCampo& origem = DataSetLookup.CampoPorNome(nome);
        if (destino.Valor() == origem.Valor()) continue;
        EditaRegistro(dados);
        destino.DefineValor(origem.Valor());
      }
    }
    dados.Proximo();
    avanca();
  }
}
