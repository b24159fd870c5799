// clang-format off
// Written by cmake/GeraTabelas.cmake from cmake/Tabelas.cmake; edit that file, never this one.
#pragma once
#include "uClasseBase.h"

// The model classes of the tables this program reads and writes: class T<prefix>_<base> with, per
// column, a field F<property>, the reader <property>() and the writer Set<property>(value). Texto is
// QString, Moeda TMoeda, DataHora TDataHora, Inteiro int.

class TCAD_CFO final : public TClasseBase {
 public:
  // Defined in uModelos.cpp by TABPRECOS_MODELO_DEFINICAO: one static description named
  // "TCAD_CFO", tied to ttbCAD_CFO, with a factory of empty instances. As a function-local static
  // it is built once, on the first call.
  static const TClasseModelo& ClasseEstatica();
  // Every instance answers with the same static description, so properties are looked up through
  // the class and never stored per object.
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  // Getters return references into the object, so a caller that keeps one must not outlive the
  // object.
  const QString& Codigo_Fiscal_de_Operacao() const { return FCodigo_Fiscal_de_Operacao; }
  // The property table reaches each field only through <property>() and Set<property>(); renaming
  // either breaks the expansion in uModelos.cpp.
  void SetCodigo_Fiscal_de_Operacao(const QString& valor) { FCodigo_Fiscal_de_Operacao = valor; }
  const QString& Descricao_do_CFO() const { return FDescricao_do_CFO; }
  void SetDescricao_do_CFO(const QString& valor) { FDescricao_do_CFO = valor; }
  const QString& Estrutura_CFOP() const { return FEstrutura_CFOP; }
  void SetEstrutura_CFOP(const QString& valor) { FEstrutura_CFOP = valor; }

 private:
  // Empty by default. On writing, an empty text goes as NULL and any other text in upper case.
  QString FCodigo_Fiscal_de_Operacao{};
  QString FDescricao_do_CFO{};
  QString FEstrutura_CFOP{};
};

// A model whose fields are all texts except four: Km_Frete (int), Data_Cadastro and
// Data_da_Manutencao (TDataHora) and Taxa_Desconto_Permitido (TMoeda).
class TCAD_DESTINAT final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  // TGeraCodigo reads the existing codes with its own query on Destinat, not through this class; a
  // code it proposes lands here as text.
  const QString& Codigo() const { return FCodigo; }
  void SetCodigo(const QString& valor) { FCodigo = valor; }
  const QString& Tipo() const { return FTipo; }
  void SetTipo(const QString& valor) { FTipo = valor; }
  const QString& Nome_Fantasia_EmitDest() const { return FNome_Fantasia_EmitDest; }
  void SetNome_Fantasia_EmitDest(const QString& valor) { FNome_Fantasia_EmitDest = valor; }
  const QString& Razao_Social() const { return FRazao_Social; }
  void SetRazao_Social(const QString& valor) { FRazao_Social = valor; }
  const QString& Endereco() const { return FEndereco; }
  void SetEndereco(const QString& valor) { FEndereco = valor; }
  const QString& Bairro() const { return FBairro; }
  void SetBairro(const QString& valor) { FBairro = valor; }
  const QString& CEP() const { return FCEP; }
  void SetCEP(const QString& valor) { FCEP = valor; }
  const QString& Cidade() const { return FCidade; }
  void SetCidade(const QString& valor) { FCidade = valor; }
  const QString& UF() const { return FUF; }
  void SetUF(const QString& valor) { FUF = valor; }
  // CGC, IE and the other document numbers are plain texts, so only the text rules apply: upper
  // case on writing, and NULL when empty.
  const QString& CGC() const { return FCGC; }
  void SetCGC(const QString& valor) { FCGC = valor; }
  const QString& IE() const { return FIE; }
  void SetIE(const QString& valor) { FIE = valor; }
  const QString& Telefone() const { return FTelefone; }
  void SetTelefone(const QString& valor) { FTelefone = valor; }
  const QString& Telex() const { return FTelex; }
  void SetTelex(const QString& valor) { FTelex = valor; }
  const QString& Fax() const { return FFax; }
  void SetFax(const QString& valor) { FFax = valor; }
  const QString& Contato() const { return FContato; }
  void SetContato(const QString& valor) { FContato = valor; }
  const QString& Conta_Contabil() const { return FConta_Contabil; }
  void SetConta_Contabil(const QString& valor) { FConta_Contabil = valor; }
  const QString& Codigo_do_Representante() const { return FCodigo_do_Representante; }
  void SetCodigo_do_Representante(const QString& valor) { FCodigo_do_Representante = valor; }
  const QString& Nome_Fantasia_Represent() const { return FNome_Fantasia_Represent; }
  void SetNome_Fantasia_Represent(const QString& valor) { FNome_Fantasia_Represent = valor; }
  const QString& Flag1() const { return FFlag1; }
  void SetFlag1(const QString& valor) { FFlag1 = valor; }
  const QString& Flag2() const { return FFlag2; }
  void SetFlag2(const QString& valor) { FFlag2 = valor; }
  const QString& Flag3() const { return FFlag3; }
  void SetFlag3(const QString& valor) { FFlag3 = valor; }
  const QString& Codigo_Atividade() const { return FCodigo_Atividade; }
  void SetCodigo_Atividade(const QString& valor) { FCodigo_Atividade = valor; }
  const QString& Descricao_Atividade() const { return FDescricao_Atividade; }
  void SetDescricao_Atividade(const QString& valor) { FDescricao_Atividade = valor; }
  const QString& Codigo_da_Transportadora() const { return FCodigo_da_Transportadora; }
  void SetCodigo_da_Transportadora(const QString& valor) { FCodigo_da_Transportadora = valor; }
  const QString& Nome_Fantasia_Transport() const { return FNome_Fantasia_Transport; }
  void SetNome_Fantasia_Transport(const QString& valor) { FNome_Fantasia_Transport = valor; }
  const QString& Situacao_do_Cliente() const { return FSituacao_do_Cliente; }
  void SetSituacao_do_Cliente(const QString& valor) { FSituacao_do_Cliente = valor; }
  const QString& Codigo_da_Area() const { return FCodigo_da_Area; }
  void SetCodigo_da_Area(const QString& valor) { FCodigo_da_Area = valor; }
  const QString& Descricao_da_Area() const { return FDescricao_da_Area; }
  void SetDescricao_da_Area(const QString& valor) { FDescricao_da_Area = valor; }
  const QString& Tipo_Assistencia() const { return FTipo_Assistencia; }
  void SetTipo_Assistencia(const QString& valor) { FTipo_Assistencia = valor; }
  const QString& Tipo_Pessoa() const { return FTipo_Pessoa; }
  void SetTipo_Pessoa(const QString& valor) { FTipo_Pessoa = valor; }
  const QString& Consumidor_Final() const { return FConsumidor_Final; }
  void SetConsumidor_Final(const QString& valor) { FConsumidor_Final = valor; }
  // The class's only int field. A zero kilometre count is written as NULL, not 0.
  const int& Km_Frete() const { return FKm_Frete; }
  void SetKm_Frete(const int& valor) { FKm_Frete = valor; }
  const QString& Tipo_de_Lancamento() const { return FTipo_de_Lancamento; }
  void SetTipo_de_Lancamento(const QString& valor) { FTipo_de_Lancamento = valor; }
  const QString& Descricao_do_Lancamento() const { return FDescricao_do_Lancamento; }
  void SetDescricao_do_Lancamento(const QString& valor) { FDescricao_do_Lancamento = valor; }
  const QString& Codigo_CCusto() const { return FCodigo_CCusto; }
  void SetCodigo_CCusto(const QString& valor) { FCodigo_CCusto = valor; }
  const QString& Descricao_CCusto() const { return FDescricao_CCusto; }
  void SetDescricao_CCusto(const QString& valor) { FDescricao_CCusto = valor; }
  const QString& Endereco_Eletronico() const { return FEndereco_Eletronico; }
  void SetEndereco_Eletronico(const QString& valor) { FEndereco_Eletronico = valor; }
  const QString& Pagina_Web() const { return FPagina_Web; }
  void SetPagina_Web(const QString& valor) { FPagina_Web = valor; }
  // Written as NULL unless its day count is positive, so an unset date never reaches the store as
  // a real day.
  const TDataHora& Data_Cadastro() const { return FData_Cadastro; }
  void SetData_Cadastro(const TDataHora& valor) { FData_Cadastro = valor; }
  const QString& Codigo_do_Cobrador() const { return FCodigo_do_Cobrador; }
  void SetCodigo_do_Cobrador(const QString& valor) { FCodigo_do_Cobrador = valor; }
  const QString& Descricao_do_Cobrador() const { return FDescricao_do_Cobrador; }
  void SetDescricao_do_Cobrador(const QString& valor) { FDescricao_do_Cobrador = valor; }
  const QString& Inativo() const { return FInativo; }
  void SetInativo(const QString& valor) { FInativo = valor; }
  const QString& Codigo_Plano_Conta() const { return FCodigo_Plano_Conta; }
  void SetCodigo_Plano_Conta(const QString& valor) { FCodigo_Plano_Conta = valor; }
  const QString& Descricao_Plano_Conta() const { return FDescricao_Plano_Conta; }
  void SetDescricao_Plano_Conta(const QString& valor) { FDescricao_Plano_Conta = valor; }
  const QString& Pais() const { return FPais; }
  void SetPais(const QString& valor) { FPais = valor; }
  const TDataHora& Data_da_Manutencao() const { return FData_da_Manutencao; }
  void SetData_da_Manutencao(const TDataHora& valor) { FData_da_Manutencao = valor; }
  // A text, not a TDataHora, so it follows the text rules and not the date rule.
  const QString& Hora_da_Manutencao() const { return FHora_da_Manutencao; }
  void SetHora_da_Manutencao(const QString& valor) { FHora_da_Manutencao = valor; }
  const QString& Chapa() const { return FChapa; }
  void SetChapa(const QString& valor) { FChapa = valor; }
  const QString& Nome() const { return FNome; }
  void SetNome(const QString& valor) { FNome = valor; }
  const QString& Codigo_da_Rota() const { return FCodigo_da_Rota; }
  void SetCodigo_da_Rota(const QString& valor) { FCodigo_da_Rota = valor; }
  const QString& Descricao_da_Rota() const { return FDescricao_da_Rota; }
  void SetDescricao_da_Rota(const QString& valor) { FDescricao_da_Rota = valor; }
  const QString& Codigo_Transp_Redespacho() const { return FCodigo_Transp_Redespacho; }
  void SetCodigo_Transp_Redespacho(const QString& valor) { FCodigo_Transp_Redespacho = valor; }
  const QString& Nome_Fantasia_Redespacho() const { return FNome_Fantasia_Redespacho; }
  void SetNome_Fantasia_Redespacho(const QString& valor) { FNome_Fantasia_Redespacho = valor; }
  const QString& IM() const { return FIM; }
  void SetIM(const QString& valor) { FIM = valor; }
  const QString& SAPI_ME_EPP() const { return FSAPI_ME_EPP; }
  void SetSAPI_ME_EPP(const QString& valor) { FSAPI_ME_EPP = valor; }
  const QString& SAPI_Beneficio_Fiscal() const { return FSAPI_Beneficio_Fiscal; }
  void SetSAPI_Beneficio_Fiscal(const QString& valor) { FSAPI_Beneficio_Fiscal = valor; }
  // An exact amount. Zero goes as NULL or 0 according to the column's ZeroComoNulo; any other
  // value goes as TMoeda.
  const TMoeda& Taxa_Desconto_Permitido() const { return FTaxa_Desconto_Permitido; }
  void SetTaxa_Desconto_Permitido(const TMoeda& valor) { FTaxa_Desconto_Permitido = valor; }
  const QString& Celular() const { return FCelular; }
  void SetCelular(const QString& valor) { FCelular = valor; }
  const QString& RG() const { return FRG; }
  void SetRG(const QString& valor) { FRG = valor; }
  const QString& IE_ST() const { return FIE_ST; }
  void SetIE_ST(const QString& valor) { FIE_ST = valor; }
  const QString& CNAE() const { return FCNAE; }
  void SetCNAE(const QString& valor) { FCNAE = valor; }
  const QString& ISUFRAMA() const { return FISUFRAMA; }
  void SetISUFRAMA(const QString& valor) { FISUFRAMA = valor; }
  const QString& Contrato_OS() const { return FContrato_OS; }
  void SetContrato_OS(const QString& valor) { FContrato_OS = valor; }
  const QString& Regime_Tributario() const { return FRegime_Tributario; }
  void SetRegime_Tributario(const QString& valor) { FRegime_Tributario = valor; }
  const QString& CondPagto_Cliente() const { return FCondPagto_Cliente; }
  void SetCondPagto_Cliente(const QString& valor) { FCondPagto_Cliente = valor; }
  const QString& Descricao_CP_Cliente() const { return FDescricao_CP_Cliente; }
  void SetDescricao_CP_Cliente(const QString& valor) { FDescricao_CP_Cliente = valor; }
  const QString& Forma_Pagamento_Cliente() const { return FForma_Pagamento_Cliente; }
  void SetForma_Pagamento_Cliente(const QString& valor) { FForma_Pagamento_Cliente = valor; }
  const QString& Descricao_FP_Cliente() const { return FDescricao_FP_Cliente; }
  void SetDescricao_FP_Cliente(const QString& valor) { FDescricao_FP_Cliente = valor; }

 private:
  QString FCodigo{};
  QString FTipo{};
  QString FNome_Fantasia_EmitDest{};
  QString FRazao_Social{};
  QString FEndereco{};
  QString FBairro{};
  QString FCEP{};
  QString FCidade{};
  QString FUF{};
  QString FCGC{};
  QString FIE{};
  QString FTelefone{};
  QString FTelex{};
  QString FFax{};
  QString FContato{};
  QString FConta_Contabil{};
  QString FCodigo_do_Representante{};
  QString FNome_Fantasia_Represent{};
  QString FFlag1{};
  QString FFlag2{};
  QString FFlag3{};
  QString FCodigo_Atividade{};
  QString FDescricao_Atividade{};
  QString FCodigo_da_Transportadora{};
  QString FNome_Fantasia_Transport{};
  QString FSituacao_do_Cliente{};
  QString FCodigo_da_Area{};
  QString FDescricao_da_Area{};
  QString FTipo_Assistencia{};
  QString FTipo_Pessoa{};
  QString FConsumidor_Final{};
  // `{}` zero-initialises it, so a fresh object's Km_Frete is 0 and is written as NULL.
  int FKm_Frete{};
  QString FTipo_de_Lancamento{};
  QString FDescricao_do_Lancamento{};
  QString FCodigo_CCusto{};
  QString FDescricao_CCusto{};
  QString FEndereco_Eletronico{};
  QString FPagina_Web{};
  TDataHora FData_Cadastro{};
  QString FCodigo_do_Cobrador{};
  QString FDescricao_do_Cobrador{};
  QString FInativo{};
  QString FCodigo_Plano_Conta{};
  QString FDescricao_Plano_Conta{};
  QString FPais{};
  TDataHora FData_da_Manutencao{};
  QString FHora_da_Manutencao{};
  QString FChapa{};
  QString FNome{};
  QString FCodigo_da_Rota{};
  QString FDescricao_da_Rota{};
  QString FCodigo_Transp_Redespacho{};
  QString FNome_Fantasia_Redespacho{};
  QString FIM{};
  QString FSAPI_ME_EPP{};
  QString FSAPI_Beneficio_Fiscal{};
  TMoeda FTaxa_Desconto_Permitido{};
  QString FCelular{};
  QString FRG{};
  QString FIE_ST{};
  QString FCNAE{};
  QString FISUFRAMA{};
  QString FContrato_OS{};
  QString FRegime_Tributario{};
  QString FCondPagto_Cliente{};
  QString FDescricao_CP_Cliente{};
  QString FForma_Pagamento_Cliente{};
  QString FDescricao_FP_Cliente{};
};

