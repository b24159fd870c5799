/*
 * Generates a repeatable set of rows for a company that makes and sells clothing: company records,
 * partners, representatives, stock registers, items, payment conditions, mark-ups, price tables
 * and client and representative price lists. Each table's rows are written through its own
 * TGravadorTabela on the given connection. The constant arrays supply names and codes, while
 * Sorteia, Entre and Chance derive every varying value from FSemente, so the same starting seed
 * and item count give the same rows. Gera runs the steps in the order the data needs:
 * FRazaoParceiro, FItens, FPorcentagens and FPrecosTabela are filled by earlier steps and read by
 * later ones. Conclui adds each table's written rows to FLinhas.
 */
#include "uDadosDemo.h"

#include <QDate>
#include <QTime>
#include <array>

#include "uArquivoSqlite.h"
#include "uDataHora.h"
#include "uEsquemaBase.h"
#include "uGravadorTabela.h"

namespace {

// The registers of the company, fixed so that the demo looks the same every time.
const std::array<const char*, 10> Marcas = {"PRIMAVERA",    "COSTA SUL", "URBANO BASICO", "VENTO NORTE",
                                            "TERRA BRASIL", "LUA NOVA",  "BELA VISTA",    "PAMPA JEANS",
                                            "IGUACU KIDS",  "SERRA AZUL"};
// Familias, NcmFamilia and the Familia index of TModelo run in parallel. Index 7 is treated as raw
// material: its items get the first brand and no color, and GeraIndices gives its mark-ups a
// quarter of the base.
const std::array<const char*, 8> Familias = {"CAMISETAS",         "CAMISAS E BLUSAS",    "CALCAS",
                                             "BERMUDAS E SHORTS", "VESTIDOS E SAIAS",    "AGASALHOS",
                                             "ACESSORIOS",        "TECIDOS E AVIAMENTOS"};
// One classification code per family, taken by the same index as Familias.
const std::array<const char*, 8> NcmFamilia = {"6109.10.00", "6205.20.00", "6203.42.00", "6203.43.00",
                                               "6204.42.00", "6110.20.00", "6505.00.90", "6006.21.00"};
// TModelo.Grupo indexes this array; the written group code is the index plus one.
const std::array<const char*, 5> Grupos = {"MASCULINO", "FEMININO", "INFANTIL", "UNISSEX", "INSUMOS"};
struct TCor {
  const char* Descricao;
  const char* Sigla;
};
// Each color's code is its position plus one; Sigla is written only to EST_CORES.
const std::array<TCor, 8> Cores = {{{"BRANCO", "BR"},
                                    {"PRETO", "PT"},
                                    {"AZUL MARINHO", "AM"},
                                    {"VERMELHO", "VM"},
                                    {"VERDE BANDEIRA", "VB"},
                                    {"CINZA MESCLA", "CM"},
                                    {"BEGE", "BG"},
                                    {"AMARELO OURO", "AO"}}};
struct TTipo {
  const char* Codigo;
  const char* Descricao;
  const char* Controla;
};
// Controla fills Controla Estoque. GeraItens writes the description whose Codigo equals the item's
// type, and GeraTabelas prices only types starting with P or T (P, PI and T).
const std::array<TTipo, 5> Tipos = {{{"P", "PRODUTO ACABADO", "S"},
                                     {"PI", "PROD INTERMEDIARIO", "S"},
                                     {"T", "MERCADORIA REVENDA", "S"},
                                     {"D", "MATERIAL DE CONSUMO", "N"},
                                     {"M", "MATERIA-PRIMA", "S"}}};

// What the company makes or sells: family, group, name, units, type, cost range in reais, sizes.
enum class TTamanhos { Adulto, Infantil, Nenhum };
// Familia and Grupo are zero-based positions in Familias and Grupos, not codes. CustoMinimo and
// CustoMaximo are whole reais, and both ends can be drawn by GeraItens.
struct TModelo {
  int Familia;
  int Grupo;
  const char* Nome;
  const char* Unidade;
  const char* Tipo;
  int CustoMinimo;
  int CustoMaximo;
  // Selects the size list GeraItens appends to the description; Nenhum adds no size.
  TTamanhos Tamanhos;
  const char* Composicao;
};
// GeraItens draws a model for each item with a range based on this list's length, so any change
// here changes the items generated.
const TModelo Modelos[] = {
    {0, 3, "CAMISETA BASICA GOLA REDONDA", "UN", "P", 12, 22, TTamanhos::Adulto,
     "100% ALGODAO FIO 30.1 PENTEADO"},
    {0, 0, "CAMISETA GOLA V", "UN", "P", 14, 24, TTamanhos::Adulto, "100% ALGODAO FIO 30.1 PENTEADO"},
    {0, 1, "REGATA FEMININA CANELADA", "UN", "P", 10, 18, TTamanhos::Adulto, "96% ALGODAO 4% ELASTANO"},
    {0, 0, "CAMISA POLO PIQUET", "UN", "P", 24, 39, TTamanhos::Adulto, "50% ALGODAO 50% POLIESTER"},
    {0, 2, "CAMISETA INFANTIL ESTAMPADA", "UN", "P", 9, 16, TTamanhos::Infantil, "100% ALGODAO"},
    {1, 0, "CAMISA SOCIAL MANGA LONGA", "UN", "P", 35, 59, TTamanhos::Adulto, "TRICOLINE 100% ALGODAO"},
    {1, 0, "CAMISA XADREZ FLANELA", "UN", "P", 32, 49, TTamanhos::Adulto, "FLANELA 100% ALGODAO"},
    {1, 1, "BLUSA FEMININA VISCOSE", "UN", "P", 22, 38, TTamanhos::Adulto, "100% VISCOSE"},
    {2, 0, "CALCA JEANS TRADICIONAL", "UN", "P", 45, 69, TTamanhos::Adulto, "DENIM 98% ALGODAO 2% ELASTANO"},
    {2, 1, "CALCA SARJA SLIM", "UN", "P", 39, 59, TTamanhos::Adulto, "SARJA 97% ALGODAO 3% ELASTANO"},
    {2, 1, "CALCA LEGGING SUPLEX", "UN", "P", 18, 29, TTamanhos::Adulto, "SUPLEX 90% POLIAMIDA 10% ELASTANO"},
    {2, 2, "CALCA MOLETOM INFANTIL", "UN", "P", 16, 26, TTamanhos::Infantil, "MOLETOM FLANELADO"},
    {3, 0, "BERMUDA JEANS", "UN", "P", 29, 45, TTamanhos::Adulto, "DENIM 100% ALGODAO"},
    {3, 0, "BERMUDA TACTEL", "UN", "P", 15, 25, TTamanhos::Adulto, "TACTEL 100% POLIAMIDA"},
    {3, 1, "SHORT SAIA MOLETINHO", "UN", "P", 14, 22, TTamanhos::Adulto, "MOLETINHO 100% ALGODAO"},
    {4, 1, "VESTIDO MIDI ESTAMPADO", "UN", "P", 38, 65, TTamanhos::Adulto, "100% VISCOSE"},
    {4, 1, "SAIA JEANS", "UN", "P", 27, 42, TTamanhos::Adulto, "DENIM 100% ALGODAO"},
    {4, 2, "VESTIDO INFANTIL ALCINHA", "UN", "P", 19, 32, TTamanhos::Infantil, "100% ALGODAO"},
    {5, 3, "JAQUETA CORTA VENTO", "UN", "P", 49, 79, TTamanhos::Adulto, "100% POLIAMIDA FORRO TELADO"},
    {5, 3, "BLUSAO MOLETOM CANGURU", "UN", "P", 39, 62, TTamanhos::Adulto, "MOLETOM 3 CABOS PELUCIADO"},
    {5, 0, "JAQUETA JEANS", "UN", "P", 59, 89, TTamanhos::Adulto, "DENIM 100% ALGODAO"},
    {6, 3, "BONE ABA CURVA", "UN", "T", 9, 19, TTamanhos::Nenhum, "SARJA COM REGULADOR"},
    {6, 3, "MEIA CANO ALTO PAR", "PAR", "T", 3, 7, TTamanhos::Nenhum, "ALGODAO E POLIAMIDA"},
    {6, 0, "CINTO COURO LEGITIMO", "UN", "T", 19, 35, TTamanhos::Nenhum, "COURO BOVINO FIVELA NIQUELADA"},
    {6, 2, "MOCHILA ESCOLAR", "UN", "T", 35, 69, TTamanhos::Nenhum, "POLIESTER 600"},
    {7, 4, "MALHA PENTEADA 30.1", "KG", "M", 28, 42, TTamanhos::Nenhum, "ROLO DE APROX. 25 KG"},
    {7, 4, "BRIM PESADO", "M", "M", 14, 22, TTamanhos::Nenhum, "LARGURA 1,60 M"},
    {7, 4, "LINHA POLIESTER 120 CONE", "UN", "M", 8, 14, TTamanhos::Nenhum, "CONE 5.000 M"},
    {7, 4, "BOTAO PRESSAO METAL CENTO", "CT", "M", 6, 12, TTamanhos::Nenhum, "CENTO"},
    {7, 4, "SACO PLASTICO EMBALAGEM MIL", "MIL", "D", 45, 80, TTamanhos::Nenhum, "MILHEIRO 30X40 CM"},
    {7, 4, "ETIQUETA TAMANHO ROLO", "RL", "D", 15, 28, TTamanhos::Nenhum, "ROLO COM 1.000"},
};
// Each adult or child item gets one size drawn from its list.
const std::array<const char*, 4> TamanhosAdulto = {"P", "M", "G", "GG"};
const std::array<const char*, 4> TamanhosInfantil = {"2", "4", "6", "8"};

struct TCidade {
  const char* Nome;
  const char* Uf;
  const char* Cep;
  const char* Ddd;
};
// Cep holds the two leading digits of a postal code, and Ddd the area code put in brackets in
// phone numbers.
const std::array<TCidade, 10> Cidades = {{{"SAO PAULO", "SP", "01", "11"},
                                          {"CAMPINAS", "SP", "13", "19"},
                                          {"RIBEIRAO PRETO", "SP", "14", "16"},
                                          {"BELO HORIZONTE", "MG", "30", "31"},
                                          {"CURITIBA", "PR", "80", "41"},
                                          {"LONDRINA", "PR", "86", "43"},
                                          {"PORTO ALEGRE", "RS", "90", "51"},
                                          {"FLORIANOPOLIS", "SC", "88", "48"},
                                          {"GOIANIA", "GO", "74", "62"},
                                          {"RIO DE JANEIRO", "RJ", "20", "21"}}};
// Partners draw their names from these lists, while representatives index them with (n * 7) and (n
// * 5) modulo the sizes.
const std::array<const char*, 12> Sobrenomes = {"SILVA",    "OLIVEIRA", "SOUZA",    "PEREIRA",
                                                "FERREIRA", "ALMEIDA",  "CARVALHO", "RIBEIRO",
                                                "GOMES",    "MARTINS",  "ROCHA",    "BARBOSA"};
const std::array<const char*, 12> Nomes = {"JOSE",  "MARIA",   "ANTONIO", "ANA",      "CARLOS",  "FERNANDA",
                                           "PAULO", "JULIANA", "MARCOS",  "PATRICIA", "RICARDO", "LUCIANA"};
// Only clients draw a shop word for their trade name.
const std::array<const char*, 8> Lojas = {"LOJAS", "MAGAZINE", "BOUTIQUE", "COMERCIAL",
                                          "CASA",  "MODAS",    "EMPORIO",  "DISTRIBUIDORA"};
const std::array<const char*, 8> Ruas = {"RUA DAS FLORES",     "AV. BRASIL",           "RUA XV DE NOVEMBRO",
                                         "AV. GETULIO VARGAS", "RUA SETE DE SETEMBRO", "AV. DAS NACOES",
                                         "RUA DO COMERCIO",    "RUA SANTOS DUMONT"};
const std::array<const char*, 6> Bairros = {"CENTRO",    "JARDIM AMERICA", "VILA NOVA",
                                            "BOA VISTA", "SANTA CRUZ",     "INDUSTRIAL"};

struct TCondicao {
  const char* Codigo;
  const char* Descricao;
  int Parcelas;
  const char* Tipo;
  const char* Dias;
  int TaxaCentesimos;  // financial rate in hundredths of a percent
};
// Position matters: VEN_TBPRCPG refers to conditions by index, and GeraParceiros gives clients
// codes 02 to 04 by formula.
const std::array<TCondicao, 8> Condicoes = {{{"01", "A VISTA", 1, "V", "0", 0},
                                             {"02", "30 DIAS", 1, "P", "30", 150},
                                             {"03", "30/60 DIAS", 2, "P", "30/60", 250},
                                             {"04", "30/60/90 DIAS", 3, "P", "30/60/90", 350},
                                             {"05", "28 DDL", 1, "P", "28", 125},
                                             {"06", "ENTRADA + 30 DIAS", 2, "P", "0/30", 100},
                                             {"07", "30/60/90/120 DIAS", 4, "P", "30/60/90/120", 475},
                                             {"08", "CARTAO DE CREDITO", 1, "C", "30", 299}}};

struct TTabelaPreco {
  const char* Codigo;
  const char* Descricao;
  const char* Ativa;
  const char* Referencia;  // Campo_Vr_Referencia
  const char* Coluna;      // Coluna_Indice
  int Porcento;            // share of the priced items that the table holds
};
// Position t is the table's index everywhere. Position 0 prices every saleable item, and 3 is
// computed from the retail mark-up less 20% instead of its own column. For the others, Porcento is
// the chance that each item is included.
const std::array<TTabelaPreco, 5> TabelasPreco = {{{"00001", "TABELA PADRAO - VAREJO", "S", "B", "1", 100},
                                                   {"00002", "TABELA ATACADO", "S", "B", "2", 95},
                                                   {"00003", "TABELA REPRESENTANTES", "S", "U", "3", 92},
                                                   {"00004", "TABELA PROMOCIONAL", "S", "", "", 60},
                                                   {"00005", "TABELA LOJA VIRTUAL", "N", "B", "5", 75}}};

// Items whose codes are the last ones are new products that no table holds yet.
constexpr int ItensNovos = 8;
// A client's or representative's own list holds at most this many items.
constexpr int MaximoItensLista = 2000;

// Zero-padded decimal: Codigo(7, 4) gives "0007". QString::arg never cuts a number wider than
// largura.
QString Codigo(int numero, int largura) { return QStringLiteral("%1").arg(numero, largura, 10, QChar(u'0')); }
// The arrays hold UTF-8 literals, read here into QString.
QString L(const char* texto) { return QString::fromUtf8(texto); }
// Takes hundredths, so Centesimos(165) is 1.65 and Centesimos(-2000) is -20.00.
TMoeda Centesimos(std::int64_t centesimos) { return TMoeda::DeBruto(centesimos * 100); }
// Seconds are always zero, and QDateTime reads the date and time as local time.
TDataHora Data(int ano, int mes, int dia, int hora = 0, int minuto = 0) {
  return TDataHora::DeQDateTime(QDateTime(QDate(ano, mes, dia), QTime(hora, minuto)));
}
// The price raised by a percentage, rounded to cents with halves to even.
TMoeda Aplica(TMoeda preco, TMoeda porcento) { return preco.AcrescidaEmCentavos(porcento); }

// A company number in the usual "99.999.999/9999-99" form with valid check digits.
QString Cnpj(int raiz, int filial) {
  // The 12 base digits are the 8-digit root followed by the 4-digit branch; d[12] and d[13]
  // receive the two check digits.
  std::array<int, 14> d{};
  const QString base = Codigo(raiz, 8) + Codigo(filial, 4);
  for (int i = 0; i < 12; ++i) d[i] = base[i].digitValue();
  auto digito = [&d](int n) {
    // The first check digit weighs 12 digits from index 1 (5 down to 2, then 9 down to 2). The
    // second weighs 13 digits, the first check digit included, with all 13 weights. Remainders 0
    // and 1 give digit 0.
    static const int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < n; ++i) soma += d[i] * pesos[13 - n + i];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
  };
  // Root 12345678, branch 1: the first sum is 222, remainder 2, digit 9. The second sum is 237,
  // remainder 6, digit 5, which gives 12.345.678/0001-95.
  d[12] = digito(12);
  d[13] = digito(13);
  QString s;
  for (int v : d) s += QChar(u'0' + v);
  return QStringLiteral("%1.%2.%3/%4-%5")
      .arg(s.mid(0, 2), s.mid(2, 3), s.mid(5, 3), s.mid(8, 4), s.mid(12, 2));
}

