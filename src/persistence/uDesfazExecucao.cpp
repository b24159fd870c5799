#include "uDesfazExecucao.h"

#include "uConsulta.h"
#include "uInterfacePersistencia.h"
#include "uJornal.h"
#include "uRegistroExecucao.h"
#include "uTransacao.h"

namespace {

QString Letra(char imagem) { return QStringLiteral("'%1'").arg(QLatin1Char(imagem)); }

// The key of each row found by `sql` (its columns are the table's key), as a person reads it.
void LeChaves(const QString& sql, int numero, TTabelas tabela, QStringList& linhas) {
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << sql;
  consulta.ParamByName(QStringLiteral("pExecucao")).DefineInteiro(numero);
  for (consulta.Open(); !consulta.Eof(); consulta.Next()) {
    QStringList chave;
    for (int i = 0; i < consulta.FieldCount(); ++i) chave << consulta.Texto(i);
    linhas << TJornal::NomeDasLinhas(tabela) + QStringLiteral(" ") + chave.join(QStringLiteral(" / "));
  }
  consulta.Close();
}

QString ColunasChave(TTabelas tabela, const QString& correlacao) {
  QStringList partes;
  for (const QString& coluna : TJornal::Chave(tabela)) partes << correlacao + ".\"" + coluna + '"';
  return partes.join(QStringLiteral(", "));
}

void ExecutaComando(const QString& sql, int numero, int outro = 0) {
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << sql;
  consulta.ParamByName(QStringLiteral("pExecucao")).DefineInteiro(numero);
  if (outro) consulta.ParamByName(QStringLiteral("pOutra")).DefineInteiro(outro);
  consulta.ExecSQL();
}

}  // namespace

QString TDesfazExecucao::Descreve(int& desfeitaPor, QString& tabela, QString& parceiro) const {
  TConsulta consulta(&SessaoPersistencia());
  consulta.SQL << QStringLiteral(
                      "select \"Descricao\", \"Desfeita Por\", \"Codigo da Tabela\", \"Parceiro\" from ") +
                      TJornal::Execucoes() + QStringLiteral(" where \"Numero\" = :pNumero");
  consulta.ParamByName(QStringLiteral("pNumero")).DefineInteiro(FNumero);
  consulta.Open();
  if (consulta.Eof()) throw ETabPrecos(QStringLiteral("A execução %1 não está no histórico.").arg(FNumero));
  const QString descricao = consulta.Texto(0);
  desfeitaPor = consulta.Nulo(1) ? 0 : static_cast<int>(consulta.Inteiro(1));
  tabela = consulta.Texto(2);
  parceiro = consulta.Texto(3);
  consulta.Close();
  return descricao;
}

QStringList TDesfazExecucao::Conflitos() const {
  QStringList linhas;
  for (TTabelas t : TJornal::Tabelas()) {
    const QString imagens = TJornal::Imagens(t);
    // what the run wrote and is no longer there as it left it
    LeChaves(
        QStringLiteral("select %1 from %2 d where d.\"Execucao\" = :pExecucao and d.\"Imagem\" = %3 and not "
                       "exists (select 1 from %4 t where %5) order by %1")
            .arg(ColunasChave(t, QStringLiteral("d")), imagens, Letra(TJornal::Depois), ReferenciaTabela(t),
                 TJornal::MesmaLinha(t, QStringLiteral("t"), QStringLiteral("d"))),
        FNumero, t, linhas);
    // what the run deleted and is there again
    LeChaves(
        QStringLiteral(
            "select %1 from %2 a where a.\"Execucao\" = :pExecucao and a.\"Imagem\" = %3 and not "
            "exists (select 1 from %2 d where d.\"Execucao\" = a.\"Execucao\" and d.\"Imagem\" = %4 "
            "and %5) and exists (select 1 from %6 t where %7) order by %1")
            .arg(ColunasChave(t, QStringLiteral("a")), imagens, Letra(TJornal::Antes), Letra(TJornal::Depois),
                 TJornal::MesmaChave(t, QStringLiteral("d"), QStringLiteral("a")), ReferenciaTabela(t),
                 TJornal::MesmaChave(t, QStringLiteral("t"), QStringLiteral("a"))),
        FNumero, t, linhas);
  }
  return linhas;
}

