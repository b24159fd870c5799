#include "uRegistroExecucao.h"

#include <QSysInfo>

#include "uColunas.h"
#include "uConsulta.h"
#include "uDataHora.h"
#include "uInterfacePersistencia.h"
#include "uJornal.h"
#include "uRotinas.h"

namespace {

// "t."c1" = :pV0 and t."c2" = :pV1" over the leading key columns the reach gives; the items of
// another table as a list of keys to look up, when the reach is limited to them.
QString Filtro(const TAlcanceJornal& alcance, const QString& correlacao) {
  QStringList partes;
  const QStringList& chave = TJornal::Chave(alcance.Tabela);
  for (qsizetype i = 0; i < alcance.Valores.size() && i < chave.size(); ++i)
    partes << QStringLiteral("%1.\"%2\" = :pV%3").arg(correlacao, chave[i]).arg(i);
  if (!alcance.ItensDaTabela.isEmpty()) {
    const QString item = Col::TBPRITE::Codigo_do_Item.Coluna(),
                  tabela = Col::TBPRITE::Codigo_da_Tabela.Coluna();
    partes << QStringLiteral("%1.\"%2\" in (select i.\"%2\" from %3 i where i.\"%4\" = :pItens)")
                  .arg(correlacao, item, ReferenciaTabela(alcance.Tabela), tabela);
  }
  return partes.isEmpty() ? QStringLiteral("1 = 1") : partes.join(QStringLiteral(" and "));
}

void LigaValores(TConsulta& consulta, const TAlcanceJornal& alcance) {
  for (qsizetype i = 0; i < alcance.Valores.size(); ++i)
    consulta.ParamByName(QStringLiteral("pV%1").arg(i)).DefineTexto(alcance.Valores[i]);
  if (!alcance.ItensDaTabela.isEmpty())
    consulta.ParamByName(QStringLiteral("pItens")).DefineTexto(alcance.ItensDaTabela);
}

}  // namespace

TRegistroExecucao::TRegistroExecucao(TDescricaoExecucao descricao, std::vector<TAlcanceJornal> alcance)
    : FDescricao(std::move(descricao)), FAlcance(std::move(alcance)) {
  if (!TJornal::Ativo()) return;
  FNumero = ProximoNumero();
  GravaExecucao(FNumero, FDescricao);
  for (const TAlcanceJornal& a : FAlcance) FContagem[a.Tabela].Antes += GuardaAntes(a);
}

int TRegistroExecucao::ProximoNumero() {
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << QStringLiteral("select max(\"Numero\") from ") + TJornal::Execucoes();
  consulta.Open();
  const int numero = consulta.Nulo(0) ? 1 : static_cast<int>(consulta.Inteiro(0)) + 1;
  consulta.Close();
  return numero;
}

void TRegistroExecucao::GravaExecucao(int numero, const TDescricaoExecucao& descricao) {
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << QStringLiteral("insert into ") + TJornal::Execucoes() +
                      QStringLiteral(
                          " (\"Numero\", \"Tipo\", \"Descricao\", \"Codigo da Tabela\", \"Parceiro\", "
                          "\"Parametros\", \"Data Hora\", \"Usuario\", \"Maquina\", \"Linhas\") values "
                          "(:pNumero, :pTipo, :pDescricao, :pTabela, :pParceiro, :pParametros, :pData, "
                          ":pUsuario, :pMaquina, 0)");
  consulta.ParamByName(QStringLiteral("pNumero")).DefineInteiro(numero);
  consulta.ParamByName(QStringLiteral("pTipo")).DefineTexto(descricao.Tipo.left(20));
  consulta.ParamByName(QStringLiteral("pDescricao")).DefineTexto(descricao.Descricao.left(250));
  consulta.ParamByName(QStringLiteral("pTabela")).DefineTexto(descricao.Tabela.left(20));
  consulta.ParamByName(QStringLiteral("pParceiro")).DefineTexto(descricao.Parceiro.left(40));
  consulta.ParamByName(QStringLiteral("pParametros")).DefineTexto(descricao.Parametros.left(250));
  consulta.ParamByName(QStringLiteral("pData")).DefineDataHora(TDataHora::Agora());
  consulta.ParamByName(QStringLiteral("pUsuario")).DefineTexto(UsuarioDoSistema().left(60));
  consulta.ParamByName(QStringLiteral("pMaquina")).DefineTexto(QSysInfo::machineHostName().left(60));
  consulta.ExecSQL();
}

void TRegistroExecucao::Descarta() const {
  TJornal::Executa(QStringLiteral("delete from %1 where \"Numero\" = :pNumero").arg(TJornal::Execucoes()),
                   {{"pNumero", FNumero}});
}

void TRegistroExecucao::GravaLinhas(int numero, int linhas) {
  TJornal::Executa(QStringLiteral("update %1 set \"Linhas\" = :pLinhas where \"Numero\" = :pNumero")
                       .arg(TJornal::Execucoes()),
                   {{"pLinhas", linhas}, {"pNumero", numero}});
}

int TRegistroExecucao::GuardaAntes(const TAlcanceJornal& alcance) const {
  const TTabelas t = alcance.Tabela;
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL
      << QStringLiteral(
             "insert into %1 (\"Execucao\", \"Imagem\", %2) select :pExecucao, %3, %4 from %5 t where %6")
             .arg(TJornal::Imagens(t), TJornal::ListaColunas(t), TJornal::Imagem(TJornal::Antes),
                  TJornal::ListaColunas(t, QStringLiteral("t")), ReferenciaTabela(t),
                  Filtro(alcance, QStringLiteral("t")));
  consulta.ParamByName(QStringLiteral("pExecucao")).DefineInteiro(FNumero);
  LigaValores(consulta, alcance);
  return static_cast<int>(consulta.ExecSQL());
}