// An EAN-13 bar code of the company's range.
QString Ean13(int numero) {
  // Only the last five digits of numero enter the code, after the fixed seven-digit prefix, giving
  // the 12 digits the check digit is computed from.
  const QString base = QStringLiteral("7891234") + Codigo(numero % 100000, 5);
  int soma = 0;
  // Positions 1, 3, 5 and so on (counting from 0) weigh 3, the others 1, and the check digit
  // brings the sum up to a multiple of 10. Example: numero 1 gives 789123400001, sum 61, check
  // digit 9.
  for (int i = 0; i < 12; ++i) soma += base[i].digitValue() * (i % 2 ? 3 : 1);
  return base + QChar(u'0' + (10 - soma % 10) % 10);
}

}  // namespace

// What later steps need from each written item. Marca and Familia are zero-based positions used to
// find the item's mark-ups in FPorcentagens, and Custo is the base of every price. Its position in
// FItens is the item number minus one.
struct TDadosDemo::TItem {
  QString Codigo;
  QString Descricao;
  QString Unidade;
  QString Tipo;
  int Marca;
  int Familia;
  bool Inativo;
  TMoeda Custo;
};

// itens is the number of stock items GeraItens writes; TCriaBase passes ItensDemo when none is
// asked for.
TDadosDemo::TDadosDemo(TConexaoBanco& conexao, TDialetoSql dialeto, int itens)
    : FConexao(conexao), FDialeto(dialeto), FQuantidadeItens(itens) {}

