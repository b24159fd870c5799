/*
 * Builds a TListaPrecos from the store by running four queries in turn: the table's description,
 * the partner's name for a client's or representative's list, the default company, and then the
 * items. Each query is a TConsulta on the persistence session that is opened, read and closed
 * before the next one starts. ListaDoParceiro gives the name query and the item query the same
 * tables and columns for a partner's list. A missing table or partner list raises ETabPrecos
 * before any item is read.
 */
#include "uFonteListaPrecos.h"

#include "uColunas.h"
#include "uConsulta.h"
#include "uETabPrecos.h"
#include "uInterfacePersistencia.h"
#include "uTabelas.h"

namespace {

// A partner's own list: its items table, its header table and the columns of its code and name.
struct TListaDoParceiro {
  TTabelas Itens;
  TTabelas Cabecalho;
  const TColuna* ColunaItens;
  const TColuna* ColunaCabecalho;
  const TColuna* ColunaNome;
  // The word that starts the Parceiro text and the "not found" message; the message uses it
  // lower-cased.
  const char* Rotulo;
};

// Any owner other than Cliente gets the representative's tables. Both callers rule out
// TDonoLista::Tabela before they call, so only Cliente or Representante reach here.
TListaDoParceiro ListaDoParceiro(TDonoLista dono) {
  if (dono == TDonoLista::Cliente)
    return {ttbVEN_TBPRCIT,
            ttbVEN_TBPRCLI,
            &Col::TBPRCIT::Codigo,
            &Col::TBPRCLI::Codigo,
            &Col::TBPRCLI::Razao_Social,
            "Cliente"};
  return {ttbVEN_TBPRRIT,
          ttbVEN_TBPRREP,
          &Col::TBPRRIT::Codigo_do_Representante,
          &Col::TBPRREP::Codigo_do_Representante,
          &Col::TBPRREP::Razao_Social_Represent,
          "Representante"};
}

}  // namespace

TListaPrecos TFonteListaPrecos::Le(const TPedidoLista& pedido) {
  TListaPrecos lista;
  lista.CodigoTabela = pedido.Tabela;
  // The description is read first, so a table that does not exist raises before the partner, the
  // company or the items are queried.
  lista.DescricaoTabela = DescricaoDaTabela(pedido.Tabela);
  lista.Parceiro = NomeDoParceiro(pedido);
  lista.Empresa = Empresa();
  lista.Data = pedido.Data;
  lista.Ordem = pedido.Ordem;
  // The items are appended to lista.Linhas in the store's order; OrdemDasLinhas sorts them later.
  LeItens(pedido, lista);
  return lista;
}

// The suite's default company ("Padrao do Sistema" = "S"), else the first by code.
TEmpresaLista TFonteListaPrecos::Empresa() {
  namespace E = Col::EMPRESAS;
  // Only the first row is read. The order by puts the row whose Padrao_do_Sistema is 'S' first and
  // the rest by code, so with no default company the lowest code wins.
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << "select " + QStringList{E::Nome_Fantasia_Empresa.Citada(),
                                          E::Razao_Social_Empresa.Citada(),
                                          E::Endereco_Empresa.Citada(),
                                          E::Bairro_Empresa.Citada(),
                                          E::CEP_Empresa.Citada(),
                                          E::Cidade_Empresa.Citada(),
                                          E::UF_Empresa.Citada(),
                                          E::CGC_Empresa.Citada(),
                                          E::IE_Empresa.Citada(),
                                          E::Telefone_Empresa.Citada()}
                                  .join(u", ")
               << " from " + ReferenciaTabela(ttbCAD_EMPRESAS)
               << " order by case when " + E::Padrao_do_Sistema.Citada() + " = 'S' then 0 else 1 end, " +
                      E::Codigo_da_Empresa.Citada();
  // When the register is empty, the list keeps a default-built TEmpresaLista and its header shows
  // no company lines.
  TEmpresaLista empresa;
  consulta.Open();
  if (!consulta.Eof()) {
    const auto texto = [&consulta](int coluna) { return consulta.Texto(coluna).trimmed(); };
    // The braces fill TEmpresaLista's fields in declaration order (Nome, RazaoSocial, Endereco ...
    // Telefone), which is the order of the select's columns. A new column must go into both at the
    // same position.
    empresa = {texto(0), texto(1), texto(2), texto(3), texto(4),
               texto(5), texto(6), texto(7), texto(8), texto(9)};
    // A company with no trade name shows its legal name as Nome.
    if (empresa.Nome.isEmpty()) empresa.Nome = empresa.RazaoSocial;
  }
  consulta.Close();
  return empresa;
}

QString TFonteListaPrecos::DescricaoDaTabela(const QString& tabela) {
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << "select " + Col::TBPRCAB::Descricao_da_Tabela.Citada() + ", " +
                      Col::TBPRCAB::Codigo_da_Tabela.Citada()
               << " from " + ReferenciaTabela(ttbVEN_TBPRCAB)
               << " where " + Col::TBPRCAB::Codigo_da_Tabela.Citada() + " = :pTabela";
  consulta.ParamByName(QStringLiteral("pTabela")).DefineTexto(tabela);
  consulta.Open();
  const bool existe = !consulta.Eof();
  // The value is copied before Close, which ends the row it came from.
  const QString descricao = existe ? consulta.Texto(0) : QString();
  consulta.Close();
  // The throw comes after Close, so the query is not left open when the table is missing.
  if (!existe) throw ETabPrecos(QStringLiteral("A tabela de preços %1 não existe.").arg(tabela));
  return descricao;
}

