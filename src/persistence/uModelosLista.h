#pragma once

// The property lists of the tables this program reads and writes, one row per column in the
// table's column order: P(property, type, column). The property is the column name as an identifier
// (NomeIdentificador); types are Texto, Moeda, DataHora and Inteiro.

// clang-format off
#define TABPRECOS_MODELOS_COMPLETOS(M) \
  M(CAD, CFO) \
  M(CAD, DESTINAT) \
  M(CAD, EMPRESAS) \
  M(CAD, P_DEST) \
  M(CAD, REPRESEN) \
  M(CAD, SYSTABLE) \
  M(EST, CORES) \
  M(EST, FAMILIA) \
  M(EST, GRUPOS) \
  M(EST, ITENS) \
  M(EST, MARCAS) \
  M(EST, TPITEM) \
  M(VEN, CONDPGTO) \
  M(VEN, TBINDPR) \
  M(VEN, TBPRCAB) \
  M(VEN, TBPRCIT) \
  M(VEN, TBPRCLI) \
  M(VEN, TBPRCPG) \
  M(VEN, TBPRITE) \
  M(VEN, TBPRREP) \
  M(VEN, TBPRRIT)

// Each property name is its column name with every space turned into an underscore, so "Codigo
// Fiscal de Operacao" gives Codigo_Fiscal_de_Operacao. A column already written with underscores,
// like "Estrutura_CFOP", is used unchanged as the property. All three columns are Texto.
#define TABPRECOS_MODELO_CAD_CFO(P) \
  P(Codigo_Fiscal_de_Operacao, Texto, "Codigo Fiscal de Operacao") \
  P(Descricao_do_CFO, Texto, "Descricao do CFO") \
  P(Estrutura_CFOP, Texto, "Estrutura_CFOP")

// 68 columns, nearly all Texto. Km_Frete is the only Inteiro and Taxa_Desconto_Permitido the only
// Moeda. Only Data_Cadastro and Data_da_Manutencao are DataHora, while Hora_da_Manutencao stays
// Texto, so the maintenance date and time sit in two separate columns of different types. A column
// mixing spaces and underscores, such as "Codigo Plano_Conta" or "SAPI_Beneficio Fiscal", still
// maps to one all-underscore property, Codigo_Plano_Conta or SAPI_Beneficio_Fiscal.
#define TABPRECOS_MODELO_CAD_DESTINAT(P) \
  P(Codigo, Texto, "Codigo") \
  P(Tipo, Texto, "Tipo") \
  P(Nome_Fantasia_EmitDest, Texto, "Nome Fantasia EmitDest") \
  P(Razao_Social, Texto, "Razao Social") \
  P(Endereco, Texto, "Endereco") \
  P(Bairro, Texto, "Bairro") \
  P(CEP, Texto, "CEP") \
  P(Cidade, Texto, "Cidade") \
  P(UF, Texto, "UF") \
  P(CGC, Texto, "CGC") \
  P(IE, Texto, "IE") \
  P(Telefone, Texto, "Telefone") \
  P(Telex, Texto, "Telex") \
  P(Fax, Texto, "Fax") \
  P(Contato, Texto, "Contato") \
  P(Conta_Contabil, Texto, "Conta Contabil") \
  P(Codigo_do_Representante, Texto, "Codigo do Representante") \
  P(Nome_Fantasia_Represent, Texto, "Nome Fantasia Represent") \
  P(Flag1, Texto, "Flag1") \
  P(Flag2, Texto, "Flag2") \
  P(Flag3, Texto, "Flag3") \
  P(Codigo_Atividade, Texto, "Codigo Atividade") \
  P(Descricao_Atividade, Texto, "Descricao Atividade") \
  P(Codigo_da_Transportadora, Texto, "Codigo da Transportadora") \
  P(Nome_Fantasia_Transport, Texto, "Nome Fantasia Transport") \
  P(Situacao_do_Cliente, Texto, "Situacao do Cliente") \
  P(Codigo_da_Area, Texto, "Codigo da Area") \
  P(Descricao_da_Area, Texto, "Descricao da Area") \
  P(Tipo_Assistencia, Texto, "Tipo Assistencia") \
  P(Tipo_Pessoa, Texto, "Tipo Pessoa") \
  P(Consumidor_Final, Texto, "Consumidor Final") \
  P(Km_Frete, Inteiro, "Km Frete") \
  P(Tipo_de_Lancamento, Texto, "Tipo de Lancamento") \
  P(Descricao_do_Lancamento, Texto, "Descricao do Lancamento") \
  P(Codigo_CCusto, Texto, "Codigo CCusto") \
  P(Descricao_CCusto, Texto, "Descricao CCusto") \
  P(Endereco_Eletronico, Texto, "Endereco_Eletronico") \
  P(Pagina_Web, Texto, "Pagina_Web") \
  P(Data_Cadastro, DataHora, "Data_Cadastro") \
  P(Codigo_do_Cobrador, Texto, "Codigo do Cobrador") \
  P(Descricao_do_Cobrador, Texto, "Descricao do Cobrador") \
  P(Inativo, Texto, "Inativo") \
  P(Codigo_Plano_Conta, Texto, "Codigo Plano_Conta") \
  P(Descricao_Plano_Conta, Texto, "Descricao Plano_Conta") \
  P(Pais, Texto, "Pais") \
  P(Data_da_Manutencao, DataHora, "Data da Manutencao") \
  P(Hora_da_Manutencao, Texto, "Hora da Manutencao") \
  P(Chapa, Texto, "Chapa") \
  P(Nome, Texto, "Nome") \
  P(Codigo_da_Rota, Texto, "Codigo da Rota") \
  P(Descricao_da_Rota, Texto, "Descricao da Rota") \
  P(Codigo_Transp_Redespacho, Texto, "Codigo Transp_Redespacho") \
  P(Nome_Fantasia_Redespacho, Texto, "Nome Fantasia Redespacho") \
  P(IM, Texto, "IM") \
  P(SAPI_ME_EPP, Texto, "SAPI_ME_EPP") \
  P(SAPI_Beneficio_Fiscal, Texto, "SAPI_Beneficio Fiscal") \
  P(Taxa_Desconto_Permitido, Moeda, "Taxa_Desconto Permitido") \
  P(Celular, Texto, "Celular") \
  P(RG, Texto, "RG") \
  P(IE_ST, Texto, "IE_ST") \
  P(CNAE, Texto, "CNAE") \
  P(ISUFRAMA, Texto, "ISUFRAMA") \
  P(Contrato_OS, Texto, "Contrato_OS") \
  P(Regime_Tributario, Texto, "Regime_Tributario") \
  P(CondPagto_Cliente, Texto, "CondPagto Cliente") \
  P(Descricao_CP_Cliente, Texto, "Descricao CP Cliente") \
  P(Forma_Pagamento_Cliente, Texto, "Forma Pagamento Cliente") \
  P(Descricao_FP_Cliente, Texto, "Descricao FP Cliente")