void TDesfazExecucao::Restaura(int desfazer) const {
  for (TTabelas t : TJornal::Tabelas()) {
    const QString imagens = TJornal::Imagens(t), colunas = TJornal::ListaColunas(t);
    // the undo's own images: the run's, swapped
    ExecutaComando(
        QStringLiteral(
            "insert into %1 (\"Execucao\", \"Imagem\", %2) select :pOutra, case when \"Imagem\" = %3 "
            "then %4 else %3 end, %2 from %1 where \"Execucao\" = :pExecucao")
            .arg(imagens, colunas, Letra(TJornal::Antes), Letra(TJornal::Depois)),
        FNumero, desfazer);
    ExecutaComando(
        QStringLiteral(
            "delete from %1 where exists (select 1 from %2 d where d.\"Execucao\" = :pExecucao and "
            "d.\"Imagem\" = %3 and %4)")
            .arg(ReferenciaTabela(t), imagens, Letra(TJornal::Depois),
                 TJornal::MesmaChave(t, QStringLiteral("d"), NomeBase(t))),
        FNumero);
    ExecutaComando(
        QStringLiteral(
            "insert into %1 (%2) select %2 from %3 where \"Execucao\" = :pExecucao and \"Imagem\" = %4")
            .arg(ReferenciaTabela(t), colunas, imagens, Letra(TJornal::Antes)),
        FNumero);
  }
}

int TDesfazExecucao::Executa() {
  int desfeitaPor = 0;
  QString tabela, parceiro;
  const QString descricao = Descreve(desfeitaPor, tabela, parceiro);
  if (desfeitaPor)
    throw ETabPrecos(
        QStringLiteral("A execução %1 já foi desfeita (execução %2).").arg(FNumero).arg(desfeitaPor));
  TTransacao transacao;
  const QStringList conflitos = Conflitos();
  if (!conflitos.isEmpty()) {
    QString mensagem = QStringLiteral(
                           "A execução %1 não foi desfeita: %2 linha(s) foram alteradas depois dela; "
                           "nada foi restaurado.")
                           .arg(FNumero)
                           .arg(conflitos.size());
    throw EConflitoDesfazer(mensagem, conflitos.mid(0, ConflitosListados));
  }
  const int numero = TRegistroExecucao::ProximoNumero();
  TRegistroExecucao::GravaExecucao(
      numero,
      {QStringLiteral("Desfazer"), QStringLiteral("Desfeita a execução %1: %2").arg(FNumero).arg(descricao),
       tabela, parceiro, QStringLiteral("execução %1").arg(FNumero)});
  Restaura(numero);
  TConsulta marca(&SessaoPersistencia());
  marca.SQL << QStringLiteral("update ") + TJornal::Execucoes() +
                   QStringLiteral(" set \"Desfeita Por\" = :pOutra where \"Numero\" = :pExecucao");
  marca.ParamByName(QStringLiteral("pOutra")).DefineInteiro(numero);
  marca.ParamByName(QStringLiteral("pExecucao")).DefineInteiro(FNumero);
  marca.ExecSQL();
  TConsulta desfaz(&SessaoPersistencia());
  desfaz.SQL << QStringLiteral("update ") + TJornal::Execucoes() +
                    QStringLiteral(" set \"Desfaz\" = :pExecucao, \"Linhas\" = (select \"Linhas\" from ") +
                    TJornal::Execucoes() +
                    QStringLiteral(" r where r.\"Numero\" = :pExecucao) where \"Numero\" = :pOutra");
  desfaz.ParamByName(QStringLiteral("pOutra")).DefineInteiro(numero);
  desfaz.ParamByName(QStringLiteral("pExecucao")).DefineInteiro(FNumero);
  desfaz.ExecSQL();
  transacao.Confirma();
  return numero;
}
