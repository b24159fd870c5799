#include "uEsquemaBase.h"

#include <QStringList>

namespace {

using T = TTipoColunaBase;

// Text sizes of the suite's columns, all in this one place. Codes first, then names and descriptions,
// then the small fixed formats.
constexpr int TamCodigoTabela = 5;
constexpr int TamCodigoItem = 10;
constexpr int TamCodigoParceiro = 4;  // clients, suppliers, carriers, representatives, collectors
constexpr int TamCodigoCondicao = 2;
constexpr int TamCodigoCadastro = 3;  // brand, family, group, colour, department, area, route, company
constexpr int TamCodigoCfo = 5;       // "5.102"
constexpr int TamTipoItem = 2;        // "P", "T", "D", "M" and two-letter types such as "PI"
constexpr int TamCodigoFornecedor = 20;
constexpr int TamCodigoBarras = 20;
constexpr int TamCodigoCCusto = 6;
constexpr int TamContaContabil = 20;
constexpr int TamDescricaoCadastro = 20;  // brand, family, group, colour, item type, department
constexpr int TamDescricaoTabela = 70;
constexpr int TamDescricao = 60;  // item, payment condition, fiscal operation and the other registers
constexpr int TamDescricaoComplementar = 120;
constexpr int TamObservacao = 255;
constexpr int TamRazaoSocial = 70;
constexpr int TamNomeFantasia = 40;
constexpr int TamNome = 40;  // contacts, users, cities
constexpr int TamEndereco = 60;
constexpr int TamBairro = 30;
constexpr int TamCep = 9;  // "99999-999"
constexpr int TamUf = 2;
constexpr int TamCgc = 18;  // "99.999.999/9999-99"
constexpr int TamInscricao = 18;
constexpr int TamTelefone = 20;
constexpr int TamInternet = 60;
constexpr int TamPais = 30;
constexpr int TamReferencia = 20;
constexpr int TamUnidade = 3;
constexpr int TamTributacao = 3;  // tax situation codes such as "000"
constexpr int TamCst = 2;
constexpr int TamNcm = 10;             // "6109.10.00"
constexpr int TamHora = 8;             // "HH:MM:SS"
constexpr int TamComposicaoDias = 60;  // "30/60/90"
constexpr int TamSenha = 10;
constexpr int TamScript = 120;
constexpr int TamMarca = 1;  // S/N flags and one-letter kinds

TColunaBase Txt(const char* nome, int tamanho) { return {nome, T::Texto, tamanho}; }
TColunaBase Flg(const char* nome) { return {nome, T::Texto, TamMarca}; }
TColunaBase Val(const char* nome) { return {nome, T::Valor, 0}; }
TColunaBase Dat(const char* nome) { return {nome, T::DataHora, 0}; }
TColunaBase Int(const char* nome) { return {nome, T::Inteiro, 0}; }
TColunaBase Peq(const char* nome) { return {nome, T::Pequeno, 0}; }

// The items of a client's or a representative's table share their tail with the table items.
std::vector<TColunaBase> ColunasItemPreco() {
  return {Txt("Codigo do Item", TamCodigoItem),
          Txt("Tipo do Item", TamTipoItem),
          Txt("Descricao do Item", TamDescricao),
          Txt("Unidade Fiscal", TamUnidade),
          Val("Preco Unitario"),
          Dat("Data Ultimo Reajuste"),
          Val("Taxa Ultimo Reajuste"),
          Flg("Em Promocao")};
}

std::vector<TColunaBase> Juntas(std::vector<TColunaBase> inicio, const std::vector<TColunaBase>& fim) {
  inicio.insert(inicio.end(), fim.begin(), fim.end());
  return inicio;
}

std::vector<TTabelaBase> MontaTabelas() {
  std::vector<TTabelaBase> t;
  t.push_back({"CADASTRO",
               "CAD_",
               "CFO",
               {Txt("Codigo Fiscal de Operacao", TamCodigoCfo), Txt("Descricao do CFO", TamDescricao),
                Txt("Estrutura_CFOP", 10)},
               {"Codigo Fiscal de Operacao"}});
  t.push_back({"CADASTRO",
               "CAD_",
               "DESTINAT",
               {Txt("Codigo", TamCodigoParceiro),
                Flg("Tipo"),
                Txt("Nome Fantasia EmitDest", TamNomeFantasia),
                Txt("Razao Social", TamRazaoSocial),
                Txt("Endereco", TamEndereco),
                Txt("Bairro", TamBairro),
                Txt("CEP", TamCep),
                Txt("Cidade", TamNome),
                Txt("UF", TamUf),
                Txt("CGC", TamCgc),
                Txt("IE", TamInscricao),
                Txt("Telefone", TamTelefone),
                Txt("Telex", TamTelefone),
                Txt("Fax", TamTelefone),
                Txt("Contato", TamNome),
                Txt("Conta Contabil", TamContaContabil),
                Txt("Codigo do Representante", TamCodigoParceiro),
                Txt("Nome Fantasia Represent", TamNomeFantasia),
                Flg("Flag1"),
                Flg("Flag2"),
                Flg("Flag3"),
                Txt("Codigo Atividade", TamCodigoCadastro),
                Txt("Descricao Atividade", TamDescricao),
                Txt("Codigo da Transportadora", TamCodigoParceiro),
                Txt("Nome Fantasia Transport", TamNomeFantasia),
                Flg("Situacao do Cliente"),
                Txt("Codigo da Area", TamCodigoCadastro),
                Txt("Descricao da Area", TamDescricao),
                Flg("Tipo Assistencia"),
                Flg("Tipo Pessoa"),
                Flg("Consumidor Final"),
                Int("Km Frete"),
                Txt("Tipo de Lancamento", TamCodigoCadastro),
                Txt("Descricao do Lancamento", TamDescricao),
                Txt("Codigo CCusto", TamCodigoCCusto),
                Txt("Descricao CCusto", TamDescricao),
                Txt("Endereco_Eletronico", TamInternet),
                Txt("Pagina_Web", TamInternet),
                Dat("Data_Cadastro"),
                Txt("Codigo do Cobrador", TamCodigoParceiro),
                Txt("Descricao do Cobrador", TamDescricao),
                Flg("Inativo"),
                Txt("Codigo Plano_Conta", TamContaContabil),
                Txt("Descricao Plano_Conta", TamDescricao),
                Txt("Pais", TamPais),
                Dat("Data da Manutencao"),
                Txt("Hora da Manutencao", TamHora),
                Txt("Chapa", TamCodigoCCusto),
                Txt("Nome", TamNome),
                Txt("Codigo da Rota", TamCodigoCadastro),
                Txt("Descricao da Rota", TamDescricao),
                Txt("Codigo Transp_Redespacho", TamCodigoParceiro),
                Txt("Nome Fantasia Redespacho", TamNomeFantasia),
                Txt("IM", TamInscricao),
                Flg("SAPI_ME_EPP"),
                Flg("SAPI_Beneficio Fiscal"),
                Val("Taxa_Desconto Permitido"),
                Txt("Celular", TamTelefone),
                Txt("RG", TamInscricao),
                Txt("IE_ST", TamInscricao),
                Txt("CNAE", TamNcm),
                Txt("ISUFRAMA", TamInscricao),
                Txt("Contrato_OS", TamCodigoItem),
                Flg("Regime_Tributario"),
                Txt("CondPagto Cliente", TamCodigoCondicao),
                Txt("Descricao CP Cliente", TamDescricao),
                Txt("Forma Pagamento Cliente", TamCodigoCondicao),
                Txt("Descricao FP Cliente", TamDescricao)},
               {"Codigo"}});
  t.push_back({"CADASTRO",
               "CAD_",
               "EMPRESAS",
               {Txt("Codigo da Empresa", TamCodigoCadastro), Txt("Nome Fantasia Empresa", TamNomeFantasia),
                Txt("Razao Social Empresa", TamRazaoSocial), Txt("Endereco Empresa", TamEndereco),
                Txt("Bairro Empresa", TamBairro), Txt("CEP Empresa", TamCep), Txt("Cidade Empresa", TamNome),
                Txt("UF Empresa", TamUf), Txt("CGC Empresa", TamCgc), Txt("IE Empresa", TamInscricao),
                Txt("Telefone Empresa", TamTelefone), Txt("Telex Empresa", TamTelefone),
                Txt("Fax Empresa", TamTelefone), Txt("Contato Empresa", TamNome),
                Txt("Conta Contabil Empresa", TamContaContabil), Txt("Atividade", TamDescricao),
                Flg("Tipo da Empresa"), Flg("Padrao do Sistema"), Flg("Tributacao_Regime")},
               {"Codigo da Empresa"}});
  t.push_back({"CADASTRO",
               "CAD_",
               "P_DEST",
               {Flg("Utiliza_CGC_Cliente"), Flg("Utiliza_CGC_Fornecedor"), Flg("Reutiliza_Cod"),
                Txt("Fornecedor_Inicial", TamCodigoParceiro), Txt("Fornecedor_Final", TamCodigoParceiro),
                Txt("Outros_Inicial", TamCodigoParceiro), Txt("Outros_Final", TamCodigoParceiro),
                Txt("Cliente_Inicial", TamCodigoParceiro), Txt("Cliente_Final", TamCodigoParceiro),
                Flg("Utiliza_Autorizacao"), Txt("Script_Impressao", TamScript)},
               {}});
  t.push_back({"CADASTRO",
               "CAD_",
               "REPRESEN",
               {Txt("Codigo do Representante", TamCodigoParceiro),
                Txt("Nome Fantasia Represent", TamNomeFantasia),
                Txt("Razao Social Represent", TamRazaoSocial),
                Txt("Endereco Represent", TamEndereco),
                Txt("Bairro Represent", TamBairro),
                Txt("CEP Represent", TamCep),
                Txt("Cidade Represent", TamNome),
                Txt("UF Represent", TamUf),
                Txt("CGC Represent", TamCgc),
                Txt("IE Represent", TamInscricao),
                Txt("Telefone Represent", TamTelefone),
                Txt("Telex Represent", TamTelefone),
                Txt("Fax Represent", TamTelefone),
                Txt("Contato Represent", TamNome),
                Txt("Conta Contabil Represent", TamContaContabil),
                Txt("Descricao Gerencia", TamDescricao),
                Val("Comissao do Representante"),
                Txt("Pagina_Web Represent", TamInternet),
                Txt("Endereco_Eletronico Repre", TamInternet),
                Txt("Pais Represent", TamPais),
                Txt("Codigo CCusto Represent", TamCodigoCCusto),
                Txt("Descricao CCusto Represen", TamDescricao),
                Txt("Senha", TamSenha),
                Flg("Inativo Represent"),
                Txt("Cod_Empresa", TamCodigoCadastro),
                Flg("Tipo Pessoa Represent"),
                Txt("Celular Represent", TamTelefone),
                Txt("RG Represent", TamInscricao),
                Txt("IM Represent", TamInscricao),
                Dat("Data_Cadastro Represent"),
                Txt("Codigo_Pessoa", TamCodigoParceiro),
                Txt("Codigo_Cobrador", TamCodigoParceiro),
                Txt("Descricao_Cobrador", TamDescricao)},
               {"Codigo do Representante"}});
  t.push_back(
      {"CADASTRO",
       "CAD_",
       "SYSTABLE",
       {Txt("Codigo do Cliente", TamCodigoParceiro), Txt("Codigo_Cliente_Confeccao", TamCodigoParceiro)},
       {}});

  t.push_back(
      {"ESTOQUE",
       "EST_",
       "CORES",
       {Txt("Codigo da Cor_Tecido", TamCodigoCadastro), Txt("Descricao da Cor_Tecido", TamDescricaoCadastro),
        Txt("Sigla Cor_Tecido", TamCodigoCadastro)},
       {"Codigo da Cor_Tecido"}});
  t.push_back({"ESTOQUE",
               "EST_",
               "FAMILIA",
               {Txt("Codigo da Familia", TamCodigoCadastro),
                Txt("Descricao da Familia", TamDescricaoCadastro), Txt("Conta Contabil", TamContaContabil)},
               {"Codigo da Familia"}});
  t.push_back({"ESTOQUE",
               "EST_",
               "GRUPOS",
               {Txt("Codigo do Grupo", TamCodigoCadastro), Txt("Descricao do Grupo", TamDescricaoCadastro),
                Txt("Conta Contabil", TamContaContabil)},
               {"Codigo do Grupo"}});
  t.push_back({"ESTOQUE",
               "EST_",
               "ITENS",
               {Txt("Codigo do Item", TamCodigoItem),
                Txt("Descricao do Item", TamDescricao),
                Txt("Unidade Fiscal", TamUnidade),
                Txt("Unidade Interna", TamUnidade),
                Val("Fator de Conversao"),
                Txt("Tipo do Item", TamTipoItem),
                Txt("Descricao Tipo do Item", TamDescricaoCadastro),
                Txt("Codigo da Familia", TamCodigoCadastro),
                Txt("Descricao da Familia", TamDescricaoCadastro),
                Txt("Codigo do Grupo", TamCodigoCadastro),
                Txt("Descricao do Grupo", TamDescricaoCadastro),
                Txt("Codigo da Marca", TamCodigoCadastro),
                Txt("Descricao da Marca", TamDescricaoCadastro),
                Txt("Codigo da Cor_Tecido", TamCodigoCadastro),
                Txt("Descricao da Cor_Tecido", TamDescricaoCadastro),
                Val("Peso Liquido"),
                Val("Peso Embalagem"),
                Txt("Tributacao de ICMS", TamTributacao),
                Val("Aliquota de ICMS"),
                Txt("Tributacao de IPI", TamTributacao),
                Val("Aliquota de IPI"),
                Txt("Tributacao de ISSQN", TamTributacao),
                Val("Aliquota de ISSQN"),
                Txt("Tributacao de IR", TamTributacao),
                Val("Aliquota de IR"),
                Flg("Tipo Tributacao"),
                Txt("Descricao Complementar", TamDescricaoComplementar),
                Txt("Tributacao de INSS", TamTributacao),
                Val("Aliquota de INSS"),
                Val("Volumes"),
                Val("Aliquota Reduzida BCICMS"),
                Val("Aliquota Reduzida BCIPI"),
                Flg("Edita Descricao do Item"),
                Txt("Codigo de Barras", TamCodigoBarras),
                Val("Fator de Conversao Saida"),
                Val("Comissao do Item"),
                Txt("Codigo Fornecedor", TamCodigoFornecedor),
                Txt("Localizacao", TamReferencia),
                Val("Valor IPI por Unidade"),
                Txt("Observacao", TamObservacao),
                Txt("NCM", TamNcm),
                Val("Indice Preco de Venda"),
                Txt("Unidade Embalagem", TamUnidade),
                Txt("Unidade Entrada", TamUnidade),
                Flg("Inativo"),
                Flg("Situacao"),
                Flg("Vendagem"),
                Flg("Flag"),
                Txt("Codigo do Departamento", TamCodigoCadastro),
                Txt("Descricao do Departamento", TamDescricaoCadastro),
                Flg("Fracionado"),
                Flg("Composto"),
                Txt("Codigo Concentrador", TamCodigoItem),
                Flg("Peso Variavel"),
                Val("Desconto Maximo"),
                Val("Quantidade Maxima Venda"),
                Dat("Data da Manutencao"),
                Txt("Hora da Manutencao", TamHora),
                Txt("Chapa", TamCodigoCCusto),
                Txt("Nome", TamNome),
                Dat("Data_Cadastro"),
                Dat("Data_Inativo"),
                Txt("Referencia", TamReferencia),
                Txt("Codigo da Grade", TamCodigoCadastro),
                Val("MVA_1"),
                Val("MVA_2"),
                Flg("Tipo Codigo_Barras"),
                Txt("DTamanho", TamCodigoItem),
                Flg("Tipo_Codificacao"),
                Txt("Codigo MVA", TamCodigoCadastro),
                Txt("Codigo da Simbologia", TamCodigoCadastro),
                Txt("Descricao da Simbologia", TamDescricaoCadastro),
                Txt("Pais", TamPais),
                Val("Codigo_Servico"),
                Txt("Genero", TamCst),
                Txt("EX_TIPI", TamCodigoCadastro),
                Txt("IPI_CST", TamCst),
                Txt("PIS_CST", TamCst),
                Val("PIS_Aliquota"),
                Txt("COFINS_CST", TamCst),
                Val("COFINS_Aliquota"),
                Txt("CSOSN", TamCodigoCadastro),
                Flg("Producao Esgotada")},
               {"Codigo do Item"}});
  t.push_back({"ESTOQUE",
               "EST_",
               "MARCAS",
               {Txt("Codigo da Marca", TamCodigoCadastro), Txt("Descricao da Marca", TamDescricaoCadastro),
                Val("Comissao Consignacao"), Txt("Tabela Preco Consignacao", TamCodigoTabela),
                Txt("Codigo_Fornecedor_Marca", TamCodigoParceiro)},
               {"Codigo da Marca"}});
  t.push_back({"ESTOQUE",
               "EST_",
               "TPITEM",
               {Txt("Tipo do Item", TamTipoItem), Txt("Descricao Tipo do Item", TamDescricaoCadastro),
                Txt("Conta Contabil", TamContaContabil), Flg("Controla Estoque")},
               {"Tipo do Item"}});

  t.push_back(
      {"VENDAS",
       "VEN_",
       "CONDPGTO",
       {Txt("Condicao de Pagamento", TamCodigoCondicao), Txt("Descricao CondPagto", TamDescricao),
        Peq("Numero de Parcelas"), Flg("Tipo de Pagamento"), Txt("Composicao de Dias", TamComposicaoDias),
        Val("Taxa Financeira"), Txt("Codigo_Avanco", TamCodigoCadastro), Val("Taxa Desconto"),
        Flg("Utiliza em PDA"), Flg("Utiliza_ECF"), Txt("Codigo_FP_ECF", TamCodigoCondicao),
        Flg("Utiliza_TalmoPedidos"), Flg("GerDup_InstrucaoDescto")},
       {"Condicao de Pagamento"}});
  t.push_back({"VENDAS",
               "VEN_",
               "TBINDPR",
               {Txt("Codigo da Marca", TamCodigoCadastro), Txt("Codigo da Familia", TamCodigoCadastro),
                Val("Porc1"), Val("Porc2"), Val("Porc3"), Val("Porc4"), Val("Porc5")},
               {"Codigo da Marca", "Codigo da Familia"}});
  t.push_back({"VENDAS",
               "VEN_",
               "TBPRCAB",
               {Txt("Codigo da Tabela", TamCodigoTabela), Txt("Descricao da Tabela", TamDescricaoTabela),
                Flg("Flag"), Flg("Ativa"), Txt("Codigo_Cliente", TamCodigoParceiro),
                Txt("Codigo_Representante", TamCodigoParceiro), Flg("Usa_TLMK"), Flg("Campo_Vr_Referencia"),
                Flg("Coluna_Indice")},
               {"Codigo da Tabela"}});
  t.push_back({"VENDAS",
               "VEN_",
               "TBPRCIT",
               Juntas({Txt("Codigo da Tabela", TamCodigoTabela), Txt("Codigo", TamCodigoParceiro)},
                      ColunasItemPreco()),
               {"Codigo da Tabela", "Codigo", "Codigo do Item"}});
  t.push_back({"VENDAS",
               "VEN_",
               "TBPRCLI",
               {Txt("Codigo da Tabela", TamCodigoTabela), Txt("Codigo", TamCodigoParceiro),
                Txt("Razao Social", TamRazaoSocial)},
               {"Codigo da Tabela", "Codigo"}});
  t.push_back({"VENDAS",
               "VEN_",
               "TBPRCPG",
               {Txt("Codigo da Tabela", TamCodigoTabela), Peq("Sequencia"),
                Txt("Condicao de Pagamento", TamCodigoCondicao), Txt("Descricao CondPagto", TamDescricao),
                Val("Taxa Financeira")},
               {"Codigo da Tabela", "Sequencia"}});
  t.push_back(
      {"VENDAS",
       "VEN_",
       "TBPRITE",
       Juntas({Txt("Codigo da Tabela", TamCodigoTabela)}, Juntas(ColunasItemPreco(), {Val("Valor_Base")})),
       {"Codigo da Tabela", "Codigo do Item"}});
  t.push_back({"VENDAS",
               "VEN_",
               "TBPRREP",
               {Txt("Codigo da Tabela", TamCodigoTabela), Txt("Codigo do Representante", TamCodigoParceiro),
                Txt("Razao Social Represent", TamRazaoSocial)},
               {"Codigo da Tabela", "Codigo do Representante"}});
  t.push_back(
      {"VENDAS",
       "VEN_",
       "TBPRRIT",
       Juntas({Txt("Codigo da Tabela", TamCodigoTabela), Txt("Codigo do Representante", TamCodigoParceiro)},
              ColunasItemPreco()),
       {"Codigo da Tabela", "Codigo do Representante", "Codigo do Item"}});
  return t;
}

QString Aspas(const char* nome) { return u'"' + QString::fromUtf8(nome) + u'"'; }

}  // namespace