// 19 columns, every one Texto. Every property except Atividade, Padrao_do_Sistema and
// Tributacao_Regime ends in Empresa, which keeps names like Razao_Social_Empresa apart from the
// plain Razao_Social of the DESTINAT list.
#define TABPRECOS_MODELO_CAD_EMPRESAS(P) \
  P(Codigo_da_Empresa, Texto, "Codigo da Empresa") \
  P(Nome_Fantasia_Empresa, Texto, "Nome Fantasia Empresa") \
  P(Razao_Social_Empresa, Texto, "Razao Social Empresa") \
  P(Endereco_Empresa, Texto, "Endereco Empresa") \
  P(Bairro_Empresa, Texto, "Bairro Empresa") \
  P(CEP_Empresa, Texto, "CEP Empresa") \
  P(Cidade_Empresa, Texto, "Cidade Empresa") \
  P(UF_Empresa, Texto, "UF Empresa") \
  P(CGC_Empresa, Texto, "CGC Empresa") \
  P(IE_Empresa, Texto, "IE Empresa") \
  P(Telefone_Empresa, Texto, "Telefone Empresa") \
  P(Telex_Empresa, Texto, "Telex Empresa") \
  P(Fax_Empresa, Texto, "Fax Empresa") \
  P(Contato_Empresa, Texto, "Contato Empresa") \
  P(Conta_Contabil_Empresa, Texto, "Conta Contabil Empresa") \
  P(Atividade, Texto, "Atividade") \
  P(Tipo_da_Empresa, Texto, "Tipo da Empresa") \
  P(Padrao_do_Sistema, Texto, "Padrao do Sistema") \
  P(Tributacao_Regime, Texto, "Tributacao_Regime")

