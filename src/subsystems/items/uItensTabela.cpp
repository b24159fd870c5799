#include "uItensTabela.h"

#include "uDadosMemoria.h"
#include "uDaoBDE.h"

namespace {

struct TColunaEstoque {
  const char* Nome;
  int Tamanho;
};

constexpr TColunaEstoque ColunasEstoque[] = {{"Codigo_da_Marca", 3},    {"Descricao_da_Marca", 20},
                                             {"Codigo_da_Familia", 3},  {"Descricao_da_Familia", 20},
                                             {"Codigo_do_Grupo", 3},    {"Descricao_do_Grupo", 20},
                                             {"Codigo_Fornecedor", 20}, {"Descricao_Complementar", 120},
                                             {"Referencia", 20},        {"Inativo", 1}};

const QString CampoChave = QStringLiteral("Codigo_do_Item");

}  // namespace

const QStringList& TItensTabela::CamposEstoque() {
  static const QStringList campos = [] {
    QStringList lista;
    for (const TColunaEstoque& c : ColunasEstoque) lista << QString::fromLatin1(c.Nome);
    return lista;
  }();
  return campos;
}

void TItensTabela::AdicionaCamposMemoria(TDaoBDE& daoItens) {
  for (const TColunaEstoque& c : ColunasEstoque)
    daoItens.AddFieldString(QString::fromLatin1(c.Nome), c.Tamanho);
  for (int n = 1; n <= 5; ++n) daoItens.AddFieldFloat(QStringLiteral("Preco%1").arg(n));
}

void TItensTabela::BuscaItens(TDaoBDE& daoItens, const QString& codigoTabela) {
  TDadosMemoria& itens = *daoItens.cdsTabela;
  // A filter left from the previous load would hide rows whose stock columns are still empty.
  itens.DefineFiltrado(false);
  itens.Esvazia();
  daoItens.BuscaValores({QStringLiteral("Codigo da Tabela")}, {codigoTabela}, false);
}

void TItensTabela::ComplementaItens(TDaoBDE& daoItens, TDadosMemoria& itensEstoque, TBarraProgresso* barra) {
  daoItens.MontaLookup(itensEstoque, {CampoChave}, CamposEstoque(), barra);
  TDadosMemoria& itens = *daoItens.cdsTabela;
  itens.DefineFiltrado(false);
  itens.DefineFiltro(QString::fromLatin1(FiltroAtivos));
  itens.DefineFiltrado(true);
}

void TItensTabela::RecarregaEstoque(TDaoBDE& daoEstoque) {
  daoEstoque.cdsTabela->Esvazia();
  daoEstoque.BuscaValores({QString()}, {QVariant()}, true);
}

bool TItensTabela::ExcluiItemAtual(TDaoBDE& daoItens) {
  TDadosMemoria& itens = *daoItens.cdsTabela;
  if (itens.Vazio()) return false;
  const QString tabela = itens.CampoPorNome(QStringLiteral("Codigo_da_Tabela")).ComoTexto();
  const QString item = itens.CampoPorNome(CampoChave).ComoTexto();
  if (!daoItens.Excluir({QStringLiteral("Codigo da Tabela"), QStringLiteral("Codigo do Item")},
                        {tabela, item}))
    return false;
  itens.Exclui();
  return true;
}

QString TItensTabela::PerguntaExclusao(const TDadosMemoria& itens) {
  return QStringLiteral("Confirma excluir o registro ?\r\n%1 %2")
      .arg(itens.CampoPorNome(QStringLiteral("Codigo_da_Tabela")).ComoTexto(),
           itens.CampoPorNome(CampoChave).ComoTexto());
}