// Every field of this model is text, so each one writes as NULL when empty and in upper case
// otherwise.
class TCAD_EMPRESAS final : public TClasseBase {
 public:
  // Like every model here, its description is built on the first call and shared by all instances.
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_da_Empresa() const { return FCodigo_da_Empresa; }
  void SetCodigo_da_Empresa(const QString& valor) { FCodigo_da_Empresa = valor; }
  const QString& Nome_Fantasia_Empresa() const { return FNome_Fantasia_Empresa; }
  void SetNome_Fantasia_Empresa(const QString& valor) { FNome_Fantasia_Empresa = valor; }
  const QString& Razao_Social_Empresa() const { return FRazao_Social_Empresa; }
  void SetRazao_Social_Empresa(const QString& valor) { FRazao_Social_Empresa = valor; }
  const QString& Endereco_Empresa() const { return FEndereco_Empresa; }
  void SetEndereco_Empresa(const QString& valor) { FEndereco_Empresa = valor; }
  const QString& Bairro_Empresa() const { return FBairro_Empresa; }
  void SetBairro_Empresa(const QString& valor) { FBairro_Empresa = valor; }
  const QString& CEP_Empresa() const { return FCEP_Empresa; }
  void SetCEP_Empresa(const QString& valor) { FCEP_Empresa = valor; }
  const QString& Cidade_Empresa() const { return FCidade_Empresa; }
  void SetCidade_Empresa(const QString& valor) { FCidade_Empresa = valor; }
  const QString& UF_Empresa() const { return FUF_Empresa; }
  void SetUF_Empresa(const QString& valor) { FUF_Empresa = valor; }
  const QString& CGC_Empresa() const { return FCGC_Empresa; }
  void SetCGC_Empresa(const QString& valor) { FCGC_Empresa = valor; }
  const QString& IE_Empresa() const { return FIE_Empresa; }
  void SetIE_Empresa(const QString& valor) { FIE_Empresa = valor; }
  const QString& Telefone_Empresa() const { return FTelefone_Empresa; }
  void SetTelefone_Empresa(const QString& valor) { FTelefone_Empresa = valor; }
  const QString& Telex_Empresa() const { return FTelex_Empresa; }
  void SetTelex_Empresa(const QString& valor) { FTelex_Empresa = valor; }
  const QString& Fax_Empresa() const { return FFax_Empresa; }
  void SetFax_Empresa(const QString& valor) { FFax_Empresa = valor; }
  const QString& Contato_Empresa() const { return FContato_Empresa; }
  void SetContato_Empresa(const QString& valor) { FContato_Empresa = valor; }
  const QString& Conta_Contabil_Empresa() const { return FConta_Contabil_Empresa; }
  void SetConta_Contabil_Empresa(const QString& valor) { FConta_Contabil_Empresa = valor; }
  const QString& Atividade() const { return FAtividade; }
  void SetAtividade(const QString& valor) { FAtividade = valor; }
  const QString& Tipo_da_Empresa() const { return FTipo_da_Empresa; }
  void SetTipo_da_Empresa(const QString& valor) { FTipo_da_Empresa = valor; }
  const QString& Padrao_do_Sistema() const { return FPadrao_do_Sistema; }
  void SetPadrao_do_Sistema(const QString& valor) { FPadrao_do_Sistema = valor; }
  const QString& Tributacao_Regime() const { return FTributacao_Regime; }
  void SetTributacao_Regime(const QString& valor) { FTributacao_Regime = valor; }