// 11 columns, all Texto. No column name here contains a space, so each property is spelled exactly
// like its column. The Fornecedor, Outros and Cliente ranges each come as an adjacent Inicial row
// followed by its Final row.
#define TABPRECOS_MODELO_CAD_P_DEST(P) \
  P(Utiliza_CGC_Cliente, Texto, "Utiliza_CGC_Cliente") \
  P(Utiliza_CGC_Fornecedor, Texto, "Utiliza_CGC_Fornecedor") \
  P(Reutiliza_Cod, Texto, "Reutiliza_Cod") \
  P(Fornecedor_Inicial, Texto, "Fornecedor_Inicial") \
  P(Fornecedor_Final, Texto, "Fornecedor_Final") \
  P(Outros_Inicial, Texto, "Outros_Inicial") \
  P(Outros_Final, Texto, "Outros_Final") \
  P(Cliente_Inicial, Texto, "Cliente_Inicial") \
  P(Cliente_Final, Texto, "Cliente_Final") \
  P(Utiliza_Autorizacao, Texto, "Utiliza_Autorizacao") \
  P(Script_Impressao, Texto, "Script_Impressao")

// 33 columns. Comissao_do_Representante is the only Moeda and Data_Cadastro_Represent the only
// DataHora; the rest are Texto. Some column names are cut short, such as "Descricao CCusto
// Represen" and "Endereco_Eletronico Repre", and their properties keep that short spelling because
// they are formed from the column text. The first two properties, Codigo_do_Representante and
// Nome_Fantasia_Represent, also appear, with the same columns, in the DESTINAT list.
#define TABPRECOS_MODELO_CAD_REPRESEN(P) \
  P(Codigo_do_Representante, Texto, "Codigo do Representante") \
  P(Nome_Fantasia_Represent, Texto, "Nome Fantasia Represent") \
  P(Razao_Social_Represent, Texto, "Razao Social Represent") \
  P(Endereco_Represent, Texto, "Endereco Represent") \
  P(Bairro_Represent, Texto, "Bairro Represent") \
  P(CEP_Represent, Texto, "CEP Represent") \
  P(Cidade_Represent, Texto, "Cidade Represent") \
  P(UF_Represent, Texto, "UF Represent") \
  P(CGC_Represent, Texto, "CGC Represent") \
  P(IE_Represent, Texto, "IE Represent") \
  P(Telefone_Represent, Texto, "Telefone Represent") \
  P(Telex_Represent, Texto, "Telex Represent") \
  P(Fax_Represent, Texto, "Fax Represent") \
  P(Contato_Represent, Texto, "Contato Represent") \
  P(Conta_Contabil_Represent, Texto, "Conta Contabil Represent") \
  P(Descricao_Gerencia, Texto, "Descricao Gerencia") \
  P(Comissao_do_Representante, Moeda, "Comissao do Representante") \
  P(Pagina_Web_Represent, Texto, "Pagina_Web Represent") \
  P(Endereco_Eletronico_Repre, Texto, "Endereco_Eletronico Repre") \
  P(Pais_Represent, Texto, "Pais Represent") \
  P(Codigo_CCusto_Represent, Texto, "Codigo CCusto Represent") \
  P(Descricao_CCusto_Represen, Texto, "Descricao CCusto Represen") \
  P(Senha, Texto, "Senha") \
  P(Inativo_Represent, Texto, "Inativo Represent") \
  P(Cod_Empresa, Texto, "Cod_Empresa") \
  P(Tipo_Pessoa_Represent, Texto, "Tipo Pessoa Represent") \
  P(Celular_Represent, Texto, "Celular Represent") \
  P(RG_Represent, Texto, "RG Represent") \
  P(IM_Represent, Texto, "IM Represent") \
  P(Data_Cadastro_Represent, DataHora, "Data_Cadastro Represent") \
  P(Codigo_Pessoa, Texto, "Codigo_Pessoa") \
  P(Codigo_Cobrador, Texto, "Codigo_Cobrador") \
  P(Descricao_Cobrador, Texto, "Descricao_Cobrador")

// Two Texto columns. "Codigo do Cliente" maps to Codigo_do_Cliente, while Codigo_Cliente_Confeccao
// already has underscores and is used as written.
#define TABPRECOS_MODELO_CAD_SYSTABLE(P) \
  P(Codigo_do_Cliente, Texto, "Codigo do Cliente") \
  P(Codigo_Cliente_Confeccao, Texto, "Codigo_Cliente_Confeccao")