QString TFonteListaPrecos::NomeDoParceiro(const TPedidoLista& pedido) {
  // A table's own list has no partner, and Parceiro stays empty.
  if (pedido.Dono == TDonoLista::Tabela) return {};
  const TListaDoParceiro p = ListaDoParceiro(pedido.Dono);
  TConsulta consulta(&SessaoPersistencia());
  // Coalesce turns a null name into '', so a header row that exists is still found and just gets
  // the shorter text below.
  consulta.SQL << "select coalesce(" + p.ColunaNome->Citada() + ", '') from " + ReferenciaTabela(p.Cabecalho)
               << " where " + Col::TBPRCAB::Codigo_da_Tabela.Citada() + " = :pTabela and " +
                      p.ColunaCabecalho->Citada() + " = :pParceiro";
  consulta.ParamByName(QStringLiteral("pTabela")).DefineTexto(pedido.Tabela);
  consulta.ParamByName(QStringLiteral("pParceiro")).DefineTexto(pedido.Parceiro);
  consulta.Open();
  const bool existe = !consulta.Eof();
  const QString nome = existe ? consulta.Texto(0).trimmed() : QString();
  consulta.Close();
  const QString rotulo = QString::fromLatin1(p.Rotulo);
  if (!existe)
    throw ETabPrecos(QStringLiteral("O %1 %2 não tem lista própria da tabela de preços %3.")
                         .arg(rotulo.toLower(), pedido.Parceiro, pedido.Tabela));
  // For partner "0001" with name "NOME" this gives "Cliente 0001 - NOME"; with a blank name it
  // gives "Cliente 0001".
  return nome.isEmpty() ? rotulo + u' ' + pedido.Parceiro : rotulo + u' ' + pedido.Parceiro + " - " + nome;
}

void TFonteListaPrecos::LeItens(const TPedidoLista& pedido, TListaPrecos& lista) {
  namespace I = Col::TBPRITE;
  const bool doParceiro = pedido.Dono != TDonoLista::Tabela;
  // A partner's list reads its own items table, filtered by partner code below; otherwise the
  // table's own items table is used.
  const TTabelas itens = doParceiro ? ListaDoParceiro(pedido.Dono).Itens : ttbVEN_TBPRITE;
  TConsulta consulta(&SessaoPersistencia());
  // The left joins keep items that have no stock record, brand or family, and those rows end up
  // under the "without" groups.
  consulta.SQL << "select L." + I::Codigo_do_Item.Citada() + ", L." + I::Descricao_do_Item.Citada() + ", L." +
                      I::Unidade_Fiscal.Citada() + ", L." + I::Preco_Unitario.Citada() + ", L." +
                      I::Em_Promocao.Citada() + ", E." + Col::ITENS::Codigo_da_Marca.Citada() + ", M." +
                      Col::MARCAS::Descricao_da_Marca.Citada() + ", E." +
                      Col::ITENS::Codigo_da_Familia.Citada() + ", F." +
                      Col::FAMILIA::Descricao_da_Familia.Citada()
               << " from " + ReferenciaTabela(itens) + " L"
               << " left join " + ReferenciaTabela(ttbEST_ITENS) + " E on E." +
                      Col::ITENS::Codigo_do_Item.Citada() + " = L." + I::Codigo_do_Item.Citada()
               << " left join " + ReferenciaTabela(ttbEST_MARCAS) + " M on M." +
                      Col::MARCAS::Codigo_da_Marca.Citada() + " = E." + Col::ITENS::Codigo_da_Marca.Citada()
               << " left join " + ReferenciaTabela(ttbEST_FAMILIA) + " F on F." +
                      Col::FAMILIA::Codigo_da_Familia.Citada() + " = E." +
                      Col::ITENS::Codigo_da_Familia.Citada()
               << " where L." + I::Codigo_da_Tabela.Citada() + " = :pTabela";
  // This filter goes in only for a partner's list, so pParceiro is bound only then; binding a
  // parameter the SQL lacks is avoided.
  if (doParceiro)
    consulta.SQL << " and L." + ListaDoParceiro(pedido.Dono).ColunaItens->Citada() + " = :pParceiro";
  consulta.ParamByName(QStringLiteral("pTabela")).DefineTexto(pedido.Tabela);
  if (doParceiro) consulta.ParamByName(QStringLiteral("pParceiro")).DefineTexto(pedido.Parceiro);
  // There is no order by, so rows arrive in whatever order the store gives.
  for (consulta.Open(); !consulta.Eof(); consulta.Next()) {
    TLinhaLista linha;
    linha.Codigo = consulta.Texto(0);
    // SoItens is checked after the fetch and per row. An empty set keeps no rows, while an absent
    // set keeps all of them.
    if (pedido.SoItens && !pedido.SoItens->contains(linha.Codigo)) continue;
    linha.Descricao = consulta.Texto(1);
    linha.Unidade = consulta.Texto(2);
    // A null price becomes a default TMoeda rather than a converted double.
    linha.Preco = consulta.Nulo(3) ? TMoeda() : TMoeda::DeDouble(consulta.Float(3));
    // Only the exact text "S" marks a promotion; any other value, including null, reads as false.
    linha.Promocao = consulta.Texto(4) == QLatin1String("S");
    linha.CodigoMarca = consulta.Texto(5);
    linha.Marca = consulta.Texto(6);
    linha.CodigoFamilia = consulta.Texto(7);
    linha.Familia = consulta.Texto(8);
    lista.Linhas.push_back(std::move(linha));
  }
  consulta.Close();
}