 private:
  // Texts start empty, so a fresh object written as it is sends NULL in every column.
  QString FCodigo_da_Empresa{};
  QString FNome_Fantasia_Empresa{};
  QString FRazao_Social_Empresa{};
  QString FEndereco_Empresa{};
  QString FBairro_Empresa{};
  QString FCEP_Empresa{};
  QString FCidade_Empresa{};
  QString FUF_Empresa{};
  QString FCGC_Empresa{};
  QString FIE_Empresa{};
  QString FTelefone_Empresa{};
  QString FTelex_Empresa{};
  QString FFax_Empresa{};
  QString FContato_Empresa{};
  QString FConta_Contabil_Empresa{};
  QString FAtividade{};
  QString FTipo_da_Empresa{};
  QString FPadrao_do_Sistema{};
  QString FTributacao_Regime{};
};

// The parameter record that TGeraCodigo::CarregaIntervalo loads with an empty key. All of its
// fields are texts.
class TCAD_P_DEST final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Utiliza_CGC_Cliente() const { return FUtiliza_CGC_Cliente; }
  void SetUtiliza_CGC_Cliente(const QString& valor) { FUtiliza_CGC_Cliente = valor; }
  const QString& Utiliza_CGC_Fornecedor() const { return FUtiliza_CGC_Fornecedor; }
  void SetUtiliza_CGC_Fornecedor(const QString& valor) { FUtiliza_CGC_Fornecedor = valor; }
  // Only an exact "S" makes TGeraCodigo search for gaps. Any other value, the empty one included,
  // takes last-plus-one.
  const QString& Reutiliza_Cod() const { return FReutiliza_Cod; }
  void SetReutiliza_Cod(const QString& valor) { FReutiliza_Cod = valor; }
  // The interval of pcFornecedor codes. When the start is empty, TGeraCodigo keeps "0000".."0001"
  // and ignores the end.
  const QString& Fornecedor_Inicial() const { return FFornecedor_Inicial; }
  void SetFornecedor_Inicial(const QString& valor) { FFornecedor_Inicial = valor; }
  const QString& Fornecedor_Final() const { return FFornecedor_Final; }
  void SetFornecedor_Final(const QString& valor) { FFornecedor_Final = valor; }
  // The interval of pcOutros codes, used only when its start is non-empty.
  const QString& Outros_Inicial() const { return FOutros_Inicial; }
  void SetOutros_Inicial(const QString& valor) { FOutros_Inicial = valor; }
  const QString& Outros_Final() const { return FOutros_Final; }
  void SetOutros_Final(const QString& valor) { FOutros_Final = valor; }
  // The interval of pcCliente codes. A non-empty start brings this end along even if the end is
  // empty.
  const QString& Cliente_Inicial() const { return FCliente_Inicial; }
  void SetCliente_Inicial(const QString& valor) { FCliente_Inicial = valor; }
  const QString& Cliente_Final() const { return FCliente_Final; }
  void SetCliente_Final(const QString& valor) { FCliente_Final = valor; }
  const QString& Utiliza_Autorizacao() const { return FUtiliza_Autorizacao; }
  void SetUtiliza_Autorizacao(const QString& valor) { FUtiliza_Autorizacao = valor; }
  const QString& Script_Impressao() const { return FScript_Impressao; }
  void SetScript_Impressao(const QString& valor) { FScript_Impressao = valor; }

 private:
  QString FUtiliza_CGC_Cliente{};
  QString FUtiliza_CGC_Fornecedor{};
  // Read back as stored and compared with "S" character for character.
  QString FReutiliza_Cod{};
  QString FFornecedor_Inicial{};
  QString FFornecedor_Final{};
  QString FOutros_Inicial{};
  QString FOutros_Final{};
  QString FCliente_Inicial{};
  QString FCliente_Final{};
  QString FUtiliza_Autorizacao{};
  QString FScript_Impressao{};
};

// A model of texts except Comissao_do_Representante (TMoeda) and Data_Cadastro_Represent
// (TDataHora).
class TCAD_REPRESEN final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_do_Representante() const { return FCodigo_do_Representante; }
  void SetCodigo_do_Representante(const QString& valor) { FCodigo_do_Representante = valor; }
  const QString& Nome_Fantasia_Represent() const { return FNome_Fantasia_Represent; }
  void SetNome_Fantasia_Represent(const QString& valor) { FNome_Fantasia_Represent = valor; }
  const QString& Razao_Social_Represent() const { return FRazao_Social_Represent; }
  void SetRazao_Social_Represent(const QString& valor) { FRazao_Social_Represent = valor; }
  const QString& Endereco_Represent() const { return FEndereco_Represent; }
  void SetEndereco_Represent(const QString& valor) { FEndereco_Represent = valor; }
  const QString& Bairro_Represent() const { return FBairro_Represent; }
  void SetBairro_Represent(const QString& valor) { FBairro_Represent = valor; }
  const QString& CEP_Represent() const { return FCEP_Represent; }
  void SetCEP_Represent(const QString& valor) { FCEP_Represent = valor; }
  const QString& Cidade_Represent() const { return FCidade_Represent; }
  void SetCidade_Represent(const QString& valor) { FCidade_Represent = valor; }
  const QString& UF_Represent() const { return FUF_Represent; }
  void SetUF_Represent(const QString& valor) { FUF_Represent = valor; }
  const QString& CGC_Represent() const { return FCGC_Represent; }
  void SetCGC_Represent(const QString& valor) { FCGC_Represent = valor; }
  const QString& IE_Represent() const { return FIE_Represent; }
  void SetIE_Represent(const QString& valor) { FIE_Represent = valor; }
  const QString& Telefone_Represent() const { return FTelefone_Represent; }
  void SetTelefone_Represent(const QString& valor) { FTelefone_Represent = valor; }
  const QString& Telex_Represent() const { return FTelex_Represent; }
  void SetTelex_Represent(const QString& valor) { FTelex_Represent = valor; }
  const QString& Fax_Represent() const { return FFax_Represent; }
  void SetFax_Represent(const QString& valor) { FFax_Represent = valor; }
  const QString& Contato_Represent() const { return FContato_Represent; }
  void SetContato_Represent(const QString& valor) { FContato_Represent = valor; }
  const QString& Conta_Contabil_Represent() const { return FConta_Contabil_Represent; }
  void SetConta_Contabil_Represent(const QString& valor) { FConta_Contabil_Represent = valor; }
  const QString& Descricao_Gerencia() const { return FDescricao_Gerencia; }
  void SetDescricao_Gerencia(const QString& valor) { FDescricao_Gerencia = valor; }
  // A zero commission is written as NULL or 0 according to its column; any other value goes as an
  // exact TMoeda.
  const TMoeda& Comissao_do_Representante() const { return FComissao_do_Representante; }
  void SetComissao_do_Representante(const TMoeda& valor) { FComissao_do_Representante = valor; }
  const QString& Pagina_Web_Represent() const { return FPagina_Web_Represent; }
  void SetPagina_Web_Represent(const QString& valor) { FPagina_Web_Represent = valor; }
  const QString& Endereco_Eletronico_Repre() const { return FEndereco_Eletronico_Repre; }
  void SetEndereco_Eletronico_Repre(const QString& valor) { FEndereco_Eletronico_Repre = valor; }
  const QString& Pais_Represent() const { return FPais_Represent; }
  void SetPais_Represent(const QString& valor) { FPais_Represent = valor; }
  const QString& Codigo_CCusto_Represent() const { return FCodigo_CCusto_Represent; }
  void SetCodigo_CCusto_Represent(const QString& valor) { FCodigo_CCusto_Represent = valor; }
  const QString& Descricao_CCusto_Represen() const { return FDescricao_CCusto_Represen; }
  void SetDescricao_CCusto_Represen(const QString& valor) { FDescricao_CCusto_Represen = valor; }
  // A text like the others, so the writer upper-cases it unless it already has no lower-case
  // letter.
  const QString& Senha() const { return FSenha; }
  void SetSenha(const QString& valor) { FSenha = valor; }
  const QString& Inativo_Represent() const { return FInativo_Represent; }
  void SetInativo_Represent(const QString& valor) { FInativo_Represent = valor; }
  const QString& Cod_Empresa() const { return FCod_Empresa; }
  void SetCod_Empresa(const QString& valor) { FCod_Empresa = valor; }
  const QString& Tipo_Pessoa_Represent() const { return FTipo_Pessoa_Represent; }
  void SetTipo_Pessoa_Represent(const QString& valor) { FTipo_Pessoa_Represent = valor; }
  const QString& Celular_Represent() const { return FCelular_Represent; }
  void SetCelular_Represent(const QString& valor) { FCelular_Represent = valor; }
  const QString& RG_Represent() const { return FRG_Represent; }
  void SetRG_Represent(const QString& valor) { FRG_Represent = valor; }
  const QString& IM_Represent() const { return FIM_Represent; }
  void SetIM_Represent(const QString& valor) { FIM_Represent = valor; }
  // Written as NULL unless its day count is positive.
  const TDataHora& Data_Cadastro_Represent() const { return FData_Cadastro_Represent; }
  void SetData_Cadastro_Represent(const TDataHora& valor) { FData_Cadastro_Represent = valor; }
  const QString& Codigo_Pessoa() const { return FCodigo_Pessoa; }
  void SetCodigo_Pessoa(const QString& valor) { FCodigo_Pessoa = valor; }
  const QString& Codigo_Cobrador() const { return FCodigo_Cobrador; }
  void SetCodigo_Cobrador(const QString& valor) { FCodigo_Cobrador = valor; }
  const QString& Descricao_Cobrador() const { return FDescricao_Cobrador; }
  void SetDescricao_Cobrador(const QString& valor) { FDescricao_Cobrador = valor; }

 private:
  QString FCodigo_do_Representante{};
  QString FNome_Fantasia_Represent{};
  QString FRazao_Social_Represent{};
  QString FEndereco_Represent{};
  QString FBairro_Represent{};
  QString FCEP_Represent{};
  QString FCidade_Represent{};
  QString FUF_Represent{};
  QString FCGC_Represent{};
  QString FIE_Represent{};
  QString FTelefone_Represent{};
  QString FTelex_Represent{};
  QString FFax_Represent{};
  QString FContato_Represent{};
  QString FConta_Contabil_Represent{};
  QString FDescricao_Gerencia{};
  // Holds the exact amount; it is never converted through double on the property path.
  TMoeda FComissao_do_Representante{};
  QString FPagina_Web_Represent{};
  QString FEndereco_Eletronico_Repre{};
  QString FPais_Represent{};
  QString FCodigo_CCusto_Represent{};
  QString FDescricao_CCusto_Represen{};
  QString FSenha{};
  QString FInativo_Represent{};
  QString FCod_Empresa{};
  QString FTipo_Pessoa_Represent{};
  QString FCelular_Represent{};
  QString FRG_Represent{};
  QString FIM_Represent{};
  TDataHora FData_Cadastro_Represent{};
  QString FCodigo_Pessoa{};
  QString FCodigo_Cobrador{};
  QString FDescricao_Cobrador{};
};