// Three Texto columns. "Codigo da Cor_Tecido" mixes a space and an underscore and still becomes
// Codigo_da_Cor_Tecido. The code and description rows reappear, identical, in the ITENS list.
#define TABPRECOS_MODELO_EST_CORES(P) \
  P(Codigo_da_Cor_Tecido, Texto, "Codigo da Cor_Tecido") \
  P(Descricao_da_Cor_Tecido, Texto, "Descricao da Cor_Tecido") \
  P(Sigla_Cor_Tecido, Texto, "Sigla Cor_Tecido")

// Three Texto columns: a code, a description and Conta_Contabil. The Conta_Contabil row is
// identical in GRUPOS, TPITEM and DESTINAT, and the code and description rows reappear unchanged
// in ITENS.
#define TABPRECOS_MODELO_EST_FAMILIA(P) \
  P(Codigo_da_Familia, Texto, "Codigo da Familia") \
  P(Descricao_da_Familia, Texto, "Descricao da Familia") \
  P(Conta_Contabil, Texto, "Conta Contabil")

// Same layout as FAMILIA: code, description and the shared Conta_Contabil row, all Texto. The code
// and description rows are repeated under the same names in ITENS.
#define TABPRECOS_MODELO_EST_GRUPOS(P) \
  P(Codigo_do_Grupo, Texto, "Codigo do Grupo") \
  P(Descricao_do_Grupo, Texto, "Descricao do Grupo") \
  P(Conta_Contabil, Texto, "Conta Contabil")