TDadosDemo::~TDadosDemo() = default;

std::unique_ptr<TGravadorTabela> TDadosDemo::Gravador(const char* nomeCompleto) {
  // Each table is found by its full name in TEsquemaBase, and a name it does not know raises
  // EErroBase before anything is written to it.
  const TTabelaBase* tabela = TEsquemaBase::Tabela(QLatin1String(nomeCompleto));
  if (!tabela) throw EErroBase(QStringLiteral("Tabela desconhecida: %1").arg(nomeCompleto));
  return std::make_unique<TGravadorTabela>(FConexao, *tabela, FDialeto);
}

void TDadosDemo::Conclui(const char* nomeCompleto, const TGravadorTabela& gravador) {
  // Adds rather than sets, so a table concluded twice sums both counts; a table never concluded
  // has no entry.
  FLinhas[QLatin1String(nomeCompleto)] += gravador.Gravadas();
}

// A small linear congruential generator: the same sequence on every machine and library.
std::uint32_t TDadosDemo::Sorteia() {
  FSemente = FSemente * 6364136223846793005ULL + 1442695040888963407ULL;
  // Only the high bits are returned, because the low bits of such a generator repeat with short
  // periods.
  return std::uint32_t(FSemente >> 33);
}
int TDadosDemo::Entre(int minimo, int maximo) {
  // Both ends are included, and maximo must not be below minimo. Entre(-10, 10) takes the draw
  // modulo 21 and adds -10.
  return minimo + int(Sorteia() % std::uint32_t(maximo - minimo + 1));
}
// Chance(4) is true for 4 of the 100 values of Entre(1, 100). Chance(100) is always true and
// Chance(0) never, but both still consume a draw.
bool TDadosDemo::Chance(int porcento) { return Entre(1, 100) <= porcento; }

void TDadosDemo::Gera() {
  // Order matters twice: later steps read what earlier ones stored (partner names, items,
  // mark-ups, table prices), and the steps draw from one sequence, so moving or adding a draw
  // changes every row generated after it.
  GeraCadastro();
  GeraParceiros();
  GeraRepresentantes();
  GeraCadastrosEstoque();
  GeraItens();
  GeraCondicoes();
  GeraIndices();
  GeraTabelas();
  GeraListasClientes();
  GeraListasRepresentantes();
}

