#include "uFonteListaPrecos.h"

#include "uColunas.h"
#include "uConsulta.h"
#include "uETabPrecos.h"
#include "uInterfacePersistencia.h"
#include "uTabelas.h"

namespace {

QString Q(const char* coluna) { return u'"' + QString::fromLatin1(coluna) + u'"'; }

// The first value of a one-row query, or an empty text.
QString PrimeiroTexto(TConsulta& consulta) {
  consulta.Open();
  const QString texto = consulta.Eof() ? QString() : consulta.Texto(0);
  consulta.Close();
  return texto;
}

// A partner's own list: its items table, its header table and the columns of its code and name.
struct TListaDoParceiro {
  TTabelas Itens;
  TTabelas Cabecalho;
  const char* ColunaItens;
  const char* ColunaCabecalho;
  const char* ColunaNome;
  const char* Rotulo;
};

TListaDoParceiro ListaDoParceiro(TDonoLista dono) {
  if (dono == TDonoLista::Cliente)
    return {ttbVEN_TBPRCIT,
            ttbVEN_TBPRCLI,
            Col::TBPRCIT::Codigo.Nome,
            Col::TBPRCLI::Codigo.Nome,
            Col::TBPRCLI::Razao_Social.Nome,
            "Cliente"};
  return {ttbVEN_TBPRRIT,
          ttbVEN_TBPRREP,
          Col::TBPRRIT::Codigo_do_Representante.Nome,
          Col::TBPRREP::Codigo_do_Representante.Nome,
          Col::TBPRREP::Razao_Social_Represent.Nome,
          "Representante"};
}

}  // namespace

TListaPrecos TFonteListaPrecos::Le(const TPedidoLista& pedido) {
  TListaPrecos lista;
  lista.CodigoTabela = pedido.Tabela;
  lista.DescricaoTabela = DescricaoDaTabela(pedido.Tabela);
  lista.Parceiro = NomeDoParceiro(pedido);
  lista.Empresa = Empresa();
  lista.Data = pedido.Data;
  lista.Ordem = pedido.Ordem;
  LeItens(pedido, lista);
  return lista;
}

// The suite's default company ("Padrao do Sistema" = "S"), else the first by code.
TEmpresaLista TFonteListaPrecos::Empresa() {
  namespace E = Col::EMPRESAS;
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << "select " + QStringList{Q(E::Nome_Fantasia_Empresa.Nome),
                                          Q(E::Razao_Social_Empresa.Nome),
                                          Q(E::Endereco_Empresa.Nome),
                                          Q(E::Bairro_Empresa.Nome),
                                          Q(E::CEP_Empresa.Nome),
                                          Q(E::Cidade_Empresa.Nome),
                                          Q(E::UF_Empresa.Nome),
                                          Q(E::CGC_Empresa.Nome),
                                          Q(E::IE_Empresa.Nome),
                                          Q(E::Telefone_Empresa.Nome)}
                                  .join(u", ")
               << " from " + ReferenciaTabela(ttbCAD_EMPRESAS)
               << " order by case when " + Q(E::Padrao_do_Sistema.Nome) + " = 'S' then 0 else 1 end, " +
                      Q(E::Codigo_da_Empresa.Nome);
  TEmpresaLista empresa;
  consulta.Open();
  if (!consulta.Eof()) {
    const auto texto = [&consulta](int coluna) { return consulta.Texto(coluna).trimmed(); };
    empresa = {texto(0), texto(1), texto(2), texto(3), texto(4),
               texto(5), texto(6), texto(7), texto(8), texto(9)};
    if (empresa.Nome.isEmpty()) empresa.Nome = empresa.RazaoSocial;
  }
  consulta.Close();
  return empresa;
}

QString TFonteListaPrecos::DescricaoDaTabela(const QString& tabela) {
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << "select " + Q(Col::TBPRCAB::Descricao_da_Tabela.Nome) + ", " +
                      Q(Col::TBPRCAB::Codigo_da_Tabela.Nome)
               << " from " + ReferenciaTabela(ttbVEN_TBPRCAB)
               << " where " + Q(Col::TBPRCAB::Codigo_da_Tabela.Nome) + " = :pTabela";
  consulta.ParamByName(QStringLiteral("pTabela")).DefineTexto(tabela);
  consulta.Open();
  const bool existe = !consulta.Eof();
  const QString descricao = existe ? consulta.Texto(0) : QString();
  consulta.Close();
  if (!existe) throw ETabPrecos(QStringLiteral("A tabela de preços %1 não existe.").arg(tabela));
  return descricao;
}