// 83 columns: 22 Moeda, 3 DataHora (Data_da_Manutencao, Data_Cadastro, Data_Inativo) and 58 Texto,
// with no Inteiro. Family, group, brand, colour and item type each appear as a code plus
// description, with the same rows as in FAMILIA, GRUPOS, MARCAS, CORES and TPITEM. Taxes come as
// Tributacao_de_X Texto followed by Aliquota_de_X Moeda for ICMS, IPI, ISSQN, IR and INSS. Volumes
// and Codigo_Servico are Moeda, unlike the Texto code columns, while PIS_Aliquota and
// COFINS_Aliquota each follow their Texto CST row.
#define TABPRECOS_MODELO_EST_ITENS(P) \
  P(Codigo_do_Item, Texto, "Codigo do Item") \
  P(Descricao_do_Item, Texto, "Descricao do Item") \
  P(Unidade_Fiscal, Texto, "Unidade Fiscal") \
  P(Unidade_Interna, Texto, "Unidade Interna") \
  P(Fator_de_Conversao, Moeda, "Fator de Conversao") \
  P(Tipo_do_Item, Texto, "Tipo do Item") \
  P(Descricao_Tipo_do_Item, Texto, "Descricao Tipo do Item") \
  P(Codigo_da_Familia, Texto, "Codigo da Familia") \
  P(Descricao_da_Familia, Texto, "Descricao da Familia") \
  P(Codigo_do_Grupo, Texto, "Codigo do Grupo") \
  P(Descricao_do_Grupo, Texto, "Descricao do Grupo") \
  P(Codigo_da_Marca, Texto, "Codigo da Marca") \
  P(Descricao_da_Marca, Texto, "Descricao da Marca") \
  P(Codigo_da_Cor_Tecido, Texto, "Codigo da Cor_Tecido") \
  P(Descricao_da_Cor_Tecido, Texto, "Descricao da Cor_Tecido") \
  P(Peso_Liquido, Moeda, "Peso Liquido") \
  P(Peso_Embalagem, Moeda, "Peso Embalagem") \
  P(Tributacao_de_ICMS, Texto, "Tributacao de ICMS") \
  P(Aliquota_de_ICMS, Moeda, "Aliquota de ICMS") \
  P(Tributacao_de_IPI, Texto, "Tributacao de IPI") \
  P(Aliquota_de_IPI, Moeda, "Aliquota de IPI") \
  P(Tributacao_de_ISSQN, Texto, "Tributacao de ISSQN") \
  P(Aliquota_de_ISSQN, Moeda, "Aliquota de ISSQN") \
  P(Tributacao_de_IR, Texto, "Tributacao de IR") \
  P(Aliquota_de_IR, Moeda, "Aliquota de IR") \
  P(Tipo_Tributacao, Texto, "Tipo Tributacao") \
  P(Descricao_Complementar, Texto, "Descricao Complementar") \
  P(Tributacao_de_INSS, Texto, "Tributacao de INSS") \
  P(Aliquota_de_INSS, Moeda, "Aliquota de INSS") \
  P(Volumes, Moeda, "Volumes") \
  P(Aliquota_Reduzida_BCICMS, Moeda, "Aliquota Reduzida BCICMS") \
  P(Aliquota_Reduzida_BCIPI, Moeda, "Aliquota Reduzida BCIPI") \
  P(Edita_Descricao_do_Item, Texto, "Edita Descricao do Item") \
  P(Codigo_de_Barras, Texto, "Codigo de Barras") \
  P(Fator_de_Conversao_Saida, Moeda, "Fator de Conversao Saida") \
  P(Comissao_do_Item, Moeda, "Comissao do Item") \
  P(Codigo_Fornecedor, Texto, "Codigo Fornecedor") \
  P(Localizacao, Texto, "Localizacao") \
  P(Valor_IPI_por_Unidade, Moeda, "Valor IPI por Unidade") \
  P(Observacao, Texto, "Observacao") \
  P(NCM, Texto, "NCM") \
  P(Indice_Preco_de_Venda, Moeda, "Indice Preco de Venda") \
  P(Unidade_Embalagem, Texto, "Unidade Embalagem") \
  P(Unidade_Entrada, Texto, "Unidade Entrada") \
  P(Inativo, Texto, "Inativo") \
  P(Situacao, Texto, "Situacao") \
  P(Vendagem, Texto, "Vendagem") \
  P(Flag, Texto, "Flag") \
  P(Codigo_do_Departamento, Texto, "Codigo do Departamento") \
  P(Descricao_do_Departamento, Texto, "Descricao do Departamento") \
  P(Fracionado, Texto, "Fracionado") \
  P(Composto, Texto, "Composto") \
  P(Codigo_Concentrador, Texto, "Codigo Concentrador") \
  P(Peso_Variavel, Texto, "Peso Variavel") \
  P(Desconto_Maximo, Moeda, "Desconto Maximo") \
  P(Quantidade_Maxima_Venda, Moeda, "Quantidade Maxima Venda") \
  P(Data_da_Manutencao, DataHora, "Data da Manutencao") \
  P(Hora_da_Manutencao, Texto, "Hora da Manutencao") \
  P(Chapa, Texto, "Chapa") \
  P(Nome, Texto, "Nome") \
  P(Data_Cadastro, DataHora, "Data_Cadastro") \
  P(Data_Inativo, DataHora, "Data_Inativo") \
  P(Referencia, Texto, "Referencia") \
  P(Codigo_da_Grade, Texto, "Codigo da Grade") \
  P(MVA_1, Moeda, "MVA_1") \
  P(MVA_2, Moeda, "MVA_2") \
  P(Tipo_Codigo_Barras, Texto, "Tipo Codigo_Barras") \
  P(DTamanho, Texto, "DTamanho") \
  P(Tipo_Codificacao, Texto, "Tipo_Codificacao") \
  P(Codigo_MVA, Texto, "Codigo MVA") \
  P(Codigo_da_Simbologia, Texto, "Codigo da Simbologia") \
  P(Descricao_da_Simbologia, Texto, "Descricao da Simbologia") \
  P(Pais, Texto, "Pais") \
  P(Codigo_Servico, Moeda, "Codigo_Servico") \
  P(Genero, Texto, "Genero") \
  P(EX_TIPI, Texto, "EX_TIPI") \
  P(IPI_CST, Texto, "IPI_CST") \
  P(PIS_CST, Texto, "PIS_CST") \
  P(PIS_Aliquota, Moeda, "PIS_Aliquota") \
  P(COFINS_CST, Texto, "COFINS_CST") \
  P(COFINS_Aliquota, Moeda, "COFINS_Aliquota") \
  P(CSOSN, Texto, "CSOSN") \
  P(Producao_Esgotada, Texto, "Producao Esgotada")

// Five columns. Comissao_Consignacao is the only Moeda; Tabela_Preco_Consignacao is Texto like the
// rest. The first two rows match the brand code and description rows of ITENS.
#define TABPRECOS_MODELO_EST_MARCAS(P) \
  P(Codigo_da_Marca, Texto, "Codigo da Marca") \
  P(Descricao_da_Marca, Texto, "Descricao da Marca") \
  P(Comissao_Consignacao, Moeda, "Comissao Consignacao") \
  P(Tabela_Preco_Consignacao, Texto, "Tabela Preco Consignacao") \
  P(Codigo_Fornecedor_Marca, Texto, "Codigo_Fornecedor_Marca")