QString TTabelaBase::NomeCompleto() const {
  return QString::fromLatin1(Prefixo) + QString::fromLatin1(NomeBase);
}

const TColunaBase* TTabelaBase::Coluna(const QString& nome) const {
  for (const TColunaBase& coluna : Colunas)
    if (nome == QLatin1String(coluna.Nome)) return &coluna;
  return nullptr;
}

const std::vector<TTabelaBase>& TEsquemaBase::Tabelas() {
  static const std::vector<TTabelaBase> tabelas = MontaTabelas();
  return tabelas;
}

const TTabelaBase* TEsquemaBase::Tabela(const QString& nomeCompleto) {
  for (const TTabelaBase& tabela : Tabelas())
    if (tabela.NomeCompleto() == nomeCompleto) return &tabela;
  return nullptr;
}

QStringList TEsquemaBase::Modulos() {
  QStringList modulos;
  for (const TTabelaBase& tabela : Tabelas())
    if (!modulos.contains(QLatin1String(tabela.Modulo))) modulos << QString::fromLatin1(tabela.Modulo);
  return modulos;
}

QString TEsquemaBase::TipoDeclarado(const TColunaBase& coluna) {
  switch (coluna.Tipo) {
    case T::Texto:
      return QStringLiteral("VARCHAR(%1)").arg(coluna.Tamanho);
    case T::Inteiro:
      return QStringLiteral("INTEGER");
    case T::Pequeno:
      return QStringLiteral("SMALLINT");
    case T::Valor:
      return QStringLiteral("NUMERIC(15,4)");
    case T::DataHora:
      return QStringLiteral("DATE");
  }
  return {};
}