// Two text fields and nothing else.
class TCAD_SYSTABLE final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_do_Cliente() const { return FCodigo_do_Cliente; }
  void SetCodigo_do_Cliente(const QString& valor) { FCodigo_do_Cliente = valor; }
  const QString& Codigo_Cliente_Confeccao() const { return FCodigo_Cliente_Confeccao; }
  void SetCodigo_Cliente_Confeccao(const QString& valor) { FCodigo_Cliente_Confeccao = valor; }

 private:
  QString FCodigo_do_Cliente{};
  QString FCodigo_Cliente_Confeccao{};
};

// Three texts. A description that is empty on writing is stored as NULL, not as an empty text.
class TEST_CORES final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_da_Cor_Tecido() const { return FCodigo_da_Cor_Tecido; }
  void SetCodigo_da_Cor_Tecido(const QString& valor) { FCodigo_da_Cor_Tecido = valor; }
  const QString& Descricao_da_Cor_Tecido() const { return FDescricao_da_Cor_Tecido; }
  void SetDescricao_da_Cor_Tecido(const QString& valor) { FDescricao_da_Cor_Tecido = valor; }
  const QString& Sigla_Cor_Tecido() const { return FSigla_Cor_Tecido; }
  void SetSigla_Cor_Tecido(const QString& valor) { FSigla_Cor_Tecido = valor; }

 private:
  QString FCodigo_da_Cor_Tecido{};
  QString FDescricao_da_Cor_Tecido{};
  QString FSigla_Cor_Tecido{};
};

// Three texts, the same layout as TEST_GRUPOS with other names.
class TEST_FAMILIA final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_da_Familia() const { return FCodigo_da_Familia; }
  void SetCodigo_da_Familia(const QString& valor) { FCodigo_da_Familia = valor; }
  const QString& Descricao_da_Familia() const { return FDescricao_da_Familia; }
  void SetDescricao_da_Familia(const QString& valor) { FDescricao_da_Familia = valor; }
  const QString& Conta_Contabil() const { return FConta_Contabil; }
  void SetConta_Contabil(const QString& valor) { FConta_Contabil = valor; }

 private:
  QString FCodigo_da_Familia{};
  QString FDescricao_da_Familia{};
  QString FConta_Contabil{};
};

// Three texts, the same layout as TEST_FAMILIA with other names.
class TEST_GRUPOS final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_do_Grupo() const { return FCodigo_do_Grupo; }
  void SetCodigo_do_Grupo(const QString& valor) { FCodigo_do_Grupo = valor; }
  const QString& Descricao_do_Grupo() const { return FDescricao_do_Grupo; }
  void SetDescricao_do_Grupo(const QString& valor) { FDescricao_do_Grupo = valor; }
  const QString& Conta_Contabil() const { return FConta_Contabil; }
  void SetConta_Contabil(const QString& valor) { FConta_Contabil = valor; }

 private:
  QString FCodigo_do_Grupo{};
  QString FDescricao_do_Grupo{};
  QString FConta_Contabil{};
};