// Four Texto columns. Tipo_do_Item also appears, same type and column, in ITENS, TBPRCIT, TBPRITE
// and TBPRRIT. Descricao_Tipo_do_Item appears again only in ITENS.
#define TABPRECOS_MODELO_EST_TPITEM(P) \
  P(Tipo_do_Item, Texto, "Tipo do Item") \
  P(Descricao_Tipo_do_Item, Texto, "Descricao Tipo do Item") \
  P(Conta_Contabil, Texto, "Conta Contabil") \
  P(Controla_Estoque, Texto, "Controla Estoque")

// 13 columns. Numero_de_Parcelas is Inteiro, Taxa_Financeira and Taxa_Desconto are Moeda, and the
// rest, including Composicao_de_Dias, are Texto. Condicao_de_Pagamento, Descricao_CondPagto and
// Taxa_Financeira reappear with identical rows in TBPRCPG.
#define TABPRECOS_MODELO_VEN_CONDPGTO(P) \
  P(Condicao_de_Pagamento, Texto, "Condicao de Pagamento") \
  P(Descricao_CondPagto, Texto, "Descricao CondPagto") \
  P(Numero_de_Parcelas, Inteiro, "Numero de Parcelas") \
  P(Tipo_de_Pagamento, Texto, "Tipo de Pagamento") \
  P(Composicao_de_Dias, Texto, "Composicao de Dias") \
  P(Taxa_Financeira, Moeda, "Taxa Financeira") \
  P(Codigo_Avanco, Texto, "Codigo_Avanco") \
  P(Taxa_Desconto, Moeda, "Taxa Desconto") \
  P(Utiliza_em_PDA, Texto, "Utiliza em PDA") \
  P(Utiliza_ECF, Texto, "Utiliza_ECF") \
  P(Codigo_FP_ECF, Texto, "Codigo_FP_ECF") \
  P(Utiliza_TalmoPedidos, Texto, "Utiliza_TalmoPedidos") \
  P(GerDup_InstrucaoDescto, Texto, "GerDup_InstrucaoDescto")

// Seven columns. The brand and family codes come first as Texto, with the same rows as in MARCAS
// and FAMILIA but without their descriptions. They are followed by five Moeda columns, Porc1
// through Porc5, in numeric order.
#define TABPRECOS_MODELO_VEN_TBINDPR(P) \
  P(Codigo_da_Marca, Texto, "Codigo da Marca") \
  P(Codigo_da_Familia, Texto, "Codigo da Familia") \
  P(Porc1, Moeda, "Porc1") \
  P(Porc2, Moeda, "Porc2") \
  P(Porc3, Moeda, "Porc3") \
  P(Porc4, Moeda, "Porc4") \
  P(Porc5, Moeda, "Porc5")

// Nine columns, all Texto, including Ativa and Flag. Codigo_da_Tabela, first here, is also the
// first row of TBPRCIT, TBPRCLI, TBPRCPG, TBPRITE, TBPRREP and TBPRRIT, with the same type and
// column in each.
#define TABPRECOS_MODELO_VEN_TBPRCAB(P) \
  P(Codigo_da_Tabela, Texto, "Codigo da Tabela") \
  P(Descricao_da_Tabela, Texto, "Descricao da Tabela") \
  P(Flag, Texto, "Flag") \
  P(Ativa, Texto, "Ativa") \
  P(Codigo_Cliente, Texto, "Codigo_Cliente") \
  P(Codigo_Representante, Texto, "Codigo_Representante") \
  P(Usa_TLMK, Texto, "Usa_TLMK") \
  P(Campo_Vr_Referencia, Texto, "Campo_Vr_Referencia") \
  P(Coluna_Indice, Texto, "Coluna_Indice")

