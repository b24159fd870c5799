/*
 * Describes the two partner kinds, client and representative, as TTipoParceiro values that are
 * built once and handed out as static references. The generic windows and runs read everything
 * kind-specific from these values: the three controller references (attachments, items, registry),
 * field and key column names, titles, labels, messages, grid columns, and factories for the kind's
 * windows. Because each kind has one fixed address, code can tell kinds apart by comparing
 * addresses, as ConfirmaPrevia does with Cliente().
 */
#include "uTipoParceiro.h"

#include "uColunas.h"
#include "uConsultaClientes.h"
#include "uConsultaRepresentante.h"
#include "uModelos.h"
#include "uTbPrCitDetalhe.h"
#include "uTbPrCitList.h"
#include "uTbPrCliCopiaTabela.h"
#include "uTbPrCliDetalhe.h"
#include "uTbPrCliReajuste.h"
#include "uTbPrRepCopiaTabela.h"
#include "uTbPrRepDetalhe.h"
#include "uTbPrRepReajuste.h"
#include "uTbPrRitDetalhe.h"
#include "uTbPrRitList.h"

namespace {

TTipoParceiro DescreveCliente() {
  // Each controller reference pairs a program-wide controller pointer with the member pointer to
  // its data access object. Dao() yields null while that pointer holds no controller.
  TTipoParceiro t{.Vinculos = {ControllerTBPRCLI, &TVEN_TBPRCLIController::daoTBPRCLI},
                  .Itens = {ControllerTBPRCIT, &TVEN_TBPRCITController::daoTBPRCIT},
                  .Cadastro = {ControllerDESTINAT, &TCAD_DESTINATController::daoDESTINAT}};
  // The code and name are field names, read from datasets by name. ColunaCodigo and the keys below
  // are column names.
  t.CampoCodigo = Col::TBPRCLI::Codigo.Campo();
  t.CampoNome = Col::TBPRCLI::Razao_Social.Campo();
  t.ColunaCodigo = Col::TBPRCLI::Codigo.Coluna();
  // The attachment key is table code then partner code, and the item key adds the item code. Code
  // elsewhere depends on this order: TReajusteParceiro uses the first two columns and passes its
  // values as table, partner, item, and ConfirmaPrevia takes the second column as the partner
  // column.
  t.ChaveVinculo = {Col::TBPRCLI::Codigo_da_Tabela.Coluna(), Col::TBPRCLI::Codigo.Coluna()};
  t.ChaveItens = {Col::TBPRCIT::Codigo_da_Tabela.Coluna(), Col::TBPRCIT::Codigo.Coluna(),
                  Col::TBPRCIT::Codigo_do_Item.Coluna()};
  // Only the client kind sets a registry filter, restricting the registry's Tipo column to two
  // values. The representative kind sets none.
  t.FiltroCadastro = QStringLiteral("([Tipo]='C' Or [TIPO]='E')");
  // NovoItem returns a fresh record of the kind's items table, which the adjustment fills and
  // writes for each item.
  t.NovoItem = [] { return std::make_unique<TVEN_TBPRCIT>(); };

  t.NomeLista = QStringLiteral("frmTbPrCliList");
  t.TituloLista = QStringLiteral("Lista de Clientes por Tabela");
  t.TituloDetalhe = QStringLiteral("Detalhe do Cliente");
  t.TituloItens = QStringLiteral("Lista de Itens por Cliente");
  t.TituloConsulta = QStringLiteral("Consulta de Clientes");
  t.RotuloCodigo = QStringLiteral("Cliente");
  t.RotuloCopia = QStringLiteral("Cliente: ");
  t.RotuloReajuste = QStringLiteral("Cliente:");
  // The "\r\n" splits the overwrite question over two lines.
  t.PerguntaCopia = QStringLiteral("Sobrescrever os Itens já existentes\r\npara o cliente");
  t.MsgInformeCodigo = QStringLiteral("Informe o Código do Cliente");
  t.MsgJaInformadoAoSair = QStringLiteral("Cliente já informado");
  t.MsgJaInformado = QStringLiteral("Cliente já informado");
  t.MsgNaoCadastrado = QStringLiteral("Cliente não cadastrado no sistema");
  // Each grid column is given as a property, a header text and a width.
  t.ColunasLista = {{Col::TBPRCLI::Codigo.Propriedade, "Código", 50},
                    {Col::TBPRCLI::Razao_Social.Propriedade, "Razão social", 300}};
  t.ColunasConsulta = {{Col::DESTINAT::Codigo.Propriedade, "Código", 60},
                       {Col::DESTINAT::Nome_Fantasia_EmitDest.Propriedade, "Nome Fantasia", 200},
                       {Col::DESTINAT::Razao_Social.Propriedade, "Razão social", 300},
                       {Col::DESTINAT::CGC.Propriedade, "CNPJ/CPF", 120}};
  // These flags and the size below are among the values that differ from the representative kind
  // (true, false, 20). The client kind also does not set TabelaVinculos, TabelaItens or DonoLista,
  // which the representative sets.
  t.AtivaActionsMudaFuncoes = false;
  t.ItensMostramParceiro = true;
  t.TamanhoFornecedor = 15;
  // Each factory call builds a new window of the kind, with no parent.
  t.NovaCopia = [] { return std::make_unique<TfrmTbPrCliCopiaTabela>(); };
  t.NovoReajuste = [] { return std::make_unique<TfrmTbPrCliReajuste>(); };
  t.NovoDetalhe = [] { return std::make_unique<TfrmTbPrCliDetalhe>(); };
  t.NovaConsulta = [] { return std::make_unique<TfrmConsultaClientes>(); };
  t.NovaListaItens = [] { return std::make_unique<TfrmTbPrCitList>(); };
  t.NovoItemDetalhe = [] { return std::make_unique<TfrmTbPrCitDetalhe>(); };
  return t;
}

TTipoParceiro DescreveRepresentante() {
  // The representative kind wires its own attachment, item and registry controllers in the same
  // shape as the client's.
  TTipoParceiro t{.Vinculos = {ControllerTBPRREP, &TVEN_TBPRREPController::daoTBPRREP},
                  .Itens = {ControllerTBPRRIT, &TVEN_TBPRRITController::daoTBPRRIT},
                  .Cadastro = {ControllerREPRESEN, &TCAD_REPRESENController::daoREPRESEN}};
  t.CampoCodigo = Col::TBPRREP::Codigo_do_Representante.Campo();
  t.CampoNome = Col::TBPRREP::Razao_Social_Represent.Campo();
  t.ColunaCodigo = Col::TBPRREP::Codigo_do_Representante.Coluna();
  // The attachment and item keys keep the same column order as the client's, so the generic code
  // serves both kinds.
  t.ChaveVinculo = {Col::TBPRREP::Codigo_da_Tabela.Coluna(), Col::TBPRREP::Codigo_do_Representante.Coluna()};
  t.TabelaVinculos = ttbVEN_TBPRREP;
  t.TabelaItens = ttbVEN_TBPRRIT;
  t.ChaveItens = {Col::TBPRRIT::Codigo_da_Tabela.Coluna(), Col::TBPRRIT::Codigo_do_Representante.Coluna(),
                  Col::TBPRRIT::Codigo_do_Item.Coluna()};
  t.NovoItem = [] { return std::make_unique<TVEN_TBPRRIT>(); };

  t.NomeLista = QStringLiteral("frmTbPrRepList");
  t.TituloLista = QStringLiteral("Lista de Representantes por Tabela");
  t.TituloDetalhe = QStringLiteral("Detalhe do Representante");
  t.TituloItens = QStringLiteral("Lista de Itens por Representante");
  t.TituloConsulta = QStringLiteral("Consulta de Representante");
  t.RotuloCodigo = QStringLiteral("Representante");
  t.RotuloCopia = QStringLiteral("Representante: ");
  t.RotuloReajuste = QStringLiteral("Representante:");
  t.PerguntaCopia = QStringLiteral("Sobrescrever os Itens já existentes\r\npara o Representante");
  t.MsgInformeCodigo = QStringLiteral("Informe o Código do Representante");
  t.MsgJaInformadoAoSair = QStringLiteral("Represetante já informado");
  t.MsgJaInformado = QStringLiteral("Representante já informado");
  t.MsgNaoCadastrado = QStringLiteral("Representante não cadastrado no sistema");
  t.ColunasLista = {{Col::TBPRREP::Codigo_do_Representante.Propriedade, "Código", 50},
                    {Col::TBPRREP::Razao_Social_Represent.Propriedade, "Razão social", 300}};
  t.ColunasConsulta = {{Col::REPRESEN::Codigo_do_Representante.Propriedade, "Código", 60},
                       {Col::REPRESEN::Nome_Fantasia_Represent.Propriedade, "Nome Fantasia", 200},
                       {Col::REPRESEN::Razao_Social_Represent.Propriedade, "Razão social", 300},
                       {Col::REPRESEN::CGC_Represent.Propriedade, "CNPJ/CPF", 120}};
  t.AtivaActionsMudaFuncoes = true;
  t.ItensMostramParceiro = false;
  t.DonoLista = TDonoLista::Representante;
  t.TamanhoFornecedor = 20;
  t.NovaCopia = [] { return std::make_unique<TfrmTbPrRepCopiaTabela>(); };
  t.NovoReajuste = [] { return std::make_unique<TfrmTbPrRepReajuste>(); };
  t.NovoDetalhe = [] { return std::make_unique<TfrmTbPrRepDetalhe>(); };
  t.NovaConsulta = [] { return std::make_unique<TfrmConsultaRepresentante>(); };
  t.NovaListaItens = [] { return std::make_unique<TfrmTbPrRitList>(); };
  t.NovoItemDetalhe = [] { return std::make_unique<TfrmTbPrRitDetalhe>(); };
  return t;
}

}  // namespace

// A function-local static is built on the first call, with initialization guaranteed once by the
// language, and lives until exit. Every call returns the same address.
const TTipoParceiro& TTipoParceiro::Cliente() {
  static const TTipoParceiro tipo = DescreveCliente();
  return tipo;
}

const TTipoParceiro& TTipoParceiro::Representante() {
  // This is the representative counterpart of Cliente(). It also returns one fixed address, which
  // is what comparisons by address rely on.
  static const TTipoParceiro tipo = DescreveRepresentante();
  return tipo;
}