// The widest model here. It has no int field: its numbers are TMoeda and its dates TDataHora, and
// everything else is text.
class TEST_ITENS final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_do_Item() const { return FCodigo_do_Item; }
  void SetCodigo_do_Item(const QString& valor) { FCodigo_do_Item = valor; }
  const QString& Descricao_do_Item() const { return FDescricao_do_Item; }
  void SetDescricao_do_Item(const QString& valor) { FDescricao_do_Item = valor; }
  const QString& Unidade_Fiscal() const { return FUnidade_Fiscal; }
  void SetUnidade_Fiscal(const QString& valor) { FUnidade_Fiscal = valor; }
  const QString& Unidade_Interna() const { return FUnidade_Interna; }
  void SetUnidade_Interna(const QString& valor) { FUnidade_Interna = valor; }
  // A factor held as TMoeda follows the amount rules on writing: zero by ZeroComoNulo, anything
  // else exact.
  const TMoeda& Fator_de_Conversao() const { return FFator_de_Conversao; }
  void SetFator_de_Conversao(const TMoeda& valor) { FFator_de_Conversao = valor; }
  const QString& Tipo_do_Item() const { return FTipo_do_Item; }
  void SetTipo_do_Item(const QString& valor) { FTipo_do_Item = valor; }
  const QString& Descricao_Tipo_do_Item() const { return FDescricao_Tipo_do_Item; }
  void SetDescricao_Tipo_do_Item(const QString& valor) { FDescricao_Tipo_do_Item = valor; }
  const QString& Codigo_da_Familia() const { return FCodigo_da_Familia; }
  void SetCodigo_da_Familia(const QString& valor) { FCodigo_da_Familia = valor; }
  const QString& Descricao_da_Familia() const { return FDescricao_da_Familia; }
  void SetDescricao_da_Familia(const QString& valor) { FDescricao_da_Familia = valor; }
  const QString& Codigo_do_Grupo() const { return FCodigo_do_Grupo; }
  void SetCodigo_do_Grupo(const QString& valor) { FCodigo_do_Grupo = valor; }
  const QString& Descricao_do_Grupo() const { return FDescricao_do_Grupo; }
  void SetDescricao_do_Grupo(const QString& valor) { FDescricao_do_Grupo = valor; }
  const QString& Codigo_da_Marca() const { return FCodigo_da_Marca; }
  void SetCodigo_da_Marca(const QString& valor) { FCodigo_da_Marca = valor; }
  const QString& Descricao_da_Marca() const { return FDescricao_da_Marca; }
  void SetDescricao_da_Marca(const QString& valor) { FDescricao_da_Marca = valor; }
  const QString& Codigo_da_Cor_Tecido() const { return FCodigo_da_Cor_Tecido; }
  void SetCodigo_da_Cor_Tecido(const QString& valor) { FCodigo_da_Cor_Tecido = valor; }
  const QString& Descricao_da_Cor_Tecido() const { return FDescricao_da_Cor_Tecido; }
  void SetDescricao_da_Cor_Tecido(const QString& valor) { FDescricao_da_Cor_Tecido = valor; }
  const TMoeda& Peso_Liquido() const { return FPeso_Liquido; }
  void SetPeso_Liquido(const TMoeda& valor) { FPeso_Liquido = valor; }
  const TMoeda& Peso_Embalagem() const { return FPeso_Embalagem; }
  void SetPeso_Embalagem(const TMoeda& valor) { FPeso_Embalagem = valor; }
  const QString& Tributacao_de_ICMS() const { return FTributacao_de_ICMS; }
  void SetTributacao_de_ICMS(const QString& valor) { FTributacao_de_ICMS = valor; }
  const TMoeda& Aliquota_de_ICMS() const { return FAliquota_de_ICMS; }
  void SetAliquota_de_ICMS(const TMoeda& valor) { FAliquota_de_ICMS = valor; }
  const QString& Tributacao_de_IPI() const { return FTributacao_de_IPI; }
  void SetTributacao_de_IPI(const QString& valor) { FTributacao_de_IPI = valor; }
  const TMoeda& Aliquota_de_IPI() const { return FAliquota_de_IPI; }
  void SetAliquota_de_IPI(const TMoeda& valor) { FAliquota_de_IPI = valor; }
  const QString& Tributacao_de_ISSQN() const { return FTributacao_de_ISSQN; }
  void SetTributacao_de_ISSQN(const QString& valor) { FTributacao_de_ISSQN = valor; }
  const TMoeda& Aliquota_de_ISSQN() const { return FAliquota_de_ISSQN; }
  void SetAliquota_de_ISSQN(const TMoeda& valor) { FAliquota_de_ISSQN = valor; }
  const QString& Tributacao_de_IR() const { return FTributacao_de_IR; }
  void SetTributacao_de_IR(const QString& valor) { FTributacao_de_IR = valor; }
  const TMoeda& Aliquota_de_IR() const { return FAliquota_de_IR; }
  void SetAliquota_de_IR(const TMoeda& valor) { FAliquota_de_IR = valor; }
  const QString& Tipo_Tributacao() const { return FTipo_Tributacao; }
  void SetTipo_Tributacao(const QString& valor) { FTipo_Tributacao = valor; }
  const QString& Descricao_Complementar() const { return FDescricao_Complementar; }
  void SetDescricao_Complementar(const QString& valor) { FDescricao_Complementar = valor; }
  const QString& Tributacao_de_INSS() const { return FTributacao_de_INSS; }
  void SetTributacao_de_INSS(const QString& valor) { FTributacao_de_INSS = valor; }
  const TMoeda& Aliquota_de_INSS() const { return FAliquota_de_INSS; }
  void SetAliquota_de_INSS(const TMoeda& valor) { FAliquota_de_INSS = valor; }
  // A count of volumes held as TMoeda, so a zero count follows the amount rule and not the integer
  // one.
  const TMoeda& Volumes() const { return FVolumes; }
  void SetVolumes(const TMoeda& valor) { FVolumes = valor; }
  const TMoeda& Aliquota_Reduzida_BCICMS() const { return FAliquota_Reduzida_BCICMS; }
  void SetAliquota_Reduzida_BCICMS(const TMoeda& valor) { FAliquota_Reduzida_BCICMS = valor; }
  const TMoeda& Aliquota_Reduzida_BCIPI() const { return FAliquota_Reduzida_BCIPI; }
  void SetAliquota_Reduzida_BCIPI(const TMoeda& valor) { FAliquota_Reduzida_BCIPI = valor; }
  const QString& Edita_Descricao_do_Item() const { return FEdita_Descricao_do_Item; }
  void SetEdita_Descricao_do_Item(const QString& valor) { FEdita_Descricao_do_Item = valor; }
  const QString& Codigo_de_Barras() const { return FCodigo_de_Barras; }
  void SetCodigo_de_Barras(const QString& valor) { FCodigo_de_Barras = valor; }
  const TMoeda& Fator_de_Conversao_Saida() const { return FFator_de_Conversao_Saida; }
  void SetFator_de_Conversao_Saida(const TMoeda& valor) { FFator_de_Conversao_Saida = valor; }
  const TMoeda& Comissao_do_Item() const { return FComissao_do_Item; }
  void SetComissao_do_Item(const TMoeda& valor) { FComissao_do_Item = valor; }
  const QString& Codigo_Fornecedor() const { return FCodigo_Fornecedor; }
  void SetCodigo_Fornecedor(const QString& valor) { FCodigo_Fornecedor = valor; }
  const QString& Localizacao() const { return FLocalizacao; }
  void SetLocalizacao(const QString& valor) { FLocalizacao = valor; }
  const TMoeda& Valor_IPI_por_Unidade() const { return FValor_IPI_por_Unidade; }
  void SetValor_IPI_por_Unidade(const TMoeda& valor) { FValor_IPI_por_Unidade = valor; }
  const QString& Observacao() const { return FObservacao; }
  void SetObservacao(const QString& valor) { FObservacao = valor; }
  const QString& NCM() const { return FNCM; }
  void SetNCM(const QString& valor) { FNCM = valor; }
  const TMoeda& Indice_Preco_de_Venda() const { return FIndice_Preco_de_Venda; }
  void SetIndice_Preco_de_Venda(const TMoeda& valor) { FIndice_Preco_de_Venda = valor; }
  const QString& Unidade_Embalagem() const { return FUnidade_Embalagem; }
  void SetUnidade_Embalagem(const QString& valor) { FUnidade_Embalagem = valor; }
  const QString& Unidade_Entrada() const { return FUnidade_Entrada; }
  void SetUnidade_Entrada(const QString& valor) { FUnidade_Entrada = valor; }
  // A text flag, separate from the Data_Inativo date; the two are written independently.
  const QString& Inativo() const { return FInativo; }
  void SetInativo(const QString& valor) { FInativo = valor; }
  const QString& Situacao() const { return FSituacao; }
  void SetSituacao(const QString& valor) { FSituacao = valor; }
  const QString& Vendagem() const { return FVendagem; }
  void SetVendagem(const QString& valor) { FVendagem = valor; }
  const QString& Flag() const { return FFlag; }
  void SetFlag(const QString& valor) { FFlag = valor; }
  const QString& Codigo_do_Departamento() const { return FCodigo_do_Departamento; }
  void SetCodigo_do_Departamento(const QString& valor) { FCodigo_do_Departamento = valor; }
  const QString& Descricao_do_Departamento() const { return FDescricao_do_Departamento; }
  void SetDescricao_do_Departamento(const QString& valor) { FDescricao_do_Departamento = valor; }
  const QString& Fracionado() const { return FFracionado; }
  void SetFracionado(const QString& valor) { FFracionado = valor; }
  const QString& Composto() const { return FComposto; }
  void SetComposto(const QString& valor) { FComposto = valor; }
  const QString& Codigo_Concentrador() const { return FCodigo_Concentrador; }
  void SetCodigo_Concentrador(const QString& valor) { FCodigo_Concentrador = valor; }
  const QString& Peso_Variavel() const { return FPeso_Variavel; }
  void SetPeso_Variavel(const QString& valor) { FPeso_Variavel = valor; }
  const TMoeda& Desconto_Maximo() const { return FDesconto_Maximo; }
  void SetDesconto_Maximo(const TMoeda& valor) { FDesconto_Maximo = valor; }
  const TMoeda& Quantidade_Maxima_Venda() const { return FQuantidade_Maxima_Venda; }
  void SetQuantidade_Maxima_Venda(const TMoeda& valor) { FQuantidade_Maxima_Venda = valor; }
  const TDataHora& Data_da_Manutencao() const { return FData_da_Manutencao; }
  void SetData_da_Manutencao(const TDataHora& valor) { FData_da_Manutencao = valor; }
  // A text, so a time stored here is upper-cased and goes as NULL when empty, like any other text.
  const QString& Hora_da_Manutencao() const { return FHora_da_Manutencao; }
  void SetHora_da_Manutencao(const QString& valor) { FHora_da_Manutencao = valor; }
  const QString& Chapa() const { return FChapa; }
  void SetChapa(const QString& valor) { FChapa = valor; }
  const QString& Nome() const { return FNome; }
  void SetNome(const QString& valor) { FNome = valor; }
  const TDataHora& Data_Cadastro() const { return FData_Cadastro; }
  void SetData_Cadastro(const TDataHora& valor) { FData_Cadastro = valor; }
  // Written as NULL unless its day count is positive.
  const TDataHora& Data_Inativo() const { return FData_Inativo; }
  void SetData_Inativo(const TDataHora& valor) { FData_Inativo = valor; }
  const QString& Referencia() const { return FReferencia; }
  void SetReferencia(const QString& valor) { FReferencia = valor; }
  const QString& Codigo_da_Grade() const { return FCodigo_da_Grade; }
  void SetCodigo_da_Grade(const QString& valor) { FCodigo_da_Grade = valor; }
  const TMoeda& MVA_1() const { return FMVA_1; }
  void SetMVA_1(const TMoeda& valor) { FMVA_1 = valor; }
  const TMoeda& MVA_2() const { return FMVA_2; }
  void SetMVA_2(const TMoeda& valor) { FMVA_2 = valor; }
  const QString& Tipo_Codigo_Barras() const { return FTipo_Codigo_Barras; }
  void SetTipo_Codigo_Barras(const QString& valor) { FTipo_Codigo_Barras = valor; }
  const QString& DTamanho() const { return FDTamanho; }
  void SetDTamanho(const QString& valor) { FDTamanho = valor; }
  const QString& Tipo_Codificacao() const { return FTipo_Codificacao; }
  void SetTipo_Codificacao(const QString& valor) { FTipo_Codificacao = valor; }
  const QString& Codigo_MVA() const { return FCodigo_MVA; }
  void SetCodigo_MVA(const QString& valor) { FCodigo_MVA = valor; }
  const QString& Codigo_da_Simbologia() const { return FCodigo_da_Simbologia; }
  void SetCodigo_da_Simbologia(const QString& valor) { FCodigo_da_Simbologia = valor; }
  const QString& Descricao_da_Simbologia() const { return FDescricao_da_Simbologia; }
  void SetDescricao_da_Simbologia(const QString& valor) { FDescricao_da_Simbologia = valor; }
  const QString& Pais() const { return FPais; }
  void SetPais(const QString& valor) { FPais = valor; }
  // Held as TMoeda despite its name, so a zero code follows the amount rule for its column.
  const TMoeda& Codigo_Servico() const { return FCodigo_Servico; }
  void SetCodigo_Servico(const TMoeda& valor) { FCodigo_Servico = valor; }
  const QString& Genero() const { return FGenero; }
  void SetGenero(const QString& valor) { FGenero = valor; }
  const QString& EX_TIPI() const { return FEX_TIPI; }
  void SetEX_TIPI(const QString& valor) { FEX_TIPI = valor; }
  const QString& IPI_CST() const { return FIPI_CST; }
  void SetIPI_CST(const QString& valor) { FIPI_CST = valor; }
  const QString& PIS_CST() const { return FPIS_CST; }
  void SetPIS_CST(const QString& valor) { FPIS_CST = valor; }
  const TMoeda& PIS_Aliquota() const { return FPIS_Aliquota; }
  void SetPIS_Aliquota(const TMoeda& valor) { FPIS_Aliquota = valor; }
  const QString& COFINS_CST() const { return FCOFINS_CST; }
  void SetCOFINS_CST(const QString& valor) { FCOFINS_CST = valor; }
  const TMoeda& COFINS_Aliquota() const { return FCOFINS_Aliquota; }
  void SetCOFINS_Aliquota(const TMoeda& valor) { FCOFINS_Aliquota = valor; }
  const QString& CSOSN() const { return FCSOSN; }
  void SetCSOSN(const QString& valor) { FCSOSN = valor; }
  const QString& Producao_Esgotada() const { return FProducao_Esgotada; }
  void SetProducao_Esgotada(const QString& valor) { FProducao_Esgotada = valor; }

 private:
  QString FCodigo_do_Item{};
  QString FDescricao_do_Item{};
  QString FUnidade_Fiscal{};
  QString FUnidade_Interna{};
  // TMoeda fields keep exact amounts; the in-memory path (TLigacaoDao::Campo) writes the stored
  // number instead.
  TMoeda FFator_de_Conversao{};
  QString FTipo_do_Item{};
  QString FDescricao_Tipo_do_Item{};
  QString FCodigo_da_Familia{};
  QString FDescricao_da_Familia{};
  QString FCodigo_do_Grupo{};
  QString FDescricao_do_Grupo{};
  QString FCodigo_da_Marca{};
  QString FDescricao_da_Marca{};
  QString FCodigo_da_Cor_Tecido{};
  QString FDescricao_da_Cor_Tecido{};
  TMoeda FPeso_Liquido{};
  TMoeda FPeso_Embalagem{};
  QString FTributacao_de_ICMS{};
  TMoeda FAliquota_de_ICMS{};
  QString FTributacao_de_IPI{};
  TMoeda FAliquota_de_IPI{};
  QString FTributacao_de_ISSQN{};
  TMoeda FAliquota_de_ISSQN{};
  QString FTributacao_de_IR{};
  TMoeda FAliquota_de_IR{};
  QString FTipo_Tributacao{};
  QString FDescricao_Complementar{};
  QString FTributacao_de_INSS{};
  TMoeda FAliquota_de_INSS{};
  TMoeda FVolumes{};
  TMoeda FAliquota_Reduzida_BCICMS{};
  TMoeda FAliquota_Reduzida_BCIPI{};
  QString FEdita_Descricao_do_Item{};
  QString FCodigo_de_Barras{};
  TMoeda FFator_de_Conversao_Saida{};
  TMoeda FComissao_do_Item{};
  QString FCodigo_Fornecedor{};
  QString FLocalizacao{};
  TMoeda FValor_IPI_por_Unidade{};
  QString FObservacao{};
  QString FNCM{};
  TMoeda FIndice_Preco_de_Venda{};
  QString FUnidade_Embalagem{};
  QString FUnidade_Entrada{};
  QString FInativo{};
  QString FSituacao{};
  QString FVendagem{};
  QString FFlag{};
  QString FCodigo_do_Departamento{};
  QString FDescricao_do_Departamento{};
  QString FFracionado{};
  QString FComposto{};
  QString FCodigo_Concentrador{};
  QString FPeso_Variavel{};
  TMoeda FDesconto_Maximo{};
  TMoeda FQuantidade_Maxima_Venda{};
  TDataHora FData_da_Manutencao{};
  QString FHora_da_Manutencao{};
  QString FChapa{};
  QString FNome{};
  // The three date fields start as TDataHora{}; how that is written depends on its day count.
  TDataHora FData_Cadastro{};
  TDataHora FData_Inativo{};
  QString FReferencia{};
  QString FCodigo_da_Grade{};
  TMoeda FMVA_1{};
  TMoeda FMVA_2{};
  QString FTipo_Codigo_Barras{};
  QString FDTamanho{};
  QString FTipo_Codificacao{};
  QString FCodigo_MVA{};
  QString FCodigo_da_Simbologia{};
  QString FDescricao_da_Simbologia{};
  QString FPais{};
  TMoeda FCodigo_Servico{};
  QString FGenero{};
  QString FEX_TIPI{};
  QString FIPI_CST{};
  QString FPIS_CST{};
  TMoeda FPIS_Aliquota{};
  QString FCOFINS_CST{};
  TMoeda FCOFINS_Aliquota{};
  QString FCSOSN{};
  QString FProducao_Esgotada{};
};