int TRegistroExecucao::LinhasNoAlcance(const TAlcanceJornal& alcance) const {
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << QStringLiteral("select count(*) from %1 t where %2")
                      .arg(ReferenciaTabela(alcance.Tabela), Filtro(alcance, QStringLiteral("t")));
  LigaValores(consulta, alcance);
  consulta.Open();
  const int linhas = static_cast<int>(consulta.Inteiro(0));
  consulta.Close();
  return linhas;
}

int TRegistroExecucao::GuardaDepois(const TAlcanceJornal& alcance) const {
  const TTabelas t = alcance.Tabela;
  // the rows as the run left them, where they differ from (or were not) before it
  TConsulta depois(&SessaoPersistencia());
  depois.SQL
      << QStringLiteral(
             "insert into %1 (\"Execucao\", \"Imagem\", %2) select :pExecucao, %3, %4 from %5 t where %6 "
             "and not exists (select 1 from %1 a where a.\"Execucao\" = :pExecucao and a.\"Imagem\" = %7 and "
             "%8)")
             .arg(TJornal::Imagens(t), TJornal::ListaColunas(t), TJornal::Imagem(TJornal::Depois),
                  TJornal::ListaColunas(t, QStringLiteral("t")), ReferenciaTabela(t),
                  Filtro(alcance, QStringLiteral("t")), TJornal::Imagem(TJornal::Antes),
                  TJornal::MesmaLinha(t, QStringLiteral("a"), QStringLiteral("t")));
  depois.ParamByName(QStringLiteral("pExecucao")).DefineInteiro(FNumero);
  LigaValores(depois, alcance);
  return static_cast<int>(depois.ExecSQL());
}

void TRegistroExecucao::DescartaIguais(TTabelas t) const {
  // the images before of the rows the run left as they were: those with no image after whose row is
  // still there (a row the run deleted keeps its image before alone)
  const QString imagens = TJornal::Imagens(t), correlacao = QStringLiteral("JOR_") + NomeBase(t);
  TJornal::Executa(
      QStringLiteral(
          "delete from %1 where \"Execucao\" = :pExecucao and \"Imagem\" = %2 and not exists (select 1 "
          "from %1 d where d.\"Execucao\" = :pExecucao and d.\"Imagem\" = %3 and %4) and exists (select 1 "
          "from %5 t where %6)")
          .arg(imagens, TJornal::Imagem(TJornal::Antes), TJornal::Imagem(TJornal::Depois),
               TJornal::MesmaChave(t, QStringLiteral("d"), correlacao), ReferenciaTabela(t),
               TJornal::MesmaChave(t, QStringLiteral("t"), correlacao)),
      {{"pExecucao", FNumero}});
}

int TRegistroExecucao::Conta(TTabelas t) const {
  // a row changed has both images, one inserted or deleted only one: count the keys
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL
      << QStringLiteral(
             "select count(*) from %1 j where j.\"Execucao\" = :pExecucao and (j.\"Imagem\" = %2 or not "
             "exists (select 1 from %1 d where d.\"Execucao\" = j.\"Execucao\" and d.\"Imagem\" = %2 and "
             "%3))")
             .arg(TJornal::Imagens(t), TJornal::Imagem(TJornal::Depois),
                  TJornal::MesmaChave(t, QStringLiteral("d"), QStringLiteral("j")));
  consulta.ParamByName(QStringLiteral("pExecucao")).DefineInteiro(FNumero);
  consulta.Open();
  const int linhas = static_cast<int>(consulta.Inteiro(0));
  consulta.Close();
  return linhas;
}

void TRegistroExecucao::DescartaTodasAntes(TTabelas t) const {
  TJornal::Executa(QStringLiteral("delete from %1 where \"Execucao\" = :pExecucao and \"Imagem\" = %2")
                       .arg(TJornal::Imagens(t), TJornal::Imagem(TJornal::Antes)),
                   {{"pExecucao", FNumero}});
}

int TRegistroExecucao::Conclui() {
  if (FNumero == 0) return 0;  // the journal is off
  for (const TAlcanceJornal& a : FAlcance) {
    TContagem& c = FContagem[a.Tabela];
    c.Depois += GuardaDepois(a);
    c.Agora += LinhasNoAlcance(a);
  }
  // After every reach's images after (a table reached twice has them all by then), the images before
  // of the rows the run left as they were go. Counted, the common runs need no comparison for it: a
  // run that changed every row it reached (an adjustment of a whole table) has none to drop; one that
  // changed none of those there before (an "Aplicar Todos" that finds the prices as they were, a
  // "Novos Itens") drops them all, and changed only the rows it inserted.
  int linhas = 0;
  for (const auto& [t, c] : FContagem) {
    const int inalteradas = c.Agora - c.Depois;  // the rows there after the run that got no image after
    if (inalteradas == c.Antes) {
      DescartaTodasAntes(t);
      linhas += c.Depois;
      continue;
    }
    if (inalteradas > 0) DescartaIguais(t);
    linhas += Conta(t);
  }
  // a run that changed nothing leaves no entry: the history lists what changed
  if (linhas == 0)
    Descarta();
  else
    GravaLinhas(FNumero, linhas);
  return linhas;
}
