// clang-format off
// Written by cmake/GeraTabelas.cmake from cmake/Tabelas.cmake; edit that file, never this one.
#pragma once
#include "uColuna.h"

// The columns of the tables this program reads and writes, one namespace per table (its base
// name): Col::TBPRITE::Codigo_da_Tabela.Nome is "Codigo da Tabela", .Propriedade "Codigo_da_Tabela".
namespace Col {

namespace CFO {
// Defines one compile-time TColuna constant per column. Each is built from four string literals:
// the name with its spaces, the same name with every space turned into an underscore, and both
// spellings again as UTF-16 char16_t literals. Because each constant is inline constexpr, it has a
// single definition shared by every translation unit that includes this header, and it is
// constant-initialized, so no translation unit can see it before it is set. Callers must qualify
// each column with its table namespace, because many identifiers recur, with identical strings,
// under several tables. Nothing here holds state or needs calls in any order.
inline constexpr TColuna Codigo_Fiscal_de_Operacao{"Codigo Fiscal de Operacao", "Codigo_Fiscal_de_Operacao", u"Codigo Fiscal de Operacao", u"Codigo_Fiscal_de_Operacao"};
// A two-word name shows the usual mapping: "Descricao do CFO" becomes "Descricao_do_CFO" by
// replacing each space with an underscore. The C++ identifier is always that underscore spelling.
inline constexpr TColuna Descricao_do_CFO{"Descricao do CFO", "Descricao_do_CFO", u"Descricao do CFO", u"Descricao_do_CFO"};
// The name has no spaces, so all four literals are identical. An entry whose name already uses
// underscores leaves nothing for the space-to-underscore step to change.
inline constexpr TColuna Estrutura_CFOP{"Estrutura_CFOP", "Estrutura_CFOP", u"Estrutura_CFOP", u"Estrutura_CFOP"};
}  // namespace CFO

namespace DESTINAT {
// DESTINAT holds 68 columns, the largest namespace after ITENS. Codigo also appears in TBPRCIT and
// TBPRCLI with the same strings. With using-directives for two of these namespaces in one scope,
// an unqualified Codigo is ambiguous and will not compile.
inline constexpr TColuna Codigo{"Codigo", "Codigo", u"Codigo", u"Codigo"};
inline constexpr TColuna Tipo{"Tipo", "Tipo", u"Tipo", u"Tipo"};
inline constexpr TColuna Nome_Fantasia_EmitDest{"Nome Fantasia EmitDest", "Nome_Fantasia_EmitDest", u"Nome Fantasia EmitDest", u"Nome_Fantasia_EmitDest"};
// The strings match TBPRCLI::Razao_Social. EMPRESAS uses the distinct name "Razao Social Empresa",
// and REPRESEN uses "Razao Social Represent".
inline constexpr TColuna Razao_Social{"Razao Social", "Razao_Social", u"Razao Social", u"Razao_Social"};
inline constexpr TColuna Endereco{"Endereco", "Endereco", u"Endereco", u"Endereco"};
inline constexpr TColuna Bairro{"Bairro", "Bairro", u"Bairro", u"Bairro"};
inline constexpr TColuna CEP{"CEP", "CEP", u"CEP", u"CEP"};
inline constexpr TColuna Cidade{"Cidade", "Cidade", u"Cidade", u"Cidade"};
inline constexpr TColuna UF{"UF", "UF", u"UF", u"UF"};
inline constexpr TColuna CGC{"CGC", "CGC", u"CGC", u"CGC"};
inline constexpr TColuna IE{"IE", "IE", u"IE", u"IE"};
inline constexpr TColuna Telefone{"Telefone", "Telefone", u"Telefone", u"Telefone"};
inline constexpr TColuna Telex{"Telex", "Telex", u"Telex", u"Telex"};
inline constexpr TColuna Fax{"Fax", "Fax", u"Fax", u"Fax"};
inline constexpr TColuna Contato{"Contato", "Contato", u"Contato", u"Contato"};
// The same identifier and strings are defined in FAMILIA, GRUPOS and TPITEM. These are four
// distinct objects with equal contents, so code that compares TColuna objects by address will
// treat them as different.
inline constexpr TColuna Conta_Contabil{"Conta Contabil", "Conta_Contabil", u"Conta Contabil", u"Conta_Contabil"};
inline constexpr TColuna Codigo_do_Representante{"Codigo do Representante", "Codigo_do_Representante", u"Codigo do Representante", u"Codigo_do_Representante"};
inline constexpr TColuna Nome_Fantasia_Represent{"Nome Fantasia Represent", "Nome_Fantasia_Represent", u"Nome Fantasia Represent", u"Nome_Fantasia_Represent"};
// Flag1, Flag2 and Flag3 are three separate columns with no spaces, so each has four identical
// literals.
inline constexpr TColuna Flag1{"Flag1", "Flag1", u"Flag1", u"Flag1"};
inline constexpr TColuna Flag2{"Flag2", "Flag2", u"Flag2", u"Flag2"};
inline constexpr TColuna Flag3{"Flag3", "Flag3", u"Flag3", u"Flag3"};
inline constexpr TColuna Codigo_Atividade{"Codigo Atividade", "Codigo_Atividade", u"Codigo Atividade", u"Codigo_Atividade"};
inline constexpr TColuna Descricao_Atividade{"Descricao Atividade", "Descricao_Atividade", u"Descricao Atividade", u"Descricao_Atividade"};
inline constexpr TColuna Codigo_da_Transportadora{"Codigo da Transportadora", "Codigo_da_Transportadora", u"Codigo da Transportadora", u"Codigo_da_Transportadora"};
inline constexpr TColuna Nome_Fantasia_Transport{"Nome Fantasia Transport", "Nome_Fantasia_Transport", u"Nome Fantasia Transport", u"Nome_Fantasia_Transport"};
inline constexpr TColuna Situacao_do_Cliente{"Situacao do Cliente", "Situacao_do_Cliente", u"Situacao do Cliente", u"Situacao_do_Cliente"};
inline constexpr TColuna Codigo_da_Area{"Codigo da Area", "Codigo_da_Area", u"Codigo da Area", u"Codigo_da_Area"};
inline constexpr TColuna Descricao_da_Area{"Descricao da Area", "Descricao_da_Area", u"Descricao da Area", u"Descricao_da_Area"};
inline constexpr TColuna Tipo_Assistencia{"Tipo Assistencia", "Tipo_Assistencia", u"Tipo Assistencia", u"Tipo_Assistencia"};
inline constexpr TColuna Tipo_Pessoa{"Tipo Pessoa", "Tipo_Pessoa", u"Tipo Pessoa", u"Tipo_Pessoa"};
inline constexpr TColuna Consumidor_Final{"Consumidor Final", "Consumidor_Final", u"Consumidor Final", u"Consumidor_Final"};
inline constexpr TColuna Km_Frete{"Km Frete", "Km_Frete", u"Km Frete", u"Km_Frete"};
inline constexpr TColuna Tipo_de_Lancamento{"Tipo de Lancamento", "Tipo_de_Lancamento", u"Tipo de Lancamento", u"Tipo_de_Lancamento"};
inline constexpr TColuna Descricao_do_Lancamento{"Descricao do Lancamento", "Descricao_do_Lancamento", u"Descricao do Lancamento", u"Descricao_do_Lancamento"};
inline constexpr TColuna Codigo_CCusto{"Codigo CCusto", "Codigo_CCusto", u"Codigo CCusto", u"Codigo_CCusto"};
inline constexpr TColuna Descricao_CCusto{"Descricao CCusto", "Descricao_CCusto", u"Descricao CCusto", u"Descricao_CCusto"};
inline constexpr TColuna Endereco_Eletronico{"Endereco_Eletronico", "Endereco_Eletronico", u"Endereco_Eletronico", u"Endereco_Eletronico"};
inline constexpr TColuna Pagina_Web{"Pagina_Web", "Pagina_Web", u"Pagina_Web", u"Pagina_Web"};
inline constexpr TColuna Data_Cadastro{"Data_Cadastro", "Data_Cadastro", u"Data_Cadastro", u"Data_Cadastro"};
inline constexpr TColuna Codigo_do_Cobrador{"Codigo do Cobrador", "Codigo_do_Cobrador", u"Codigo do Cobrador", u"Codigo_do_Cobrador"};
inline constexpr TColuna Descricao_do_Cobrador{"Descricao do Cobrador", "Descricao_do_Cobrador", u"Descricao do Cobrador", u"Descricao_do_Cobrador"};
inline constexpr TColuna Inativo{"Inativo", "Inativo", u"Inativo", u"Inativo"};
// The name mixes separators: in "Codigo Plano_Conta" only the space is replaced, which gives
// "Codigo_Plano_Conta". The underscore already present is left untouched.
inline constexpr TColuna Codigo_Plano_Conta{"Codigo Plano_Conta", "Codigo_Plano_Conta", u"Codigo Plano_Conta", u"Codigo_Plano_Conta"};
inline constexpr TColuna Descricao_Plano_Conta{"Descricao Plano_Conta", "Descricao_Plano_Conta", u"Descricao Plano_Conta", u"Descricao_Plano_Conta"};
inline constexpr TColuna Pais{"Pais", "Pais", u"Pais", u"Pais"};
inline constexpr TColuna Data_da_Manutencao{"Data da Manutencao", "Data_da_Manutencao", u"Data da Manutencao", u"Data_da_Manutencao"};
inline constexpr TColuna Hora_da_Manutencao{"Hora da Manutencao", "Hora_da_Manutencao", u"Hora da Manutencao", u"Hora_da_Manutencao"};
inline constexpr TColuna Chapa{"Chapa", "Chapa", u"Chapa", u"Chapa"};
inline constexpr TColuna Nome{"Nome", "Nome", u"Nome", u"Nome"};
inline constexpr TColuna Codigo_da_Rota{"Codigo da Rota", "Codigo_da_Rota", u"Codigo da Rota", u"Codigo_da_Rota"};
inline constexpr TColuna Descricao_da_Rota{"Descricao da Rota", "Descricao_da_Rota", u"Descricao da Rota", u"Descricao_da_Rota"};
// The name "Codigo Transp_Redespacho" keeps its internal underscore; only the space after Codigo
// changes.
inline constexpr TColuna Codigo_Transp_Redespacho{"Codigo Transp_Redespacho", "Codigo_Transp_Redespacho", u"Codigo Transp_Redespacho", u"Codigo_Transp_Redespacho"};
inline constexpr TColuna Nome_Fantasia_Redespacho{"Nome Fantasia Redespacho", "Nome_Fantasia_Redespacho", u"Nome Fantasia Redespacho", u"Nome_Fantasia_Redespacho"};
inline constexpr TColuna IM{"IM", "IM", u"IM", u"IM"};
inline constexpr TColuna SAPI_ME_EPP{"SAPI_ME_EPP", "SAPI_ME_EPP", u"SAPI_ME_EPP", u"SAPI_ME_EPP"};
// Worked example: "SAPI_Beneficio Fiscal" has one space, so it becomes "SAPI_Beneficio_Fiscal".
// The leading "SAPI_" part is unchanged.
inline constexpr TColuna SAPI_Beneficio_Fiscal{"SAPI_Beneficio Fiscal", "SAPI_Beneficio_Fiscal", u"SAPI_Beneficio Fiscal", u"SAPI_Beneficio_Fiscal"};
inline constexpr TColuna Taxa_Desconto_Permitido{"Taxa_Desconto Permitido", "Taxa_Desconto_Permitido", u"Taxa_Desconto Permitido", u"Taxa_Desconto_Permitido"};
inline constexpr TColuna Celular{"Celular", "Celular", u"Celular", u"Celular"};
inline constexpr TColuna RG{"RG", "RG", u"RG", u"RG"};
inline constexpr TColuna IE_ST{"IE_ST", "IE_ST", u"IE_ST", u"IE_ST"};
inline constexpr TColuna CNAE{"CNAE", "CNAE", u"CNAE", u"CNAE"};
inline constexpr TColuna ISUFRAMA{"ISUFRAMA", "ISUFRAMA", u"ISUFRAMA", u"ISUFRAMA"};
inline constexpr TColuna Contrato_OS{"Contrato_OS", "Contrato_OS", u"Contrato_OS", u"Contrato_OS"};
inline constexpr TColuna Regime_Tributario{"Regime_Tributario", "Regime_Tributario", u"Regime_Tributario", u"Regime_Tributario"};
inline constexpr TColuna CondPagto_Cliente{"CondPagto Cliente", "CondPagto_Cliente", u"CondPagto Cliente", u"CondPagto_Cliente"};
inline constexpr TColuna Descricao_CP_Cliente{"Descricao CP Cliente", "Descricao_CP_Cliente", u"Descricao CP Cliente", u"Descricao_CP_Cliente"};
inline constexpr TColuna Forma_Pagamento_Cliente{"Forma Pagamento Cliente", "Forma_Pagamento_Cliente", u"Forma Pagamento Cliente", u"Forma_Pagamento_Cliente"};
inline constexpr TColuna Descricao_FP_Cliente{"Descricao FP Cliente", "Descricao_FP_Cliente", u"Descricao FP Cliente", u"Descricao_FP_Cliente"};
}  // namespace DESTINAT

namespace EMPRESAS {
inline constexpr TColuna Codigo_da_Empresa{"Codigo da Empresa", "Codigo_da_Empresa", u"Codigo da Empresa", u"Codigo_da_Empresa"};
inline constexpr TColuna Nome_Fantasia_Empresa{"Nome Fantasia Empresa", "Nome_Fantasia_Empresa", u"Nome Fantasia Empresa", u"Nome_Fantasia_Empresa"};
inline constexpr TColuna Razao_Social_Empresa{"Razao Social Empresa", "Razao_Social_Empresa", u"Razao Social Empresa", u"Razao_Social_Empresa"};
inline constexpr TColuna Endereco_Empresa{"Endereco Empresa", "Endereco_Empresa", u"Endereco Empresa", u"Endereco_Empresa"};
inline constexpr TColuna Bairro_Empresa{"Bairro Empresa", "Bairro_Empresa", u"Bairro Empresa", u"Bairro_Empresa"};
inline constexpr TColuna CEP_Empresa{"CEP Empresa", "CEP_Empresa", u"CEP Empresa", u"CEP_Empresa"};
inline constexpr TColuna Cidade_Empresa{"Cidade Empresa", "Cidade_Empresa", u"Cidade Empresa", u"Cidade_Empresa"};
inline constexpr TColuna UF_Empresa{"UF Empresa", "UF_Empresa", u"UF Empresa", u"UF_Empresa"};
inline constexpr TColuna CGC_Empresa{"CGC Empresa", "CGC_Empresa", u"CGC Empresa", u"CGC_Empresa"};
inline constexpr TColuna IE_Empresa{"IE Empresa", "IE_Empresa", u"IE Empresa", u"IE_Empresa"};
inline constexpr TColuna Telefone_Empresa{"Telefone Empresa", "Telefone_Empresa", u"Telefone Empresa", u"Telefone_Empresa"};
inline constexpr TColuna Telex_Empresa{"Telex Empresa", "Telex_Empresa", u"Telex Empresa", u"Telex_Empresa"};
inline constexpr TColuna Fax_Empresa{"Fax Empresa", "Fax_Empresa", u"Fax Empresa", u"Fax_Empresa"};
inline constexpr TColuna Contato_Empresa{"Contato Empresa", "Contato_Empresa", u"Contato Empresa", u"Contato_Empresa"};
inline constexpr TColuna Conta_Contabil_Empresa{"Conta Contabil Empresa", "Conta_Contabil_Empresa", u"Conta Contabil Empresa", u"Conta_Contabil_Empresa"};
// Atividade has no " Empresa" suffix. It is a different column from DESTINAT::Codigo_Atividade and
// DESTINAT::Descricao_Atividade.
inline constexpr TColuna Atividade{"Atividade", "Atividade", u"Atividade", u"Atividade"};
inline constexpr TColuna Tipo_da_Empresa{"Tipo da Empresa", "Tipo_da_Empresa", u"Tipo da Empresa", u"Tipo_da_Empresa"};
inline constexpr TColuna Padrao_do_Sistema{"Padrao do Sistema", "Padrao_do_Sistema", u"Padrao do Sistema", u"Padrao_do_Sistema"};
// The name contains only an underscore, so all four literals are "Tributacao_Regime".
inline constexpr TColuna Tributacao_Regime{"Tributacao_Regime", "Tributacao_Regime", u"Tributacao_Regime", u"Tributacao_Regime"};
}  // namespace EMPRESAS

namespace P_DEST {
// None of the eleven P_DEST names contains a space, so every entry in this namespace carries four
// identical strings.
inline constexpr TColuna Utiliza_CGC_Cliente{"Utiliza_CGC_Cliente", "Utiliza_CGC_Cliente", u"Utiliza_CGC_Cliente", u"Utiliza_CGC_Cliente"};
inline constexpr TColuna Utiliza_CGC_Fornecedor{"Utiliza_CGC_Fornecedor", "Utiliza_CGC_Fornecedor", u"Utiliza_CGC_Fornecedor", u"Utiliza_CGC_Fornecedor"};
inline constexpr TColuna Reutiliza_Cod{"Reutiliza_Cod", "Reutiliza_Cod", u"Reutiliza_Cod", u"Reutiliza_Cod"};
inline constexpr TColuna Fornecedor_Inicial{"Fornecedor_Inicial", "Fornecedor_Inicial", u"Fornecedor_Inicial", u"Fornecedor_Inicial"};
inline constexpr TColuna Fornecedor_Final{"Fornecedor_Final", "Fornecedor_Final", u"Fornecedor_Final", u"Fornecedor_Final"};
inline constexpr TColuna Outros_Inicial{"Outros_Inicial", "Outros_Inicial", u"Outros_Inicial", u"Outros_Inicial"};
inline constexpr TColuna Outros_Final{"Outros_Final", "Outros_Final", u"Outros_Final", u"Outros_Final"};
inline constexpr TColuna Cliente_Inicial{"Cliente_Inicial", "Cliente_Inicial", u"Cliente_Inicial", u"Cliente_Inicial"};
inline constexpr TColuna Cliente_Final{"Cliente_Final", "Cliente_Final", u"Cliente_Final", u"Cliente_Final"};
inline constexpr TColuna Utiliza_Autorizacao{"Utiliza_Autorizacao", "Utiliza_Autorizacao", u"Utiliza_Autorizacao", u"Utiliza_Autorizacao"};
inline constexpr TColuna Script_Impressao{"Script_Impressao", "Script_Impressao", u"Script_Impressao", u"Script_Impressao"};
}  // namespace P_DEST

namespace REPRESEN {
inline constexpr TColuna Codigo_do_Representante{"Codigo do Representante", "Codigo_do_Representante", u"Codigo do Representante", u"Codigo_do_Representante"};
inline constexpr TColuna Nome_Fantasia_Represent{"Nome Fantasia Represent", "Nome_Fantasia_Represent", u"Nome Fantasia Represent", u"Nome_Fantasia_Represent"};
inline constexpr TColuna Razao_Social_Represent{"Razao Social Represent", "Razao_Social_Represent", u"Razao Social Represent", u"Razao_Social_Represent"};
inline constexpr TColuna Endereco_Represent{"Endereco Represent", "Endereco_Represent", u"Endereco Represent", u"Endereco_Represent"};
inline constexpr TColuna Bairro_Represent{"Bairro Represent", "Bairro_Represent", u"Bairro Represent", u"Bairro_Represent"};
inline constexpr TColuna CEP_Represent{"CEP Represent", "CEP_Represent", u"CEP Represent", u"CEP_Represent"};
inline constexpr TColuna Cidade_Represent{"Cidade Represent", "Cidade_Represent", u"Cidade Represent", u"Cidade_Represent"};
inline constexpr TColuna UF_Represent{"UF Represent", "UF_Represent", u"UF Represent", u"UF_Represent"};
inline constexpr TColuna CGC_Represent{"CGC Represent", "CGC_Represent", u"CGC Represent", u"CGC_Represent"};
inline constexpr TColuna IE_Represent{"IE Represent", "IE_Represent", u"IE Represent", u"IE_Represent"};
inline constexpr TColuna Telefone_Represent{"Telefone Represent", "Telefone_Represent", u"Telefone Represent", u"Telefone_Represent"};
inline constexpr TColuna Telex_Represent{"Telex Represent", "Telex_Represent", u"Telex Represent", u"Telex_Represent"};
inline constexpr TColuna Fax_Represent{"Fax Represent", "Fax_Represent", u"Fax Represent", u"Fax_Represent"};
inline constexpr TColuna Contato_Represent{"Contato Represent", "Contato_Represent", u"Contato Represent", u"Contato_Represent"};
inline constexpr TColuna Conta_Contabil_Represent{"Conta Contabil Represent", "Conta_Contabil_Represent", u"Conta Contabil Represent", u"Conta_Contabil_Represent"};
inline constexpr TColuna Descricao_Gerencia{"Descricao Gerencia", "Descricao_Gerencia", u"Descricao Gerencia", u"Descricao_Gerencia"};
inline constexpr TColuna Comissao_do_Representante{"Comissao do Representante", "Comissao_do_Representante", u"Comissao do Representante", u"Comissao_do_Representante"};
inline constexpr TColuna Pagina_Web_Represent{"Pagina_Web Represent", "Pagina_Web_Represent", u"Pagina_Web Represent", u"Pagina_Web_Represent"};
// The suffix is "Repre", not "Represent". The identifier follows the name exactly, so it must be
// spelled Endereco_Eletronico_Repre.
inline constexpr TColuna Endereco_Eletronico_Repre{"Endereco_Eletronico Repre", "Endereco_Eletronico_Repre", u"Endereco_Eletronico Repre", u"Endereco_Eletronico_Repre"};
inline constexpr TColuna Pais_Represent{"Pais Represent", "Pais_Represent", u"Pais Represent", u"Pais_Represent"};
inline constexpr TColuna Codigo_CCusto_Represent{"Codigo CCusto Represent", "Codigo_CCusto_Represent", u"Codigo CCusto Represent", u"Codigo_CCusto_Represent"};
// The suffix is "Represen", without the final t. Both the strings and the identifier keep that
// spelling.
inline constexpr TColuna Descricao_CCusto_Represen{"Descricao CCusto Represen", "Descricao_CCusto_Represen", u"Descricao CCusto Represen", u"Descricao_CCusto_Represen"};
inline constexpr TColuna Senha{"Senha", "Senha", u"Senha", u"Senha"};
inline constexpr TColuna Inativo_Represent{"Inativo Represent", "Inativo_Represent", u"Inativo Represent", u"Inativo_Represent"};
// The name is "Cod_Empresa", with no space. It differs from EMPRESAS::Codigo_da_Empresa, whose
// name is "Codigo da Empresa".
inline constexpr TColuna Cod_Empresa{"Cod_Empresa", "Cod_Empresa", u"Cod_Empresa", u"Cod_Empresa"};
inline constexpr TColuna Tipo_Pessoa_Represent{"Tipo Pessoa Represent", "Tipo_Pessoa_Represent", u"Tipo Pessoa Represent", u"Tipo_Pessoa_Represent"};
inline constexpr TColuna Celular_Represent{"Celular Represent", "Celular_Represent", u"Celular Represent", u"Celular_Represent"};
inline constexpr TColuna RG_Represent{"RG Represent", "RG_Represent", u"RG Represent", u"RG_Represent"};
inline constexpr TColuna IM_Represent{"IM Represent", "IM_Represent", u"IM Represent", u"IM_Represent"};
inline constexpr TColuna Data_Cadastro_Represent{"Data_Cadastro Represent", "Data_Cadastro_Represent", u"Data_Cadastro Represent", u"Data_Cadastro_Represent"};
inline constexpr TColuna Codigo_Pessoa{"Codigo_Pessoa", "Codigo_Pessoa", u"Codigo_Pessoa", u"Codigo_Pessoa"};
// Codigo_Cobrador and Descricao_Cobrador use underscore-only names. They do not equal DESTINAT's
// "Codigo do Cobrador" and "Descricao do Cobrador".
inline constexpr TColuna Codigo_Cobrador{"Codigo_Cobrador", "Codigo_Cobrador", u"Codigo_Cobrador", u"Codigo_Cobrador"};
inline constexpr TColuna Descricao_Cobrador{"Descricao_Cobrador", "Descricao_Cobrador", u"Descricao_Cobrador", u"Descricao_Cobrador"};
}  // namespace REPRESEN

namespace SYSTABLE {
// SYSTABLE holds two columns. The first has spaces ("Codigo do Cliente"); the second is
// underscore-only, so its four literals match.
inline constexpr TColuna Codigo_do_Cliente{"Codigo do Cliente", "Codigo_do_Cliente", u"Codigo do Cliente", u"Codigo_do_Cliente"};
inline constexpr TColuna Codigo_Cliente_Confeccao{"Codigo_Cliente_Confeccao", "Codigo_Cliente_Confeccao", u"Codigo_Cliente_Confeccao", u"Codigo_Cliente_Confeccao"};
}  // namespace SYSTABLE

namespace CORES {
inline constexpr TColuna Codigo_da_Cor_Tecido{"Codigo da Cor_Tecido", "Codigo_da_Cor_Tecido", u"Codigo da Cor_Tecido", u"Codigo_da_Cor_Tecido"};
inline constexpr TColuna Descricao_da_Cor_Tecido{"Descricao da Cor_Tecido", "Descricao_da_Cor_Tecido", u"Descricao da Cor_Tecido", u"Descricao_da_Cor_Tecido"};
inline constexpr TColuna Sigla_Cor_Tecido{"Sigla Cor_Tecido", "Sigla_Cor_Tecido", u"Sigla Cor_Tecido", u"Sigla_Cor_Tecido"};
}  // namespace CORES

namespace FAMILIA {
inline constexpr TColuna Codigo_da_Familia{"Codigo da Familia", "Codigo_da_Familia", u"Codigo da Familia", u"Codigo_da_Familia"};
inline constexpr TColuna Descricao_da_Familia{"Descricao da Familia", "Descricao_da_Familia", u"Descricao da Familia", u"Descricao_da_Familia"};
inline constexpr TColuna Conta_Contabil{"Conta Contabil", "Conta_Contabil", u"Conta Contabil", u"Conta_Contabil"};
}  // namespace FAMILIA

namespace GRUPOS {
inline constexpr TColuna Codigo_do_Grupo{"Codigo do Grupo", "Codigo_do_Grupo", u"Codigo do Grupo", u"Codigo_do_Grupo"};
inline constexpr TColuna Descricao_do_Grupo{"Descricao do Grupo", "Descricao_do_Grupo", u"Descricao do Grupo", u"Descricao_do_Grupo"};
inline constexpr TColuna Conta_Contabil{"Conta Contabil", "Conta_Contabil", u"Conta Contabil", u"Conta_Contabil"};
}  // namespace GRUPOS

namespace ITENS {
// ITENS is the largest namespace, with 83 columns. Several of its entries copy other tables'
// key/description pairs: TPITEM at 189–190, FAMILIA at 191–192, GRUPOS at 193–194, MARCAS at
// 195–196 and CORES at 197–198.
inline constexpr TColuna Codigo_do_Item{"Codigo do Item", "Codigo_do_Item", u"Codigo do Item", u"Codigo_do_Item"};
inline constexpr TColuna Descricao_do_Item{"Descricao do Item", "Descricao_do_Item", u"Descricao do Item", u"Descricao_do_Item"};
inline constexpr TColuna Unidade_Fiscal{"Unidade Fiscal", "Unidade_Fiscal", u"Unidade Fiscal", u"Unidade_Fiscal"};
inline constexpr TColuna Unidade_Interna{"Unidade Interna", "Unidade_Interna", u"Unidade Interna", u"Unidade_Interna"};
inline constexpr TColuna Fator_de_Conversao{"Fator de Conversao", "Fator_de_Conversao", u"Fator de Conversao", u"Fator_de_Conversao"};
inline constexpr TColuna Tipo_do_Item{"Tipo do Item", "Tipo_do_Item", u"Tipo do Item", u"Tipo_do_Item"};
inline constexpr TColuna Descricao_Tipo_do_Item{"Descricao Tipo do Item", "Descricao_Tipo_do_Item", u"Descricao Tipo do Item", u"Descricao_Tipo_do_Item"};
inline constexpr TColuna Codigo_da_Familia{"Codigo da Familia", "Codigo_da_Familia", u"Codigo da Familia", u"Codigo_da_Familia"};
inline constexpr TColuna Descricao_da_Familia{"Descricao da Familia", "Descricao_da_Familia", u"Descricao da Familia", u"Descricao_da_Familia"};
inline constexpr TColuna Codigo_do_Grupo{"Codigo do Grupo", "Codigo_do_Grupo", u"Codigo do Grupo", u"Codigo_do_Grupo"};
inline constexpr TColuna Descricao_do_Grupo{"Descricao do Grupo", "Descricao_do_Grupo", u"Descricao do Grupo", u"Descricao_do_Grupo"};
inline constexpr TColuna Codigo_da_Marca{"Codigo da Marca", "Codigo_da_Marca", u"Codigo da Marca", u"Codigo_da_Marca"};
inline constexpr TColuna Descricao_da_Marca{"Descricao da Marca", "Descricao_da_Marca", u"Descricao da Marca", u"Descricao_da_Marca"};
inline constexpr TColuna Codigo_da_Cor_Tecido{"Codigo da Cor_Tecido", "Codigo_da_Cor_Tecido", u"Codigo da Cor_Tecido", u"Codigo_da_Cor_Tecido"};
inline constexpr TColuna Descricao_da_Cor_Tecido{"Descricao da Cor_Tecido", "Descricao_da_Cor_Tecido", u"Descricao da Cor_Tecido", u"Descricao_da_Cor_Tecido"};
inline constexpr TColuna Peso_Liquido{"Peso Liquido", "Peso_Liquido", u"Peso Liquido", u"Peso_Liquido"};
inline constexpr TColuna Peso_Embalagem{"Peso Embalagem", "Peso_Embalagem", u"Peso Embalagem", u"Peso_Embalagem"};
inline constexpr TColuna Tributacao_de_ICMS{"Tributacao de ICMS", "Tributacao_de_ICMS", u"Tributacao de ICMS", u"Tributacao_de_ICMS"};
inline constexpr TColuna Aliquota_de_ICMS{"Aliquota de ICMS", "Aliquota_de_ICMS", u"Aliquota de ICMS", u"Aliquota_de_ICMS"};
inline constexpr TColuna Tributacao_de_IPI{"Tributacao de IPI", "Tributacao_de_IPI", u"Tributacao de IPI", u"Tributacao_de_IPI"};
inline constexpr TColuna Aliquota_de_IPI{"Aliquota de IPI", "Aliquota_de_IPI", u"Aliquota de IPI", u"Aliquota_de_IPI"};
inline constexpr TColuna Tributacao_de_ISSQN{"Tributacao de ISSQN", "Tributacao_de_ISSQN", u"Tributacao de ISSQN", u"Tributacao_de_ISSQN"};
inline constexpr TColuna Aliquota_de_ISSQN{"Aliquota de ISSQN", "Aliquota_de_ISSQN", u"Aliquota de ISSQN", u"Aliquota_de_ISSQN"};
inline constexpr TColuna Tributacao_de_IR{"Tributacao de IR", "Tributacao_de_IR", u"Tributacao de IR", u"Tributacao_de_IR"};
inline constexpr TColuna Aliquota_de_IR{"Aliquota de IR", "Aliquota_de_IR", u"Aliquota de IR", u"Aliquota_de_IR"};
inline constexpr TColuna Tipo_Tributacao{"Tipo Tributacao", "Tipo_Tributacao", u"Tipo Tributacao", u"Tipo_Tributacao"};
inline constexpr TColuna Descricao_Complementar{"Descricao Complementar", "Descricao_Complementar", u"Descricao Complementar", u"Descricao_Complementar"};
inline constexpr TColuna Tributacao_de_INSS{"Tributacao de INSS", "Tributacao_de_INSS", u"Tributacao de INSS", u"Tributacao_de_INSS"};
inline constexpr TColuna Aliquota_de_INSS{"Aliquota de INSS", "Aliquota_de_INSS", u"Aliquota de INSS", u"Aliquota_de_INSS"};
inline constexpr TColuna Volumes{"Volumes", "Volumes", u"Volumes", u"Volumes"};
// Names ending in "BCICMS" and "BCIPI" have no space before the suffix, so only the two earlier
// spaces become underscores.
inline constexpr TColuna Aliquota_Reduzida_BCICMS{"Aliquota Reduzida BCICMS", "Aliquota_Reduzida_BCICMS", u"Aliquota Reduzida BCICMS", u"Aliquota_Reduzida_BCICMS"};
inline constexpr TColuna Aliquota_Reduzida_BCIPI{"Aliquota Reduzida BCIPI", "Aliquota_Reduzida_BCIPI", u"Aliquota Reduzida BCIPI", u"Aliquota_Reduzida_BCIPI"};
inline constexpr TColuna Edita_Descricao_do_Item{"Edita Descricao do Item", "Edita_Descricao_do_Item", u"Edita Descricao do Item", u"Edita_Descricao_do_Item"};
inline constexpr TColuna Codigo_de_Barras{"Codigo de Barras", "Codigo_de_Barras", u"Codigo de Barras", u"Codigo_de_Barras"};
inline constexpr TColuna Fator_de_Conversao_Saida{"Fator de Conversao Saida", "Fator_de_Conversao_Saida", u"Fator de Conversao Saida", u"Fator_de_Conversao_Saida"};
inline constexpr TColuna Comissao_do_Item{"Comissao do Item", "Comissao_do_Item", u"Comissao do Item", u"Comissao_do_Item"};
inline constexpr TColuna Codigo_Fornecedor{"Codigo Fornecedor", "Codigo_Fornecedor", u"Codigo Fornecedor", u"Codigo_Fornecedor"};
inline constexpr TColuna Localizacao{"Localizacao", "Localizacao", u"Localizacao", u"Localizacao"};
inline constexpr TColuna Valor_IPI_por_Unidade{"Valor IPI por Unidade", "Valor_IPI_por_Unidade", u"Valor IPI por Unidade", u"Valor_IPI_por_Unidade"};
inline constexpr TColuna Observacao{"Observacao", "Observacao", u"Observacao", u"Observacao"};
inline constexpr TColuna NCM{"NCM", "NCM", u"NCM", u"NCM"};
inline constexpr TColuna Indice_Preco_de_Venda{"Indice Preco de Venda", "Indice_Preco_de_Venda", u"Indice Preco de Venda", u"Indice_Preco_de_Venda"};
inline constexpr TColuna Unidade_Embalagem{"Unidade Embalagem", "Unidade_Embalagem", u"Unidade Embalagem", u"Unidade_Embalagem"};
inline constexpr TColuna Unidade_Entrada{"Unidade Entrada", "Unidade_Entrada", u"Unidade Entrada", u"Unidade_Entrada"};
inline constexpr TColuna Inativo{"Inativo", "Inativo", u"Inativo", u"Inativo"};
inline constexpr TColuna Situacao{"Situacao", "Situacao", u"Situacao", u"Situacao"};
inline constexpr TColuna Vendagem{"Vendagem", "Vendagem", u"Vendagem", u"Vendagem"};
inline constexpr TColuna Flag{"Flag", "Flag", u"Flag", u"Flag"};
inline constexpr TColuna Codigo_do_Departamento{"Codigo do Departamento", "Codigo_do_Departamento", u"Codigo do Departamento", u"Codigo_do_Departamento"};
inline constexpr TColuna Descricao_do_Departamento{"Descricao do Departamento", "Descricao_do_Departamento", u"Descricao do Departamento", u"Descricao_do_Departamento"};
inline constexpr TColuna Fracionado{"Fracionado", "Fracionado", u"Fracionado", u"Fracionado"};
inline constexpr TColuna Composto{"Composto", "Composto", u"Composto", u"Composto"};
inline constexpr TColuna Codigo_Concentrador{"Codigo Concentrador", "Codigo_Concentrador", u"Codigo Concentrador", u"Codigo_Concentrador"};
inline constexpr TColuna Peso_Variavel{"Peso Variavel", "Peso_Variavel", u"Peso Variavel", u"Peso_Variavel"};
inline constexpr TColuna Desconto_Maximo{"Desconto Maximo", "Desconto_Maximo", u"Desconto Maximo", u"Desconto_Maximo"};
inline constexpr TColuna Quantidade_Maxima_Venda{"Quantidade Maxima Venda", "Quantidade_Maxima_Venda", u"Quantidade Maxima Venda", u"Quantidade_Maxima_Venda"};
inline constexpr TColuna Data_da_Manutencao{"Data da Manutencao", "Data_da_Manutencao", u"Data da Manutencao", u"Data_da_Manutencao"};
inline constexpr TColuna Hora_da_Manutencao{"Hora da Manutencao", "Hora_da_Manutencao", u"Hora da Manutencao", u"Hora_da_Manutencao"};
inline constexpr TColuna Chapa{"Chapa", "Chapa", u"Chapa", u"Chapa"};
inline constexpr TColuna Nome{"Nome", "Nome", u"Nome", u"Nome"};
inline constexpr TColuna Data_Cadastro{"Data_Cadastro", "Data_Cadastro", u"Data_Cadastro", u"Data_Cadastro"};
inline constexpr TColuna Data_Inativo{"Data_Inativo", "Data_Inativo", u"Data_Inativo", u"Data_Inativo"};
inline constexpr TColuna Referencia{"Referencia", "Referencia", u"Referencia", u"Referencia"};
inline constexpr TColuna Codigo_da_Grade{"Codigo da Grade", "Codigo_da_Grade", u"Codigo da Grade", u"Codigo_da_Grade"};
inline constexpr TColuna MVA_1{"MVA_1", "MVA_1", u"MVA_1", u"MVA_1"};
inline constexpr TColuna MVA_2{"MVA_2", "MVA_2", u"MVA_2", u"MVA_2"};
inline constexpr TColuna Tipo_Codigo_Barras{"Tipo Codigo_Barras", "Tipo_Codigo_Barras", u"Tipo Codigo_Barras", u"Tipo_Codigo_Barras"};
inline constexpr TColuna DTamanho{"DTamanho", "DTamanho", u"DTamanho", u"DTamanho"};
inline constexpr TColuna Tipo_Codificacao{"Tipo_Codificacao", "Tipo_Codificacao", u"Tipo_Codificacao", u"Tipo_Codificacao"};
inline constexpr TColuna Codigo_MVA{"Codigo MVA", "Codigo_MVA", u"Codigo MVA", u"Codigo_MVA"};
inline constexpr TColuna Codigo_da_Simbologia{"Codigo da Simbologia", "Codigo_da_Simbologia", u"Codigo da Simbologia", u"Codigo_da_Simbologia"};
inline constexpr TColuna Descricao_da_Simbologia{"Descricao da Simbologia", "Descricao_da_Simbologia", u"Descricao da Simbologia", u"Descricao_da_Simbologia"};
inline constexpr TColuna Pais{"Pais", "Pais", u"Pais", u"Pais"};
inline constexpr TColuna Codigo_Servico{"Codigo_Servico", "Codigo_Servico", u"Codigo_Servico", u"Codigo_Servico"};
inline constexpr TColuna Genero{"Genero", "Genero", u"Genero", u"Genero"};
inline constexpr TColuna EX_TIPI{"EX_TIPI", "EX_TIPI", u"EX_TIPI", u"EX_TIPI"};
inline constexpr TColuna IPI_CST{"IPI_CST", "IPI_CST", u"IPI_CST", u"IPI_CST"};
inline constexpr TColuna PIS_CST{"PIS_CST", "PIS_CST", u"PIS_CST", u"PIS_CST"};
inline constexpr TColuna PIS_Aliquota{"PIS_Aliquota", "PIS_Aliquota", u"PIS_Aliquota", u"PIS_Aliquota"};
inline constexpr TColuna COFINS_CST{"COFINS_CST", "COFINS_CST", u"COFINS_CST", u"COFINS_CST"};
inline constexpr TColuna COFINS_Aliquota{"COFINS_Aliquota", "COFINS_Aliquota", u"COFINS_Aliquota", u"COFINS_Aliquota"};
inline constexpr TColuna CSOSN{"CSOSN", "CSOSN", u"CSOSN", u"CSOSN"};
inline constexpr TColuna Producao_Esgotada{"Producao Esgotada", "Producao_Esgotada", u"Producao Esgotada", u"Producao_Esgotada"};
}  // namespace ITENS

namespace MARCAS {
inline constexpr TColuna Codigo_da_Marca{"Codigo da Marca", "Codigo_da_Marca", u"Codigo da Marca", u"Codigo_da_Marca"};
inline constexpr TColuna Descricao_da_Marca{"Descricao da Marca", "Descricao_da_Marca", u"Descricao da Marca", u"Descricao_da_Marca"};
inline constexpr TColuna Comissao_Consignacao{"Comissao Consignacao", "Comissao_Consignacao", u"Comissao Consignacao", u"Comissao_Consignacao"};
inline constexpr TColuna Tabela_Preco_Consignacao{"Tabela Preco Consignacao", "Tabela_Preco_Consignacao", u"Tabela Preco Consignacao", u"Tabela_Preco_Consignacao"};
inline constexpr TColuna Codigo_Fornecedor_Marca{"Codigo_Fornecedor_Marca", "Codigo_Fornecedor_Marca", u"Codigo_Fornecedor_Marca", u"Codigo_Fornecedor_Marca"};
}  // namespace MARCAS

namespace TPITEM {
// Tipo_do_Item appears with the same strings in ITENS, TBPRCIT, TBPRITE and TBPRRIT.
// Descricao_Tipo_do_Item appears only here and in ITENS.
inline constexpr TColuna Tipo_do_Item{"Tipo do Item", "Tipo_do_Item", u"Tipo do Item", u"Tipo_do_Item"};
inline constexpr TColuna Descricao_Tipo_do_Item{"Descricao Tipo do Item", "Descricao_Tipo_do_Item", u"Descricao Tipo do Item", u"Descricao_Tipo_do_Item"};
inline constexpr TColuna Conta_Contabil{"Conta Contabil", "Conta_Contabil", u"Conta Contabil", u"Conta_Contabil"};
inline constexpr TColuna Controla_Estoque{"Controla Estoque", "Controla_Estoque", u"Controla Estoque", u"Controla_Estoque"};
}  // namespace TPITEM

namespace CONDPGTO {
inline constexpr TColuna Condicao_de_Pagamento{"Condicao de Pagamento", "Condicao_de_Pagamento", u"Condicao de Pagamento", u"Condicao_de_Pagamento"};
inline constexpr TColuna Descricao_CondPagto{"Descricao CondPagto", "Descricao_CondPagto", u"Descricao CondPagto", u"Descricao_CondPagto"};
inline constexpr TColuna Numero_de_Parcelas{"Numero de Parcelas", "Numero_de_Parcelas", u"Numero de Parcelas", u"Numero_de_Parcelas"};
inline constexpr TColuna Tipo_de_Pagamento{"Tipo de Pagamento", "Tipo_de_Pagamento", u"Tipo de Pagamento", u"Tipo_de_Pagamento"};
inline constexpr TColuna Composicao_de_Dias{"Composicao de Dias", "Composicao_de_Dias", u"Composicao de Dias", u"Composicao_de_Dias"};
inline constexpr TColuna Taxa_Financeira{"Taxa Financeira", "Taxa_Financeira", u"Taxa Financeira", u"Taxa_Financeira"};
inline constexpr TColuna Codigo_Avanco{"Codigo_Avanco", "Codigo_Avanco", u"Codigo_Avanco", u"Codigo_Avanco"};
inline constexpr TColuna Taxa_Desconto{"Taxa Desconto", "Taxa_Desconto", u"Taxa Desconto", u"Taxa_Desconto"};
// "Utiliza em PDA" becomes "Utiliza_em_PDA". The neighbouring Utiliza_ECF and Utiliza_TalmoPedidos
// names already use underscores and are unchanged.
inline constexpr TColuna Utiliza_em_PDA{"Utiliza em PDA", "Utiliza_em_PDA", u"Utiliza em PDA", u"Utiliza_em_PDA"};
inline constexpr TColuna Utiliza_ECF{"Utiliza_ECF", "Utiliza_ECF", u"Utiliza_ECF", u"Utiliza_ECF"};
inline constexpr TColuna Codigo_FP_ECF{"Codigo_FP_ECF", "Codigo_FP_ECF", u"Codigo_FP_ECF", u"Codigo_FP_ECF"};
inline constexpr TColuna Utiliza_TalmoPedidos{"Utiliza_TalmoPedidos", "Utiliza_TalmoPedidos", u"Utiliza_TalmoPedidos", u"Utiliza_TalmoPedidos"};
inline constexpr TColuna GerDup_InstrucaoDescto{"GerDup_InstrucaoDescto", "GerDup_InstrucaoDescto", u"GerDup_InstrucaoDescto", u"GerDup_InstrucaoDescto"};
}  // namespace CONDPGTO

namespace TBINDPR {
// TBINDPR starts with two columns whose strings match the MARCAS and FAMILIA keys. They are
// followed by five numbered columns, Porc1 to Porc5.
inline constexpr TColuna Codigo_da_Marca{"Codigo da Marca", "Codigo_da_Marca", u"Codigo da Marca", u"Codigo_da_Marca"};
inline constexpr TColuna Codigo_da_Familia{"Codigo da Familia", "Codigo_da_Familia", u"Codigo da Familia", u"Codigo_da_Familia"};
inline constexpr TColuna Porc1{"Porc1", "Porc1", u"Porc1", u"Porc1"};
inline constexpr TColuna Porc2{"Porc2", "Porc2", u"Porc2", u"Porc2"};
inline constexpr TColuna Porc3{"Porc3", "Porc3", u"Porc3", u"Porc3"};
inline constexpr TColuna Porc4{"Porc4", "Porc4", u"Porc4", u"Porc4"};
inline constexpr TColuna Porc5{"Porc5", "Porc5", u"Porc5", u"Porc5"};
}  // namespace TBINDPR

namespace TBPRCAB {
// Codigo_da_Tabela is defined with the same strings in TBPRCAB, TBPRCIT, TBPRCLI, TBPRCPG,
// TBPRITE, TBPRREP and TBPRRIT, so each use must name its table namespace.
inline constexpr TColuna Codigo_da_Tabela{"Codigo da Tabela", "Codigo_da_Tabela", u"Codigo da Tabela", u"Codigo_da_Tabela"};
inline constexpr TColuna Descricao_da_Tabela{"Descricao da Tabela", "Descricao_da_Tabela", u"Descricao da Tabela", u"Descricao_da_Tabela"};
inline constexpr TColuna Flag{"Flag", "Flag", u"Flag", u"Flag"};
inline constexpr TColuna Ativa{"Ativa", "Ativa", u"Ativa", u"Ativa"};
// Codigo_Cliente and Codigo_Representante are underscore-only names. They are not equal to "Codigo
// do Cliente" in SYSTABLE or "Codigo do Representante" in REPRESEN.
inline constexpr TColuna Codigo_Cliente{"Codigo_Cliente", "Codigo_Cliente", u"Codigo_Cliente", u"Codigo_Cliente"};
inline constexpr TColuna Codigo_Representante{"Codigo_Representante", "Codigo_Representante", u"Codigo_Representante", u"Codigo_Representante"};
inline constexpr TColuna Usa_TLMK{"Usa_TLMK", "Usa_TLMK", u"Usa_TLMK", u"Usa_TLMK"};
inline constexpr TColuna Campo_Vr_Referencia{"Campo_Vr_Referencia", "Campo_Vr_Referencia", u"Campo_Vr_Referencia", u"Campo_Vr_Referencia"};
inline constexpr TColuna Coluna_Indice{"Coluna_Indice", "Coluna_Indice", u"Coluna_Indice", u"Coluna_Indice"};
}  // namespace TBPRCAB

namespace TBPRCIT {
inline constexpr TColuna Codigo_da_Tabela{"Codigo da Tabela", "Codigo_da_Tabela", u"Codigo da Tabela", u"Codigo_da_Tabela"};
inline constexpr TColuna Codigo{"Codigo", "Codigo", u"Codigo", u"Codigo"};
inline constexpr TColuna Codigo_do_Item{"Codigo do Item", "Codigo_do_Item", u"Codigo do Item", u"Codigo_do_Item"};
inline constexpr TColuna Tipo_do_Item{"Tipo do Item", "Tipo_do_Item", u"Tipo do Item", u"Tipo_do_Item"};
inline constexpr TColuna Descricao_do_Item{"Descricao do Item", "Descricao_do_Item", u"Descricao do Item", u"Descricao_do_Item"};
inline constexpr TColuna Unidade_Fiscal{"Unidade Fiscal", "Unidade_Fiscal", u"Unidade Fiscal", u"Unidade_Fiscal"};
inline constexpr TColuna Preco_Unitario{"Preco Unitario", "Preco_Unitario", u"Preco Unitario", u"Preco_Unitario"};
inline constexpr TColuna Data_Ultimo_Reajuste{"Data Ultimo Reajuste", "Data_Ultimo_Reajuste", u"Data Ultimo Reajuste", u"Data_Ultimo_Reajuste"};
inline constexpr TColuna Taxa_Ultimo_Reajuste{"Taxa Ultimo Reajuste", "Taxa_Ultimo_Reajuste", u"Taxa Ultimo Reajuste", u"Taxa_Ultimo_Reajuste"};
inline constexpr TColuna Em_Promocao{"Em Promocao", "Em_Promocao", u"Em Promocao", u"Em_Promocao"};
}  // namespace TBPRCIT

namespace TBPRCLI {
inline constexpr TColuna Codigo_da_Tabela{"Codigo da Tabela", "Codigo_da_Tabela", u"Codigo da Tabela", u"Codigo_da_Tabela"};
inline constexpr TColuna Codigo{"Codigo", "Codigo", u"Codigo", u"Codigo"};
inline constexpr TColuna Razao_Social{"Razao Social", "Razao_Social", u"Razao Social", u"Razao_Social"};
}  // namespace TBPRCLI

namespace TBPRCPG {
inline constexpr TColuna Codigo_da_Tabela{"Codigo da Tabela", "Codigo_da_Tabela", u"Codigo da Tabela", u"Codigo_da_Tabela"};
// Sequencia is defined only here, in TBPRCPG.
inline constexpr TColuna Sequencia{"Sequencia", "Sequencia", u"Sequencia", u"Sequencia"};
inline constexpr TColuna Condicao_de_Pagamento{"Condicao de Pagamento", "Condicao_de_Pagamento", u"Condicao de Pagamento", u"Condicao_de_Pagamento"};
inline constexpr TColuna Descricao_CondPagto{"Descricao CondPagto", "Descricao_CondPagto", u"Descricao CondPagto", u"Descricao_CondPagto"};
inline constexpr TColuna Taxa_Financeira{"Taxa Financeira", "Taxa_Financeira", u"Taxa Financeira", u"Taxa_Financeira"};
}  // namespace TBPRCPG

namespace TBPRITE {
inline constexpr TColuna Codigo_da_Tabela{"Codigo da Tabela", "Codigo_da_Tabela", u"Codigo da Tabela", u"Codigo_da_Tabela"};
inline constexpr TColuna Codigo_do_Item{"Codigo do Item", "Codigo_do_Item", u"Codigo do Item", u"Codigo_do_Item"};
inline constexpr TColuna Tipo_do_Item{"Tipo do Item", "Tipo_do_Item", u"Tipo do Item", u"Tipo_do_Item"};
inline constexpr TColuna Descricao_do_Item{"Descricao do Item", "Descricao_do_Item", u"Descricao do Item", u"Descricao_do_Item"};
inline constexpr TColuna Unidade_Fiscal{"Unidade Fiscal", "Unidade_Fiscal", u"Unidade Fiscal", u"Unidade_Fiscal"};
inline constexpr TColuna Preco_Unitario{"Preco Unitario", "Preco_Unitario", u"Preco Unitario", u"Preco_Unitario"};
inline constexpr TColuna Data_Ultimo_Reajuste{"Data Ultimo Reajuste", "Data_Ultimo_Reajuste", u"Data Ultimo Reajuste", u"Data_Ultimo_Reajuste"};
inline constexpr TColuna Taxa_Ultimo_Reajuste{"Taxa Ultimo Reajuste", "Taxa_Ultimo_Reajuste", u"Taxa Ultimo Reajuste", u"Taxa_Ultimo_Reajuste"};
inline constexpr TColuna Em_Promocao{"Em Promocao", "Em_Promocao", u"Em Promocao", u"Em_Promocao"};
// Valor_Base is underscore-only, and among the price-table namespaces it is defined only in
// TBPRITE.
inline constexpr TColuna Valor_Base{"Valor_Base", "Valor_Base", u"Valor_Base", u"Valor_Base"};
}  // namespace TBPRITE

namespace TBPRREP {
inline constexpr TColuna Codigo_da_Tabela{"Codigo da Tabela", "Codigo_da_Tabela", u"Codigo da Tabela", u"Codigo_da_Tabela"};
inline constexpr TColuna Codigo_do_Representante{"Codigo do Representante", "Codigo_do_Representante", u"Codigo do Representante", u"Codigo_do_Representante"};
inline constexpr TColuna Razao_Social_Represent{"Razao Social Represent", "Razao_Social_Represent", u"Razao Social Represent", u"Razao_Social_Represent"};
}  // namespace TBPRREP

namespace TBPRRIT {
inline constexpr TColuna Codigo_da_Tabela{"Codigo da Tabela", "Codigo_da_Tabela", u"Codigo da Tabela", u"Codigo_da_Tabela"};
inline constexpr TColuna Codigo_do_Representante{"Codigo do Representante", "Codigo_do_Representante", u"Codigo do Representante", u"Codigo_do_Representante"};
inline constexpr TColuna Codigo_do_Item{"Codigo do Item", "Codigo_do_Item", u"Codigo do Item", u"Codigo_do_Item"};
inline constexpr TColuna Tipo_do_Item{"Tipo do Item", "Tipo_do_Item", u"Tipo do Item", u"Tipo_do_Item"};
inline constexpr TColuna Descricao_do_Item{"Descricao do Item", "Descricao_do_Item", u"Descricao do Item", u"Descricao_do_Item"};
inline constexpr TColuna Unidade_Fiscal{"Unidade Fiscal", "Unidade_Fiscal", u"Unidade Fiscal", u"Unidade_Fiscal"};
inline constexpr TColuna Preco_Unitario{"Preco Unitario", "Preco_Unitario", u"Preco Unitario", u"Preco_Unitario"};
inline constexpr TColuna Data_Ultimo_Reajuste{"Data Ultimo Reajuste", "Data_Ultimo_Reajuste", u"Data Ultimo Reajuste", u"Data_Ultimo_Reajuste"};
inline constexpr TColuna Taxa_Ultimo_Reajuste{"Taxa Ultimo Reajuste", "Taxa_Ultimo_Reajuste", u"Taxa Ultimo Reajuste", u"Taxa_Ultimo_Reajuste"};
inline constexpr TColuna Em_Promocao{"Em Promocao", "Em_Promocao", u"Em Promocao", u"Em_Promocao"};
}  // namespace TBPRRIT

}  // namespace Col