// Texts plus one amount, Comissao_Consignacao.
class TEST_MARCAS final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_da_Marca() const { return FCodigo_da_Marca; }
  void SetCodigo_da_Marca(const QString& valor) { FCodigo_da_Marca = valor; }
  const QString& Descricao_da_Marca() const { return FDescricao_da_Marca; }
  void SetDescricao_da_Marca(const QString& valor) { FDescricao_da_Marca = valor; }
  // A zero commission goes as NULL or 0 by its column; any other as an exact TMoeda.
  const TMoeda& Comissao_Consignacao() const { return FComissao_Consignacao; }
  void SetComissao_Consignacao(const TMoeda& valor) { FComissao_Consignacao = valor; }
  // A text, so a table code stored here is upper-cased on writing like any other.
  const QString& Tabela_Preco_Consignacao() const { return FTabela_Preco_Consignacao; }
  void SetTabela_Preco_Consignacao(const QString& valor) { FTabela_Preco_Consignacao = valor; }
  const QString& Codigo_Fornecedor_Marca() const { return FCodigo_Fornecedor_Marca; }
  void SetCodigo_Fornecedor_Marca(const QString& valor) { FCodigo_Fornecedor_Marca = valor; }

 private:
  QString FCodigo_da_Marca{};
  QString FDescricao_da_Marca{};
  TMoeda FComissao_Consignacao{};
  QString FTabela_Preco_Consignacao{};
  QString FCodigo_Fornecedor_Marca{};
};

// Four texts and nothing else.
class TEST_TPITEM final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Tipo_do_Item() const { return FTipo_do_Item; }
  void SetTipo_do_Item(const QString& valor) { FTipo_do_Item = valor; }
  const QString& Descricao_Tipo_do_Item() const { return FDescricao_Tipo_do_Item; }
  void SetDescricao_Tipo_do_Item(const QString& valor) { FDescricao_Tipo_do_Item = valor; }
  const QString& Conta_Contabil() const { return FConta_Contabil; }
  void SetConta_Contabil(const QString& valor) { FConta_Contabil = valor; }
  const QString& Controla_Estoque() const { return FControla_Estoque; }
  void SetControla_Estoque(const QString& valor) { FControla_Estoque = valor; }

 private:
  QString FTipo_do_Item{};
  QString FDescricao_Tipo_do_Item{};
  QString FConta_Contabil{};
  QString FControla_Estoque{};
};

// A payment-condition model with one int (Numero_de_Parcelas) and two TMoeda rates.
class TVEN_CONDPGTO final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Condicao_de_Pagamento() const { return FCondicao_de_Pagamento; }
  void SetCondicao_de_Pagamento(const QString& valor) { FCondicao_de_Pagamento = valor; }
  const QString& Descricao_CondPagto() const { return FDescricao_CondPagto; }
  void SetDescricao_CondPagto(const QString& valor) { FDescricao_CondPagto = valor; }
  // Zero instalments are written as NULL, since a zero int always goes as NULL.
  const int& Numero_de_Parcelas() const { return FNumero_de_Parcelas; }
  void SetNumero_de_Parcelas(const int& valor) { FNumero_de_Parcelas = valor; }
  const QString& Tipo_de_Pagamento() const { return FTipo_de_Pagamento; }
  void SetTipo_de_Pagamento(const QString& valor) { FTipo_de_Pagamento = valor; }
  const QString& Composicao_de_Dias() const { return FComposicao_de_Dias; }
  void SetComposicao_de_Dias(const QString& valor) { FComposicao_de_Dias = valor; }
  // A zero rate goes as NULL or 0 according to its column.
  const TMoeda& Taxa_Financeira() const { return FTaxa_Financeira; }
  void SetTaxa_Financeira(const TMoeda& valor) { FTaxa_Financeira = valor; }
  const QString& Codigo_Avanco() const { return FCodigo_Avanco; }
  void SetCodigo_Avanco(const QString& valor) { FCodigo_Avanco = valor; }
  const TMoeda& Taxa_Desconto() const { return FTaxa_Desconto; }
  void SetTaxa_Desconto(const TMoeda& valor) { FTaxa_Desconto = valor; }
  const QString& Utiliza_em_PDA() const { return FUtiliza_em_PDA; }
  void SetUtiliza_em_PDA(const QString& valor) { FUtiliza_em_PDA = valor; }
  const QString& Utiliza_ECF() const { return FUtiliza_ECF; }
  void SetUtiliza_ECF(const QString& valor) { FUtiliza_ECF = valor; }
  const QString& Codigo_FP_ECF() const { return FCodigo_FP_ECF; }
  void SetCodigo_FP_ECF(const QString& valor) { FCodigo_FP_ECF = valor; }
  const QString& Utiliza_TalmoPedidos() const { return FUtiliza_TalmoPedidos; }
  void SetUtiliza_TalmoPedidos(const QString& valor) { FUtiliza_TalmoPedidos = valor; }
  const QString& GerDup_InstrucaoDescto() const { return FGerDup_InstrucaoDescto; }
  void SetGerDup_InstrucaoDescto(const QString& valor) { FGerDup_InstrucaoDescto = valor; }

 private:
  QString FCondicao_de_Pagamento{};
  QString FDescricao_CondPagto{};
  int FNumero_de_Parcelas{};
  QString FTipo_de_Pagamento{};
  QString FComposicao_de_Dias{};
  TMoeda FTaxa_Financeira{};
  QString FCodigo_Avanco{};
  TMoeda FTaxa_Desconto{};
  QString FUtiliza_em_PDA{};
  QString FUtiliza_ECF{};
  QString FCodigo_FP_ECF{};
  QString FUtiliza_TalmoPedidos{};
  QString FGerDup_InstrucaoDescto{};
};