QString TEsquemaBase::ComandoCriacao(const TTabelaBase& tabela) {
  QStringList linhas;
  for (const TColunaBase& coluna : tabela.Colunas) {
    QString linha = Aspas(coluna.Nome) + u' ' + TipoDeclarado(coluna);
    // SQLite keeps any length in a VARCHAR(n): the CHECK makes the size a rule of the store, so no
    // program can leave a value that the suite's programs would cut (a cut code names another row).
    if (coluna.Tipo == T::Texto)
      linha += QStringLiteral(" CHECK (length(%1) <= %2)").arg(Aspas(coluna.Nome)).arg(coluna.Tamanho);
    // A key column never holds NULL: the suite never keys a row by an empty code.
    for (const char* chave : tabela.Chave)
      if (qstrcmp(chave, coluna.Nome) == 0) linha += QStringLiteral(" NOT NULL");
    linhas << linha;
  }
  if (!tabela.Chave.empty()) {
    QStringList chave;
    for (const char* nome : tabela.Chave) chave << Aspas(nome);
    linhas << QStringLiteral("PRIMARY KEY (%1)").arg(chave.join(QStringLiteral(", ")));
  }
  return QStringLiteral("CREATE TABLE \"%1\" (\n  %2\n)")
      .arg(QString::fromLatin1(tabela.NomeBase), linhas.join(QStringLiteral(",\n  ")));
}