// Ten columns. Codigo_da_Tabela comes first, then Codigo, which is the same row as in DESTINAT and
// TBPRCLI. After that come item rows matching ITENS by name. Preco_Unitario and
// Taxa_Ultimo_Reajuste are Moeda, Data_Ultimo_Reajuste is DataHora, and Em_Promocao is Texto.
#define TABPRECOS_MODELO_VEN_TBPRCIT(P) \
  P(Codigo_da_Tabela, Texto, "Codigo da Tabela") \
  P(Codigo, Texto, "Codigo") \
  P(Codigo_do_Item, Texto, "Codigo do Item") \
  P(Tipo_do_Item, Texto, "Tipo do Item") \
  P(Descricao_do_Item, Texto, "Descricao do Item") \
  P(Unidade_Fiscal, Texto, "Unidade Fiscal") \
  P(Preco_Unitario, Moeda, "Preco Unitario") \
  P(Data_Ultimo_Reajuste, DataHora, "Data Ultimo Reajuste") \
  P(Taxa_Ultimo_Reajuste, Moeda, "Taxa Ultimo Reajuste") \
  P(Em_Promocao, Texto, "Em Promocao")

// Three Texto columns. Codigo and Razao_Social match the rows of the same name in DESTINAT, after
// the shared Codigo_da_Tabela.
#define TABPRECOS_MODELO_VEN_TBPRCLI(P) \
  P(Codigo_da_Tabela, Texto, "Codigo da Tabela") \
  P(Codigo, Texto, "Codigo") \
  P(Razao_Social, Texto, "Razao Social")

// Five columns. Sequencia is Inteiro and Taxa_Financeira is Moeda; the payment condition code and
// description are Texto and match CONDPGTO.
#define TABPRECOS_MODELO_VEN_TBPRCPG(P) \
  P(Codigo_da_Tabela, Texto, "Codigo da Tabela") \
  P(Sequencia, Inteiro, "Sequencia") \
  P(Condicao_de_Pagamento, Texto, "Condicao de Pagamento") \
  P(Descricao_CondPagto, Texto, "Descricao CondPagto") \
  P(Taxa_Financeira, Moeda, "Taxa Financeira")

// Ten columns: the TBPRCIT layout without its Codigo row, plus Valor_Base as a trailing Moeda
// column. Every item row therefore sits one place earlier than in TBPRCIT; for example,
// Codigo_do_Item is second here and third there.
#define TABPRECOS_MODELO_VEN_TBPRITE(P) \
  P(Codigo_da_Tabela, Texto, "Codigo da Tabela") \
  P(Codigo_do_Item, Texto, "Codigo do Item") \
  P(Tipo_do_Item, Texto, "Tipo do Item") \
  P(Descricao_do_Item, Texto, "Descricao do Item") \
  P(Unidade_Fiscal, Texto, "Unidade Fiscal") \
  P(Preco_Unitario, Moeda, "Preco Unitario") \
  P(Data_Ultimo_Reajuste, DataHora, "Data Ultimo Reajuste") \
  P(Taxa_Ultimo_Reajuste, Moeda, "Taxa Ultimo Reajuste") \
  P(Em_Promocao, Texto, "Em Promocao") \
  P(Valor_Base, Moeda, "Valor_Base")

// Three Texto columns. Codigo_do_Representante and Razao_Social_Represent repeat the REPRESEN rows
// of the same name, after the shared Codigo_da_Tabela.
#define TABPRECOS_MODELO_VEN_TBPRREP(P) \
  P(Codigo_da_Tabela, Texto, "Codigo da Tabela") \
  P(Codigo_do_Representante, Texto, "Codigo do Representante") \
  P(Razao_Social_Represent, Texto, "Razao Social Represent")

// Ten columns. This is the TBPRCIT layout with Codigo_do_Representante in second place instead of
// Codigo. The last eight rows, from Codigo_do_Item to Em_Promocao, are identical in property, type
// and column to TBPRCIT's last eight, so a type change there applies to both lists only if made in
// each.
#define TABPRECOS_MODELO_VEN_TBPRRIT(P) \
  P(Codigo_da_Tabela, Texto, "Codigo da Tabela") \
  P(Codigo_do_Representante, Texto, "Codigo do Representante") \
  P(Codigo_do_Item, Texto, "Codigo do Item") \
  P(Tipo_do_Item, Texto, "Tipo do Item") \
  P(Descricao_do_Item, Texto, "Descricao do Item") \
  P(Unidade_Fiscal, Texto, "Unidade Fiscal") \
  P(Preco_Unitario, Moeda, "Preco Unitario") \
  P(Data_Ultimo_Reajuste, DataHora, "Data Ultimo Reajuste") \
  P(Taxa_Ultimo_Reajuste, Moeda, "Taxa Ultimo Reajuste") \
  P(Em_Promocao, Texto, "Em Promocao")
// clang-format on