// Two texts and five TMoeda percentages.
class TVEN_TBINDPR final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_da_Marca() const { return FCodigo_da_Marca; }
  void SetCodigo_da_Marca(const QString& valor) { FCodigo_da_Marca = valor; }
  const QString& Codigo_da_Familia() const { return FCodigo_da_Familia; }
  void SetCodigo_da_Familia(const QString& valor) { FCodigo_da_Familia = valor; }
  // Each percentage follows the amount rule: zero by the column's ZeroComoNulo, anything else
  // exact.
  const TMoeda& Porc1() const { return FPorc1; }
  void SetPorc1(const TMoeda& valor) { FPorc1 = valor; }
  const TMoeda& Porc2() const { return FPorc2; }
  void SetPorc2(const TMoeda& valor) { FPorc2 = valor; }
  const TMoeda& Porc3() const { return FPorc3; }
  void SetPorc3(const TMoeda& valor) { FPorc3 = valor; }
  const TMoeda& Porc4() const { return FPorc4; }
  void SetPorc4(const TMoeda& valor) { FPorc4 = valor; }
  const TMoeda& Porc5() const { return FPorc5; }
  void SetPorc5(const TMoeda& valor) { FPorc5 = valor; }

 private:
  QString FCodigo_da_Marca{};
  QString FCodigo_da_Familia{};
  TMoeda FPorc1{};
  TMoeda FPorc2{};
  TMoeda FPorc3{};
  TMoeda FPorc4{};
  TMoeda FPorc5{};
};

// A journaled table, listed first in TJornal::Tabelas, so an undo restores these rows before every
// list that refers to them. The journal names them "Tabela de preço".
class TVEN_TBPRCAB final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  // The whole key of this table in the journal (TJornal::Chave), compared with plain equality.
  const QString& Codigo_da_Tabela() const { return FCodigo_da_Tabela; }
  void SetCodigo_da_Tabela(const QString& valor) { FCodigo_da_Tabela = valor; }
  const QString& Descricao_da_Tabela() const { return FDescricao_da_Tabela; }
  void SetDescricao_da_Tabela(const QString& valor) { FDescricao_da_Tabela = valor; }
  const QString& Flag() const { return FFlag; }
  void SetFlag(const QString& valor) { FFlag = valor; }
  const QString& Ativa() const { return FAtiva; }
  void SetAtiva(const QString& valor) { FAtiva = valor; }
  const QString& Codigo_Cliente() const { return FCodigo_Cliente; }
  void SetCodigo_Cliente(const QString& valor) { FCodigo_Cliente = valor; }
  const QString& Codigo_Representante() const { return FCodigo_Representante; }
  void SetCodigo_Representante(const QString& valor) { FCodigo_Representante = valor; }
  const QString& Usa_TLMK() const { return FUsa_TLMK; }
  void SetUsa_TLMK(const QString& valor) { FUsa_TLMK = valor; }
  const QString& Campo_Vr_Referencia() const { return FCampo_Vr_Referencia; }
  void SetCampo_Vr_Referencia(const QString& valor) { FCampo_Vr_Referencia = valor; }
  // The journal compares the columns it reads from its own image table, not this class's fields,
  // so a field added here changes nothing there.
  const QString& Coluna_Indice() const { return FColuna_Indice; }
  void SetColuna_Indice(const QString& valor) { FColuna_Indice = valor; }

 private:
  QString FCodigo_da_Tabela{};
  QString FDescricao_da_Tabela{};
  QString FFlag{};
  QString FAtiva{};
  QString FCodigo_Cliente{};
  QString FCodigo_Representante{};
  QString FUsa_TLMK{};
  QString FCampo_Vr_Referencia{};
  QString FColuna_Indice{};
};

// A journaled table keyed by Codigo_da_Tabela, Codigo and Codigo_do_Item; the journal names its
// rows "Item do cliente". An undo restores it after TVEN_TBPRCLI.
class TVEN_TBPRCIT final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_da_Tabela() const { return FCodigo_da_Tabela; }
  void SetCodigo_da_Tabela(const QString& valor) { FCodigo_da_Tabela = valor; }
  // The middle part of the journal key; with the other two parts it identifies a row.
  const QString& Codigo() const { return FCodigo; }
  void SetCodigo(const QString& valor) { FCodigo = valor; }
  const QString& Codigo_do_Item() const { return FCodigo_do_Item; }
  void SetCodigo_do_Item(const QString& valor) { FCodigo_do_Item = valor; }
  const QString& Tipo_do_Item() const { return FTipo_do_Item; }
  void SetTipo_do_Item(const QString& valor) { FTipo_do_Item = valor; }
  const QString& Descricao_do_Item() const { return FDescricao_do_Item; }
  void SetDescricao_do_Item(const QString& valor) { FDescricao_do_Item = valor; }
  const QString& Unidade_Fiscal() const { return FUnidade_Fiscal; }
  void SetUnidade_Fiscal(const QString& valor) { FUnidade_Fiscal = valor; }
  // Written as an exact amount. A zero price goes as NULL or 0 by its column.
  const TMoeda& Preco_Unitario() const { return FPreco_Unitario; }
  void SetPreco_Unitario(const TMoeda& valor) { FPreco_Unitario = valor; }
  // Written as NULL unless its day count is positive.
  const TDataHora& Data_Ultimo_Reajuste() const { return FData_Ultimo_Reajuste; }
  void SetData_Ultimo_Reajuste(const TDataHora& valor) { FData_Ultimo_Reajuste = valor; }
  const TMoeda& Taxa_Ultimo_Reajuste() const { return FTaxa_Ultimo_Reajuste; }
  void SetTaxa_Ultimo_Reajuste(const TMoeda& valor) { FTaxa_Ultimo_Reajuste = valor; }
  const QString& Em_Promocao() const { return FEm_Promocao; }
  void SetEm_Promocao(const QString& valor) { FEm_Promocao = valor; }

 private:
  QString FCodigo_da_Tabela{};
  QString FCodigo{};
  QString FCodigo_do_Item{};
  QString FTipo_do_Item{};
  QString FDescricao_do_Item{};
  QString FUnidade_Fiscal{};
  TMoeda FPreco_Unitario{};
  TDataHora FData_Ultimo_Reajuste{};
  TMoeda FTaxa_Ultimo_Reajuste{};
  QString FEm_Promocao{};
};

// A journaled table keyed by Codigo_da_Tabela and Codigo; the journal names its rows "Cliente da
// tabela".
class TVEN_TBPRCLI final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_da_Tabela() const { return FCodigo_da_Tabela; }
  void SetCodigo_da_Tabela(const QString& valor) { FCodigo_da_Tabela = valor; }
  const QString& Codigo() const { return FCodigo; }
  void SetCodigo(const QString& valor) { FCodigo = valor; }
  // Not part of the key, so a change here makes a row differ in TJornal::MesmaLinha but not in
  // MesmaChave.
  const QString& Razao_Social() const { return FRazao_Social; }
  void SetRazao_Social(const QString& valor) { FRazao_Social = valor; }

 private:
  QString FCodigo_da_Tabela{};
  QString FCodigo{};
  QString FRazao_Social{};
};

// A journaled table keyed by Codigo_da_Tabela and Sequencia, and the last one an undo restores.
// The journal names its rows "Condição de pagamento".
class TVEN_TBPRCPG final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_da_Tabela() const { return FCodigo_da_Tabela; }
  void SetCodigo_da_Tabela(const QString& valor) { FCodigo_da_Tabela = valor; }
  // A key column held as int. A zero sequence is written as NULL, and NULL never matches in the
  // journal's key equality.
  const int& Sequencia() const { return FSequencia; }
  void SetSequencia(const int& valor) { FSequencia = valor; }
  const QString& Condicao_de_Pagamento() const { return FCondicao_de_Pagamento; }
  void SetCondicao_de_Pagamento(const QString& valor) { FCondicao_de_Pagamento = valor; }
  const QString& Descricao_CondPagto() const { return FDescricao_CondPagto; }
  void SetDescricao_CondPagto(const QString& valor) { FDescricao_CondPagto = valor; }
  // A zero rate goes as NULL or 0 by its column.
  const TMoeda& Taxa_Financeira() const { return FTaxa_Financeira; }
  void SetTaxa_Financeira(const TMoeda& valor) { FTaxa_Financeira = valor; }

 private:
  QString FCodigo_da_Tabela{};
  int FSequencia{};
  QString FCondicao_de_Pagamento{};
  QString FDescricao_CondPagto{};
  TMoeda FTaxa_Financeira{};
};