QString TFonteListaPrecos::NomeDoParceiro(const TPedidoLista& pedido) {
  if (pedido.Dono == TDonoLista::Tabela) return {};
  const TListaDoParceiro p = ListaDoParceiro(pedido.Dono);
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << "select coalesce(" + Q(p.ColunaNome) + ", '') from " + ReferenciaTabela(p.Cabecalho)
               << " where " + Q(Col::TBPRCAB::Codigo_da_Tabela.Nome) + " = :pTabela and " +
                      Q(p.ColunaCabecalho) + " = :pParceiro";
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
  return nome.isEmpty() ? rotulo + u' ' + pedido.Parceiro : rotulo + u' ' + pedido.Parceiro + " - " + nome;
}

void TFonteListaPrecos::LeItens(const TPedidoLista& pedido, TListaPrecos& lista) {
  namespace I = Col::TBPRITE;
  const bool doParceiro = pedido.Dono != TDonoLista::Tabela;
  const TTabelas itens = doParceiro ? ListaDoParceiro(pedido.Dono).Itens : ttbVEN_TBPRITE;
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << "select L." + Q(I::Codigo_do_Item.Nome) + ", L." + Q(I::Descricao_do_Item.Nome) + ", L." +
                      Q(I::Unidade_Fiscal.Nome) + ", L." + Q(I::Preco_Unitario.Nome) + ", L." +
                      Q(I::Em_Promocao.Nome) + ", E." + Q(Col::ITENS::Codigo_da_Marca.Nome) + ", M." +
                      Q(Col::MARCAS::Descricao_da_Marca.Nome) + ", E." +
                      Q(Col::ITENS::Codigo_da_Familia.Nome) + ", F." +
                      Q(Col::FAMILIA::Descricao_da_Familia.Nome)
               << " from " + ReferenciaTabela(itens) + " L"
               << " left join " + ReferenciaTabela(ttbEST_ITENS) + " E on E." +
                      Q(Col::ITENS::Codigo_do_Item.Nome) + " = L." + Q(I::Codigo_do_Item.Nome)
               << " left join " + ReferenciaTabela(ttbEST_MARCAS) + " M on M." +
                      Q(Col::MARCAS::Codigo_da_Marca.Nome) + " = E." + Q(Col::ITENS::Codigo_da_Marca.Nome)
               << " left join " + ReferenciaTabela(ttbEST_FAMILIA) + " F on F." +
                      Q(Col::FAMILIA::Codigo_da_Familia.Nome) + " = E." +
                      Q(Col::ITENS::Codigo_da_Familia.Nome)
               << " where L." + Q(I::Codigo_da_Tabela.Nome) + " = :pTabela";
  if (doParceiro) consulta.SQL << " and L." + Q(ListaDoParceiro(pedido.Dono).ColunaItens) + " = :pParceiro";
  consulta.ParamByName(QStringLiteral("pTabela")).DefineTexto(pedido.Tabela);
  if (doParceiro) consulta.ParamByName(QStringLiteral("pParceiro")).DefineTexto(pedido.Parceiro);
  for (consulta.Open(); !consulta.Eof(); consulta.Next()) {
    TLinhaLista linha;
    linha.Codigo = consulta.Texto(0);
    if (pedido.SoItens && !pedido.SoItens->contains(linha.Codigo)) continue;
    linha.Descricao = consulta.Texto(1);
    linha.Unidade = consulta.Texto(2);
    linha.Preco = consulta.Nulo(3) ? TMoeda() : TMoeda::DeDouble(consulta.Float(3));
    linha.Promocao = consulta.Texto(4) == QLatin1String("S");
    linha.CodigoMarca = consulta.Texto(5);
    linha.Marca = consulta.Texto(6);
    linha.CodigoFamilia = consulta.Texto(7);
    linha.Familia = consulta.Texto(8);
    lista.Linhas.push_back(std::move(linha));
  }
  consulta.Close();
}