void TDadosDemo::GeraCadastro() {
  auto sistema = Gravador("CAD_SYSTABLE");
  sistema->Texto("Codigo do Cliente", QStringLiteral("0042"));  // the site's own code at the vendor
  sistema->Grava();
  Conclui("CAD_SYSTABLE", *sistema);

  // The code ranges set here match the codes GeraParceiros gives: clients from 0001, suppliers
  // from 5001, others from 8001.
  auto parametros = Gravador("CAD_P_DEST");
  parametros->Texto("Utiliza_CGC_Cliente", QStringLiteral("N"));
  parametros->Texto("Utiliza_CGC_Fornecedor", QStringLiteral("N"));
  parametros->Texto("Reutiliza_Cod", QStringLiteral("S"));
  parametros->Texto("Cliente_Inicial", QStringLiteral("0001"));
  parametros->Texto("Cliente_Final", QStringLiteral("4999"));
  parametros->Texto("Fornecedor_Inicial", QStringLiteral("5000"));
  parametros->Texto("Fornecedor_Final", QStringLiteral("7999"));
  parametros->Texto("Outros_Inicial", QStringLiteral("8000"));
  parametros->Texto("Outros_Final", QStringLiteral("9999"));
  parametros->Texto("Utiliza_Autorizacao", QStringLiteral("N"));
  parametros->Grava();
  Conclui("CAD_P_DEST", *parametros);

  auto empresas = Gravador("CAD_EMPRESAS");
  // Two companies: 001, the head office (Tipo M, system default), and 002, the branch. They share
  // the root 12345678 and differ only in the branch number.
  const char* fantasias[] = {"PRIMAVERA MATRIZ", "PRIMAVERA FILIAL"};
  const char* cidades[] = {"CAMPINAS", "SAO PAULO"};
  for (int i = 0; i < 2; ++i) {
    empresas->Texto("Codigo da Empresa", Codigo(i + 1, 3));
    empresas->Texto("Nome Fantasia Empresa", L(fantasias[i]));
    empresas->Texto("Razao Social Empresa", QStringLiteral("CONFECCOES PRIMAVERA LTDA"));
    empresas->Texto("Endereco Empresa", i == 0 ? QStringLiteral("RUA DOS TECELOES, 250")
                                               : QStringLiteral("RUA JOSE PAULINO, 1120"));
    empresas->Texto("Bairro Empresa",
                    i == 0 ? QStringLiteral("DISTRITO INDUSTRIAL") : QStringLiteral("BOM RETIRO"));
    empresas->Texto("CEP Empresa", i == 0 ? QStringLiteral("13054-700") : QStringLiteral("01120-001"));
    empresas->Texto("Cidade Empresa", L(cidades[i]));
    empresas->Texto("UF Empresa", QStringLiteral("SP"));
    empresas->Texto("CGC Empresa", Cnpj(12345678, i + 1));
    empresas->Texto("IE Empresa",
                    i == 0 ? QStringLiteral("244.123.456.110") : QStringLiteral("116.987.654.112"));
    empresas->Texto("Telefone Empresa",
                    i == 0 ? QStringLiteral("(19) 3241-5500") : QStringLiteral("(11) 3331-2040"));
    empresas->Texto("Contato Empresa", QStringLiteral("MARCIA ANDRADE"));
    empresas->Texto("Atividade", QStringLiteral("CONFECCAO DE ROUPAS"));
    empresas->Texto("Tipo da Empresa", i == 0 ? QStringLiteral("M") : QStringLiteral("F"));
    empresas->Texto("Padrao do Sistema", i == 0 ? QStringLiteral("S") : QStringLiteral("N"));
    empresas->Texto("Tributacao_Regime", QStringLiteral("3"));
    empresas->Grava();
  }
  Conclui("CAD_EMPRESAS", *empresas);

  auto cfo = Gravador("CAD_CFO");
  const std::pair<const char*, const char*> operacoes[] = {
      {"1.102", "COMPRA PARA COMERCIALIZACAO"},
      {"1.202", "DEVOLUCAO DE VENDA DE MERCADORIA"},
      {"5.101", "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
      {"5.102", "VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS"},
      {"5.405", "VENDA DE MERCADORIA COM ST"},
      {"5.949", "OUTRA SAIDA NAO ESPECIFICADA"},
      {"6.101", "VENDA DE PRODUCAO - FORA DO ESTADO"},
      {"6.102", "VENDA DE MERCADORIA DE TERCEIROS - FORA DO ESTADO"}};
  for (const auto& [codigo, descricao] : operacoes) {
    cfo->Texto("Codigo Fiscal de Operacao", L(codigo));
    cfo->Texto("Descricao do CFO", L(descricao));
    // The first digit of the operation code decides the direction: 1 gives ENTRADA, 5 and 6 give
    // SAIDA.
    cfo->Texto("Estrutura_CFOP", codigo[0] < '5' ? QStringLiteral("ENTRADA") : QStringLiteral("SAIDA"));
    cfo->Grava();
  }
  Conclui("CAD_CFO", *cfo);
}

void TDadosDemo::GeraParceiros() {
  auto parceiros = Gravador("CAD_DESTINAT");
  // Clients from 0001 (every seventh of type E), suppliers from 5001, carriers and others from 8001.
  struct TFaixa {
    const char* Tipo;
    int Primeiro;
    int Quantidade;
  };
  // 36 clients, 6 suppliers (5001 to 5006), 3 carriers (8001 to 8003) and 2 others (8004 and
  // 8005); only their details are drawn.
  const TFaixa faixas[] = {{"C", 1, 36}, {"F", 5001, 6}, {"T", 8001, 3}, {"O", 8004, 2}};
  for (const TFaixa& faixa : faixas) {
    for (int n = 0; n < faixa.Quantidade; ++n) {
      const int numero = faixa.Primeiro + n;
      QString tipo = L(faixa.Tipo);
      // Clients 0007, 0014, 0021, 0028 and 0035 become type E, which the representative and
      // condition fields below still treat as a client.
      if (tipo == u'C' && numero % 7 == 0) tipo = QStringLiteral("E");
      // Each partner makes its draws in a fixed order: city, surname, shop word (clients only),
      // street, number, district, postal code, registration, phone and contact name. Changing that
      // order changes every later partner.
      const TCidade& cidade = Cidades[Entre(0, int(Cidades.size()) - 1)];
      const QString sobrenome = L(Sobrenomes[Entre(0, int(Sobrenomes.size()) - 1)]);
      QString fantasia;
      QString razao;
      if (tipo == u'F') {
        const char* fornecedores[] = {"TEXTIL",     "MALHARIA",   "FIACAO",
                                      "AVIAMENTOS", "EMBALAGENS", "TINTURARIA"};
        // Suppliers cycle through the six trade words by n, so 5001 is TEXTIL and 5006 TINTURARIA.
        fantasia = L(fornecedores[n % 6]) + u' ' + sobrenome;
        razao = fantasia + QStringLiteral(" INDUSTRIA E COMERCIO LTDA");
      } else if (tipo == u'T') {
        fantasia = QStringLiteral("TRANSPORTES ") + sobrenome;
        razao = fantasia + QStringLiteral(" LTDA");
      } else if (tipo == u'O') {
        fantasia = QStringLiteral("ESCRITORIO ") + sobrenome;
        razao = QStringLiteral("ESCRITORIO CONTABIL ") + sobrenome + QStringLiteral(" S/S");
      } else {
        fantasia = L(Lojas[Entre(0, int(Lojas.size()) - 1)]) + u' ' + sobrenome;
        // Clients with n a multiple of 3 get the ME suffix, the others the LTDA one.
        razao = fantasia + (n % 3 ? QStringLiteral(" COMERCIO DE ROUPAS LTDA") : QStringLiteral(" ME"));
      }
      parceiros->Texto("Codigo", Codigo(numero, 4));
      parceiros->Texto("Tipo", tipo);
      parceiros->Texto("Nome Fantasia EmitDest", fantasia);
      parceiros->Texto("Razao Social", razao);
      // Kept for GeraListasClientes, which writes the client's company name into VEN_TBPRCLI.
      FRazaoParceiro.insert(Codigo(numero, 4), razao);
      parceiros->Texto("Endereco",
                       L(Ruas[Entre(0, int(Ruas.size()) - 1)]) + QStringLiteral(", %1").arg(Entre(10, 2500)));
      parceiros->Texto("Bairro", L(Bairros[Entre(0, int(Bairros.size()) - 1)]));
      // The city gives the first two digits: Cep "13" with draws 45 and 120 gives 13045-120.
      parceiros->Texto("CEP", L(cidade.Cep) + QStringLiteral("%1-%2").arg(Codigo(Entre(0, 999), 3),
                                                                          Codigo(Entre(0, 999), 3)));
      parceiros->Texto("Cidade", L(cidade.Nome));
      parceiros->Texto("UF", L(cidade.Uf));
      // The root stays within eight digits for every partner: the largest, 8005, gives 20000000 +
      // 63391595 = 83391595.
      parceiros->Texto("CGC", Cnpj(20000000 + numero * 7919, 1));
      parceiros->Texto(
          "IE", QStringLiteral("%1.%2.%3").arg(Entre(100, 999)).arg(Entre(100, 999)).arg(Entre(100, 999)));
      parceiros->Texto("Telefone", QStringLiteral("(%1) %2-%3")
                                       .arg(L(cidade.Ddd))
                                       .arg(Entre(3000, 3999))
                                       .arg(Codigo(Entre(0, 9999), 4)));
      parceiros->Texto("Contato", L(Nomes[Entre(0, int(Nomes.size()) - 1)]) + u' ' + sobrenome);
      if (tipo == u'C' || tipo == u'E') {
        // Clients get representatives 0001 to 0005 and payment conditions 02, 03 or 04, so
        // representative 0006 is never assigned.
        const int representante = 1 + numero % 5;
        parceiros->Texto("Codigo do Representante", Codigo(representante, 4));
        parceiros->Texto("Consumidor Final", QStringLiteral("N"));
        parceiros->Texto("CondPagto Cliente", Codigo(2 + numero % 3, 2));
      }
      parceiros->Texto("Tipo Pessoa", QStringLiteral("J"));
      parceiros->Texto("Pais", QStringLiteral("BRASIL"));
      parceiros->Texto("Endereco_Eletronico",
                       QStringLiteral("contato@") + sobrenome.toLower() + QStringLiteral(".com.br"));
      // A day of at most 28 keeps the date valid in every month. Partner 5001 gives 2019-10-18
      // 09:00.
      parceiros->Data("Data_Cadastro", Data(2018 + numero % 8, 1 + numero % 12, 1 + numero % 28, 9, 0));
      // Some clients no longer buy.
      parceiros->Texto("Inativo",
                       (tipo == u'C' && numero % 11 == 0) ? QStringLiteral("S") : QStringLiteral("N"));
      parceiros->Grava();
    }
  }
  Conclui("CAD_DESTINAT", *parceiros);
}

void TDadosDemo::GeraRepresentantes() {
  auto representantes = Gravador("CAD_REPRESEN");
  // Representatives take no draws: every value comes from n, so they do not depend on the seed or
  // the item count.
  for (int n = 1; n <= 6; ++n) {
    // GeraListasRepresentantes repeats this formula to rebuild the same name.
    const QString nome = L(Nomes[(n * 5) % Nomes.size()]) + u' ' + L(Sobrenomes[(n * 7) % Sobrenomes.size()]);
    const TCidade& cidade = Cidades[(n * 3) % Cidades.size()];
    representantes->Texto("Codigo do Representante", Codigo(n, 4));
    representantes->Texto("Nome Fantasia Represent", nome);
    representantes->Texto("Razao Social Represent", nome + QStringLiteral(" REPRESENTACOES COMERCIAIS LTDA"));
    representantes->Texto("Endereco Represent",
                          L(Ruas[n % Ruas.size()]) + QStringLiteral(", %1").arg(100 + n * 37));
    representantes->Texto("Bairro Represent", L(Bairros[n % Bairros.size()]));
    // n * 111 gives 111 to 666, always three digits; the fifth representative's code ends in
    // 555-000.
    representantes->Texto("CEP Represent", L(cidade.Cep) + QStringLiteral("%1-000").arg(Codigo(n * 111, 3)));
    representantes->Texto("Cidade Represent", L(cidade.Nome));
    representantes->Texto("UF Represent", L(cidade.Uf));
    representantes->Texto("CGC Represent", Cnpj(30000000 + n * 1231, 1));
    representantes->Texto(
        "Telefone Represent",
        QStringLiteral("(%1) 9%2-%3").arg(L(cidade.Ddd)).arg(8100 + n * 13).arg(Codigo(n * 1234, 4)));
    representantes->Texto("Contato Represent", nome);
    representantes->Texto("Descricao Gerencia",
                          n <= 3 ? QStringLiteral("REGIONAL SUDESTE") : QStringLiteral("REGIONAL SUL"));
    // 3.00 plus 0.50 per step of n modulo 4: the first representative gets 3.50, the fourth 3.00.
    representantes->Valor("Comissao do Representante", Centesimos(300 + 50 * (n % 4)));
    representantes->Texto("Pais Represent", QStringLiteral("BRASIL"));
    representantes->Texto("Inativo Represent", n == 6 ? QStringLiteral("S") : QStringLiteral("N"));
    representantes->Texto("Cod_Empresa", QStringLiteral("001"));
    representantes->Texto("Tipo Pessoa Represent", QStringLiteral("J"));
    // Month n and day 10 + n stay valid for n up to 6: the sixth representative gets 2019-06-16
    // 14:30.
    representantes->Data("Data_Cadastro Represent", Data(2019 + n % 6, n, 10 + n, 14, 30));
    representantes->Grava();
  }
  Conclui("CAD_REPRESEN", *representantes);
}

void TDadosDemo::GeraCadastrosEstoque() {
  auto marcas = Gravador("EST_MARCAS");
  for (int i = 0; i < int(Marcas.size()); ++i) {
    marcas->Texto("Codigo da Marca", Codigo(i + 1, 3));
    marcas->Texto("Descricao da Marca", L(Marcas[i]));
    // Brands 001, 004, 007 and 010 get a 10.00 consignment commission and table 00001; the others
    // get 0 and no table.
    marcas->Valor("Comissao Consignacao", Centesimos(i % 3 ? 0 : 1000));
    if (i % 3 == 0) marcas->Texto("Tabela Preco Consignacao", QStringLiteral("00001"));
    // Each brand points to one of the six suppliers 5001 to 5006 written by GeraParceiros.
    marcas->Texto("Codigo_Fornecedor_Marca", Codigo(5001 + i % 6, 4));
    marcas->Grava();
  }
  Conclui("EST_MARCAS", *marcas);

  auto familias = Gravador("EST_FAMILIA");
  for (int i = 0; i < int(Familias.size()); ++i) {
    familias->Texto("Codigo da Familia", Codigo(i + 1, 3));
    familias->Texto("Descricao da Familia", L(Familias[i]));
    familias->Texto("Conta Contabil", QStringLiteral("1.1.04.%1").arg(Codigo(i + 1, 3)));
    familias->Grava();
  }
  Conclui("EST_FAMILIA", *familias);

  auto grupos = Gravador("EST_GRUPOS");
  for (int i = 0; i < int(Grupos.size()); ++i) {
    grupos->Texto("Codigo do Grupo", Codigo(i + 1, 3));
    grupos->Texto("Descricao do Grupo", L(Grupos[i]));
    grupos->Texto("Conta Contabil", QStringLiteral("3.1.01.%1").arg(Codigo(i + 1, 3)));
    grupos->Grava();
  }
  Conclui("EST_GRUPOS", *grupos);

  auto cores = Gravador("EST_CORES");
  for (int i = 0; i < int(Cores.size()); ++i) {
    cores->Texto("Codigo da Cor_Tecido", Codigo(i + 1, 3));
    cores->Texto("Descricao da Cor_Tecido", L(Cores[i].Descricao));
    cores->Texto("Sigla Cor_Tecido", L(Cores[i].Sigla));
    cores->Grava();
  }
  Conclui("EST_CORES", *cores);

  auto tipos = Gravador("EST_TPITEM");
  for (const TTipo& tipo : Tipos) {
    tipos->Texto("Tipo do Item", L(tipo.Codigo));
    tipos->Texto("Descricao Tipo do Item", L(tipo.Descricao));
    tipos->Texto("Conta Contabil", QStringLiteral("1.1.04"));
    tipos->Texto("Controla Estoque", L(tipo.Controla));
    tipos->Grava();
  }
  Conclui("EST_TPITEM", *tipos);
}

void TDadosDemo::GeraItens() {
  auto itens = Gravador("EST_ITENS");
  const int quantidadeModelos = int(std::size(Modelos));
  // FItens[n - 1] holds item n, which GeraTabelas relies on when it keeps positions into FItens.
  FItens.reserve(FQuantidadeItens);
  for (int n = 1; n <= FQuantidadeItens; ++n) {
    const TModelo& modelo = Modelos[Entre(0, quantidadeModelos - 1)];
    // Raw-material models always take the first brand and skip the brand draw, while the color is
    // drawn for every item, used or not.
    const int marca = modelo.Familia == 7 ? 0 : Entre(0, int(Marcas.size()) - 1);
    const bool temCor = modelo.Familia < 7;
    const int cor = Entre(0, int(Cores.size()) - 1);
    QString descricao = L(modelo.Nome);
    if (temCor) descricao += u' ' + L(Cores[cor].Descricao);
    if (modelo.Tamanhos == TTamanhos::Adulto) descricao += u' ' + L(TamanhosAdulto[Entre(0, 3)]);
    if (modelo.Tamanhos == TTamanhos::Infantil) descricao += u' ' + L(TamanhosInfantil[Entre(0, 3)]);
    QString tipo = L(modelo.Tipo);
    if (tipo == u'P' && Chance(4)) tipo = QStringLiteral("PI");  // pieces cut but not yet finished
    if (n % 97 == 0) tipo.clear();                               // a few items that nobody classified
    const bool inativo = Chance(7);
    // Whole reais in the model's range plus one of the listed cent endings: 12 reais with ending
    // 99 gives Centesimos(1299), that is 12.99.
    const std::int64_t reais = Entre(modelo.CustoMinimo, modelo.CustoMaximo);
    const int centavos[] = {0, 50, 80, 90, 99, 45};
    const TMoeda custo = Centesimos(reais * 100 + centavos[Entre(0, 5)]);
    // Item 1 is registered on 2021-02-02 at 09:01; the hour stays within 8 to 16 and the day
    // within 1 to 28.
    const TDataHora cadastro = Data(2020 + n % 6, 1 + n % 12, 1 + n % 28, 8 + n % 9, n % 60);

    itens->Texto("Codigo do Item", Codigo(n, 10));
    itens->Texto("Descricao do Item", descricao);
    itens->Texto("Unidade Fiscal", L(modelo.Unidade));
    itens->Texto("Unidade Interna", L(modelo.Unidade));
    itens->Valor("Fator de Conversao", TMoeda::DeInteiro(1));
    itens->Texto("Tipo do Item", tipo);
    // Writes a description only when the type matches one of Tipos, so an item whose type was
    // cleared gets none.
    for (const TTipo& t : Tipos)
      if (tipo == QLatin1String(t.Codigo)) itens->Texto("Descricao Tipo do Item", L(t.Descricao));
    itens->Texto("Codigo da Familia", Codigo(modelo.Familia + 1, 3));
    itens->Texto("Descricao da Familia", L(Familias[modelo.Familia]));
    itens->Texto("Codigo do Grupo", Codigo(modelo.Grupo + 1, 3));
    itens->Texto("Descricao do Grupo", L(Grupos[modelo.Grupo]));
    itens->Texto("Codigo da Marca", Codigo(marca + 1, 3));
    itens->Texto("Descricao da Marca", L(Marcas[marca]));
    if (temCor) {
      itens->Texto("Codigo da Cor_Tecido", Codigo(cor + 1, 3));
      itens->Texto("Descricao da Cor_Tecido", L(Cores[cor].Descricao));
    }
    itens->Valor("Peso Liquido", Centesimos(Entre(8, 95)));
    itens->Valor("Peso Embalagem", Centesimos(Entre(96, 120)));
    itens->Texto("Tributacao de ICMS", QStringLiteral("000"));
    // Every fifth item gets 12, the others 18.
    itens->Valor("Aliquota de ICMS", TMoeda::DeInteiro(n % 5 ? 18 : 12));
    itens->Texto("Tributacao de IPI", QStringLiteral("1"));
    itens->Valor("Aliquota de IPI", TMoeda());
    itens->Texto("Tipo Tributacao", QStringLiteral("T"));
    itens->Texto("Descricao Complementar", L(modelo.Composicao));
    itens->Valor("Volumes", TMoeda::DeInteiro(1));
    itens->Texto("Edita Descricao do Item", QStringLiteral("N"));
    itens->Texto("Codigo de Barras", Ean13(n));
    itens->Texto("Codigo Fornecedor", QStringLiteral("FN-%1-%2").arg(Codigo(marca + 1, 2), Codigo(n, 6)));
    // The letter comes from the family (A to H), then n modulo 20 plus one and n modulo 5 plus
    // one: item 23 of family 2 is at C-04-04.
    itens->Texto("Localizacao", QStringLiteral("%1-%2-%3")
                                    .arg(QChar(u'A' + modelo.Familia))
                                    .arg(Codigo(n % 20 + 1, 2))
                                    .arg(Codigo(n % 5 + 1, 2)));
    itens->Texto("NCM", L(NcmFamilia[modelo.Familia]));
    itens->Texto("Unidade Embalagem", L(modelo.Unidade));
    itens->Texto("Unidade Entrada", L(modelo.Unidade));
    itens->Texto("Inativo", inativo ? QStringLiteral("S") : QStringLiteral("N"));
    // Only items sold by kilogram or metre are fractional.
    itens->Texto("Fracionado", modelo.Unidade == QLatin1String("KG") || modelo.Unidade == QLatin1String("M")
                                   ? QStringLiteral("S")
                                   : QStringLiteral("N"));
    itens->Texto("Composto", QStringLiteral("N"));
    itens->Texto("Peso Variavel", QStringLiteral("N"));
    itens->Data("Data da Manutencao", cadastro);
    itens->Texto("Hora da Manutencao", cadastro.ParaQDateTime().time().toString(QStringLiteral("HH:mm:ss")));
    itens->Data("Data_Cadastro", cadastro);
    // Only inactive items get an inactivation date; its month stays within 1 to 11 and its day
    // within 1 to 27.
    if (inativo) itens->Data("Data_Inativo", Data(2026, 1 + n % 11, 1 + n % 27, 17, 45));
    itens->Texto("Referencia", QStringLiteral("REF-%1").arg(Codigo(n, 6)));
    itens->Texto("Pais", QStringLiteral("BRASIL"));
    itens->Texto("PIS_CST", QStringLiteral("01"));
    itens->Valor("PIS_Aliquota", Centesimos(165));
    itens->Texto("COFINS_CST", QStringLiteral("01"));
    itens->Valor("COFINS_Aliquota", Centesimos(760));
    itens->Texto("Producao Esgotada", QStringLiteral("N"));
    itens->Grava();
    FItens.push_back(
        {Codigo(n, 10), descricao, L(modelo.Unidade), tipo, marca, modelo.Familia, inativo, custo});
  }
  Conclui("EST_ITENS", *itens);
}

void TDadosDemo::GeraCondicoes() {
  auto condicoes = Gravador("VEN_CONDPGTO");
  for (const TCondicao& c : Condicoes) {
    condicoes->Texto("Condicao de Pagamento", L(c.Codigo));
    condicoes->Texto("Descricao CondPagto", L(c.Descricao));
    condicoes->Inteiro("Numero de Parcelas", c.Parcelas);
    condicoes->Texto("Tipo de Pagamento", L(c.Tipo));
    condicoes->Texto("Composicao de Dias", L(c.Dias));
    condicoes->Valor("Taxa Financeira", Centesimos(c.TaxaCentesimos));
    // Only single-instalment conditions without a financial rate get a 3.00 discount rate, which
    // here means only 01 A VISTA.
    condicoes->Valor("Taxa Desconto", Centesimos(c.Parcelas == 1 && c.TaxaCentesimos == 0 ? 300 : 0));
    condicoes->Texto("Utiliza em PDA", QStringLiteral("S"));
    condicoes->Texto("Utiliza_ECF", QStringLiteral("N"));
    condicoes->Texto("Utiliza_TalmoPedidos", QStringLiteral("S"));
    condicoes->Texto("GerDup_InstrucaoDescto", QStringLiteral("N"));
    condicoes->Grava();
  }
  Conclui("VEN_CONDPGTO", *condicoes);

  auto daTabela = Gravador("VEN_TBPRCPG");
  const std::vector<std::vector<int>> porTabela = {
      {0, 1, 2, 3, 7}, {1, 2, 3, 4, 6}, {0, 1, 2, 5}, {0, 7}, {}};
  for (int t = 0; t < int(porTabela.size()); ++t) {
    int sequencia = 0;
    for (int c : porTabela[t]) {
      daTabela->Texto("Codigo da Tabela", L(TabelasPreco[t].Codigo));
      // Sequencia restarts at 1 for every table.
      daTabela->Inteiro("Sequencia", ++sequencia);
      daTabela->Texto("Condicao de Pagamento", L(Condicoes[c].Codigo));
      daTabela->Texto("Descricao CondPagto", L(Condicoes[c].Descricao));
      daTabela->Valor("Taxa Financeira", Centesimos(Condicoes[c].TaxaCentesimos));
      daTabela->Grava();
    }
  }
  Conclui("VEN_TBPRCPG", *daTabela);
}

void TDadosDemo::GeraIndices() {
  // Mark-ups over the base value: retail, wholesale, representatives, promotion, web shop.
  const int basicos[] = {100, 60, 80, 50, 110};
  auto indices = Gravador("VEN_TBINDPR");
  // One entry per brand and family pair, at m * 8 + f since Familias has 8 entries. Each entry
  // holds five mark-ups, one per price table position.
  FPorcentagens.assign(Marcas.size() * Familias.size(), {});
  for (int m = 0; m < int(Marcas.size()); ++m) {
    for (int f = 0; f < int(Familias.size()); ++f) {
      std::vector<TMoeda>& porcentagens = FPorcentagens[m * Familias.size() + f];
      indices->Texto("Codigo da Marca", Codigo(m + 1, 3));
      indices->Texto("Codigo da Familia", Codigo(f + 1, 3));
      for (int p = 0; p < 5; ++p) {
        // Base plus a draw from -10 to 10 and an optional half point: retail base 100 with draws 3
        // and 1 gives 103.50.
        TMoeda porcento = Centesimos((basicos[p] + Entre(-10, 10)) * 100 + 50 * Entre(0, 1));
        // Integer division: 110 / 4 gives 27.00 and 50 / 4 gives 12.00. The draws above are still
        // made, keeping the sequence the same for every family.
        if (f == 7) porcento = Centesimos((basicos[p] / 4) * 100);  // raw materials are resold near cost
        if (m == 9 && p == 3) porcento = TMoeda();                  // one brand never goes on promotion
        porcentagens.push_back(porcento);
        static const char* colunas[] = {"Porc1", "Porc2", "Porc3", "Porc4", "Porc5"};
        // Porc1 to Porc5 hold the five mark-ups in table order.
        indices->Valor(colunas[p], porcento);
      }
      indices->Grava();
    }
  }
  Conclui("VEN_TBINDPR", *indices);
}

void TDadosDemo::GeraTabelas() {
  auto cabecalhos = Gravador("VEN_TBPRCAB");
  for (const TTabelaPreco& t : TabelasPreco) {
    cabecalhos->Texto("Codigo da Tabela", L(t.Codigo));
    cabecalhos->Texto("Descricao da Tabela", L(t.Descricao));
    cabecalhos->Texto("Ativa", L(t.Ativa));
    cabecalhos->Texto("Usa_TLMK", QStringLiteral("N"));
    cabecalhos->Texto("Campo_Vr_Referencia", L(t.Referencia));
    cabecalhos->Texto("Coluna_Indice", L(t.Coluna));
    cabecalhos->Grava();
  }
  Conclui("VEN_TBPRCAB", *cabecalhos);

  auto itens = Gravador("VEN_TBPRITE");
  // The last ItensNovos items are left out; with 8 items or fewer, none is priced.
  const int comPreco = std::max(0, int(FItens.size()) - ItensNovos);
  FPrecosTabela.assign(TabelasPreco.size(), {});
  for (int t = 0; t < int(TabelasPreco.size()); ++t) {
    // Table t was last adjusted in 2026, month 3 + t, day 2 + t, at 08:(15 + t).
    const TDataHora reajuste = Data(2026, 3 + t, 2 + t, 8, 15 + t);
    for (int i = 0; i < comPreco; ++i) {
      const TItem& item = FItens[i];
      // Price tables hold what is sold: types beginning with P or T.
      if (!item.Tipo.startsWith(u'P') && !item.Tipo.startsWith(u'T')) continue;
      // The retail table makes no draw and holds every saleable item. The others keep each item
      // with their Porcento chance, e.g. 95 for wholesale.
      if (t > 0 && !Chance(TabelasPreco[t].Porcento)) continue;
      // The promotional table ignores its own column: its price is the cost raised by the retail
      // mark-up, then lowered by 20%. Cost 20.00 with a retail mark-up of 100.00 gives 40.00, then
      // 32.00.
      const TMoeda porcento =
          t == 3 ? TMoeda() : FPorcentagens[item.Marca * Familias.size() + item.Familia][t];
      TMoeda preco = Aplica(item.Custo, porcento);
      if (t == 3)
        preco = Aplica(Aplica(item.Custo, FPorcentagens[item.Marca * Familias.size() + item.Familia][0]),
                       Centesimos(-2000));
      itens->Texto("Codigo da Tabela", L(TabelasPreco[t].Codigo));
      itens->Texto("Codigo do Item", item.Codigo);
      itens->Texto("Tipo do Item", item.Tipo);
      itens->Texto("Descricao do Item", item.Descricao);
      itens->Texto("Unidade Fiscal", item.Unidade);
      itens->Valor("Preco Unitario", preco);
      itens->Data("Data Ultimo Reajuste", reajuste);
      itens->Valor("Taxa Ultimo Reajuste", Centesimos(t == 3 ? -2000 : 450));
      itens->Texto("Em Promocao", t == 3 ? QStringLiteral("S") : QStringLiteral("N"));
      itens->Valor("Valor_Base", item.Custo);
      itens->Grava();
      // Positions in FItens with their prices, in item order, for the client and representative
      // lists.
      FPrecosTabela[t].emplace_back(i, preco);
    }
  }
  Conclui("VEN_TBPRITE", *itens);
}

void TDadosDemo::GeraListasClientes() {
  // Table, client code, client's company name, percentage over the table's price.
  struct TLista {
    int Tabela;
    const char* Cliente;
    int Centesimos;
  };
  // Table positions 1 and 2 are 00002 and 00003. Clients 0007 and 0014 are the type E clients from
  // GeraParceiros.
  const TLista listas[] = {
      {1, "0003", -500}, {1, "0007", -300}, {1, "0012", -800}, {2, "0005", -200}, {2, "0014", 0}};
  auto clientes = Gravador("VEN_TBPRCLI");
  auto itens = Gravador("VEN_TBPRCIT");
  for (const TLista& lista : listas) {
    clientes->Texto("Codigo da Tabela", L(TabelasPreco[lista.Tabela].Codigo));
    clientes->Texto("Codigo", L(lista.Cliente));
    // value() returns an empty string for a code the map does not hold.
    clientes->Texto("Razao Social", FRazaoParceiro.value(L(lista.Cliente)));
    clientes->Grava();
    const TDataHora data = Data(2026, 10, 5, 10, 0);
    int quantos = 0;
    for (const auto& [indice, preco] : FPrecosTabela[lista.Tabela]) {
      // Counted before the test, so exactly MaximoItensLista items are written when the table
      // holds more.
      if (++quantos > MaximoItensLista) break;
      const TItem& item = FItens[indice];
      itens->Texto("Codigo da Tabela", L(TabelasPreco[lista.Tabela].Codigo));
      itens->Texto("Codigo", L(lista.Cliente));
      itens->Texto("Codigo do Item", item.Codigo);
      itens->Texto("Tipo do Item", item.Tipo);
      itens->Texto("Descricao do Item", item.Descricao);
      itens->Texto("Unidade Fiscal", item.Unidade);
      // The list's percentage applies to the table's price: 40.00 with -5.00 gives 38.00.
      itens->Valor("Preco Unitario", Aplica(preco, Centesimos(lista.Centesimos)));
      itens->Data("Data Ultimo Reajuste", data);
      itens->Valor("Taxa Ultimo Reajuste", Centesimos(lista.Centesimos));
      itens->Texto("Em Promocao", QStringLiteral("N"));
      itens->Grava();
    }
  }
  Conclui("VEN_TBPRCLI", *clientes);
  Conclui("VEN_TBPRCIT", *itens);
}

void TDadosDemo::GeraListasRepresentantes() {
  struct TLista {
    int Tabela;
    int Representante;
    int Centesimos;
  };
  // Representatives 0001 and 0002 use table 00003 (+3.00 and 0), and 0004 uses table 00002
  // (-2.50); none of them is the inactive 0006.
  const TLista listas[] = {{2, 1, 300}, {2, 2, 0}, {1, 4, -250}};
  auto representantes = Gravador("VEN_TBPRREP");
  auto itens = Gravador("VEN_TBPRRIT");
  for (const TLista& lista : listas) {
    const QString codigo = Codigo(lista.Representante, 4);
    // Same formula as GeraRepresentantes, so the name matches the one in CAD_REPRESEN.
    const QString nome = L(Nomes[(lista.Representante * 5) % Nomes.size()]) + u' ' +
                         L(Sobrenomes[(lista.Representante * 7) % Sobrenomes.size()]);
    representantes->Texto("Codigo da Tabela", L(TabelasPreco[lista.Tabela].Codigo));
    representantes->Texto("Codigo do Representante", codigo);
    representantes->Texto("Razao Social Represent", nome + QStringLiteral(" REPRESENTACOES COMERCIAIS LTDA"));
    representantes->Grava();
    const TDataHora data = Data(2026, 9, 14, 16, 20);
    int quantos = 0;
    for (const auto& [indice, preco] : FPrecosTabela[lista.Tabela]) {
      if (++quantos > MaximoItensLista) break;
      const TItem& item = FItens[indice];
      itens->Texto("Codigo da Tabela", L(TabelasPreco[lista.Tabela].Codigo));
      itens->Texto("Codigo do Representante", codigo);
      itens->Texto("Codigo do Item", item.Codigo);
      itens->Texto("Tipo do Item", item.Tipo);
      itens->Texto("Descricao do Item", item.Descricao);
      itens->Texto("Unidade Fiscal", item.Unidade);
      itens->Valor("Preco Unitario", Aplica(preco, Centesimos(lista.Centesimos)));
      itens->Data("Data Ultimo Reajuste", data);
      itens->Valor("Taxa Ultimo Reajuste", Centesimos(lista.Centesimos));
      itens->Texto("Em Promocao", QStringLiteral("N"));
      itens->Grava();
    }
  }
  Conclui("VEN_TBPRREP", *representantes);
  Conclui("VEN_TBPRRIT", *itens);
}