// A journaled table keyed by Codigo_da_Tabela and Codigo_do_Item, and the second an undo restores,
// right after the headers. The journal names its rows "Item da tabela".
class TVEN_TBPRITE final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_da_Tabela() const { return FCodigo_da_Tabela; }
  void SetCodigo_da_Tabela(const QString& valor) { FCodigo_da_Tabela = valor; }
  // The second key column; with Codigo_da_Tabela it names a row in a refused undo's list.
  const QString& Codigo_do_Item() const { return FCodigo_do_Item; }
  void SetCodigo_do_Item(const QString& valor) { FCodigo_do_Item = valor; }
  const QString& Tipo_do_Item() const { return FTipo_do_Item; }
  void SetTipo_do_Item(const QString& valor) { FTipo_do_Item = valor; }
  const QString& Descricao_do_Item() const { return FDescricao_do_Item; }
  void SetDescricao_do_Item(const QString& valor) { FDescricao_do_Item = valor; }
  const QString& Unidade_Fiscal() const { return FUnidade_Fiscal; }
  void SetUnidade_Fiscal(const QString& valor) { FUnidade_Fiscal = valor; }
  const TMoeda& Preco_Unitario() const { return FPreco_Unitario; }
  void SetPreco_Unitario(const TMoeda& valor) { FPreco_Unitario = valor; }
  const TDataHora& Data_Ultimo_Reajuste() const { return FData_Ultimo_Reajuste; }
  void SetData_Ultimo_Reajuste(const TDataHora& valor) { FData_Ultimo_Reajuste = valor; }
  const TMoeda& Taxa_Ultimo_Reajuste() const { return FTaxa_Ultimo_Reajuste; }
  void SetTaxa_Ultimo_Reajuste(const TMoeda& valor) { FTaxa_Ultimo_Reajuste = valor; }
  const QString& Em_Promocao() const { return FEm_Promocao; }
  void SetEm_Promocao(const QString& valor) { FEm_Promocao = valor; }
  // The only field this class has beyond the TVEN_TBPRCIT and TVEN_TBPRRIT price fields. It is
  // written as an exact amount, with zero following its column's rule.
  const TMoeda& Valor_Base() const { return FValor_Base; }
  void SetValor_Base(const TMoeda& valor) { FValor_Base = valor; }

 private:
  QString FCodigo_da_Tabela{};
  QString FCodigo_do_Item{};
  QString FTipo_do_Item{};
  QString FDescricao_do_Item{};
  QString FUnidade_Fiscal{};
  TMoeda FPreco_Unitario{};
  TDataHora FData_Ultimo_Reajuste{};
  TMoeda FTaxa_Ultimo_Reajuste{};
  QString FEm_Promocao{};
  TMoeda FValor_Base{};
};

// A journaled table keyed by Codigo_da_Tabela and Codigo_do_Representante; the journal names its
// rows "Representante da tabela".
class TVEN_TBPRREP final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_da_Tabela() const { return FCodigo_da_Tabela; }
  void SetCodigo_da_Tabela(const QString& valor) { FCodigo_da_Tabela = valor; }
  const QString& Codigo_do_Representante() const { return FCodigo_do_Representante; }
  void SetCodigo_do_Representante(const QString& valor) { FCodigo_do_Representante = valor; }
  // Not part of the key: only MesmaLinha looks at it when a run's rows are compared.
  const QString& Razao_Social_Represent() const { return FRazao_Social_Represent; }
  void SetRazao_Social_Represent(const QString& valor) { FRazao_Social_Represent = valor; }

 private:
  QString FCodigo_da_Tabela{};
  QString FCodigo_do_Representante{};
  QString FRazao_Social_Represent{};
};

// A journaled table keyed by Codigo_da_Tabela, Codigo_do_Representante and Codigo_do_Item; the
// journal names its rows "Item do representante".
class TVEN_TBPRRIT final : public TClasseBase {
 public:
  static const TClasseModelo& ClasseEstatica();
  const TClasseModelo& Classe() const override { return ClasseEstatica(); }

  const QString& Codigo_da_Tabela() const { return FCodigo_da_Tabela; }
  void SetCodigo_da_Tabela(const QString& valor) { FCodigo_da_Tabela = valor; }
  const QString& Codigo_do_Representante() const { return FCodigo_do_Representante; }
  void SetCodigo_do_Representante(const QString& valor) { FCodigo_do_Representante = valor; }
  const QString& Codigo_do_Item() const { return FCodigo_do_Item; }
  void SetCodigo_do_Item(const QString& valor) { FCodigo_do_Item = valor; }
  const QString& Tipo_do_Item() const { return FTipo_do_Item; }
  void SetTipo_do_Item(const QString& valor) { FTipo_do_Item = valor; }
  const QString& Descricao_do_Item() const { return FDescricao_do_Item; }
  void SetDescricao_do_Item(const QString& valor) { FDescricao_do_Item = valor; }
  const QString& Unidade_Fiscal() const { return FUnidade_Fiscal; }
  void SetUnidade_Fiscal(const QString& valor) { FUnidade_Fiscal = valor; }
  // Written as an exact amount. A zero price goes as NULL or 0 by its column.
  const TMoeda& Preco_Unitario() const { return FPreco_Unitario; }
  void SetPreco_Unitario(const TMoeda& valor) { FPreco_Unitario = valor; }
  const TDataHora& Data_Ultimo_Reajuste() const { return FData_Ultimo_Reajuste; }
  void SetData_Ultimo_Reajuste(const TDataHora& valor) { FData_Ultimo_Reajuste = valor; }
  const TMoeda& Taxa_Ultimo_Reajuste() const { return FTaxa_Ultimo_Reajuste; }
  void SetTaxa_Ultimo_Reajuste(const TMoeda& valor) { FTaxa_Ultimo_Reajuste = valor; }
  const QString& Em_Promocao() const { return FEm_Promocao; }
  void SetEm_Promocao(const QString& valor) { FEm_Promocao = valor; }

 private:
  QString FCodigo_da_Tabela{};
  QString FCodigo_do_Representante{};
  QString FCodigo_do_Item{};
  QString FTipo_do_Item{};
  QString FDescricao_do_Item{};
  QString FUnidade_Fiscal{};
  TMoeda FPreco_Unitario{};
  TDataHora FData_Ultimo_Reajuste{};
  TMoeda FTaxa_Ultimo_Reajuste{};
  QString FEm_Promocao{};
};

// The model class of every other table of the suite: registered under its own name, with no
// properties of its own (the program never reads or writes those tables column by column).
class TModeloGenerico final : public TClasseBase {
 public:
  // Keeps only a pointer to the given description without owning it, so that description must
  // outlive every instance built on it.
  explicit TModeloGenerico(const TClasseModelo& classe) : FClasse(&classe) {}
  // Answers with the description it was given, so instances of different tables share this one C++
  // class.
  const TClasseModelo& Classe() const override { return *FClasse; }

 private:
  // Never null once constructed, since it comes from a reference.
  const TClasseModelo* FClasse;
};

// The classes above, in TTabelas order: the registry's list of classes with properties.
namespace Modelos {
using TClasseEstatica = const TClasseModelo& (*)();
// Pairs a table with the function that builds its class description.
struct TModeloCompleto {
  TTabelas Tabela;
  TClasseEstatica Classe;
};
// Its order is TTabelas order, not the undo order: an undo follows TJornal::Tabelas, which puts
// TVEN_TBPRITE before TVEN_TBPRCLI.
inline constexpr TModeloCompleto Completos[] = {
    {ttbCAD_CFO, &TCAD_CFO::ClasseEstatica},
    {ttbCAD_DESTINAT, &TCAD_DESTINAT::ClasseEstatica},
    {ttbCAD_EMPRESAS, &TCAD_EMPRESAS::ClasseEstatica},
    {ttbCAD_P_DEST, &TCAD_P_DEST::ClasseEstatica},
    {ttbCAD_REPRESEN, &TCAD_REPRESEN::ClasseEstatica},
    {ttbCAD_SYSTABLE, &TCAD_SYSTABLE::ClasseEstatica},
    {ttbEST_CORES, &TEST_CORES::ClasseEstatica},
    {ttbEST_FAMILIA, &TEST_FAMILIA::ClasseEstatica},
    {ttbEST_GRUPOS, &TEST_GRUPOS::ClasseEstatica},
    {ttbEST_ITENS, &TEST_ITENS::ClasseEstatica},
    {ttbEST_MARCAS, &TEST_MARCAS::ClasseEstatica},
    {ttbEST_TPITEM, &TEST_TPITEM::ClasseEstatica},
    {ttbVEN_CONDPGTO, &TVEN_CONDPGTO::ClasseEstatica},
    {ttbVEN_TBINDPR, &TVEN_TBINDPR::ClasseEstatica},
    {ttbVEN_TBPRCAB, &TVEN_TBPRCAB::ClasseEstatica},
    {ttbVEN_TBPRCIT, &TVEN_TBPRCIT::ClasseEstatica},
    {ttbVEN_TBPRCLI, &TVEN_TBPRCLI::ClasseEstatica},
    {ttbVEN_TBPRCPG, &TVEN_TBPRCPG::ClasseEstatica},
    {ttbVEN_TBPRITE, &TVEN_TBPRITE::ClasseEstatica},
    {ttbVEN_TBPRREP, &TVEN_TBPRREP::ClasseEstatica},
    {ttbVEN_TBPRRIT, &TVEN_TBPRRIT::ClasseEstatica},
};
}  // namespace Modelos
